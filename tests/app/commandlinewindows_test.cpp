// The command line against the windows: the real program, run without a display, prints and
// writes what the tool windows show and write for the same design file.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "app/reportactions.h"
#include "roomload/roomloadwindow.h"
#include "shell/designdocument.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/pdftext.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::app::ReportActions;
using vireloft::app::ReportHeader;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using vireloft::shell::SelectionList;
namespace kit = vireloft::shell::kit;

namespace {

const QString Example = QStringLiteral(VIRELOFT_SOURCE_DIR "/docs/example.vireloft");

struct Finished {
  int status = -1;
  QByteArray out;
  QByteArray errors;
};

// The program, run with `arguments` without any display.
Finished runProgram(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(VIRELOFT_PROGRAM), arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The texts of the visible controls of `window` itself (not of its dialogs) of type T.
template <typename T, typename Text>
QStringList shownTexts(QWidget* window, Text text) {
  QStringList texts;
  for (T* control : window->findChildren<T*>())
    if (control->window() == window && control->isVisibleTo(window)) texts << text(control);
  return texts;
}

QStringList shownResults(QWidget* window) {
  return shownTexts<kit::ResultBox>(window, [](kit::ResultBox* b) { return b->text(); }) +
         shownTexts<kit::ResultLabel>(window, [](kit::ResultLabel* l) { return l->text(); });
}

QStringList shownInputs(QWidget* window) {
  return shownTexts<NumericField>(window, [](NumericField* f) { return f->text(); }) +
         shownTexts<SelectionList>(window, [](SelectionList* l) { return l->currentText(); });
}

// The texts of the items `key` ("inputs" or "results") of a tool's own group and of its groups
// named in `groups`.
QStringList listedTexts(const QJsonObject& tool, const QString& key, const QStringList& groups) {
  QStringList texts;
  const auto add = [&texts](const QJsonArray& items) {
    for (const QJsonValue& item : items) texts << item[QStringLiteral("text")].toString();
  };
  add(tool[key].toArray());
  for (const QJsonValue& group : tool[QStringLiteral("groups")].toArray())
    if (groups.contains(group[QStringLiteral("group")].toString())) add(group[key].toArray());
  return texts;
}

QStringList groupNames(const QJsonObject& tool) {
  QStringList names;
  for (const QJsonValue& group : tool[QStringLiteral("groups")].toArray())
    names << group[QStringLiteral("group")].toString();
  return names;
}

// Whether every text of `part` is in `whole`, as often as in `part`; the first one missing
// otherwise.
std::optional<QString> missingFrom(const QStringList& part, QStringList whole) {
  for (const QString& text : part)
    if (!whole.removeOne(text)) return text;
  return std::nullopt;
}

}  // namespace

class CommandLineWindowsTest : public QObject {
  Q_OBJECT

  ShellFixture fixture_;
  std::unique_ptr<TestHome> home_;
  QTemporaryDir dir_;

  vireloft::shell::Shell& shell() { return *fixture_.shell(); }

  // Opens `path` with the FILE menu's Open; every window is loaded and none is shown.
  void open(const QString& path) { QVERIFY(shell().document().openFile(nullptr, path)); }

  // The listed results of the displayed `groups` of `tool` are the results `window` shows, and
  // every result it shows is listed.
  static void compareResults(const QJsonObject& tool, ModuleWindow* window,
                             const QStringList& groups) {
    const QStringList listed = listedTexts(tool, QStringLiteral("results"), groups);
    const QStringList shown = shownResults(window);
    const QString where = tool[QStringLiteral("tool")].toString() + QStringLiteral(" with ") +
                          groups.join(QStringLiteral(", ")) + QStringLiteral(": ");
    if (const auto text = missingFrom(listed, shown))
      QFAIL(qPrintable(where + QStringLiteral("\"%1\" is listed, not shown; shown: %2")
                                   .arg(*text, shown.join(QStringLiteral(" | ")))));
    // A few results show what was put in: a baseboard's room name, the zone's tube.
    if (const auto text =
            missingFrom(shown, listed + listedTexts(tool, QStringLiteral("inputs"), groups)))
      QFAIL(qPrintable(where + QStringLiteral("\"%1\" is shown, not listed").arg(*text)));
  }

  static void compareInputs(const QJsonObject& tool, ModuleWindow* window) {
    const QStringList listed = listedTexts(tool, QStringLiteral("inputs"), groupNames(tool));
    if (const auto text = missingFrom(shownInputs(window), listed))
      QFAIL(qPrintable(tool[QStringLiteral("tool")].toString() +
                       QStringLiteral(": the input \"%1\" is shown, not listed").arg(*text)));
  }

  static QStringList warnings(const QJsonObject& tool) {
    QStringList texts;
    for (const QJsonValue& warning : tool[QStringLiteral("warnings")].toArray())
      texts << warning.toString();
    return texts;
  }

 private slots:
  void init() {
    home_ = std::make_unique<TestHome>();
    fixture_.makeShell();
  }
  void cleanup() {
    fixture_.tearDown();
    home_.reset();
  }

  // --results --format json: every text the windows show, for the design the windows show, room by
  // room and zone by zone.
  void theJsonResultsAreWhatTheWindowsShow() {
    const Finished run = runProgram(
        {QStringLiteral("--results"), QStringLiteral("--format"), QStringLiteral("json"), Example});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errors, QByteArray());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonArray tools =
        document[QStringLiteral("designs")][0][QStringLiteral("tools")].toArray();
    QCOMPARE(tools.size(), 5);

    open(Example);
    for (int t = 0; t < 5; ++t) {
      const QJsonObject tool = tools[t].toObject();
      ModuleWindow* window = shell().module(ModuleLoadOrder[static_cast<std::size_t>(t)]);
      QVERIFY(window->windowTitle().startsWith(tool[QStringLiteral("tool")].toString()));
      compareInputs(tool, window);
      QCOMPARE(warnings(tool), kit::shownWarnings(window));
    }

    // The room window shows one room at a time: each room's results once it is selected.
    const QJsonObject rooms = tools[0].toObject();
    const QStringList roomNames = groupNames(rooms);
    QCOMPARE(roomNames, (QStringList{QStringLiteral("Living room"), QStringLiteral("Kitchen"),
                                     QStringLiteral("Basement den")}));
    auto* roomWindow =
        qobject_cast<vireloft::roomload::RoomLoadWindow*>(shell().module(ModuleId::RoomLoad));
    for (int r = 1; r <= roomNames.size(); ++r) {
      roomWindow->SelectRoom(r);
      compareResults(rooms, roomWindow, {roomNames[r - 1]});
    }

    // The baseboard window shows one zone at a time: the example shows zone 2 first.
    const QJsonObject baseboard = tools[1].toObject();
    ModuleWindow* baseboardWindow = shell().module(ModuleId::Baseboard);
    for (int zone : {2, 1}) {
      if (zone == 1) {
        auto* number = find<NumericField>(baseboardWindow, QStringLiteral("Zonenumbertxt"));
        number->setTextWhole(QStringLiteral("1"));
        number->validate();
      }
      const QString name = QStringLiteral("Zone %1").arg(zone);
      QStringList groups = groupNames(baseboard).filter(QRegularExpression(
          QStringLiteral("^%1( baseboard \\d+)?$").arg(QRegularExpression::escape(name))));
      QVERIFY(groups.size() > 1);
      compareResults(baseboard, baseboardWindow, groups);
    }

    // The circuit, the tank sizer and the fluid calculator show every group at once.
    for (int t = 2; t < 5; ++t) {
      const QJsonObject tool = tools[t].toObject();
      compareResults(tool, shell().module(ModuleLoadOrder[static_cast<std::size_t>(t)]),
                     groupNames(tool));
    }
  }

  // "Export Results as CSV…" of every window writes the command line's CSV, byte for byte.
  void theWindowsExportTheCommandLinesCsv() {
    const Finished run = runProgram(
        {QStringLiteral("--results"), QStringLiteral("--format"), QStringLiteral("csv"), Example});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith("tool,item,value,unit\r\n"));

    open(Example);
    for (ModuleId id : ModuleLoadOrder) {
      ModuleWindow* window = shell().module(id);
      const QString path = dir_.filePath(QStringLiteral("window-%1").arg(static_cast<int>(id)));
      QStringList suggested;
      ReportActions::of(*window)->services().chooseCsvFile = [&](QWidget*, const QString& start) {
        suggested << start;
        return path;
      };
      find<QAction>(window, QStringLiteral("ExportCsv"))->trigger();
      // Beside the design, under its name.
      QCOMPARE(suggested,
               QStringList{QFileInfo(Example).dir().filePath(QStringLiteral("example.csv"))});
      QFile written(path + QStringLiteral(".csv"));  // the suffix is added
      QVERIFY(written.open(QIODevice::ReadOnly));
      QCOMPARE(written.readAll(), run.out);
    }
  }

  // --report writes the report the FILE menu's "Export Report as PDF…" writes: the same text on
  // the same pages, but for the time in the title block.
  void theReportIsTheFileMenusExport() {
    const QString fromProgram = dir_.filePath(QStringLiteral("program.pdf"));
    const Finished run =
        runProgram({QStringLiteral("--report"), Example, QStringLiteral("--output"), fromProgram});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out + run.errors, QByteArray());

    open(Example);
    const QString fromMenu = dir_.filePath(QStringLiteral("menu.pdf"));
    ModuleWindow* window = shell().module(ModuleId::Fluids);
    vireloft::app::ReportServices& services = ReportActions::of(*window)->services();
    services.askHeader = [](QWidget*, const ReportHeader&) { return ReportHeader{}; };
    services.choosePdfFile = [&fromMenu](QWidget*, const QString&) { return fromMenu; };
    services.settings = [this] {
      return std::make_unique<QSettings>(dir_.filePath(QStringLiteral("settings.ini")),
                                         QSettings::IniFormat);
    };
    find<QAction>(window, QStringLiteral("ExportReport"))->trigger();

    QCOMPARE(pdfPageCount(fromProgram), pdfPageCount(fromMenu));
    QVERIFY(pdfPageCount(fromMenu) >= 5);
    const QRegularExpression time(QStringLiteral(" Date .*? Room Heat Load Estimator "));
    QString program = flattened(pdfText(fromProgram));
    QString menu = flattened(pdfText(fromMenu));
    QVERIFY(program.contains(time));
    program.replace(time, QStringLiteral(" Date Room Heat Load Estimator "));
    menu.replace(time, QStringLiteral(" Date Room Heat Load Estimator "));
    QCOMPARE(program, menu);
    for (const char* tool : {"Series Baseboard Simulator", "Hydronic Circuit Simulator",
                             "Expansion Tank Sizer", "Fluid Properties Calculator"})
      QVERIFY2(program.contains(QString::fromUtf8(tool)), tool);
  }
};

VIRELOFT_UI_TEST(CommandLineWindowsTest)
#include "commandlinewindows_test.moc"
