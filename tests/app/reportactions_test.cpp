#include "app/reportactions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>

#include "app/reportsections.h"
#include "fluids/fluidswindow.h"
#include "report/documentprinting.h"
#include "shell/designdocument.h"
#include "shell/kit/colours.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/results.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/fulldisk.h"
#include "support/pdftext.h"
#include "support/shellfixture.h"
#include "support/uitest.h"
#include "support/writtennumbers.h"
#include "text/version.h"

using namespace vireloft::testing;
using namespace vireloft::app;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
namespace kit = vireloft::shell::kit;

namespace {

const QString RoomLoadTitle = QStringLiteral("Room Heat Load Estimator");
const QString BaseboardTitle = QStringLiteral("Series Baseboard Simulator");
const QString CircuitTitle = QStringLiteral("Hydronic Circuit Simulator");
const QString ExpansionTitle = QStringLiteral("Expansion Tank Sizer");
const QString FluidsTitle = QStringLiteral("Fluid Properties Calculator");

QStringList titlesOf(const std::vector<ToolReport>& tools) {
  QStringList titles;
  for (const ToolReport& tool : tools) titles << QString::fromStdString(tool.section.title);
  return titles;
}

// The texts of the results shown in a window itself.
QStringList shownResults(QWidget* window) {
  QStringList texts;
  for (auto* box : window->findChildren<kit::ResultBox*>())
    if (box->window() == window && box->isVisibleTo(window) && !box->text().isEmpty())
      texts << box->text();
  for (auto* label : window->findChildren<kit::ResultLabel*>())
    if (label->window() == window && label->isVisibleTo(window) && !label->text().isEmpty())
      texts << label->text().remove(QStringLiteral("Length= "));
  return texts;
}

// The first 12 hex digits of the SHA-256 of a file's bytes, as `sha256sum` prints them.
QString sha256Start(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(
      QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().left(12));
}

// Whether a cell of a pasted table reads as a number: "4,134", "0.79", "-5".
bool readsAsNumber(QString cell) {
  bool ok = false;
  cell.remove(QLatin1Char(',')).toDouble(&ok);
  return ok;
}

// The header rows of the report's tables, as a PDF page lays a row out on one line.
QStringList tableHeaders(const std::vector<ToolReport>& tools) {
  QStringList headers;
  for (const ToolReport& tool : tools)
    for (const auto& parts : {tool.section.parts, tool.section.conditions})
      for (const auto& part : parts)
        if (part.isTable()) {
          QStringList cells;
          for (const std::string& column : part.columns) cells << QString::fromStdString(column);
          headers << cells.join(QLatin1Char(' '));
        }
  return headers;
}

}  // namespace

class ReportActionsTest : public QObject {
  Q_OBJECT

  ShellFixture fixture_;
  QTemporaryDir dir_;
  // What the services were asked, and what they answer.
  QList<ReportHeader> remembered_;
  std::optional<ReportHeader> header_;
  QString pdfPath_;
  QString csvPath_;
  QStringList suggested_;
  int previews_ = 0;
  std::function<void(QPrinter&, const std::function<void(QPrinter*)>&)> preview_;
  QString designFile_;

  ModuleWindow* show(ModuleId id) {
    fixture_.shell()->showModule(id);
    return fixture_.shell()->module(id);
  }
  // The test's services in every window: no modal window opens.
  ReportServices services() {
    ReportServices s;
    s.askHeader = [this](QWidget*, const ReportHeader& remembered) {
      remembered_ << remembered;
      return header_;
    };
    s.choosePdfFile = [this](QWidget*, const QString& suggested) {
      suggested_ << suggested;
      return pdfPath_;
    };
    s.chooseCsvFile = [this](QWidget*, const QString& suggested) {
      suggested_ << suggested;
      return csvPath_;
    };
    s.preview = [this](QWidget*, QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
      ++previews_;
      if (preview_) preview_(printer, paint);
    };
    s.settings = [this] {
      return std::make_unique<QSettings>(dir_.filePath(QStringLiteral("settings.ini")),
                                         QSettings::IniFormat);
    };
    s.designFile = [this] { return designFile_; };
    s.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 30)); };
    return s;
  }
  void useTestServices() {
    for (ModuleId id : ModuleLoadOrder)
      if (ModuleWindow* window = fixture_.shell()->module(id))
        ReportActions::of(*window)->services() = services();
    connect(fixture_.shell(), &vireloft::shell::Shell::moduleLoaded, this, [this](ModuleId id) {
      ReportActions::of(*fixture_.shell()->module(id))->services() = services();
    });
  }
  static QAction* command(QWidget* window, const QString& name) {
    return find<QAction>(window, name);
  }
  static void enter(QWidget* window, const QString& name, const QString& text) {
    auto* field = find<NumericField>(window, name);
    field->setTextWhole(text);
    field->validate();
  }
  // Exports from `window` and returns the PDF's text, every blank run made one blank.
  QString exportFrom(QWidget* window) {
    command(window, QStringLiteral("ExportReport"))->trigger();
    if (!QFile::exists(pdfPath_)) {
      QTest::qFail("no PDF written", __FILE__, __LINE__);
      return {};
    }
    return flattened(pdfText(pdfPath_));
  }

 private slots:
  void init() {
    fixture_.makeShell();
    useTestServices();
    remembered_.clear();
    header_ = ReportHeader{QStringLiteral("J. Smith"), QStringLiteral("Smith residence")};
    pdfPath_ = dir_.filePath(QStringLiteral("report.pdf"));
    QFile::remove(pdfPath_);
    csvPath_ = dir_.filePath(QStringLiteral("results.csv"));
    QFile::remove(csvPath_);
    QFile::remove(dir_.filePath(QStringLiteral("settings.ini")));
    suggested_.clear();
    previews_ = 0;
    preview_ = nullptr;
    designFile_.clear();
  }
  void cleanup() { fixture_.tearDown(); }

  void everyWindowHasTheCommandsInItsFileMenuFirstInTheMenuBar() {
    for (ModuleId id : ModuleLoadOrder) {
      ModuleWindow* window = fixture_.shell()->loadModule(id);
      auto* menu = find<QMenu>(window, QStringLiteral("FileMenu"));
      QCOMPARE(menu->title(), QStringLiteral("FILE"));
      QCOMPARE(window->menuBar()->actions().front(), menu->menuAction());
      QCOMPARE(window->menuBar()->actions().at(1)->menu()->objectName(),
               QStringLiteral("EditMenu"));
      QCOMPARE(window->menuBar()->actions().at(2)->objectName(), QStringLiteral("EXIT"));
      // The report commands close the menu, after the design commands and a separator.
      const QList<QAction*> all = menu->actions();
      QVERIFY(all.size() > 4);
      QVERIFY(all[all.size() - 5]->isSeparator());
      const QList<QAction*> items = all.mid(all.size() - 4);
      QCOMPARE(items[0]->objectName(), QStringLiteral("PrintReport"));
      QCOMPARE(items[0]->text(), QStringLiteral("Print Report\u2026"));
      QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
      QCOMPARE(items[1]->objectName(), QStringLiteral("ExportReport"));
      QCOMPARE(items[1]->text(), QStringLiteral("Export Report as PDF\u2026"));
      QCOMPARE(items[2]->objectName(), QStringLiteral("ExportCsv"));
      QCOMPARE(items[2]->text(), QStringLiteral("Export Results as CSV\u2026"));
      QCOMPARE(items[3]->objectName(), QStringLiteral("CopyResults"));
      QCOMPARE(items[3]->text(), QStringLiteral("Copy Results"));
      QCOMPARE(items[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    }
  }

  // A window keeps its own FILE menu: the commands follow its items, in no second menu.
  void theCommandsFollowTheItemsOfAnExistingFileMenu() {
    vireloft::fluids::FluidsWindow window(*fixture_.shell());
    auto* menu = find<QMenu>(&window, QStringLiteral("FileMenu"));
    const qsizetype before = menu->actions().size();
    installReportActions(window, services());
    QCOMPARE(window.findChildren<QMenu*>(QStringLiteral("FileMenu")).size(), 1);
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), before + 5);
    QVERIFY(items[before]->isSeparator());
    QCOMPARE(items[before + 1]->objectName(), QStringLiteral("PrintReport"));
    QCOMPARE(items[before + 4]->objectName(), QStringLiteral("CopyResults"));
  }

  // The title block names the design file the FILE menu has open, in the program's own set-up.
  void theTitleBlockNamesTheOpenDesignFile() {
    vireloft::shell::Shell& shell = fixture_.makeShell();  // without the test's stand-ins
    ModuleWindow* window = shell.loadModule(ModuleId::Fluids);
    ReportActions* report = ReportActions::of(*window);
    QVERIFY(report->title({}).designFile.isEmpty());
    const QString path = dir_.filePath(QStringLiteral("house.vireloft"));
    QVERIFY(shell.document().saveTo(window, path));
    QCOMPARE(report->title({}).designFile, shell.document().filePath());
    QVERIFY(report->title({}).designFile.endsWith(QStringLiteral("house.vireloft")));
    // With the fingerprint of the file as saved, and whether the windows changed it since.
    QCOMPARE(report->title({}).fingerprint, sha256Start(path));
    QCOMPARE(report->title({}).fingerprint.size(), 12);
    QVERIFY(!report->title({}).unsaved);
    auto* temperature = find<NumericField>(window, QStringLiteral("SYSTEMP(1)"));
    temperature->setTextWhole(QStringLiteral("150"));
    temperature->validate();
    QVERIFY(report->title({}).unsaved);
  }

  void theRuleOfWhichToolsAReportHolds() {
    for (ModuleId id : ModuleLoadOrder) {
      QVERIFY(InReport(id, true, false));
      QVERIFY(InReport(id, false, true));
      QCOMPARE(InReport(id, false, false), id == ModuleId::RoomLoad);
    }
  }

  // The room heat load always; the other tools once their window has been shown (loaded is not
  // enough); every tool while a design file is open.
  void aReportHoldsTheToolsUsedInThisRun() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    fixture_.shell()->loadModule(ModuleId::Circuit);
    ReportActions* actions = ReportActions::of(*fluids);
    QCOMPARE(titlesOf(actions->toolReports()), (QStringList{RoomLoadTitle, FluidsTitle}));
    fixture_.shell()->switchModule(*fluids, ModuleId::Expansion);  // fluids is hidden again
    QCOMPARE(titlesOf(actions->toolReports()),
             (QStringList{RoomLoadTitle, ExpansionTitle, FluidsTitle}));
    designFile_ = QStringLiteral("/tmp/house.vireloft");
    QCOMPARE(
        titlesOf(actions->toolReports()),
        (QStringList{RoomLoadTitle, BaseboardTitle, CircuitTitle, ExpansionTitle, FluidsTitle}));
    for (const ToolReport& tool : actions->toolReports())
      for (const vireloft::report::Drawing& picture : tool.pictures)
        QVERIFY(!picture.size.isEmpty() && picture.paint);
  }

  // The default design with all five tools used: every figure each window shows is in the PDF
  // (as the report writes it: "5.9 gpm" in the window is 5.93 gpm), a page number on every page.
  void theDefaultDesignsPdfHoldsEveryResultTheWindowsShow() {
    QStringList results;
    for (ModuleId id : ModuleLoadOrder) results << shownResults(show(id));
    for (const char* text : {"4,134", "5.9 gpm", "7.34", ".8", "62.1"})
      QVERIFY2(results.contains(QString::fromUtf8(text)), text);

    const QString pdf = exportFrom(fixture_.shell()->module(ModuleId::Fluids));
    for (const QString& title :
         {RoomLoadTitle, BaseboardTitle, CircuitTitle, ExpansionTitle, FluidsTitle})
      QVERIFY2(pdf.contains(title), qPrintable(title));
    const QList<WrittenNumber> numbers = writtenNumbers(pdf);
    for (const QString& text : results) {
      const QList<WrittenNumber> figures = writtenNumbers(text);
      if (figures.isEmpty()) QVERIFY2(pdf.contains(flattened(text)), qPrintable(text));
      for (const WrittenNumber& figure : figures)
        QVERIFY2(holdsFigure(numbers, figure),
                 qPrintable(text + QStringLiteral(" not in:\n") + pdf));
    }
    for (const char* text : {"4,134", "5.93", "0.77", "62.13", "7.34", "Vireloft design report",
                             "J. Smith", "Smith residence"})
      QVERIFY2(pdf.contains(QString::fromUtf8(text)), text);

    const int pages = pdfPageCount(pdfPath_);
    QVERIFY(pages >= 5);  // a page at least for each tool
    for (int page = 1; page <= pages; ++page)
      QVERIFY2(
          pdfText(pdfPath_, page).contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
          qPrintable(QString::number(page)));
    QFile file(pdfPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
  }

  // Three rooms, each named, with its loads. Bath has 40 ft2 of windows instead of 20: 20 ft2
  // less wall, 127 Btu/hr less through it, 280 more through the glass, 560 in all (13.1 %):
  // 4,286 Btu/hr. The building: 2 x 4,133.66 + 4,286.39 = 12,554.
  void aThreeRoomDesignListsTheRoomsAndTheirLoads() {
    ModuleWindow* rooms = show(ModuleId::RoomLoad);
    for (const char* name : {"Living", "Kitchen", "Bath"}) {
      if (QString::fromUtf8(name) != QStringLiteral("Living"))
        find<QPushButton>(rooms, QStringLiteral("ADDROOM"))->click();
      auto* field = find<NumericField>(rooms, QStringLiteral("Roomname"));
      field->setTextWhole(QString::fromUtf8(name));
      field->validate();
    }
    enter(rooms, QStringLiteral("Area(1)"), QStringLiteral("40"));
    const QString pdf = exportFrom(rooms);
    for (const char* text : {"Living", "Kitchen", "Bath", "4,134", "4,286", "560", "12,554"})
      QVERIFY2(pdf.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + pdf));
    // Each room's total in its own column, in the rooms' order, the unit in a column of its own.
    const auto section = ToolSection(*rooms);
    bool found = false;
    for (const auto& part : section.parts)
      for (const auto& row : part.cells) {
        if (row.front() == "Total heat loss of room") {
          found = true;
          QCOMPARE(row, (std::vector<std::string>{"Total heat loss of room", "Btu/hr", "4,134",
                                                  "4,134", "4,286"}));
        }
        if (part.heading == "Share of each room's heat loss" && row.front() == "Windows")
          QCOMPARE(row, (std::vector<std::string>{"Windows", "%", "6.8", "6.8", "13.1"}));
      }
    QVERIFY(found);
  }

  // The report of a design as a heating designer hands it over: two baseboard zones, a circuit of
  // three branches with header piping, and the expansion tank's pressure warning shown. The design
  // is opened from its file, and the report exported before the circuit's window was ever shown.
  void aTwoZoneThreeBranchDesignIsReportedWholeAndClean() {
    QFile example(QStringLiteral(VIRELOFT_SOURCE_DIR "/docs/example.vireloft"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    QByteArray design = example.readAll();
    QVERIFY(design.contains("\"heightAboveTank\": 18,"));
    design.replace("\"heightAboveTank\": 18,", "\"heightAboveTank\": 100,");
    const QString path = dir_.filePath(QStringLiteral("two zones.vireloft"));
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(design);
    }
    ModuleWindow* rooms = show(ModuleId::RoomLoad);
    QVERIFY(fixture_.shell()->document().openFile(rooms, path));
    designFile_ = path;
    ModuleWindow* circuit = fixture_.shell()->module(ModuleId::Circuit);
    QVERIFY(circuit && !circuit->isVisible());
    ModuleWindow* tank = fixture_.shell()->module(ModuleId::Expansion);
    QVERIFY(find<QWidget>(tank, QStringLiteral("Pressurewarning"))->isVisibleTo(tank));

    const QString pdf = exportFrom(rooms);
    const int pages = pdfPageCount(pdfPath_);

    // Complete: every zone, position and branch, every header segment, both simulators' curves.
    for (const char* text : {"Zone 1: baseboards",
                             "Zone 2: baseboards",
                             "Zone 1: results",
                             "Zone 2: results",
                             "Position 3",
                             "Living room",
                             "Dining",
                             "Kitchen",
                             "Bedroom 1",
                             "Bedroom 2",
                             "Branch 1",
                             "Branch 2",
                             "Branch 3",
                             "Header segment to branch 3",
                             "Common piping",
                             "Zone 1: pump and system curves",
                             "Zone 2: pump and system curves",
                             "Pump and system curves",
                             "Circulator curve",
                             "System curve",
                             "Flow (gpm)",
                             "Head (ft)",
                             "Grundfos UPC 50-160 spd1",
                             "Taco 007",
                             "Armstrong H-52"})
      QVERIFY2(pdf.contains(QString::fromUtf8(text)), text);
    // The warning the tank sizer shows, in the list of its warnings.
    const qsizetype warnings = pdf.indexOf(QStringLiteral("Warnings"),
                                           pdf.indexOf(ExpansionTitle + QStringLiteral(" Inputs")));
    QVERIFY(warnings > 0);
    QVERIFY(pdf.indexOf(QStringLiteral(
                            "Static Head pressure is larger then pressure relief valve setting."),
                        warnings) > warnings);

    // It shows its work: the program's version and the design's fingerprint on every page.
    const QString fingerprint = sha256Start(path);
    QCOMPARE(fingerprint.size(), 12);
    for (int page = 1; page <= pages; ++page) {
      const QString text = flattened(pdfText(pdfPath_, page));
      QVERIFY2(text.contains(QStringLiteral("SHA-256 ") + fingerprint), qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("Vireloft " VIRELOFT_VERSION)));
      QVERIFY(text.contains(QStringLiteral("two zones.vireloft")));
    }
    // The conditions and assumptions, and the first room's wall worked by hand (read with each
    // table row on a line of its own, as pdftotext may take a table's cells out of their rows): 320
    // ft2 of wall less 48 of windows and 21 of doors is 251 ft2; at R-13 and 68 - (-5) = 73 F it
    // loses 251 / 13 x 73 = 1,409 Btu/hr; its air, 0.018 x 0.5 x 3,600 x 73 = 2,365 Btu/hr.
    QString laidOut;
    for (int page = 1; page <= pages; ++page)
      laidOut += flattened(pdfLayoutText(pdfPath_, page)) + QLatin1Char(' ');
    for (const char* text :
         {"Design conditions and assumptions", "Outdoor design temperature -5 \u00b0F",
          "Wall R-value", "Air changes", "Supply water temperature 170 \u00b0F",
          "Zone 1 circulator Grundfos UPC 50-160 spd1",
          "Zone 2 piping method IBR approximate method", "Used (1.15)", "Fluid properties taken at",
          "\u0394T = 68 \u2212 (\u22125) = 73 \u00b0F",
          "q = 251 \u00f7 13 \u00d7 73 = 1,409 Btu/hr",
          "q = 0.018 \u00d7 0.5 \u00d7 3,600 \u00d7 73 = 2,365 Btu/hr", "Closing note",
          "teaching and for preliminary design", "Signature:"})
      QVERIFY2(laidOut.contains(QString::fromUtf8(text)),
               qPrintable(QString::fromUtf8(text) + QStringLiteral(" not in:\n") + laidOut));

    // Clean drawings: drawn, not pasted in as images, and no control's text on them.
    QCOMPARE(pdfImageCount(pdfPath_), 0);
    for (const char* control : {"Print Screen", "Define Piping", "Baseboard Data", "Piping Data"})
      QVERIFY2(!pdf.contains(QString::fromUtf8(control)), control);

    // Laid out for paper, on the very pages the PDF has: no table's header apart from its first
    // row, and every drawing within one page's printable area.
    ReportActions* actions = ReportActions::of(*rooms);
    const std::vector<ToolReport> tools = actions->toolReports();
    const QPageLayout layout = vireloft::report::ReportPageLayout(QPageSize::A4);
    QTextDocument document;
    BuildReportDocument(document, actions->title({}), tools, ReportActions::reportFont(),
                        vireloft::report::DocumentPageSize(layout).width());
    QCOMPARE(vireloft::report::PaginateDocument(document, layout), pages);
    const double height = document.pageSize().height();
    const auto pageOf = [height](double y) { return static_cast<int>(std::floor(y / height)); };
    int tables = 0;
    QTextTable* last = nullptr;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      QTextTable* table = QTextCursor(block).currentTable();
      if (!table || table == last || table->format().headerRowCount() < 1) continue;
      last = table;
      ++tables;
      const auto rowTop = [&](int row) {
        return document.documentLayout()
            ->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block())
            .top();
      };
      QCOMPARE(pageOf(rowTop(0)), pageOf(rowTop(1)));
    }
    QVERIFY(tables >= 10);
    const std::vector<QRectF> drawings = vireloft::report::DrawingRects(document);
    QVERIFY(drawings.size() >= 9);  // 3 rooms, 2 x 2 zone pictures, 2 circuit, tank, flask
    for (const QRectF& drawing : drawings) {
      QVERIFY2(pageOf(drawing.top()) == pageOf(drawing.bottom() - 0.5),
               qPrintable(QStringLiteral("a drawing from %1 to %2, pages of %3")
                              .arg(drawing.top())
                              .arg(drawing.bottom())
                              .arg(height)));
      QVERIFY(drawing.left() >= -0.5 && drawing.right() <= document.pageSize().width() + 0.5);
    }
    // And on the PDF's pages: a header row laid out on a line of its own is followed by a row.
    const QStringList headers = tableHeaders(tools);
    int headersSeen = 0;
    for (int page = 1; page <= pages; ++page) {
      QStringList lines;
      for (const QString& line : pdfLayoutText(pdfPath_, page).split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty()) lines << line.simplified();
      for (int i = 0; i < lines.size(); ++i) {
        if (!headers.contains(lines[i])) continue;
        ++headersSeen;
        QVERIFY2(i + 1 < lines.size() && !lines[i + 1].contains(QStringLiteral("Page ")),
                 qPrintable(QStringLiteral("page %1: %2").arg(page).arg(lines[i])));
      }
    }
    QVERIFY(headersSeen >= 3);
  }

  void aShownWarningIsInTheReport() {
    ModuleWindow* tank = show(ModuleId::Expansion);
    enter(tank, QStringLiteral("DistanceTop"), QStringLiteral("100"));
    QVERIFY(find<QWidget>(tank, QStringLiteral("Pressurewarning"))->isVisible());
    const QString pdf = exportFrom(tank);
    QVERIFY2(pdf.contains(QStringLiteral(
                 "Static Head pressure is larger then pressure relief valve setting.")),
             qPrintable(pdf));
  }

  void theTitleBlockTextsAreAskedForAndRemembered() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    exportFrom(fluids);
    QCOMPARE(remembered_.size(), 1);
    QCOMPARE(remembered_.front(), ReportHeader());
    header_ = ReportHeader{QStringLiteral("A. Student"), QStringLiteral("Loft")};
    const QString pdf = exportFrom(fluids);
    QCOMPARE(remembered_.at(1),
             (ReportHeader{QStringLiteral("J. Smith"), QStringLiteral("Smith residence")}));
    QVERIFY(pdf.contains(QStringLiteral("A. Student")));
    QVERIFY(!pdf.contains(QStringLiteral("J. Smith")));
    exportFrom(fluids);
    QCOMPARE(remembered_.at(2),
             (ReportHeader{QStringLiteral("A. Student"), QStringLiteral("Loft")}));
  }

  void givingUpAskingWritesNothing() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    header_.reset();
    command(fluids, QStringLiteral("ExportReport"))->trigger();
    QVERIFY(suggested_.isEmpty());  // no file asked for
    command(fluids, QStringLiteral("PrintReport"))->trigger();
    QCOMPARE(previews_, 0);
    header_ = ReportHeader{};
    pdfPath_.clear();
    command(fluids, QStringLiteral("ExportReport"))->trigger();
    QCOMPARE(suggested_.size(), 1);
    QVERIFY(QDir(dir_.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
  }

  void theFileSuggestedAndThePdfSuffix() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    designFile_ = dir_.filePath(QStringLiteral("smith house.vireloft"));
    pdfPath_ = dir_.filePath(QStringLiteral("chosen"));
    command(fluids, QStringLiteral("ExportReport"))->trigger();
    QCOMPARE(suggested_, QStringList{dir_.filePath(QStringLiteral("smith house.pdf"))});
    QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("chosen.pdf"))));
    QVERIFY(flattened(pdfText(dir_.filePath(QStringLiteral("chosen.pdf"))))
                .contains(QStringLiteral("smith house.vireloft")));
    designFile_.clear();
    command(fluids, QStringLiteral("ExportReport"))->trigger();
    QVERIFY(suggested_.at(1).endsWith(QStringLiteral("/Vireloft report.pdf")));
  }

  void aFileThatCannotBeWrittenIsReported() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    pdfPath_ = dir_.filePath(QStringLiteral("no such folder/report.pdf"));
    MessageWatcher messages;
    command(fluids, QStringLiteral("ExportReport"))->trigger();
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().title, QStringLiteral("Export Report as PDF\u2026"));
    QVERIFY(seen.front().text.startsWith(
        QStringLiteral("The report could not be written to %1.").arg(pdfPath_)));
  }

  // The CSV holds the whole design, every tool, the windows not yet loaded at their start, with
  // what was typed in a window.
  void theCsvHoldsEveryToolAsTheWindowsShowIt() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    enter(fluids, QStringLiteral("SYSTEMP(1)"), QStringLiteral("100"));
    command(fluids, QStringLiteral("ExportCsv"))->trigger();
    QFile file(csvPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    QVERIFY(csv.startsWith(QStringLiteral("tool,item,value,unit\r\n")));
    for (const QString& title : {RoomLoadTitle, BaseboardTitle, CircuitTitle, ExpansionTitle})
      QVERIFY2(csv.contains(QStringLiteral("\r\n") + title + QLatin1Char(',')), qPrintable(title));
    QVERIFY(csv.contains(
        QStringLiteral("\r\nFluid Properties Calculator,Fluid temperature,100,\u00b0F\r\n")));
    const QString density = find<kit::ResultBox>(fluids, QStringLiteral("TextResults(0)"))->text();
    QVERIFY(csv.contains(QStringLiteral("Fluid Properties Calculator,Density of fluid,%1,")
                             .arg(QString::number(density.toDouble()))));
  }

  void theCsvFileSuggestedItsSuffixAndGivingUp() {
    ModuleWindow* tank = show(ModuleId::Expansion);
    csvPath_.clear();
    command(tank, QStringLiteral("ExportCsv"))->trigger();
    QVERIFY(suggested_.at(0).endsWith(QStringLiteral("/Vireloft results.csv")));
    QVERIFY(QDir(dir_.path()).entryList({QStringLiteral("*.csv")}).isEmpty());
    designFile_ = dir_.filePath(QStringLiteral("smith house.vireloft"));
    csvPath_ = dir_.filePath(QStringLiteral("chosen"));
    command(tank, QStringLiteral("ExportCsv"))->trigger();
    QCOMPARE(suggested_.at(1), dir_.filePath(QStringLiteral("smith house.csv")));
    QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("chosen.csv"))));
  }

  // A CSV file that cannot be written is reported.
  void aCsvFileThatCannotBeWrittenIsReported() {
    ModuleWindow* tank = show(ModuleId::Expansion);
    csvPath_ = dir_.filePath(QStringLiteral("no such folder/results.csv"));
    MessageWatcher messages;
    command(tank, QStringLiteral("ExportCsv"))->trigger();
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().title, QStringLiteral("Export Results as CSV\u2026"));
    QVERIFY(seen.front().text.startsWith(
        QStringLiteral("The results could not be written to %1: the folder").arg(csvPath_)));
  }

  void aFullDiskLeavesTheEarlierReportWholeAndSaysWhy() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    command(fluids, QStringLiteral("ExportReport"))->trigger();
    QFile first(pdfPath_);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    first.close();
    QVERIFY(before.startsWith("%PDF"));
    MessageWatcher messages;
    {
      FailingWrites full(before.size() / 2);  // the disk fills half-way through the new report
      command(fluids, QStringLiteral("ExportReport"))->trigger();
    }
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().text,
             QStringLiteral("The report could not be written to %1. No space left on device.\n\n"
                            "The design is unchanged, and so is any file of that name.")
                 .arg(pdfPath_));
    QFile after(pdfPath_);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("report*")}, QDir::Files),
             QStringList{QStringLiteral("report.pdf")});
  }

  // Printing shows the preview of the report, on the locale's paper when there is no printer;
  // the preview's printer gets the whole report.
  void printingPreviewsTheReport() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    QPageSize paper;
    preview_ = [&](QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
      paper = printer.pageLayout().pageSize();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdfPath_);
      paint(&printer);
    };
    command(fluids, QStringLiteral("PrintReport"))->trigger();
    QCOMPARE(previews_, 1);
    QCOMPARE(paper.id(), QPageSize::A4);  // the C locale of the tests
    const QString pdf = flattened(pdfText(pdfPath_));
    QVERIFY(pdf.contains(QStringLiteral("62.13")));
    QVERIFY(pdf.contains(QStringLiteral("Page 1 of")));
  }

  // A printer that fails says so in a message box; the design and its results stay, and the
  // report can be printed again.
  void aPrinterThatFailsIsReportedAndNothingIsLost() {
    ModuleWindow* rooms = show(ModuleId::RoomLoad);
    const std::string before = vireloft::report::TabSeparatedText(ToolSection(*rooms));
    preview_ = [](QPrinter&, const std::function<void(QPrinter*)>& paint) {
      QPrinter broken(QPrinter::HighResolution);
      broken.setOutputFormat(QPrinter::PdfFormat);
      broken.setOutputFileName(QStringLiteral("/nonexistent-folder/job.pdf"));
      paint(&broken);
    };
    {
      MessageWatcher messages;
      command(rooms, QStringLiteral("PrintReport"))->trigger();
      const auto seen = messages.take();
      QCOMPARE(seen.size(), 1);
      QCOMPARE(seen.front().title, QStringLiteral("Print Report\u2026"));
      QVERIFY(seen.front().text.startsWith(QStringLiteral(
          "The report could not be printed. The printer could not start the print job.")));
    }
    QCOMPARE(vireloft::report::TabSeparatedText(ToolSection(*rooms)), before);
    QVERIFY(rooms->isVisible() && rooms->isEnabled());
    preview_ = [this](QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdfPath_);
      paint(&printer);
    };
    command(rooms, QStringLiteral("PrintReport"))->trigger();
    QVERIFY(flattened(pdfText(pdfPath_)).contains(QStringLiteral("4,134")));
  }

  // Copy Results: the tool's inputs and results as rows of tab-separated columns, and as HTML.
  void copyResultsPastesAsRowsAndColumns() {
    ModuleWindow* rooms = show(ModuleId::RoomLoad);
    QApplication::clipboard()->clear();
    command(rooms, QStringLiteral("CopyResults"))->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    QList<QStringList> rows;
    for (const QString& line : data->text().split(QLatin1Char('\n')))
      rows << line.split(QLatin1Char('\t'));
    QCOMPARE(rows.front(), QStringList{RoomLoadTitle});
    QVERIFY(rows.contains(QStringList({QStringLiteral("Total heat loss of building"),
                                       QStringLiteral("4,134"), QStringLiteral("Btu/hr")})));
    QVERIFY(rows.contains(QStringList(
        {QStringLiteral("Loss path"), QStringLiteral("Unit"), QStringLiteral("Room  1")})));
    QVERIFY(rows.contains(
        QStringList({QStringLiteral("Windows"), QStringLiteral("Btu/hr"), QStringLiteral("280")})));
    QVERIFY(data->html().contains(
        QStringLiteral("<tr><td>Total heat loss of building</td><td>4,134</td>"
                       "<td>Btu/hr</td></tr>")));

    // Another window copies its own tool.
    ModuleWindow* tank = show(ModuleId::Expansion);
    command(tank, QStringLiteral("CopyResults"))->trigger();
    QVERIFY(QApplication::clipboard()->text().startsWith(ExpansionTitle + QLatin1Char('\n')));
    QVERIFY(QApplication::clipboard()->text().contains(
        QStringLiteral("Expansion tank size (minimum tank volume)\t0.77\tgal\n")));
  }

  // Copy Results of a two-zone baseboard system reads as a spreadsheet reads a table: every
  // value with a unit is a number of its own, and a table's units stand in its "Unit" column.
  void copyResultsReadsLikeASpreadsheet() {
    const QString path = QStringLiteral(VIRELOFT_SOURCE_DIR "/docs/example.vireloft");
    ModuleWindow* baseboard = show(ModuleId::Baseboard);
    QVERIFY(fixture_.shell()->document().openFile(baseboard, path));
    command(baseboard, QStringLiteral("CopyResults"))->trigger();
    const QString text = QApplication::clipboard()->text();
    QVERIFY(text.contains(QStringLiteral("Zone 1: baseboards")));
    QVERIFY(text.contains(QStringLiteral("Zone 2: baseboards")));
    const QStringList units = {QStringLiteral("Btu/hr"), QStringLiteral("gpm"),
                               QStringLiteral("ft"),     QStringLiteral("\u00b0F"),
                               QStringLiteral("ft/s"),   QStringLiteral("Btu/hr per ft")};
    int numbers = 0;
    bool inTable = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      const QStringList cells = line.split(QLatin1Char('\t'));
      if (cells.size() == 1) {
        inTable = false;  // a heading or a blank line between parts
        continue;
      }
      if (cells.value(1) == QStringLiteral("Unit")) {
        inTable = true;  // a table's header row
        continue;
      }
      if (inTable) {
        // A row of quantities: name, unit, a value per position.
        if (cells[1].isEmpty()) continue;  // a row of names
        QVERIFY2(units.contains(cells[1]), qPrintable(line));
        for (const QString& value : cells.mid(2)) {
          QVERIFY2(value.isEmpty() || readsAsNumber(value), qPrintable(line));
          if (!value.isEmpty()) ++numbers;
        }
      } else {
        // A list row: label, value, unit.
        QCOMPARE(cells.size(), 3);
        if (cells[2].isEmpty()) continue;  // a choice: the circulator, the method
        QVERIFY2(units.contains(cells[2]), qPrintable(line));
        QVERIFY2(readsAsNumber(cells[1]), qPrintable(line));
        ++numbers;
      }
    }
    QVERIFY2(numbers >= 40, qPrintable(QString::number(numbers)));
  }

  void theShortcutsReachTheCommands() {
    ModuleWindow* tank = show(ModuleId::Expansion);
    activate(tank);
    QApplication::clipboard()->clear();
    QTest::keyClick(tank, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(ExpansionTitle));
    QTest::keyClick(tank, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(remembered_.size(), 1);  // printing asked for the title block
  }
};

VIRELOFT_UI_TEST(ReportActionsTest)
#include "reportactions_test.moc"
