#include "startup.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QProcess>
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

long long sinceEpochNs(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Runs the event loop until `done`, for at most `limitMs`.
template <typename Done>
bool waitFor(Done done, int limitMs) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!done() && Clock::now() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
    if (firstFrame == Clock::time_point{}) firstFrame = Clock::now();
  });
  shell.start();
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
  const Clock::time_point shown = app.frames() > framesBefore ? app.lastFrame() : Clock::now();
  for (shell::ModuleId id : shell::ModuleLoadOrder)
    if (!shell.module(id)) return 4;
  if (!shell.module(chosen)->isVisible()) return 5;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("first_frame_ns %lld\nfive_windows_ms %.4f\npeak_rss_kib %ld\n",
              sinceEpochNs(firstFrame), milliseconds(shown - click), usage.ru_maxrss);
  std::fflush(stdout);
  return 0;
}

std::optional<StartupFigures> measureStartup(int runs) {
  std::vector<double> firstFrame, fiveWindows, peakRss;
  for (int run = 0; run < runs; ++run) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Clock::time_point start = Clock::now();
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(StartupChildArgument)});
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
      std::fprintf(stderr, "start-up run %d failed (exit code %d)\n", run, child.exitCode());
      return std::nullopt;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> parts = line.split(' ');
      if (parts.size() != 2) continue;
      if (parts[0] == "first_frame_ns")
        firstFrame.push_back(static_cast<double>(parts[1].toLongLong() - sinceEpochNs(start)) /
                             1e6);
      if (parts[0] == "five_windows_ms") fiveWindows.push_back(parts[1].toDouble());
      if (parts[0] == "peak_rss_kib") peakRss.push_back(parts[1].toDouble());
    }
  }
  if (firstFrame.size() != static_cast<std::size_t>(runs)) return std::nullopt;
  return StartupFigures{statistics(firstFrame), statistics(fiveWindows), statistics(peakRss)};
}

}  // namespace vireloft::bench
