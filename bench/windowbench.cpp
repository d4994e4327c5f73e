// The window benchmark: for each of the five module windows and each of its measured inputs, the
// latency from the key event to the end of the last frame it caused, on the offscreen platform,
// beside a plain Qt reference measured in the same run (reference.h); then the program's start-up
// and memory (startup.h). It prints a table and writes every figure as JSON. It checks nothing
// about time: a slow window is reported, never failed. It fails (exit status 1) only when a window
// lacks a control it measures or an input changed nothing, so that it cannot measure the wrong
// thing quietly.
//
//   vireloft_window_bench [--runs N] [--warmup N] [--startup-runs N] [--all] [--only TEXT]
//                         [--json FILE] [--calculations FILE] [--label TEXT]
//
// --runs: timed runs of each input and of its reference (default 200), taken in alternating
// blocks of 20 so that both meet the same load; --all: print every measured input, not only the
// three heaviest of each window; --calculations: a Google Benchmark JSON report to include in the
// JSON; --label: a name for the figures (the script gives the commit); --only: the inputs whose
// window name and description, "Series Baseboard Inlettemp: Enter", contain TEXT ("Room Heat
// Load", "TV1", "Baseboard Inlettemp").

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/moduleset.h"
#include "measure.h"
#include "modulecases.h"
#include "paintaudit.h"
#include "reference.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "startup.h"

namespace vireloft::bench {
namespace {

constexpr double GoalMedianMs = 0.6;
constexpr double GoalRatio = 1.3;
constexpr int BlockRuns = 20;
constexpr int HeaviestShown = 3;

struct Options {
  int runs = 200;
  int warmup = 20;
  int startupRuns = 11;
  bool all = false;
  QString json;
  QString calculations;
  QString label;
  QString only;
};

struct InputFigures {
  QString window;
  QString input;
  Stats vireloft;
  Stats reference;
  double ratio = 0;
  int framesPerInput = 0;
  PaintAudit audit;
  int copied = 0, pictures = 0, referenceChanging = 0;  // the reference's widgets
  bool heaviest = false;
};

// The key event of run `n`, timed. Two functions, never inlined, so that a profiler can count
// either side alone, without the untimed preparation and the warm-up (the pattern must not match
// the lambdas inside, whose names contain the function's):
//   valgrind --tool=callgrind --toggle-collect='*::windowEvent(vireloft::bench::Driver&, int)'
//     vireloft_window_bench --runs 20 --startup-runs 0 --only 'Fluid Properties FluidCombo'
// gives the window's instructions over 20 runs; referenceEvent gives the reference's.
[[gnu::noinline]] Sample windowEvent(Driver& driver, int n) {
  return timeEvent([&] { driver.send(n); });
}
[[gnu::noinline]] Sample referenceEvent(Driver& driver, int n) {
  return timeEvent([&] { driver.send(n); });
}
// The warm-up runs, apart from both.
[[gnu::noinline]] Sample warmUpEvent(Driver& driver, int n) {
  return timeEvent([&] { driver.send(n); });
}

// Run `n`: prepared untimed, then timed by `event`.
Sample timedRun(Driver& driver, int& n, Sample (*event)(Driver&, int)) {
  driver.prepare(n);
  const Sample s = event(driver, n);
  ++n;
  return s;
}
Sample timeWindowRun(Driver& driver, int& n) { return timedRun(driver, n, windowEvent); }
// The reference's run `n`, which makes the changes of the window's run `n`.
Sample timeReferenceRun(ReferenceWindow& reference, Driver& driver, int& n,
                        Sample (*event)(Driver&, int) = referenceEvent) {
  reference.setRun(n);
  return timedRun(driver, n, event);
}

// One input of one window: its paint audit, then the timed runs beside its reference.
InputFigures measureInput(const WindowCase& windowCase, QWidget* window, const Input& input,
                          const Options& options, bool& failed) {
  InputFigures f;
  f.window = windowCase.name;
  f.input = describe(input);
  QWidget* control = findControl(window, input.control);
  if (!control) {
    std::fprintf(stderr, "%s: no control named %s\n", qPrintable(windowCase.name),
                 qPrintable(input.control));
    failed = true;
    return f;
  }
  Driver driver(control, input);
  // The first run may give the value the window already shows; the audit takes the second. What
  // the window shows after either is what the reference shows after its runs of the same value.
  driver.prepare(0);
  driver.send(0);
  settle();
  WindowLook after[2];
  after[0] = WindowLook::of(window);
  int run = 1;
  f.audit = auditInput(window, driver, run++);
  after[1] = WindowLook::of(window);
  if (f.audit.lineEditsChanged + f.audit.otherChanged == 0) {
    std::fprintf(stderr, "%s, %s: the input changed no result\n", qPrintable(windowCase.name),
                 qPrintable(f.input));
    failed = true;
  }

  ReferenceWindow reference(window, control, input, after);
  if (!reference.control()) {
    failed = true;
    return f;
  }
  f.copied = reference.copied();
  f.pictures = reference.pictures();
  f.referenceChanging = reference.changing();
  reference.show();
  Driver referenceDriver(reference.control(), input);
  int referenceRun = run;  // the copy shows run 1's values: its first run gives the other one

  for (int i = 0; i < options.warmup; ++i) {
    timedRun(driver, run, warmUpEvent);
    timeReferenceRun(reference, referenceDriver, referenceRun, warmUpEvent);
  }
  std::vector<double> ours, theirs;
  int frames = 0;
  while (static_cast<int>(ours.size()) < options.runs) {
    const int block = std::min(BlockRuns, options.runs - static_cast<int>(ours.size()));
    for (int i = 0; i < block; ++i) {
      const Sample s = timeWindowRun(driver, run);
      ours.push_back(s.ms);
      frames = std::max(frames, s.frames);
    }
    for (int i = 0; i < block; ++i)
      theirs.push_back(timeReferenceRun(reference, referenceDriver, referenceRun).ms);
  }
  // Every key the reference took made the window's changes: else it measured something else.
  if (reference.changes() != options.warmup + options.runs) {
    std::fprintf(stderr, "%s, %s: the reference took %d of %d inputs\n",
                 qPrintable(windowCase.name), qPrintable(f.input), reference.changes(),
                 options.warmup + options.runs);
    failed = true;
  }
  f.vireloft = statistics(ours);
  f.reference = statistics(theirs);
  f.ratio = f.reference.median > 0 ? f.vireloft.median / f.reference.median : 0;
  f.framesPerInput = frames;
  reference.hide();
  activate(window);
  return f;
}

QJsonObject toJson(const Stats& s) {
  return {{QStringLiteral("runs"), s.runs}, {QStringLiteral("median"), s.median},
          {QStringLiteral("p25"), s.p25},   {QStringLiteral("p75"), s.p75},
          {QStringLiteral("min"), s.min},   {QStringLiteral("max"), s.max}};
}

QJsonObject toJson(const InputFigures& f) {
  return {{QStringLiteral("window"), f.window},
          {QStringLiteral("input"), f.input},
          {QStringLiteral("heaviest"), f.heaviest},
          {QStringLiteral("vireloft_ms"), toJson(f.vireloft)},
          {QStringLiteral("reference_ms"), toJson(f.reference)},
          {QStringLiteral("ratio"), f.ratio},
          {QStringLiteral("frames"), f.framesPerInput},
          {QStringLiteral("reference_widgets"), f.copied},
          {QStringLiteral("reference_pictures"), f.pictures},
          {QStringLiteral("reference_widgets_changed"), f.referenceChanging},
          {QStringLiteral("line_edits_changed"), f.audit.lineEditsChanged},
          {QStringLiteral("other_widgets_changed"), f.audit.otherChanged},
          {QStringLiteral("paint_events"), f.audit.paintEvents},
          {QStringLiteral("widgets_painted"), f.audit.widgetsPainted},
          {QStringLiteral("painted"), QJsonArray::fromStringList(f.audit.painted)},
          {QStringLiteral("painted_twice"), QJsonArray::fromStringList(f.audit.paintedTwice)},
          {QStringLiteral("painted_unchanged"), QJsonArray::fromStringList(f.audit.wasted)}};
}

QString spread(const Stats& s) {
  return QStringLiteral("%1 (%2-%3)")
      .arg(s.median, 0, 'f', 3)
      .arg(s.p25, 0, 'f', 3)
      .arg(s.p75, 0, 'f', 3);
}

void printInputs(const std::vector<InputFigures>& figures, bool all) {
  std::printf("\nKey event to last frame flushed, offscreen, ms: median (25th-75th percentile)\n");
  std::printf("%-17s %-26s %-22s %-22s %5s %4s %4s %5s %s\n", "Window", "Input", "Vireloft",
              "Plain Qt", "Ratio", "Res.", "Fr.", "Paint", "Goal");
  for (const InputFigures& f : figures) {
    if (!all && !f.heaviest) continue;
    const bool met = f.vireloft.median < GoalMedianMs && f.ratio <= GoalRatio;
    std::printf("%-17s %-26s %-22s %-22s %5.2f %4d %4d %5d %s\n", qPrintable(f.window),
                qPrintable(f.input), qPrintable(spread(f.vireloft)),
                qPrintable(spread(f.reference)), f.ratio,
                f.audit.lineEditsChanged + f.audit.otherChanged, f.framesPerInput,
                f.audit.paintEvents, met ? "met" : "NOT MET");
  }
  std::printf(
      "Res.: result widgets the input changed; Fr.: frames; Paint: paint events. Plain Qt: a copy "
      "of the window in stock Qt widgets, given the same key and the same changes. Goal: median "
      "under %.1f ms and at most %.1f times the plain Qt reference.\n",
      GoalMedianMs, GoalRatio);
  bool clean = true;
  for (const InputFigures& f : figures) {
    for (const QString& w : f.audit.wasted) {
      std::printf("  %s, %s: repainted unchanged: %s\n", qPrintable(f.window), qPrintable(f.input),
                  qPrintable(w));
      clean = false;
    }
    for (const QString& w : f.audit.paintedTwice) {
      std::printf("  %s, %s: painted in two frames: %s\n", qPrintable(f.window),
                  qPrintable(f.input), qPrintable(w));
      clean = false;
    }
  }
  if (clean) std::printf("No widget repainted without a change, none painted twice per input.\n");
}

void printStartup(const StartupFigures& s) {
  std::printf(
      "\nStart-up (%d fresh processes each, in turns with a plain Qt program started the same "
      "way): median (25th-75th percentile)\n",
      s.firstFrame.runs);
  std::printf("  process start to the launcher's first frame       %s ms\n",
              qPrintable(spread(s.firstFrame)));
  std::printf("  process start to the plain Qt program's frame     %s ms\n",
              qPrintable(spread(s.plainFirstFrame)));
  std::printf("  launcher click to all five module windows         %s ms\n",
              qPrintable(spread(s.fiveWindows)));
  std::printf("  peak resident memory with the five windows        %.1f MiB (max %.1f MiB)\n",
              s.peakRss.median / 1024.0, s.peakRss.max / 1024.0);
  std::printf("  peak resident memory of the plain Qt program      %.1f MiB (max %.1f MiB)\n",
              s.plainPeakRss.median / 1024.0, s.plainPeakRss.max / 1024.0);
}

void writeJson(const Options& options, const std::vector<InputFigures>& figures,
               const std::optional<StartupFigures>& startup) {
  QJsonObject root{{QStringLiteral("label"), options.label},
                   {QStringLiteral("qt"), QString::fromLatin1(qVersion())},
                   {QStringLiteral("platform"), QGuiApplication::platformName()},
                   {QStringLiteral("runs"), options.runs},
                   {QStringLiteral("goal_median_ms"), GoalMedianMs},
                   {QStringLiteral("goal_ratio"), GoalRatio}};
  QJsonArray inputs;
  for (const InputFigures& f : figures) inputs.append(toJson(f));
  root.insert(QStringLiteral("inputs"), inputs);
  if (startup) {
    root.insert(
        QStringLiteral("startup"),
        QJsonObject{{QStringLiteral("launcher_first_frame_ms"), toJson(startup->firstFrame)},
                    {QStringLiteral("launcher_to_five_windows_ms"), toJson(startup->fiveWindows)},
                    {QStringLiteral("peak_rss_kib"), toJson(startup->peakRss)},
                    {QStringLiteral("plain_qt_first_frame_ms"), toJson(startup->plainFirstFrame)},
                    {QStringLiteral("plain_qt_peak_rss_kib"), toJson(startup->plainPeakRss)}});
  }
  if (!options.calculations.isEmpty()) {
    QFile calculations(options.calculations);
    if (calculations.open(QIODevice::ReadOnly))
      root.insert(QStringLiteral("calculations"),
                  QJsonDocument::fromJson(calculations.readAll()).object());
  }
  QDir().mkpath(QFileInfo(options.json).absolutePath());
  QFile out(options.json);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(options.json));
    return;
  }
  out.write(QJsonDocument(root).toJson());
  std::printf("\nFigures written to %s\n", qPrintable(options.json));
}

Options parseOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Keystroke-to-redraw latency of every window, start-up and memory."));
  parser.addHelpOption();
  const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Timed runs per input."),
                                QStringLiteral("N"), QStringLiteral("200"));
  const QCommandLineOption warmup(QStringLiteral("warmup"),
                                  QStringLiteral("Untimed runs before them."), QStringLiteral("N"),
                                  QStringLiteral("20"));
  const QCommandLineOption startupRuns(QStringLiteral("startup-runs"),
                                       QStringLiteral("Start-ups measured (0: none)."),
                                       QStringLiteral("N"), QStringLiteral("11"));
  const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("Print every input."));
  const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Where the JSON goes."),
                                QStringLiteral("FILE"), QStringLiteral("bench-results.json"));
  const QCommandLineOption calculations(QStringLiteral("calculations"),
                                        QStringLiteral("Google Benchmark JSON to include."),
                                        QStringLiteral("FILE"));
  const QCommandLineOption label(QStringLiteral("label"), QStringLiteral("Name of the figures."),
                                 QStringLiteral("TEXT"));
  const QCommandLineOption only(QStringLiteral("only"),
                                QStringLiteral("Measure only the inputs whose window name and "
                                               "description contain TEXT."),
                                QStringLiteral("TEXT"));
  parser.addOptions({runs, warmup, startupRuns, all, json, calculations, label, only});
  parser.process(arguments);
  Options o;
  o.runs = std::max(1, parser.value(runs).toInt());
  o.warmup = std::max(0, parser.value(warmup).toInt());
  o.startupRuns = std::max(0, parser.value(startupRuns).toInt());
  o.all = parser.isSet(all);
  o.json = parser.value(json);
  o.calculations = parser.value(calculations);
  o.label = parser.value(label);
  o.only = parser.value(only);
  return o;
}

int run(int& argc, char** argv) {
  BenchApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  QLocale::setDefault(QLocale::c());
  // The text cursor does not blink: a blink is a repaint no input caused, which would fall into
  // timed runs now and then, and into most of them under a profiler that slows the program down.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  const Options options = parseOptions(QCoreApplication::arguments());

  std::optional<StartupFigures> startup;
  if (options.startupRuns > 0) {
    startup = measureStartup(options.startupRuns);
    if (!startup) std::fprintf(stderr, "the start-up could not be measured\n");
  }

  bool failed = options.startupRuns > 0 && !startup;
  auto shell = std::make_unique<shell::Shell>(app::createModuleWindow);
  shell->setQuitHandler([] {});
  std::vector<InputFigures> figures;
  for (const WindowCase& windowCase : windowCases()) {
    shell::ModuleWindow* window = shell->loadModule(windowCase.module);
    activate(window);
    if (windowCase.setUp) windowCase.setUp(*window);
    settle();
    std::fprintf(stderr, "%s ...\n", qPrintable(windowCase.name));
    const auto first = figures.size();
    for (const Input& input : windowCase.inputs) {
      if (!options.only.isEmpty() &&
          !(windowCase.name + QLatin1Char(' ') + describe(input)).contains(options.only))
        continue;
      figures.push_back(measureInput(windowCase, window, input, options, failed));
    }
    // The heaviest inputs of the window, by median latency.
    std::vector<InputFigures*> order;
    for (auto i = first; i < figures.size(); ++i) order.push_back(&figures[i]);
    std::sort(order.begin(), order.end(), [](const InputFigures* a, const InputFigures* b) {
      return a->vireloft.median > b->vireloft.median;
    });
    for (std::size_t i = 0; i < order.size() && i < HeaviestShown; ++i) order[i]->heaviest = true;
    window->hide();
    settle();
  }
  shell.reset();

  printInputs(figures, options.all);
  if (startup) printStartup(*startup);
  writeJson(options, figures, startup);
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace vireloft::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vireloft::bench::quietPlatformNotes();
  if (argc > 1 && qstrcmp(argv[1], vireloft::bench::StartupChildArgument) == 0)
    return vireloft::bench::runStartupChild(argc, argv);
  if (argc > 1 && qstrcmp(argv[1], vireloft::bench::PlainStartupChildArgument) == 0)
    return vireloft::bench::runPlainStartupChild(argc, argv);
  return vireloft::bench::run(argc, argv);
}
