/*
 * Drives the Heating Season window through the shell with every tool loaded. Each test types into
 * the tools' numeric fields, which only reach a field of the active window, links the rooms to
 * emitters through ConnectedDesign, and then reads the window's results by object name. Those
 * results are the table (found by column heading, so column order does not matter), the summary
 * label (one sentence per line) and the chart's line series (found by series name). The tests
 * cover the menu entry, how the curve follows the design and the minimum supply, the field limits,
 * saving, refreshing only while shown, unmet designs, accessibility, the report and scrolling.
 */
#include "app/seasonwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include "app/connecteddesign.h"
#include "app/programdesign.h"
#include "app/reportactions.h"
#include "app/reportdocument.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitwindow.h"
#include "circuit/pipingdialog.h"
#include "roomload/roomloadwindow.h"
#include "shell/kit/colours.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::app::ConnectedDesign;
using vireloft::app::ProgramDesign;
using vireloft::app::SeasonWindow;
using vireloft::shell::arrayName;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

// The house of the Design Summary's tests, 0 °F outside: rooms 1 and 2 (4,134 and 3,497 Btu/hr)
// on baseboard zone 1, sized at 180 °F; room 3 (4,016 Btu/hr at 68 °F inside) on circuit branch
// 1, a fin-tube element of 25 ft rated 295, fed at 180 °F.
class SeasonWindowTest : public QObject {
  Q_OBJECT

  ShellFixture fixture_;

  // These accessors look everything up afresh on each call, so after init builds a new shell they
  // refer to the current test's objects.
  vireloft::shell::Shell& shell() { return *fixture_.shell(); }
  ConnectedDesign& connected() { return *ConnectedDesign::of(shell()); }
  SeasonWindow* season() { return connected().seasonWindow(); }

  // Typing goes to the focused widget of the active window, so a tool must be activated after it
  // is shown, before enter() can reach its fields.
  ModuleWindow* show(ModuleId id) {
    shell().showModule(id);
    ModuleWindow* window = shell().module(id);
    activate(window);
    return window;
  }
  // A radio button is clicked 6 px from its left edge at mid-height rather than at its centre; any
  // other button is clicked at its centre. A failed QVERIFY here returns only from this helper, so
  // the calling test carries on and fails at a later check.
  static void clickButton(QAbstractButton* button) {
    QVERIFY(button);
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(6, button->height() / 2) : button->rect().center());
  }
  // The tests read the new results as soon as this returns, so pressing Enter is what commits the
  // typed value and sets the recalculation going.
  static void enter(QWidget* window, const QString& name, const QString& typed) {
    auto* field = find<NumericField>(window, name);
    typeInto(field, typed);
    pressEnter(field);
  }

  // Builds the house described above the class. Room 1 keeps the estimator's defaults; each
  // AddRoom selects the new room, so the wall area of 400 goes to room 2 and the indoor
  // temperature of 68 goes to room 3.
  void buildLinkedHouse() {
    ModuleWindow* estimator = show(ModuleId::RoomLoad);
    connected().roomWindow()->AddRoom();
    enter(estimator, QStringLiteral("Area(0)"), QStringLiteral("400"));
    connected().roomWindow()->AddRoom();
    enter(estimator, QStringLiteral("Indoortemp"), QStringLiteral("68"));
    ModuleWindow* simulator = show(ModuleId::Baseboard);
    enter(simulator, QStringLiteral("NUMBERBB"), QStringLiteral("2"));
    show(ModuleId::Circuit);
    // The piping dialog counts branches from 0, while the emitter assigned below counts them from
    // 1: branch 0 here is Emitter::Branch(1).
    connected().circuitWindow()->OpenPipingDialog(vireloft::circuit::SegmentKind::Branch, 0);
    vireloft::circuit::PipingDialog* dialog = connected().circuitWindow()->pipingDialog();
    clickButton(find<QRadioButton>(dialog, arrayName("Heatemittertype", 1)));  // fin-tube
    enter(dialog, QStringLiteral("BBlengthtxt"), QStringLiteral("25"));
    clickButton(find<QPushButton>(dialog, QStringLiteral("Pipingcmd")));
    // The dialog hides only when Pipingcmd accepts it, which shows that the fin-tube and its 25 ft
    // were taken.
    QVERIFY(!dialog->isVisible());
    connected().assign("Room  1   ", vireloft::app::Emitter::Baseboard(1, 1));
    connected().assign("Room  2   ", vireloft::app::Emitter::Baseboard(1, 2));
    connected().assign("Room  3   ", vireloft::app::Emitter::Branch(1));
    // The window is shown after every link is made, so its first table already reflects all three
    // rooms.
    connected().showSeason();
    activate(season());
  }

  QTableWidget* table() { return find<QTableWidget>(season(), QStringLiteral("SeasonTable")); }
  // Returns -1 when no heading matches, and cell() then yields an empty string instead of touching
  // a missing column.
  int column(const QString& heading) {
    for (int c = 0; c < table()->columnCount(); ++c)
      if (table()->horizontalHeaderItem(c)->text() == heading) return c;
    return -1;
  }
  // An empty string also stands for a row without an item, as in the return column of a "not met"
  // row.
  QString cell(int row, const QString& heading) {
    const int c = column(heading);
    if (c < 0 || !table()->item(row, c)) return {};
    return table()->item(row, c)->text();
  }
  // A temperature cell "172 °F" as a number.
  double degrees(int row, const QString& heading) {
    return cell(row, heading).section(QLatin1Char(' '), 0, 0).toDouble();
  }
  QStringList sentences() {
    return find<QLabel>(season(), QStringLiteral("SeasonSummary"))->text().split(QLatin1Char('\n'));
  }
  // Returns null when no series has that name or the series is not a QLineSeries; callers
  // dereference the result directly.
  QLineSeries* curve(const QString& name) {
    auto* view = find<QChartView>(season(), QStringLiteral("SeasonChart"));
    for (QAbstractSeries* series : view->chart()->series())
      if (series->name() == name) return qobject_cast<QLineSeries*>(series);
    return nullptr;
  }

 private slots:
  // Every tool is loaded because the season draws on the room estimator and both simulators, and
  // every tool's VIEW menu is checked.
  void init() { fixture_.makeShell().LoadAllModules(); }
  void cleanup() { fixture_.tearDown(); }

  void everyToolHasTheHeatingSeasonInItsViewMenu() {
    for (ModuleId id : vireloft::shell::ModuleLoadOrder) {
      ModuleWindow* window = show(id);
      auto* item = find<QAction>(window, QStringLiteral("ShowHeatingSeason"));
      QVERIFY(window->viewMenu()->actions().contains(item));
      QCOMPARE(item->text(), QStringLiteral("Heating Season"));
    }
    // The window stays hidden until one of the menu items triggers it; the Fluids tool stands in
    // here for any of them.
    QVERIFY(!season()->isVisible());
    find<QAction>(show(ModuleId::Fluids), QStringLiteral("ShowHeatingSeason"))->trigger();
    QVERIFY(season()->isVisible());
    QCOMPARE(season()->objectName(), QStringLiteral("HeatingSeason"));
    QCOMPARE(season()->windowTitle(), QStringLiteral("Heating Season"));
    // Both fields show their defaults: a balance point of 65 and a minimum supply of 100.
    QCOMPARE(find<NumericField>(season(), QStringLiteral("BalancePoint"))->text(),
             QStringLiteral("65"));
    QCOMPARE(find<NumericField>(season(), QStringLiteral("MinimumSupply"))->text(),
             QStringLiteral("100"));
    season()->close();
    // Closing this window leaves the program running: the fixture counts no quit.
    QCOMPARE(fixture_.quits(), 0);
  }

  void theDesignDayNeedsNoMoreThanEachSimulatorsOwnSupply() {
    buildLinkedHouse();
    QCOMPARE(cell(0, QStringLiteral("Outdoor")), QStringLiteral("0 \u00b0F"));
    QCOMPARE(cell(0, QStringLiteral("Building load")), QStringLiteral("11,647 Btu/hr"));
    // The baseboards were sized at 180 °F, so on the design day zone 1 needs at most that, and it
    // is checked to be at least 170.
    const double zone = degrees(0, QStringLiteral("Zone 1 supply"));
    const double circuit = degrees(0, QStringLiteral("Circuit supply"));
    QVERIFY2(zone <= 180.0 && zone >= 170.0, qPrintable(QString::number(zone)));
    QVERIFY2(circuit > 100.0 && circuit <= 180.0, qPrintable(QString::number(circuit)));
    // Every 5 °F up to the balance point of 65 °F: 14 rows, the supply falling.
    QCOMPARE(table()->rowCount(), 14);
    QCOMPARE(cell(13, QStringLiteral("Outdoor")), QStringLiteral("65 \u00b0F"));
    QVERIFY(degrees(6, QStringLiteral("Zone 1 supply")) < zone);
    QVERIFY(degrees(6, QStringLiteral("Zone 1 return")) < degrees(6, "Zone 1 supply"));
    QCOMPARE(sentences().first(), QStringLiteral("At the design temperature of 0 \u00b0F the "
                                                 "baseboards need %1 \u00b0F water.")
                                      .arg(zone));
    // The chart has one point per degree from 0 to 65, that is 66 points. Zone 2 has no rooms, so
    // its series exists but stays empty.
    QCOMPARE(curve(QStringLiteral("Zone 1 supply"))->count(), 66);
    QCOMPARE(curve(QStringLiteral("Circuit supply"))->count(), 66);
    QCOMPARE(curve(QStringLiteral("Zone 2 supply"))->count(), 0);
  }

  void aNewOutdoorDesignTemperatureMovesTheCurveAtOnce() {
    buildLinkedHouse();
    const double before = degrees(0, QStringLiteral("Zone 1 supply"));
    enter(show(ModuleId::RoomLoad), QStringLiteral("OutdoorTemp"), QStringLiteral("-10"));
    // The design temperature from the estimator becomes the first row without reopening the
    // window.
    QCOMPARE(cell(0, QStringLiteral("Outdoor")), QStringLiteral("-10 \u00b0F"));
    QCOMPARE(cell(0, QStringLiteral("Building load")), QStringLiteral("13,327 Btu/hr"));
    // 75 / 5 + 1 = 16 rows for a range of 75 degrees, and row 2 is now 0 °F.
    QCOMPARE(table()->rowCount(), 16);  // -10, -5, ... 65
    QVERIFY(sentences().first().startsWith(
        QStringLiteral("At the design temperature of -10 \u00b0F the baseboards need")));
    // Resized to 8 and 7 ft for the colder day, the baseboards need no more than 180 °F.
    const double after = degrees(0, QStringLiteral("Zone 1 supply"));
    QVERIFY(after <= 180.0);
    // At 0 °F the longer baseboards need cooler water than before.
    QCOMPARE(cell(2, QStringLiteral("Outdoor")), QStringLiteral("0 \u00b0F"));
    QVERIFY(degrees(2, QStringLiteral("Zone 1 supply")) < before);
    // One chart point per degree from -10 to 65: 76.
    QCOMPARE(curve(QStringLiteral("Zone 1 supply"))->count(), 76);
  }

  void theKeySentencesFollowTheMinimumSupply() {
    buildLinkedHouse();
    const QString before = sentences().at(1);
    // The field writes straight into the connected design's settings, compared below as a float.
    enter(season(), QStringLiteral("MinimumSupply"), QStringLiteral("140"));
    QCOMPARE(connected().seasonSettings().minimumSupply, 140.0f);
    const QString after = sentences().at(1);
    QVERIFY2(after.startsWith(QStringLiteral("From ")) &&
                 after.endsWith(QStringLiteral("outdoor up, 140 \u00b0F water is enough.")),
             qPrintable(after));
    QVERIFY(after != before);
    // The reset curve keeps to the minimum: the table's last row supplies 140 °F.
    QCOMPARE(cell(13, QStringLiteral("Zone 1 supply")), QStringLiteral("140 \u00b0F"));
  }

  void theFieldsKeepToTheirLimitsWithABeep() {
    connected().showSeason();
    activate(season());
    struct Case {
      const char* field;
      const char* typed;
      const char* shown;
    };
    // Each case types a value outside a field's range and expects it clamped to the shown limit:
    // the balance point to 1..70 and the minimum supply to 70..250.
    for (const Case& c : {Case{"BalancePoint", "80", "70"}, Case{"BalancePoint", "-20", "1"},
                          Case{"MinimumSupply", "300", "250"}, Case{"MinimumSupply", "50", "70"}}) {
      const int beepsBefore = beeps();
      enter(season(), QString::fromUtf8(c.field), QString::fromUtf8(c.typed));
      QCOMPARE(find<NumericField>(season(), QString::fromUtf8(c.field))->text(),
               QString::fromUtf8(c.shown));
      // Exactly one beep per clamped entry, counted against the beeps heard before it.
      QCOMPARE(beeps(), beepsBefore + 1);
    }
    // The settings keep the last case of each field, so the season runs from the design day of 0
    // °F to a balance point of 1 °F: two rows.
    QCOMPARE(connected().seasonSettings().balancePoint, 1.0f);
    QCOMPARE(connected().seasonSettings().minimumSupply, 70.0f);
    QCOMPARE(table()->rowCount(), 2);  // 0 and 1 °F
  }

  void theSettingsAreSavedWithTheDesign() {
    buildLinkedHouse();
    ProgramDesign host(shell());
    // While both settings hold their defaults the saved design has no "season" key, and it appears
    // as soon as one is changed.
    QVERIFY(host.currentDesign().find("\"season\"") == std::string::npos);  // defaults unsaid
    enter(season(), QStringLiteral("BalancePoint"), QStringLiteral("60"));
    enter(season(), QStringLiteral("MinimumSupply"), QStringLiteral("120"));
    const std::string saved = host.currentDesign();
    QVERIFY(saved.find("\"season\"") != std::string::npos);
    const QStringList shown = shownState(season());

    // Opening the start design resets the fields to their defaults, so reopening the saved design
    // has to restore 60 and 120 itself.
    QVERIFY(host.openDesign(host.startDesign()).error.empty());
    QCOMPARE(find<NumericField>(season(), QStringLiteral("BalancePoint"))->text(),
             QStringLiteral("65"));
    const ProgramDesign::Opening opened = host.openDesign(saved);
    QVERIFY(opened.error.empty());
    QVERIFY(opened.corrections.empty());
    QCOMPARE(connected().seasonSettings().balancePoint, 60.0f);
    QCOMPARE(connected().seasonSettings().minimumSupply, 120.0f);
    // The round trip is complete: the window shows the same state, and saving again gives the same
    // text.
    QCOMPARE(shownState(season()), shown);
    QCOMPARE(host.currentDesign(), saved);
  }

  void theWindowCalculatesOnlyWhileItIsShown() {
    buildLinkedHouse();
    // The window is only hidden, not closed, and the outdoor change made while it is hidden must
    // not refresh it.
    season()->hide();
    const int before = season()->refreshes();
    enter(show(ModuleId::RoomLoad), QStringLiteral("OutdoorTemp"), QStringLiteral("-5"));
    QCOMPARE(season()->refreshes(), before);
    connected().showSeason();
    // Showing it again refreshes it exactly once, which brings in the -5 °F made while it was
    // hidden.
    QCOMPARE(season()->refreshes(), before + 1);
    QCOMPARE(cell(0, QStringLiteral("Outdoor")), QStringLiteral("-5 \u00b0F"));
  }

  void aDesignTheEmittersCannotMeetIsSaidNotDrawn() {
    buildLinkedHouse();
    // Room 3 at 8,000 ft² of wall: far beyond what its 25 ft of fin-tube gives at 250 °F.
    ModuleWindow* estimator = show(ModuleId::RoomLoad);
    // SelectRoom counts rooms from 1, so this is room 3, the one on the circuit branch.
    connected().roomWindow()->SelectRoom(3);
    enter(estimator, QStringLiteral("Area(0)"), QStringLiteral("8000"));
    // With the design unmet the circuit's curve is left out of the chart altogether; the table
    // says "not met" and the summary gives the sentence below.
    QCOMPARE(curve(QStringLiteral("Circuit supply"))->count(), 0);
    QCOMPARE(cell(0, QStringLiteral("Circuit supply")), QStringLiteral("not met"));
    QVERIFY(sentences().contains(
        QStringLiteral("At the design temperature of 0 \u00b0F the circuit's emitters cannot heat "
                       "their rooms even with 250 \u00b0F water: there is no reset curve.")));
    // Only the circuit is affected: zone 1 still gets its curve.
    QVERIFY(curve(QStringLiteral("Zone 1 supply"))->count() > 0);
  }

  // The application palette is replaced and restored at the end, so a failing check before the
  // restore leaves the later tests running with the dark palette.
  void everyControlIsNamedAndReadableInADarkTheme() {
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    buildLinkedHouse();
    for (const char* name :
         {"BalancePoint", "MinimumSupply", "SeasonChart", "SeasonTable", "SeasonSummary"}) {
      auto* control = find<QWidget>(season(), QString::fromUtf8(name));
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
    }
    for (QLabel* label : season()->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(season()) || label->text().isEmpty()) continue;
      const QPalette p = label->palette();
      // A label that does not fill its own background shows its parent's, which under this palette
      // is the dark window colour. 4.5 : 1 is the minimum WCAG contrast ratio for normal text.
      const QColor back =
          label->autoFillBackground() ? p.color(QPalette::Window) : dark.color(QPalette::Window);
      QVERIFY2(vireloft::shell::kit::contrastRatio(back, p.color(QPalette::WindowText)) >= 4.5,
               qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
    }
    auto* view = find<QChartView>(season(), QStringLiteral("SeasonChart"));
    // The chart's background colour is wrapped in a palette only so that isDark can judge it.
    QVERIFY(vireloft::shell::kit::isDark(QPalette(view->chart()->backgroundBrush().color(),
                                                  view->chart()->backgroundBrush().color())));
    QApplication::setPalette(before);
  }

  void theReportEndsWithTheSeasonOnceTheWindowHasBeenShown() {
    ModuleWindow* window = show(ModuleId::RoomLoad);
    auto* actions = vireloft::app::ReportActions::of(*window);
    QVERIFY(actions);
    // Before the window has been shown, the report's last section belongs to the room estimator.
    QCOMPARE(QString::fromStdString(actions->toolReports().back().section.title),
             QStringLiteral("Room Heat Load Estimator"));  // the window not shown yet
    buildLinkedHouse();
    // Once shown, the season keeps its place in the report even after its window is closed.
    season()->close();
    const auto reports = actions->toolReports();
    const vireloft::app::ToolReport& last = reports.back();
    QCOMPARE(QString::fromStdString(last.section.title), QStringLiteral("Heating Season"));
    // The report has three parts: the settings, whose first row is the balance point of 65 °F, the
    // sentences as shown, and the table. The table has 14 rows, matching the window's.
    QCOMPARE(last.section.parts.at(0).rows.at(0).text, std::string("65 \u00b0F"));
    QCOMPARE(QString::fromStdString(last.section.parts.at(1).rows.at(0).text), sentences().at(0));
    const auto& table = last.section.parts.at(2);
    QCOMPARE(table.cells.size(), std::size_t(14));
    QCOMPARE(QString::fromStdString(table.cells.at(0).at(2)), cell(0, "Zone 1 supply"));
    QCOMPARE(last.pictures.size(), std::size_t(1));
    // The chart is drawn on the report's painter: something is drawn on a white page.
    const vireloft::report::Drawing& chart = last.pictures.front();
    QVERIFY(!chart.size.isEmpty());
    QImage page(chart.size.toSize(), QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      chart.paint(painter);
    }
    int inked = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (page.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
    // More than 1,000 non-white pixels shows that the chart really drew something, not just a
    // stray line.
    QVERIFY(inked > 1000);
  }

  void theWindowScrollsOnASmallScreen() {
    buildLinkedHouse();
    season()->resize(420, 260);
    // A resize can reach the window later, so the size is polled for up to 2 s before the scroll
    // range is read.
    QTRY_COMPARE_WITH_TIMEOUT(season()->size(), QSize(420, 260), 2000);
    auto* scroller = find<QScrollArea>(season(), QStringLiteral("seasonScroller"));
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    QWidget* summary = find<QWidget>(season(), QStringLiteral("SeasonSummary"));
    scroller->ensureWidgetVisible(summary, 0, 0);
    // The rectangle is 1 px wide and no taller than the viewport, so a summary taller than the
    // viewport passes when its top reaches the viewport and the view is filled from there.
    const QRect shown(summary->mapTo(scroller->viewport(), QPoint(0, 0)),
                      QSize(1, std::min(summary->height(), scroller->viewport()->height())));
    QVERIFY(scroller->viewport()->rect().contains(shown));
  }
};

VIRELOFT_UI_TEST(SeasonWindowTest)
#include "seasonwindow_test.moc"
