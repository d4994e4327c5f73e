/*
 * Measures start-up in fresh child processes. Each child builds either the program's shell or a
 * small window of stock widgets, waits for its first frame through the application's frame
 * observer, and prints its figures as "name value" lines on standard output. The parent starts the
 * same executable again with a child argument and parses those lines. It turns the first frame's
 * absolute time into milliseconds since it started the child, then gathers all runs into
 * statistics.
 */
#include "startup.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "app/moduleset.h"
#include "shell/kit/qtext.h"
#include "shell/launcher.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"

namespace vireloft::bench {

namespace {

// Absolute nanoseconds, so the child's first-frame time can travel as text and be subtracted from
// the parent's start time on the same clock.
long long sinceEpochNs(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Runs the event loop until `done`, for at most `limitMs`.
template <typename Done>
bool waitFor(Done done, int limitMs) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!done() && Clock::now() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // Asks once more after the loop, so a condition met on the last pass still counts; false only
  // when the limit passed first.
  return done();
}

}  // namespace

int runStartupChild(int& argc, char** argv) {
  BenchApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  // As the program's main(): the shell with the program's own module windows.
  shell::Shell shell(app::createModuleWindow);
  shell.setQuitHandler([] {});
  Clock::time_point firstFrame{};
  app.setFrameObserver([&](QObject*) {
    // A zero time point means no frame yet, so only the first frame sets the time.
    if (firstFrame == Clock::time_point{}) firstFrame = Clock::now();
  });
  shell.start();
  // Each failure gets its own nonzero exit code; the parent treats any of them as a failed run.
  if (!waitFor([&] { return firstFrame != Clock::time_point{}; }, 10000)) return 2;
  app.setFrameObserver(nullptr);
  settle();

  const shell::ModuleId chosen = shell::ModuleLoadOrder.front();
  auto* button =
      shell.launcher()->findChild<QToolButton*>(shell::qs(shell::moduleInfo(chosen).buttonName));
  if (!button) return 3;
  const int framesBefore = app.frames();
  const Clock::time_point click = Clock::now();
  QTest::mouseClick(button, Qt::LeftButton);
  settle();
  // If the click caused no frame, the time after settling stands in for the shown frame.
  const Clock::time_point shown = app.frames() > framesBefore ? app.lastFrame() : Clock::now();
  // Every module in the load order must be loaded, not only the chosen one.
  for (shell::ModuleId id : shell::ModuleLoadOrder)
    if (!shell.module(id)) return 4;
  if (!shell.module(chosen)->isVisible()) return 5;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // The keys must match those startChild parses; ru_maxrss is in kibibytes on Linux.
  std::printf("first_frame_ns %lld\nfive_windows_ms %.4f\npeak_rss_kib %ld\n",
              sinceEpochNs(firstFrame), milliseconds(shown - click), usage.ru_maxrss);
  std::fflush(stdout);
  return 0;
}

int runPlainStartupChild(int& argc, char** argv) {
  BenchApplication app(argc, argv);
  Clock::time_point firstFrame{};
  app.setFrameObserver([&](QObject*) {
    if (firstFrame == Clock::time_point{}) firstFrame = Clock::now();
  });
  // A small window of stock widgets: a few labels, fields and buttons.
  QWidget window;
  window.setWindowTitle(QStringLiteral("Plain Qt"));
  auto* grid = new QGridLayout(&window);
  for (int row = 0; row < 5; ++row) {
    grid->addWidget(new QLabel(QStringLiteral("Value %1").arg(row), &window), row, 0);
    grid->addWidget(new QLineEdit(QStringLiteral("0"), &window), row, 1);
    grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(row), &window), row, 2);
  }
  window.show();
  if (!waitFor([&] { return firstFrame != Clock::time_point{}; }, 10000)) return 2;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("first_frame_ns %lld\npeak_rss_kib %ld\n", sinceEpochNs(firstFrame), usage.ru_maxrss);
  std::fflush(stdout);
  return 0;
}

namespace {

// Starts the benchmark again with `argument` and reads the figures it prints: the time of the
// first frame as milliseconds since `start`, the others as they are.
std::optional<QHash<QByteArray, double>> startChild(const char* argument) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const Clock::time_point start = Clock::now();
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(argument)});
  // A timeout, a crash or a nonzero exit code all count as failure.
  if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0) {
    std::fprintf(stderr, "start-up (%s) failed (exit code %d)\n", argument, child.exitCode());
    return std::nullopt;
  }
  QHash<QByteArray, double> figures;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> parts = line.split(' ');
    // Skips any line that is not exactly two words, the empty line after the last newline among
    // them.
    if (parts.size() != 2) continue;
    if (parts[0] == "first_frame_ns") {
      // For example, a frame at 1 000 500 000 000 ns for a start at 1 000 000 000 000 ns gives 500
      // ms.
      figures.insert("first_frame_ms",
                     static_cast<double>(parts[1].toLongLong() - sinceEpochNs(start)) / 1e6);
    } else {
      figures.insert(parts[0], parts[1].toDouble());
    }
  }
  // A child that printed no first frame counts as failed, even with exit code 0.
  if (!figures.contains("first_frame_ms")) return std::nullopt;
  return figures;
}

}  // namespace

std::optional<StartupFigures> measureStartup(int runs) {
  std::vector<double> firstFrame, fiveWindows, peakRss, plainFirstFrame, plainPeakRss;
  // In turns, so that both meet the same load.
  for (int run = 0; run < runs; ++run) {
    const auto program = startChild(StartupChildArgument);
    const auto plain = startChild(PlainStartupChildArgument);
    // One failed run of either program discards every run.
    if (!program || !plain) return std::nullopt;
    firstFrame.push_back(program->value("first_frame_ms"));
    // value() gives 0 for a missing key, so an absent figure enters the statistics as zero.
    fiveWindows.push_back(program->value("five_windows_ms"));
    peakRss.push_back(program->value("peak_rss_kib"));
    plainFirstFrame.push_back(plain->value("first_frame_ms"));
    plainPeakRss.push_back(plain->value("peak_rss_kib"));
  }
  return StartupFigures{statistics(firstFrame), statistics(fiveWindows), statistics(peakRss),
                        statistics(plainFirstFrame), statistics(plainPeakRss)};
}

}  // namespace vireloft::bench
