#include "app/reportactions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "app/reportsections.h"
#include "fluids/fluidswindow.h"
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
      for (const QImage& picture : tool.pictures) QVERIFY(!picture.isNull());
  }

  // The default design with all five tools used: every result each window shows is in the PDF,
  // a page number on every page.
  void theDefaultDesignsPdfHoldsEveryResultTheWindowsShow() {
    QStringList results;
    for (ModuleId id : ModuleLoadOrder) results << shownResults(show(id));
    for (const char* text : {"4,134", "5.9 gpm", "7.34", ".8", "62.1"})
      QVERIFY2(results.contains(QString::fromUtf8(text)), text);

    const QString pdf = exportFrom(fixture_.shell()->module(ModuleId::Fluids));
    for (const QString& title :
         {RoomLoadTitle, BaseboardTitle, CircuitTitle, ExpansionTitle, FluidsTitle})
      QVERIFY2(pdf.contains(title), qPrintable(title));
    for (const QString& text : results)
      QVERIFY2(pdf.contains(flattened(text)),
               qPrintable(text + QStringLiteral(" not in:\n") + pdf));
    for (const char* text : {"4,134 Btu/hr", "5.9 gpm", ".8 gallons", "62.1 lb/cubic ft",
                             "7.34 GPM", "Vireloft design report", "J. Smith", "Smith residence"})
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
  // less wall, 127 Btu/hr less through it, 280 more through the glass, 560 in all (13 %):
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
    for (const char* text : {"Living", "Kitchen", "Bath", "4,134 Btu/hr", "4,286 Btu/hr",
                             "560 Btu/hr (13 %)", "12,554 Btu/hr"})
      QVERIFY2(pdf.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + pdf));
    // Each room's total in its own column, in the rooms' order.
    const auto section = ToolSection(*rooms);
    bool found = false;
    for (const auto& part : section.parts)
      for (const auto& row : part.cells)
        if (!row.empty() && row.front() == "Total heat loss of room") {
          found = true;
          QCOMPARE(row, (std::vector<std::string>{"Total heat loss of room", "4,134 Btu/hr",
                                                  "4,134 Btu/hr", "4,286 Btu/hr"}));
        }
    QVERIFY(found);
  }

  void aShownWarningIsInTheReport() {
    ModuleWindow* tank = show(ModuleId::Expansion);
    enter(tank, QStringLiteral("DistanceTop"), QStringLiteral("100"));
    QVERIFY(find<QWidget>(tank, QStringLiteral("Pressurewarning"))->isVisible());
    QVERIFY(exportFrom(tank).contains(
        QStringLiteral("Static Head pressure is larger then pressure relief valve setting.")));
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
    QVERIFY(pdf.contains(QStringLiteral("62.1 lb/cubic ft")));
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
    QVERIFY(flattened(pdfText(pdfPath_)).contains(QStringLiteral("4,134 Btu/hr")));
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
    QVERIFY(rows.contains(QStringList({QStringLiteral("Loss path"), QStringLiteral("Room  1")})));
    QVERIFY(rows.contains(
        QStringList({QStringLiteral("Windows"), QStringLiteral("280 Btu/hr (7 %)")})));
    QVERIFY(data->html().contains(
        QStringLiteral("<tr><td>Total heat loss of building</td><td>4,134</td>"
                       "<td>Btu/hr</td></tr>")));

    // Another window copies its own tool.
    ModuleWindow* tank = show(ModuleId::Expansion);
    command(tank, QStringLiteral("CopyResults"))->trigger();
    QVERIFY(QApplication::clipboard()->text().startsWith(ExpansionTitle + QLatin1Char('\n')));
    QVERIFY(QApplication::clipboard()->text().contains(
        QStringLiteral("Expansion tank size (minimum tank volume)\t.8\tgallons\n")));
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
