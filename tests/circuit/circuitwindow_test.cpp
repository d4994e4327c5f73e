/*
 * Drives the circuit simulator window through its widgets with Qt Test, as a user would. Each slot
 * starts from a fresh shell that ShellFixture makes with the circuit module loaded and activated.
 * Slots type into NumericFields, click buttons, pick list entries and trigger menu actions, all
 * found by object name, then read results back from text boxes, captions, the window's state and
 * the recalculated signal. Helpers open the piping dialog to type a branch resistance or choose an
 * emitter, open the pump and system curves window and match its point to the window, and check
 * that every visible widget fits the module size. Later slots cover temperatures, design checks,
 * valve settings and the balance dialog.
 */
#include "circuit/circuitwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>

#include "circuit/balancedialog.h"
#include "circuit/circuitdrawing.h"
#include "circuit/pipingdialog.h"
#include "shell/helpwindow.h"
#include "shell/kit/curveswindow.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::circuit::CircuitDesign;
using vireloft::circuit::CircuitWindow;
using vireloft::circuit::PipingDialog;
using vireloft::shell::arrayName;
using vireloft::shell::CurvesWindow;
using vireloft::shell::ModuleId;
using vireloft::shell::NumericField;
using vireloft::shell::kit::ResultBox;
using vireloft::shell::kit::ResultLabel;
using namespace vireloft::testing;

// Each private slot is a test case; init runs before each one and cleanup after it, so state never
// leaks from one case to the next.
class CircuitWindowTest : public QObject {
  Q_OBJECT

 private:
  // Makes the shells used by the tests; tearDown in cleanup discards them, including any second
  // shell a case loads to reopen a design.
  ShellFixture fixture_;
  // Not owned here; replaced whenever a case loads the module again into a new shell.
  CircuitWindow* window_ = nullptr;

  // These helpers find widgets by object name, so names such as "FlowrateBranch(0)" and
  // "Label15(24)" are what the tests depend on.
  QString text(const QString& name) { return find<QLineEdit>(window_, name)->text(); }
  QString caption(const QString& name) { return find<QLabel>(window_, name)->text(); }
  bool shown(const QString& name) { return find<QWidget>(window_, name)->isVisible(); }
  QComboBox* list(const QString& name) { return find<QComboBox>(window_, name); }
  QAction* item(const QString& name) { return find<QAction>(window_, name); }

  // Pressing Enter commits the typed text; the clamping and recalculation checks read the field
  // only after that.
  void enter(const QString& name, const QString& typed) {
    NumericField* f = find<NumericField>(window_, name);
    typeInto(f, typed);
    pressEnter(f);
  }

  // Clicks a button; an option button on its indicator, which a click elsewhere may miss.
  static void clickButton(QAbstractButton* button) {
    QVERIFY(button);
    // A radio button is clicked 6 px from its left edge at mid-height, where its indicator is; any
    // other button is clicked at its centre.
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(6, button->height() / 2) : button->rect().center());
  }
  void click(const QString& name) { clickButton(find<QAbstractButton>(window_, name)); }

  // Records a failure when the click does not leave the piping dialog visible; the pointer is
  // returned either way.
  PipingDialog* openPiping(const QString& button) {
    click(button);
    PipingDialog* dialog = window_->pipingDialog();
    if (!dialog || !dialog->isVisible())
      QTest::qFail("the piping dialog did not open", __FILE__, __LINE__);
    return dialog;
  }

  // Describes branch `i` by a typed resistance in the piping dialog.
  void typeBranchResistance(int i, const QString& resistance) {
    // Picks the typed-resistance option before filling the field and accepts with Pipingcmd.
    // Afterwards the dialog must be hidden and the window enabled again.
    PipingDialog* dialog = openPiping(arrayName("DefinePipingCMD", i));
    clickButton(find<QRadioButton>(dialog, QStringLiteral("UseEQresistanceOpt")));
    auto* field = find<NumericField>(dialog, QStringLiteral("EqResistance"));
    typeInto(field, resistance);
    pressEnter(field);
    clickButton(find<QPushButton>(dialog, QStringLiteral("Pipingcmd")));
    QVERIFY(!dialog->isVisible());
    QVERIFY(window_->isEnabled());
  }

  // Gives branch `i` an emitter in the piping dialog, with its options set by `setUp`.
  void chooseEmitter(int i, int type, const std::function<void(PipingDialog*)>& setUp = {}) {
    // type is the emitter option index. The output test shows 1 as the fin-tube (2291 Btu/hr), 2
    // as the radiant floor (5141) and 0 as no emitter.
    PipingDialog* dialog = openPiping(arrayName("DefinePipingCMD", i));
    clickButton(find<QRadioButton>(dialog, arrayName("Heatemittertype", type)));
    // Runs between choosing the type and accepting, so whatever it sets is part of the accepted
    // emitter.
    if (setUp) setUp(dialog);
    clickButton(find<QPushButton>(dialog, QStringLiteral("Pipingcmd")));
  }

  // The pump and system curves window, shown through its VIEW item.
  CurvesWindow* openCurves() {
    // The curves window is looked up as a child named CircuitCurves. A failure is recorded only
    // when it exists but stayed hidden; a missing window is left to the caller's QVERIFY.
    item(QStringLiteral("ShowCurves"))->trigger();
    auto* curves = find<CurvesWindow>(window_, QStringLiteral("CircuitCurves"));
    if (curves && !curves->isVisible())
      QTest::qFail("the curves window did not open", __FILE__, __LINE__);
    return curves;
  }
  static QString curveText(CurvesWindow* curves, const QString& name) {
    return find<QLabel>(curves, name)->text();
  }
  // The label, the marked point and the window's system flow show the same flow.
  void expectPointAgrees(CurvesWindow* curves) {
    // The point the curves window computed, taken from its own model rather than from its text.
    const vireloft::models::CurvePoint point = curves->curves().operatingPoint;
    // Compared exactly, so the curves must use the same recalculated system flow as the window.
    QCOMPARE(point.flow, window_->state().systemFlow);
    QCOMPARE(curveText(curves, QStringLiteral("OperatingPointText")),
             QStringLiteral("Operating point: %1 gpm at %2 ft")
                 .arg(point.flow, 0, 'f', 2)
                 .arg(point.head, 0, 'f', 2));
    // The system flow box shows two decimals at most, hence the 0.005 tolerance against the exact
    // point.
    const double shown = text(QStringLiteral("SysFlowrateTxt")).toDouble();
    QVERIFY(qAbs(point.flow - shown) <= 0.005);
    // The chart's fourth series is taken to be the operating-point marker, holding just that one
    // point; the third is the system curve, as another slot reads it.
    const auto* mark = static_cast<QScatterSeries*>(curves->chart()->series().at(3));
    QCOMPARE(mark->points(), (QList<QPointF>{QPointF(point.flow, point.head)}));
  }

  // Laying out one widget can post layout requests for others, so several passes flush them before
  // any geometry is read or compared.
  static void settleLayouts() {
    for (int pass = 0; pass < 8; ++pass)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }

  // The module size; the content scrolls on a smaller screen, at this size it needs no scrolling.
  // At that size every caption, button and frame has the room its text needs, and every result
  // shows its whole text or its beginning with an ellipsis.
  void verifyEverythingFits() {
    verifyModuleSize(window_);
    // Skips the placement checks when the size check has already failed.
    if (QTest::currentTestFailed()) return;
    QWidget* area = find<QWidget>(window_, "moduleArea");
    for (QWidget* w : area->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      // Each visible child must lie wholly inside the module area, with its rectangle mapped into
      // the area's coordinates.
      QVERIFY2(area->rect().contains(QRect(w->mapTo(area, QPoint(0, 0)), w->size())),
               qPrintable(w->objectName()));
      if (auto* box = qobject_cast<ResultBox*>(w)) {
        const QString whole = box->text();
        const QString seen = box->shownText();
        // A result box may cut its text, but only to a leading part followed by an ellipsis
        // (U+2026).
        QVERIFY2(
            seen == whole || (seen.endsWith(QChar(0x2026)) && whole.startsWith(seen.chopped(1))),
            qPrintable(box->objectName() + QLatin1Char(' ') + seen));
        continue;
      }
      if (auto* label = qobject_cast<ResultLabel*>(w)) {
        // A result label, unlike a box, must always show its whole text.
        QVERIFY2(label->shownText() == label->text(), qPrintable(label->objectName()));
        continue;
      }
      // Any other widget goes to the shared room check; the message carries its name, text and
      // title.
      verifyTextHasRoom(w, w->objectName() + QLatin1Char(' ') + w->property("text").toString() +
                               w->property("title").toString());
    }
  }

 private slots:
  void init() {
    // Every case starts with only the circuit module loaded into a new shell.
    window_ = qobject_cast<CircuitWindow*>(fixture_.makeShell().loadModule(ModuleId::Circuit));
    QVERIFY(window_);
    activate(window_);
  }
  void cleanup() { fixture_.tearDown(); }

  // Pins the start screen. Every segment holds the stored 0.2751, so the flow comes from that
  // value, not from a computed tube resistance. Pressures convert at the 170 °F water density,
  // 8.99 × 60.69 / 144 ≈ 3.79 psi.
  void showsTheDefaultCircuitAtOnceAfterLoad() {
    QCOMPARE(window_->objectName(), QStringLiteral("Circalc"));
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("Hydronic Circuit Simulator    Lernova  V. 1.02"));
    // 105 circulators, 9 fluids and 10 bypass valves, with the default circulator, water and the
    // first bypass valve selected.
    QCOMPARE(list("Circulatorcombo")->count(), 105);
    QCOMPARE(list("Circulatorcombo")->currentText(), QStringLiteral("Taco 007"));
    QCOMPARE(list("Fluid")->count(), 9);
    QCOMPARE(list("Fluid")->currentText(), QStringLiteral("Water"));
    QCOMPARE(list("Bypasscombo")->count(), 10);
    QCOMPARE(list("Bypasscombo")->currentText(), QStringLiteral("Caleffi 519500(3/4)"));
    QCOMPARE(text("Inlettemp"), QStringLiteral("180"));
    QCOMPARE(text("NumberofBranchestxt"), QStringLiteral("1"));
    QCOMPARE(text("Threshold"), QStringLiteral("1.42"));
    QCOMPARE(caption("RangeLbl"), QStringLiteral("Range 1.42 To 8.52"));
    QCOMPARE(find<QSpinBox>(window_, "BranchCircuitnumberUpDown1")->value(), 1);

    // Every segment still holds the stored 0.2751.
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.34"));
    QCOMPARE(text("PressureFT"), QStringLiteral("8.99"));
    QCOMPARE(text("PressurePSI"), QStringLiteral("3.79"));
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("7.34"));
    QCOMPARE(text("BTUHR(0)"), QStringLiteral("0.0"));
    QCOMPARE(text("ResistDE"), QStringLiteral(".2751"));
    QCOMPARE(text("ResistanceSYS"), QStringLiteral(".2751"));
    QCOMPARE(text("FlowrateBranch(12)"), QStringLiteral("0.0"));
    // Branch labels 0–11 read without the leading zero, while header and common piping labels
    // 12–24 read with it, as the stored style writes them.
    for (int i = 0; i < 12; ++i)
      QCOMPARE(caption(arrayName("Label15", i)), QStringLiteral(".2751"));
    for (int i = 12; i < 25; ++i)
      QCOMPARE(caption(arrayName("Label15", i)), QStringLiteral("0.2751"));

    // Options at their defaults, one branch position drawn, nothing else shown.
    for (const char* option : {"Noheaderpiping", "DonotShowbalancevalves", "BypassOffoption",
                               "OnBranchOption(0)", "OnBranchOption(1)", "OnBranchOption(2)"})
      QVERIFY2(find<QRadioButton>(window_, option)->isChecked(), option);
    // The two resistance items start as a pair with "do not show" checked.
    QVERIFY(!item("ShowResistance")->isChecked());
    QVERIFY(item("DONOTSHOWResistance")->isChecked());
    for (const char* name : {"BranchONoff(0)", "DefinePipingCMD(0)", "FlowrateBranch(0)",
                             "GPMlabel(0)", "BTUHR(0)", "Label16", "ResistDE"})
      QVERIFY2(shown(name), name);
    for (const char* name : {"BranchONoff(1)",
                             "DefinePipingCMD(2)",
                             "FlowrateBranch(1)",
                             "BTUHR(2)",
                             "DefineHeaderpipe(0)",
                             "DefineHeaderpipe(12)",
                             "BalanceVScroll(0)",
                             "Balancevalveimage(0)",
                             "CVvalue(0)",
                             "Label2(0)",
                             "Label15(0)",
                             "Label15(24)",
                             "Label17",
                             "ResistanceSYS",
                             "ResistanceLBl",
                             "Bypasscombo",
                             "Threshold",
                             "RangeLbl",
                             "Label6",
                             "Label12",
                             "Label13",
                             "FlowrateBranch(12)",
                             "GPMlabel(12)",
                             "NoteHignFlow"})
      QVERIFY2(!shown(name), name);
    // No piping dialog exists until one is first opened.
    QVERIFY(window_->findChild<PipingDialog*>() == nullptr);
  }

  // The design taken from one window must rebuild the same shown state in a window loaded into a
  // separate shell, so nothing else carries over. Headers, a typed resistance, a floor
  // construction, the bypass and labels are all set first.
  void aDesignTakenFromTheWindowShowsTheSameInAFreshWindow() {
    enter("Inlettemp", "160");  // every segment computed, as opening a design computes them
    enter("NumberofBranchestxt", "2");
    click("Defineheader");
    typeBranchResistance(1, QStringLiteral("0.9"));
    chooseEmitter(0, 2, [](PipingDialog* dialog) {
      find<QComboBox>(dialog, "FloorConstructCombo")->setCurrentIndex(4);
    });
    click("BypassOnOption");
    list("Bypasscombo")->setCurrentIndex(5);
    item("ShowResistance")->trigger();
    // Taken before the second shell is made, so it reflects only the first window.
    const CircuitDesign design = window_->design();
    const QStringList made = shownState(window_);

    window_ = qobject_cast<CircuitWindow*>(fixture_.makeShell().loadModule(ModuleId::Circuit));
    activate(window_);
    window_->applyDesign(design);
    QCOMPARE(shownState(window_), made);
    QCOMPARE(window_->state().emitters[0].floorConstruction, std::int16_t{4});
  }

  // Applying even a default design computes the tube segments for its fluid and temperature,
  // moving the flow from 7.34 to 7.28. Typing the supply into a fresh window gives the same 7.28.
  void theStartCircuitOpenedFromAFileHasItsSegmentsComputed() {
    // At the start the segments hold the stored resistance; an opened design computes them for
    // its fluid and temperature, as the first entry of the supply temperature would.
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.34"));
    window_->applyDesign(CircuitDesign{});
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.28"));
    window_ = qobject_cast<CircuitWindow*>(fixture_.makeShell().loadModule(ModuleId::Circuit));
    activate(window_);
    enter("Inlettemp", "180");
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.28"));
  }

  // The first supply entry replaces the stored 0.2751 with the computed 0.27961. The label shows
  // four decimals, ".2796", and the D to E box five.
  void aRecomputeReplacesTheStoredResistance() {
    item("ShowResistance")->trigger();
    QCOMPARE(caption("Label15(0)"), QStringLiteral(".2751"));
    // 100 ft of 3/4" copper with water at 170 °F: 0.27961.
    enter("Inlettemp", "180");
    QCOMPARE(caption("Label15(0)"), QStringLiteral(".2796"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.28"));
    QCOMPARE(text("PressureFT"), QStringLiteral("9.02"));
    QCOMPARE(text("ResistDE"), QStringLiteral(".27961"));
  }

  // One fluid change must give exactly one recalculation, with the segments recomputed before the
  // flows, or the flow would still be that of 0.2751.
  void aNewFluidRecomputesTheSegmentsBeforeTheFlows() {
    item("ShowResistance")->trigger();
    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    list("Fluid")->setCurrentIndex(4);  // 50% ethylene glycol: every tube segment changes
    // Recomputation and flow solving happen in that single recalculation, not in two.
    QCOMPARE(recalculations.count(), 1);
    QVERIFY(caption("Label15(0)") != QStringLiteral(".2751"));
    QVERIFY(caption("Label15(0)") != QStringLiteral(".2796"));
    QVERIFY(text("SysFlowrateTxt") != QStringLiteral("7.34"));
    // Back to water: the flow is that of the recomputed water resistance.
    list("Fluid")->setCurrentIndex(0);
    QCOMPARE(caption("Label15(0)"), QStringLiteral(".2796"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.28"));
    // The same selection again does nothing.
    list("Fluid")->setCurrentIndex(0);
    // Three calls but only two recalculations: selecting the index already current makes the list
    // emit no change.
    QCOMPARE(recalculations.count(), 2);
  }

  // A different circulator recalculates at once, with the same segment resistances.
  void aNewCirculatorRecalculatesAtOnce() {
    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    list("Circulatorcombo")->setCurrentIndex(0);  // "Armstrong Astro 30/30B"
    QCOMPARE(recalculations.count(), 1);
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.12"));
    QCOMPARE(text("PressureFT"), QStringLiteral("8.55"));
    // Selecting the current index again emits nothing from the list, so the count stays at 1.
    list("Circulatorcombo")->setCurrentIndex(0);
    QCOMPARE(recalculations.count(), 1);
    // Index 87 gives back the start flow of 7.34, so the circulator change left the stored 0.2751
    // in the segments.
    list("Circulatorcombo")->setCurrentIndex(87);
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.34"));  // the stored resistance still
  }

  // Three equal branches share the flow equally, matching the whole-circuit texts suite.
  void threeBranchesShareTheFlow() {
    enter("NumberofBranchestxt", "3");
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("16.08"));
    QCOMPARE(text("PressureFT"), QStringLiteral("5.20"));
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(text(arrayName("FlowrateBranch", i)), QStringLiteral("5.36"));
      QVERIFY(shown(arrayName("BranchONoff", i)));
      QVERIFY(shown(arrayName("DefinePipingCMD", i)));
    }
    // 0.2751 / 3^1.75 ≈ .04023, the three branches in parallel.
    QCOMPARE(text("ResistDE"), QStringLiteral(".04023"));
    QCOMPARE(find<QSpinBox>(window_, "BranchCircuitnumberUpDown1")->value(), 3);
  }

  // With the last branch off there is no flow, and the circulator stands at its shut-off head of
  // 11.00 ft.
  void everyBranchOffLeavesTheCirculatorAtItsShutOffHead() {
    enter("NumberofBranchestxt", "2");
    click("Offbranchoption(0)");
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("0.0"));
    // One branch still on keeps the circuit flowing.
    QVERIFY(text("SysFlowrateTxt") != QStringLiteral("0.0"));
    click("Offbranchoption(1)");
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("0.0"));
    QCOMPARE(text("PressureFT"), QStringLiteral("11.00"));
    // 11 ft × 60.69 lb/ft³ / 144 ≈ 4.64 psi.
    QCOMPARE(text("PressurePSI"), QStringLiteral("4.64"));
    QCOMPARE(text("FlowrateBranch(1)"), QStringLiteral("0.0"));
    QCOMPARE(text("ResistDE"), QStringLiteral("N/A"));
    QCOMPARE(text("ResistanceSYS"), QStringLiteral("N/A"));
    click("OnBranchOption(0)");
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.34"));
  }

  // Columns: the typed text, the count the field shows afterwards, and the number of branch
  // positions drawn.
  void theBranchCountIsClampedSilentlyAndFollowedByTheSpinner_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownCount");
    QTest::addColumn<int>("positions");
    QTest::newRow("above") << "5"
                           << "3" << 3;
    QTest::newRow("below") << "0"
                           << "1" << 1;
    QTest::newRow("inside") << "2"
                            << "2" << 2;
  }
  // Counts outside 1 to 3 are pulled to the nearest end, without a beep.
  void theBranchCountIsClampedSilentlyAndFollowedByTheSpinner() {
    QFETCH(QString, typed);
    QFETCH(QString, shownCount);
    QFETCH(int, positions);
    const int before = beeps();
    enter("NumberofBranchestxt", typed);
    QCOMPARE(text("NumberofBranchestxt"), shownCount);
    // No beep, unlike the supply temperature, whose clamping beeps.
    QCOMPARE(beeps(), before);
    QCOMPARE(window_->state().numberOfBranches, positions);
    QCOMPARE(find<QSpinBox>(window_, "BranchCircuitnumberUpDown1")->value(), positions);
    // Exactly the first positions piping buttons are visible out of twelve.
    for (int i = 0; i < 12; ++i) QCOMPARE(shown(arrayName("DefinePipingCMD", i)), i < positions);
  }

  // Each spinner step that changes the count recalculates once and writes the count field.
  void theSpinnerStepsTheCountAndStopsAtItsEnds() {
    auto* spinner = find<QSpinBox>(window_, "BranchCircuitnumberUpDown1");
    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    QTest::keyClick(spinner, Qt::Key_Up);
    QCOMPARE(text("NumberofBranchestxt"), QStringLiteral("2"));
    QCOMPARE(window_->state().numberOfBranches, 2);
    // Spinner and field agree, and the step produced a single recalculation.
    QCOMPARE(recalculations.count(), 1);
    QTest::keyClick(spinner, Qt::Key_Up);
    QCOMPARE(text("NumberofBranchestxt"), QStringLiteral("3"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("16.08"));
    // Up from 3 leaves 3, and nothing is calculated again.
    QTest::keyClick(spinner, Qt::Key_Up);
    QCOMPARE(text("NumberofBranchestxt"), QStringLiteral("3"));
    QCOMPARE(window_->state().numberOfBranches, 3);
    // Up at 3 changes nothing, so the count stays at 2.
    QCOMPARE(recalculations.count(), 2);
    // Three steps down from 3 reach 1 and stay there, giving back the single-branch flow of 7.34.
    for (int step = 0; step < 3; ++step) QTest::keyClick(spinner, Qt::Key_Down);
    QCOMPARE(text("NumberofBranchestxt"), QStringLiteral("1"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.34"));
  }

  // 300 and 40 are pulled to 250 and 50 with one beep each; 250 itself is accepted silently, and
  // leading zeros are dropped without a beep.
  void theSupplyTemperatureIsClampedWithABeep_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<int>("beepCount");
    QTest::newRow("above") << "300"
                           << "250" << 1;
    QTest::newRow("below") << "40"
                           << "50" << 1;
    QTest::newRow("at the limit") << "250"
                                  << "250" << 0;
    QTest::newRow("leading zeros") << "0170"
                                   << "170" << 0;
  }
  // The data rows check clamping on Enter; the end of the slot checks what the field accepts while
  // typing.
  void theSupplyTemperatureIsClampedWithABeep() {
    QFETCH(QString, typed);
    QFETCH(QString, corrected);
    QFETCH(int, beepCount);
    const int before = beeps();
    enter("Inlettemp", typed);
    QCOMPARE(text("Inlettemp"), corrected);
    // The beep count is taken as a difference so earlier beeps do not matter.
    QCOMPARE(beeps() - before, beepCount);
    // The field takes whole numbers only.
    typeInto(find<NumericField>(window_, "Inlettemp"), QStringLiteral("1.5"));
    QCOMPARE(text("Inlettemp"), QStringLiteral("15"));
  }

  // Headers show one button per branch in use plus the common piping button 12. Their labels
  // follow the SETTINGS item, not the header option.
  void headerPipingShowsItsButtonsAndLabels() {
    enter("NumberofBranchestxt", "2");
    click("Defineheader");
    for (int i = 0; i < 12; ++i) QCOMPARE(shown(arrayName("DefineHeaderpipe", i)), i < 2);
    QVERIFY(shown("DefineHeaderpipe(12)"));
    // Header piping alone shows no resistance labels.
    for (int i = 0; i < 25; ++i) QVERIFY(!shown(arrayName("Label15", i)));

    item("ShowResistance")->trigger();
    for (int i = 0; i < 25; ++i) {
      // With two branches and headers: branch labels 0 and 1, header labels 12 and 13, and the
      // common piping at 24.
      const bool expected = i < 2 || i == 12 || i == 13 || i == 24;
      QVERIFY2(shown(arrayName("Label15", i)) == expected, qPrintable(QString::number(i)));
    }
    QVERIFY(shown("Label17") && shown("ResistanceSYS") && shown("ResistanceLBl"));

    // The header segments and the common piping count now, 0.2751 each: 0.66199 in all.
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("4.68"));
    // Back to negligible headers, only the two branch segments count, in parallel, and the flow
    // rises from 4.68 to 12.6 gpm.
    click("Noheaderpiping");
    for (int i = 0; i <= 12; ++i) QVERIFY(!shown(arrayName("DefineHeaderpipe", i)));
    for (int i = 0; i < 25; ++i) QCOMPARE(shown(arrayName("Label15", i)), i < 2);
    // System flow uses its own pattern, so 12.60 is written "12.6".
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("12.6"));
  }

  // Show and hide act as an exclusive pair of checkable items in the SETTINGS menu. Showing writes
  // the labels with one recalculation; hiding only hides them.
  void theResistanceItemsAreAPairAndHideWithoutCalculating() {
    QAction* showItem = item("ShowResistance");
    QAction* hideItem = item("DONOTSHOWResistance");
    QVERIFY(showItem->isCheckable() && hideItem->isCheckable());
    QCOMPARE(showItem->text(), QStringLiteral("Show Resistance Of Each"));
    QCOMPARE(hideItem->text(), QStringLiteral("Do Not Show Resistance Of Each"));
    auto* settings = find<QMenu>(window_, "Settings");
    QCOMPARE(settings->title(), QStringLiteral("SETTINGS"));
    QVERIFY(window_->menuBar()->actions().contains(settings->menuAction()));

    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    showItem->trigger();
    QVERIFY(showItem->isChecked() && !hideItem->isChecked());
    // Showing recalculates once, so the labels hold current values.
    QCOMPARE(recalculations.count(), 1);
    QVERIFY(shown("Label15(0)") && shown("Label17") && shown("ResistanceSYS"));
    hideItem->trigger();
    QVERIFY(!showItem->isChecked() && hideItem->isChecked());
    // Hiding adds no recalculation.
    QCOMPARE(recalculations.count(), 1);
    QVERIFY(!shown("Label15(0)") && !shown("Label17") && !shown("ResistanceSYS") &&
            !shown("ResistanceLBl"));
    // The hint telling where the resistances can be shown stays visible.
    QVERIFY(shown("Label16"));
  }

  // A typed branch resistance is not recomputed when the temperature or fluid changes; switching
  // to fluid 8 and back makes sure a fluid change really happened.
  void aTypedResistanceStaysThroughTemperatureAndFluid() {
    item("ShowResistance")->trigger();
    typeBranchResistance(0, QStringLiteral("0.5"));
    QCOMPARE(caption("Label15(0)"), QStringLiteral(".5"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("5.42"));
    enter("Inlettemp", "120");
    // The change away from water recomputes every computed segment, but not the typed one.
    list("Fluid")->setCurrentIndex(8);
    list("Fluid")->setCurrentIndex(0);
    // Still exactly the typed 0.5.
    QCOMPARE(window_->state().branchResistance[0], 0.5);
    QCOMPARE(caption("Label15(0)"), QStringLiteral(".5"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("5.42"));
  }

  // Choosing the typed-resistance mode sticks even when the dialog is cancelled.
  void aResistanceModeClickedBeforeCancelStays() {
    PipingDialog* dialog = openPiping("DefinePipingCMD(0)");
    clickButton(find<QRadioButton>(dialog, "UseEQresistanceOpt"));
    clickButton(find<QPushButton>(dialog, "CancelButton"));
    QVERIFY(!dialog->isVisible());
    QVERIFY(window_->isEnabled());
    // Cancel did not undo the mode: useResistanceInput stays set.
    QVERIFY(window_->state().branchSegments[0].useResistanceInput);
    // Its stored resistance is no longer recomputed.
    enter("Inlettemp", "180");
    // A supply entry would otherwise compute 0.27961, as aRecomputeReplacesTheStoredResistance
    // shows.
    QCOMPARE(window_->state().branchResistance[0], 0.2751);
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.34"));
    // The next opening shows the resistance field.
    dialog = openPiping("DefinePipingCMD(0)");
    QVERIFY(find<QRadioButton>(dialog, "UseEQresistanceOpt")->isChecked());
    QVERIFY(find<QLineEdit>(dialog, "EqResistance")->isVisible());
    QVERIFY(!find<QLineEdit>(dialog, "Pipingtxt(0)")->isVisible());
    clickButton(find<QPushButton>(dialog, "CancelButton"));
  }

  // The output box follows the emitter type and the branch's on/off state.
  void emittersShowTheirOutputUnderTheBranch() {
    chooseEmitter(0, 1);
    QCOMPARE(text("BTUHR(0)"), QStringLiteral("2291"));
    chooseEmitter(0, 2);
    QCOMPARE(text("BTUHR(0)"), QStringLiteral("5141"));
    click("Offbranchoption(0)");
    QCOMPARE(text("BTUHR(0)"), QStringLiteral("0.0"));
    click("OnBranchOption(0)");
    QCOMPARE(text("BTUHR(0)"), QStringLiteral("5141"));
    // Type 0 removes the emitter, so the output returns to "0.0".
    chooseEmitter(0, 0);
    QCOMPARE(text("BTUHR(0)"), QStringLiteral("0.0"));
  }

  // A construction and finish floor beyond what the floor model covers give no output, and the
  // water leaves at the 180 °F supply.
  void aFloorBeyondItsFitGivesOffNothing() {
    // "Bottom side tube & Plate, Tubing 8" under a finish floor of R 2.5.
    chooseEmitter(0, 2, [](PipingDialog* dialog) {
      // Construction index 10, then an R 2.5 finish floor committed with Enter.
      find<QComboBox>(dialog, "FloorConstructCombo")->setCurrentIndex(10);
      auto* r = find<NumericField>(dialog, "FinishedFloorRValue");
      typeInto(r, QStringLiteral("2.5"));
      pressEnter(r);
    });
    QCOMPARE(window_->state().emitters[0].finishFloorR, 2.5f);
    QCOMPARE(text("BTUHR(0)"), QStringLiteral("0.0"));
    // No heat is given off, so the outlet equals the supply.
    QCOMPARE(window_->state().emitters[0].outletTemperature, 180.0f);
  }

  // At the default 1.42 psi threshold the valve opens: 5.40 gpm passes it beside 6.47 gpm in the
  // branch, 11.87 gpm in all.
  void theBypassOpensAboveItsThreshold() {
    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    click("BypassOnOption");
    // Turning the bypass on is one input and so one recalculation.
    QCOMPARE(recalculations.count(), 1);
    for (const char* name : {"Label6", "Bypasscombo", "Label12", "Threshold", "Label13", "RangeLbl",
                             "GPMlabel(12)", "FlowrateBranch(12)"})
      QVERIFY2(shown(name), name);
    // The branch flow drops from 7.34, since the open valve takes part of the circulator's flow at
    // a lower head.
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("6.47"));
    QCOMPARE(text("FlowrateBranch(12)"), QStringLiteral("5.40"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("11.87"));

    // At 8.52 psi the circulator cannot reach the threshold: the valve stays shut.
    enter("Threshold", "8.52");
    QCOMPARE(text("Threshold"), QStringLiteral("8.52"));
    // With the valve shut the bypass reads "0.0" and the circuit is back to its start flow.
    QCOMPARE(text("FlowrateBranch(12)"), QStringLiteral("0.0"));
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("7.34"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.34"));

    // With every branch off the whole circulator flow passes the valve: 7.70 gpm, where the
    // circulator's 8.87 ft meet 1.42 psi + 0.301 psi per gpm.
    enter("Threshold", "1.42");
    click("Offbranchoption(0)");
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("0.0"));
    QCOMPARE(text("FlowrateBranch(12)"), QStringLiteral("7.70"));
    // System flow uses the system pattern, which drops the trailing zero: "7.7" beside the
    // bypass's "7.70".
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.7"));
    QCOMPARE(text("PressureFT"), QStringLiteral("8.87"));
    QCOMPARE(text("ResistDE"), QStringLiteral("N/A"));
    QCOMPARE(text("ResistanceSYS"), QStringLiteral("N/A"));

    // Bypass off with the only branch still off: zero flow at the 11.00 ft shut-off head again.
    click("BypassOffoption");
    QVERIFY(!shown("Bypasscombo") && !shown("FlowrateBranch(12)"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("0.0"));
    QCOMPARE(text("PressureFT"), QStringLiteral("11.00"));
  }

  // A threshold of 8 psi lies above the range of the newly picked valve (0.8 to 7.3), so it is
  // pulled to 7.3 with one beep and one recalculation.
  void aNewValvePullsTheThresholdIntoItsRange() {
    click("BypassOnOption");
    enter("Threshold", "8");
    const int before = beeps();
    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    list("Bypasscombo")->setCurrentIndex(2);  // "Danfosss AVDO 15 (1/2)"
    // The range label follows the new valve in the same step.
    QCOMPARE(text("Threshold"), QStringLiteral("7.3"));
    QCOMPARE(caption("RangeLbl"), QStringLiteral("Range 0.8 To 7.3"));
    QCOMPARE(beeps() - before, 1);
    QCOMPARE(recalculations.count(), 1);
    // The same valve again does nothing; a value below the range is pulled up.
    list("Bypasscombo")->setCurrentIndex(2);
    // The same valve again changes nothing; a typed 0.5 below the range is then pulled up to 0.8
    // with a second beep.
    QCOMPARE(recalculations.count(), 1);
    enter("Threshold", "0.5");
    QCOMPARE(text("Threshold"), QStringLiteral("0.8"));
    QCOMPARE(beeps() - before, 2);
  }

  // The threshold's tip gives the selected valve's range as the field writes it.
  void theThresholdTipGivesTheValvesRangeWithoutFloatNoise() {
    // The threshold field only matters with the bypass on.
    click("BypassOnOption");
    auto* threshold = find<NumericField>(window_, "Threshold");
    // The tip reads the selected valve's range, written with the same digits the range label uses.
    QCOMPARE(threshold->acceptedText(), QStringLiteral("Accepted: 1.42 to 8.52 psi"));
    list("Bypasscombo")->setCurrentIndex(7);  // "Oventrop 1085006 & 1085206 (3/4)"
    // Another valve changes the tip at once, with no extra digits from single-precision storage.
    QCOMPARE(threshold->acceptedText(), QStringLiteral("Accepted: 0.73 to 7.3 psi"));
  }

  // A screen reader's view of the results: each says what it is (not only its number) and cannot
  // be edited.
  void everyResultIsNamedForWhatItIsAndReadOnly() {
    // Three branches with headers, bypass and labels on, so every kind of result exists.
    enter("NumberofBranchestxt", "3");
    click("BypassOnOption");
    click("Defineheader");
    item("ShowResistance")->trigger();
    const QList<std::pair<const char*, const char*>> named = {
        {"BTUHR(0)", "Branch 1 heat output, Btu/hr"},
        {"FlowrateBranch(2)", "Branch 3 flow rate, GPM"},
        {"CVvalue(1)", "Branch 2 balancing valve Cv"},
        {"FlowrateBranch(12)", "Bypass flow rate, GPM"},
        {"Label15(0)", "Branch 1 resistance"},
        {"Label15(13)", "Header 2 resistance"},
        {"Label15(24)", "Common piping resistance"},
        {"SysFlowrateTxt", "System Flow"},
    };
    // Each sample result is queried through QAccessible, which is what a screen reader reads.
    for (const auto& [name, spoken] : named) {
      QAccessibleInterface* ax =
          QAccessible::queryAccessibleInterface(find<QWidget>(window_, name));
      QCOMPARE(ax->text(QAccessible::Name), QString::fromUtf8(spoken));
    }
    QStringList names;
    // Every result box or label in this window, not in a child window, must have a name starting
    // with a letter, be read-only and have a name no other result uses.
    for (QWidget* w : window_->findChildren<QWidget*>()) {
      if (w->window() != window_ || !(qobject_cast<ResultBox*>(w) || qobject_cast<ResultLabel*>(w)))
        continue;
      QAccessibleInterface* ax = QAccessible::queryAccessibleInterface(w);
      const QString name = ax->text(QAccessible::Name).trimmed();
      // A name starting with a letter rules out a bare number as the spoken name.
      QVERIFY2(!name.isEmpty() && name.front().isLetter(),
               qPrintable(w->objectName() + ": " + name));
      QVERIFY2(ax->state().readOnly, qPrintable(w->objectName()));
      // Names are gathered as the loop goes, so a second result with the same name fails.
      QVERIFY2(!names.contains(name), qPrintable(w->objectName() + ": " + name));
      names << name;
    }
  }

  // The sliders step the valve resistance in 0.1 units per slider step, and the Cv box follows.
  void balancingSlidersSetTheValvesAndTheirCv() {
    enter("NumberofBranchestxt", "2");
    click("Showbalancevalves");
    for (int i = 0; i < 12; ++i) {
      for (const char* base : {"BalanceVScroll", "CVvalue", "Label2", "Balancevalveimage"})
        QCOMPARE(shown(arrayName(base, i)), i < 2);
    }
    auto* slider = find<QSlider>(window_, "BalanceVScroll(0)");
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->minimum(), 0);
    // 0 to 500 steps of 0.1, that is 0 to 50 added resistance.
    QCOMPARE(slider->maximum(), 500);
    QCOMPARE(slider->value(), 0);
    // Inverted so 0, no added resistance, sits at the top.
    QVERIFY(slider->invertedAppearance());      // 0 at the top
    QTest::keyClick(slider, Qt::Key_PageDown);  // down the slider: more resistance
    // A page step is 10 slider steps, a resistance of 1.0.
    QCOMPARE(slider->value(), 10);
    QCOMPARE(window_->state().valveResistance[0], 1.0f);
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(slider->value(), 0);
    // Back at 0 the valve adds nothing and its Cv reads N/A.
    QCOMPARE(text("CVvalue(0)"), QStringLiteral("N/A"));

    // Back to one branch, so the slider's effect on a single branch is seen directly.
    enter("NumberofBranchestxt", "1");
    slider->setValue(25);  // 2.5 ft/gpm^1.75 more in the branch: 2.142 gpm, Cv 1.0568
    QCOMPARE(window_->state().valveResistance[0], 2.5f);
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("2.14"));
    QCOMPARE(text("CVvalue(0)"), QStringLiteral("1.057"));
    // A branch that is off has no Cv.
    click("Offbranchoption(0)");
    QCOMPARE(text("CVvalue(0)"), QStringLiteral("N/A"));
    click("OnBranchOption(0)");
    slider->setValue(0);
    QCOMPARE(text("CVvalue(0)"), QStringLiteral("N/A"));
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("7.34"));

    // Hidden again, the valves take nothing from the branch; their setting is kept.
    slider->setValue(25);
    click("DonotShowbalancevalves");
    QVERIFY(!shown("BalanceVScroll(0)"));
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("7.34"));
    // The slider keeps its 25 while hidden, and showing the valves again restores 2.14 gpm.
    click("Showbalancevalves");
    QCOMPARE(slider->value(), 25);
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("2.14"));
  }

  // On a typed branch the slider changes the Cv shown but not the flow.
  void aSliderOnATypedBranchChangesItsCvButNotItsFlow() {
    click("Showbalancevalves");
    typeBranchResistance(0, QStringLiteral("0.5"));
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("5.42"));
    find<QSlider>(window_, "BalanceVScroll(0)")->setValue(25);
    // Still 5.42 gpm, as before the valve moved.
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("5.42"));
    QVERIFY(text("CVvalue(0)") != QStringLiteral("N/A"));
    // Showing the valves again adds the slider's resistance to the typed branch.
    click("DonotShowbalancevalves");
    click("Showbalancevalves");
    // The typed 0.5 plus the slider's 2.5 makes 3.0 in the branch resistance once the valves are
    // shown again.
    QCOMPARE(window_->state().branchResistance[0], 3.0);
  }

  // The high-flow note is one shell-wide flag that every module's recalculation sets or clears.
  void theHighFlowNoteIsSharedThroughTheShell() {
    typeBranchResistance(0, QStringLiteral("0.002"));  // 23.9 gpm at 0.52 ft of 11
    QVERIFY(shown("NoteHignFlow"));
    const QString note = find<QGroupBox>(window_, "NoteHignFlow")->findChild<QLabel*>()->text();
    // The note's text comes from the shared kit, not from this window.
    QCOMPARE(note, QString::fromUtf8(vireloft::shell::kit::HighFlowNoteText));
    QCOMPARE(find<QGroupBox>(window_, "NoteHignFlow")->title(), QStringLiteral("Warning"));
    // The other simulator's recalculation hides it; this window's next one shows it again.
    fixture_.shell()->UpdateHighFlowWarning(ModuleId::Baseboard, false);
    // Another module reporting no high flow hides this window's note too.
    QVERIFY(!shown("NoteHignFlow"));
    enter("Inlettemp", "180");
    QVERIFY(shown("NoteHignFlow"));
    enter("NumberofBranchestxt", "1");
    typeBranchResistance(0, QStringLiteral("0.5"));
    // 0.5 gives 5.42 gpm, so this window's recalculation clears the note.
    QVERIFY(!shown("NoteHignFlow"));
  }

  // Each kind of input must give exactly one recalculation and write the system flow box at most
  // once. Everything is switched on first, so each input reaches as many results as it can.
  void everyInputRecalculatesOnceAndWritesEachResultOnce() {
    enter("NumberofBranchestxt", "3");
    click("Defineheader");
    click("Showbalancevalves");
    click("BypassOnOption");
    item("ShowResistance")->trigger();
    const std::vector<std::pair<QString, std::function<void()>>> inputs = {
        {"supply", [this] { enter("Inlettemp", "175"); }},
        {"branch count", [this] { enter("NumberofBranchestxt", "2"); }},
        {"spinner",
         [this] {
           QTest::keyClick(find<QSpinBox>(window_, "BranchCircuitnumberUpDown1"), Qt::Key_Up);
         }},
        {"circulator", [this] { list("Circulatorcombo")->setCurrentIndex(88); }},
        {"fluid", [this] { list("Fluid")->setCurrentIndex(2); }},
        {"headers", [this] { click("Noheaderpiping"); }},
        {"valves", [this] { click("DonotShowbalancevalves"); }},
        {"branch toggle", [this] { click("Offbranchoption(1)"); }},
        {"bypass valve", [this] { list("Bypasscombo")->setCurrentIndex(1); }},
        {"threshold", [this] { enter("Threshold", "2"); }},
        {"bypass toggle", [this] { click("BypassOffoption"); }},
        {"valves again", [this] { click("Showbalancevalves"); }},
        {"slider", [this] { find<QSlider>(window_, "BalanceVScroll(2)")->setValue(40); }},
        {"piping dialog",
         [this] {
           PipingDialog* dialog = openPiping("DefinePipingCMD(2)");
           clickButton(find<QPushButton>(dialog, "Pipingcmd"));
         }},
    };
    auto* systemFlow = find<QLineEdit>(window_, "SysFlowrateTxt");
    for (const auto& [name, input] : inputs) {
      // Leaving the last field validates it and recalculates: that belongs to the last input.
      leaveTo(find<QPushButton>(window_, "PrintScreen"));
      // Spies are created per input, after focus has left the last field, so each counts only its
      // own input's effects.
      QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
      QSignalSpy writes(systemFlow, &QLineEdit::textChanged);
      input();
      QVERIFY2(recalculations.count() == 1, qPrintable(name));
      // At most once: some inputs leave the flow text unchanged.
      QVERIFY2(writes.count() <= 1, qPrintable(name));
    }
  }

  // The help opens in its own window while the circuit window stays visible.
  void theHelpButtonShowsTheCircuitHelpWithTheEnforcedRanges() {
    click("Help");
    auto* help = fixture_.shell()->help(vireloft::shell::HelpId::Circuit);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // The shell's help window is checked by its object name.
    QCOMPARE(help->objectName(), QStringLiteral("HelpForm"));
    QVERIFY(window_->isVisible());
    const QString text = find<QTextEdit>(help, "license")->toPlainText();
    // The help must contain each section heading and each range the window enforces, such as 1 to
    // 3 branches, 50 to 250 °F and 0 to 50 in steps of 0.1.
    for (const char* topic :
         {"GENERAL", "INPUTS", "OUTPUTS", "PRINT SCREEN", "1 to 3", "50 to 250", "1 to 1000 ft",
          "0 to 100", "0.002 to 100", "50 to 90", "0 to 2000", "0 to 2.5", "30 to 100",
          "0 to 50 in steps of 0.1", "\"Show Resistance Of Each\"", "\"SETTINGS\"",
          "PUMP AND SYSTEM CURVES", "\"VIEW\""})
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
  }

  // Names, widget kinds and captions are fixed, including the spaces some captions carry at their
  // ends.
  void everyNamedControlHasItsKindAndCaption() {
    for (const char* name : {"Noheaderpiping", "Defineheader", "DonotShowbalancevalves",
                             "Showbalancevalves", "BypassOffoption", "BypassOnOption"})
      QVERIFY2(find<QRadioButton>(window_, name), name);
    for (int i = 0; i < 12; ++i) {
      QCOMPARE(find<QRadioButton>(window_, arrayName("OnBranchOption", i))->text(),
               QStringLiteral("On"));
      QCOMPARE(find<QRadioButton>(window_, arrayName("Offbranchoption", i))->text(),
               QStringLiteral("Off"));
      QVERIFY(find<QWidget>(window_, arrayName("BranchONoff", i)));
      QCOMPARE(find<QPushButton>(window_, arrayName("DefinePipingCMD", i))->text(),
               QStringLiteral("Define Piping  + Heat Emitter"));
      QVERIFY(find<QSlider>(window_, arrayName("BalanceVScroll", i)));
      QVERIFY(find<QWidget>(window_, arrayName("Balancevalveimage", i)));
      QCOMPARE(caption(arrayName("Label2", i)), QStringLiteral("Cv"));
      QVERIFY(find<ResultBox>(window_, arrayName("CVvalue", i)));
      QVERIFY(find<ResultBox>(window_, arrayName("BTUHR", i)));
    }
    // Thirteen header buttons and flow boxes: twelve branch positions, and index 12 for the common
    // piping button and the bypass flow box.
    for (int i = 0; i <= 12; ++i) {
      QCOMPARE(find<QPushButton>(window_, arrayName("DefineHeaderpipe", i))->text(),
               QStringLiteral("Define Piping"));
      QVERIFY(find<ResultBox>(window_, arrayName("FlowrateBranch", i)));
      QCOMPARE(caption(arrayName("GPMlabel", i)), QStringLiteral("GPM"));
    }
    // 25 resistance labels: 12 branches, 12 headers and the common piping.
    for (int i = 0; i < 25; ++i) QVERIFY(find<ResultLabel>(window_, arrayName("Label15", i)));
    for (const char* name :
         {"SysFlowrateTxt", "PressureFT", "PressurePSI", "ResistDE", "ResistanceSYS"})
      QVERIFY2(find<ResultBox>(window_, name), name);
    QVERIFY(find<ResultLabel>(window_, "RangeLbl"));
    QVERIFY(find<QSpinBox>(window_, "BranchCircuitnumberUpDown1"));
    // Compared exactly, leading and trailing spaces included.
    const QList<QPair<QString, QString>> captions = {
        {"Label14", "Circulator "},
        {"Label7", "System Fluid"},
        {"Inlet", " Fluid Supply Temperature"},
        {"UnitsTemplb", "\u00b0 F"},
        {"Label1", "Number of Branch Circuits"},
        {"Label6", "Bypass Valve"},
        {"Label12", "  Threshold        Pressure"},
        {"Label13", "psi"},
        {"ResistanceLBl", "Total System Resistance  across pump"},
        {"Label16",
         "*  The Resistance numbers can be shown by using the Settings Pull-Down Menu.    "},
        {"Label17", "*  All Blue numbers indicate Branch resistance or Header resistance.  "}};
    for (const auto& [name, expected] : captions) QCOMPARE(caption(name), expected);
    const QList<QPair<QString, QString>> options = {
        {"Noheaderpiping", "Negligible \"header\" piping"},
        {"Defineheader", "Define \"header\" piping"},
        {"DonotShowbalancevalves", "No balance valves"},
        {"Showbalancevalves", "Show balancing valves"},
        {"BypassOffoption", "Off"},
        {"BypassOnOption", "On"}};
    for (const auto& [name, expected] : options)
      QCOMPARE(find<QRadioButton>(window_, name)->text(), expected);
  }

  // The same fit check, with every part shown and the largest numbers in the result boxes.
  void fitsTheModuleSizeWithEverythingShown() {
    enter("NumberofBranchestxt", "3");
    click("Defineheader");
    click("Showbalancevalves");
    click("BypassOnOption");
    item("ShowResistance")->trigger();
    chooseEmitter(1, 1);
    typeBranchResistance(0, QStringLiteral("0.002"));
    // The slider at its maximum 500 and a typed 0.002 give the widest texts the boxes must hold.
    find<QSlider>(window_, "BalanceVScroll(2)")->setValue(500);
    // Sets the high-flow warning directly so the note is shown whatever the calculated flow.
    fixture_.shell()->UpdateHighFlowWarning(ModuleId::Circuit, true);
    // Layouts must settle before geometries are checked.
    settleLayouts();
    QVERIFY(shown("NoteHignFlow"));
    verifyEverythingFits();
  }

  // Pump and system curves

  void theViewMenuShowsTheCurvesWindow() {
    // The curves window is made with the circuit window but stays hidden until VIEW opens it.
    auto* view = find<QMenu>(window_, QStringLiteral("ViewMenu"));
    QCOMPARE(view->title(), QStringLiteral("VIEW"));
    const QList<QAction*> menus = window_->menuBar()->actions();
    // VIEW sits second to last in the menu bar, just before HELP.
    QCOMPARE(menus.at(menus.size() - 2), view->menuAction());  // just before HELP
    QVERIFY(view->actions().contains(item(QStringLiteral("ShowCurves"))));
    auto* curves = find<CurvesWindow>(window_, QStringLiteral("CircuitCurves"));
    QVERIFY(curves && !curves->isVisible());
    // Ctrl+K is the item's shortcut.
    QTest::keyClick(window_, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(curves->isVisible());
    QCOMPARE(curves->windowTitle(),
             QStringLiteral("Pump and System Curves - Hydronic Circuit Simulator"));
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("7.34"));  // the window itself is unchanged
    curves->close();
    // Closing the curves window unchecks ShowCurves and does not quit the shell.
    QVERIFY(!item(QStringLiteral("ShowCurves"))->isChecked());
    QCOMPARE(fixture_.quits(), 0);
  }

  // The open curves window follows each recalculation of the window.
  void theDefaultCircuitsPointAndBranchFlow() {
    CurvesWindow* curves = openCurves();
    QVERIFY(curves);
    // The point reads the same 7.34 gpm and 8.99 ft as the window's boxes.
    QCOMPARE(curveText(curves, QStringLiteral("OperatingPointText")),
             QStringLiteral("Operating point: 7.34 gpm at 8.99 ft"));
    QCOMPARE(curveText(curves, QStringLiteral("CurveFlow(0)")),
             QStringLiteral("Branch 1: 7.34 gpm"));
    expectPointAgrees(curves);

    // A new circulator moves the point with the window's results, in the same recalculation.
    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    list("Circulatorcombo")->setCurrentIndex(0);  // "Armstrong Astro 30/30B"
    QCOMPARE(recalculations.count(), 1);
    QCOMPARE(curves->chart()->title(), QStringLiteral("Armstrong Astro 30/30B"));
    QCOMPARE(curveText(curves, QStringLiteral("OperatingPointText")),
             QStringLiteral("Operating point: 7.12 gpm at 8.55 ft"));
    expectPointAgrees(curves);

    // With three branches and the second off, the curve label says Off and the first label repeats
    // the window's branch flow text.
    enter("NumberofBranchestxt", "3");
    click("Offbranchoption(1)");
    // Per-branch labels are named CurveFlow(i), one per branch.
    QCOMPARE(curveText(curves, QStringLiteral("CurveFlow(1)")), QStringLiteral("Branch 2: Off"));
    QCOMPARE(curveText(curves, QStringLiteral("CurveFlow(0)")),
             QStringLiteral("Branch 1: ") + text("FlowrateBranch(0)") + QStringLiteral(" gpm"));
    expectPointAgrees(curves);
  }

  // With every branch off the system curve stands at zero flow and the point sits at the shut-off
  // head.
  void everyBranchOffShowsTheCirculatorAtZeroFlow() {
    CurvesWindow* curves = openCurves();
    QVERIFY(curves);
    click("Offbranchoption(0)");
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("0.0"));
    QCOMPARE(curveText(curves, QStringLiteral("OperatingPointText")),
             QStringLiteral("Operating point: 0.00 gpm at 11.00 ft"));
    QCOMPARE(curveText(curves, QStringLiteral("CurveFlow(0)")), QStringLiteral("Branch 1: Off"));
    // The chart's third series is the system curve; every point of it lies at x = 0.
    const auto* system = static_cast<QLineSeries*>(curves->chart()->series().at(2));
    for (const QPointF& p : system->points()) QCOMPARE(p.x(), 0.0);  // a closed circuit
    expectPointAgrees(curves);
  }

  // With the bypass open the point is at the circulator's whole flow, branch plus bypass.
  void anOpenBypassPutsThePointAtTheCirculatorsWholeFlow() {
    CurvesWindow* curves = openCurves();
    QVERIFY(curves);
    click("BypassOnOption");
    QCOMPARE(text("SysFlowrateTxt"), QStringLiteral("11.87"));
    QCOMPARE(curveText(curves, QStringLiteral("CurveFlow(0)")),
             QStringLiteral("Branch 1: 6.47 gpm"));
    QCOMPARE(curveText(curves, QStringLiteral("CurveFlow(1)")), QStringLiteral("Bypass: 5.40 gpm"));
    QVERIFY(curveText(curves, QStringLiteral("OperatingPointText"))
                .startsWith(QStringLiteral("Operating point: 11.87 gpm at ")));
    // The bypass appears after the branch in the curve flows.
    const auto& shares = curves->curves().flows;
    // 6.47 + 5.40 ≈ 11.87, within 1e-3 of the system flow.
    QVERIFY(qAbs(shares[0].flow + shares[1].flow - window_->state().systemFlow) < 1e-3);
    expectPointAgrees(curves);

    click("Offbranchoption(0)");  // the whole flow through the valve
    QCOMPARE(curveText(curves, QStringLiteral("OperatingPointText")),
             QStringLiteral("Operating point: 7.70 gpm at 8.87 ft"));
    expectPointAgrees(curves);
  }

  // Temperatures, design checks, valve settings and balancing to flows

  void theNewViewsAndControlsAreNamedAndHiddenAtStart() {
    // The temperatures and design checks views and the balance dialog start hidden and unchecked.
    auto* view = find<QMenu>(window_, QStringLiteral("ViewMenu"));
    QAction* temperatures = item(QStringLiteral("ShowTemperatures"));
    QAction* checks = item(QStringLiteral("ShowChecks"));
    QCOMPARE(temperatures->text(), QStringLiteral("Show Temperatures"));
    QCOMPARE(checks->text(), QStringLiteral("Design Checks"));
    for (QAction* a : {temperatures, checks}) {
      QVERIFY(view->actions().contains(a));
      QVERIFY(a->isCheckable() && !a->isChecked());
    }
    // "Balance to Flows…" comes after them, and only with the valves.
    QAction* balance = item(QStringLiteral("BalanceToFlows"));
    // The item's text ends in an ellipsis character, U+2026, not three dots.
    QCOMPARE(balance->text(), QStringLiteral("Balance to Flows\u2026"));
    // Balance to Flows comes after Design Checks in the VIEW menu.
    QVERIFY(view->actions().indexOf(balance) > view->actions().indexOf(checks));
    // Hidden until the balancing valves are shown.
    QVERIFY(!balance->isVisible());
    QVERIFY(!find<QWidget>(window_, "CircuitChecks")->isVisible());

    // Each added result has its own accessible name even while hidden.
    const QList<QPair<QString, QString>> spoken = {
        {"BranchReturnTemp(0)", "Return temperature, branch 1"},
        {"BranchDeltaT(2)", "Temperature drop, branch 3"},
        {"MixedReturnTemp", "Mixed return temperature at E"},
        {"TotalEmitterOutput", "Total emitter output"},
        {"ValveSetting(1)", "Balancing valve setting, branch 2"}};
    for (const auto& [name, expected] : spoken) {
      QWidget* w = find<QWidget>(window_, name);
      QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), expected);
      QVERIFY2(!w->isVisible(), qPrintable(name));
    }
    // No valve setting is shown while the valves are hidden.
    for (int i = 0; i < 12; ++i) QVERIFY(!shown(arrayName("ValveSetting", i)));
    for (const char* name : {"MixedReturnCaption", "TotalOutputCaption", "TotalOutputUnit"})
      QVERIFY2(!shown(name), name);
    QCOMPARE(caption("MixedReturnCaption"), QStringLiteral("Mixed Return"));
    QCOMPARE(caption("TotalOutputCaption"), QStringLiteral("Total Emitter Output"));
  }

  // The new views are off at start: turned on and off again, every control shows what it showed,
  // where it showed it.
  void withEveryViewOffTheWindowShowsWhatItShowedBefore() {
    // Layouts are settled before the snapshot, so geometries compare equal after the views are
    // toggled.
    settleLayouts();
    const QStringList made = shownState(window_);
    // Records each visible widget in the module area with its name and geometry.
    const auto places = [this] {
      QList<QPair<QString, QRect>> list;
      for (QWidget* w : find<QWidget>(window_, "moduleArea")->findChildren<QWidget*>())
        if (w->isVisible()) list.append({w->objectName(), w->geometry()});
      return list;
    };
    const QList<QPair<QString, QRect>> placed = places();
    // At start every added widget appears as hidden in the shown-state snapshot.
    for (const QString& line : made)
      for (const char* added : {"BranchReturnTemp", "BranchDeltaT", "MixedReturn",
                                "TotalEmitterOutput", "TotalOutput", "ValveSetting"})
        if (line.startsWith(QLatin1String(added)))
          QVERIFY2(line.endsWith(QStringLiteral(": hidden")), qPrintable(line));
    // The temperatures item is part of the snapshot, unchecked.
    QVERIFY(made.contains(QStringLiteral("ShowTemperatures: [ ]")));

    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    item("ShowTemperatures")->trigger();
    QVERIFY(shown("MixedReturnTemp") && shown("BranchReturnTemp(0)"));
    item("ShowChecks")->trigger();
    QVERIFY(find<QWidget>(window_, "CircuitChecks")->isVisible());
    item("ShowChecks")->trigger();
    item("ShowTemperatures")->trigger();
    // The views only show or hide results, so no recalculation.
    QCOMPARE(recalculations.count(), 0);  // views of the results, not new calculations
    settleLayouts();
    // Turned off again, the views leave the same shown state and the same placements as before.
    QCOMPARE(shownState(window_), made);
    QCOMPARE(places(), placed);
  }

  // Branch 1 a fin-tube element (10 ft rated 295), branch 2 a floor (construction 0, R 0.1, 100
  // ft), branch 3 nothing. Accepting the dialog computes 100 ft of 3/4" copper at 170 °F, 0.27961,
  // for the first two; with the third at 0.2751 they get 5.32738, 5.32738 and 5.37713 gpm: returns
  // 179.123, 178.021 and 180 °F, mixed 179.051 °F, 2272.48 + 5128.46 Btu/hr, worked out by hand
  // from the emitter laws.
  void showTemperaturesShowsTheReturnsOnTheDrawing() {
    // Fin-tube on branch 1 and floor on branch 2, branch 3 without emitter.
    enter("NumberofBranchestxt", "3");
    chooseEmitter(0, 1);
    chooseEmitter(1, 2);
    // Turning the temperatures view on counts as one design change, since the design keeps
    // showTemperatures.
    QSignalSpy changes(window_, &CircuitWindow::designChanged);
    item("ShowTemperatures")->trigger();
    QCOMPARE(changes.count(), 1);
    const QStringList returns = {"179\u00b0F", "178\u00b0F", "180\u00b0F"};
    // Drops are supply minus return to a tenth: 180 − 179.123 = 0.9, 180 − 178.021 = 2.0, and 0.0
    // for the branch without emitter.
    const QStringList drops = {"\u0394T 0.9\u00b0F", "\u0394T 2.0\u00b0F", "\u0394T 0.0\u00b0F"};
    const vireloft::circuit::CircuitLayout& places = window_->drawing()->places();
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(caption(arrayName("BranchReturnTemp", i)), returns[i]);
      QCOMPARE(caption(arrayName("BranchDeltaT", i)), drops[i]);
      // Each label sits exactly where the drawing's layout places it.
      QCOMPARE(find<QWidget>(window_, arrayName("BranchReturnTemp", i))->geometry(),
               places.branches[i].returnTemperature);
      QCOMPARE(find<QWidget>(window_, arrayName("BranchDeltaT", i))->geometry(),
               places.branches[i].drop);
    }
    QCOMPARE(caption("MixedReturnTemp"), QStringLiteral("179\u00b0F"));
    // 2272.48 + 5128.46 = 7400.94, written "7401".
    QCOMPARE(caption("TotalEmitterOutput"), QStringLiteral("7401"));
    QCOMPARE(find<QWidget>(window_, "MixedReturnTemp")->geometry(), places.mixedReturn);
    QCOMPARE(find<QWidget>(window_, "TotalEmitterOutput")->geometry(), places.totalOutput);
    QVERIFY(shown("TotalOutputUnit"));

    // A branch that is off shows no temperatures; the rest follow every recalculation.
    click("Offbranchoption(1)");
    // A branch that is off shows no return and no drop.
    QVERIFY(!shown("BranchReturnTemp(1)") && !shown("BranchDeltaT(1)"));
    // With branch 2 off the total is branch 1's output alone.
    QCOMPARE(caption("TotalEmitterOutput"), text("BTUHR(0)"));
    enter("NumberofBranchestxt", "1");
    QVERIFY(!shown("BranchReturnTemp(2)"));
    QVERIFY(shown("BranchReturnTemp(0)"));
    // With no branch flowing nothing meets at E, so the mixed return reads N/A.
    click("Offbranchoption(0)");
    QCOMPARE(caption("MixedReturnTemp"), QStringLiteral("N/A"));
  }

  // Each shown valve has a setting caption placed by the layout.
  void balancingValvesShowTheirSettingAboveTheirSlider() {
    enter("NumberofBranchestxt", "2");
    click("Showbalancevalves");
    // Balance to Flows appears with the valves.
    QVERIFY(item("BalanceToFlows")->isVisible());
    for (int i = 0; i < 12; ++i) QCOMPARE(shown(arrayName("ValveSetting", i)), i < 2);
    QCOMPARE(caption("ValveSetting(0)"), QStringLiteral("0.0"));
    auto* slider = find<QSlider>(window_, "BalanceVScroll(1)");
    slider->setValue(125);
    QCOMPARE(caption("ValveSetting(1)"), QStringLiteral("12.5"));
    const QRect setting = find<QWidget>(window_, "ValveSetting(1)")->geometry();
    QCOMPARE(setting, window_->drawing()->places().branches[1].valveSetting);
    // The setting sits wholly above its slider and right-aligned with it.
    QVERIFY(setting.bottom() < slider->geometry().top());
    QCOMPARE(setting.right(), slider->geometry().right());
    click("DonotShowbalancevalves");
    QVERIFY(!shown("ValveSetting(1)") && !item("BalanceToFlows")->isVisible());
  }

  // Three branches of 0.2751 on "Taco 007": for 2, 3 and 1.5 gpm the circulator gives 9.2775 ft,
  // so the valves take 9.2775 / f^1.75 − 0.2751: 2.4831, 1.0816 and 4.2881; the second's, the
  // most open, takes 7.40 ft at 3 gpm.
  void balanceToFlowsSetsTheValvesForTheTargets() {
    // The dialog fills targets from current flows and rejects targets it cannot reach.
    enter("NumberofBranchestxt", "3");
    click("Showbalancevalves");
    item("BalanceToFlows")->trigger();
    auto* dialog = window_->balanceDialog();
    QVERIFY(dialog && dialog->isVisible());
    // The window is disabled while the dialog is open and enabled again once it closes.
    QVERIFY(!window_->isEnabled());
    activate(dialog);
    const QStringList targets = {"2", "3", "1.5"};
    for (int i = 0; i < 3; ++i) {
      auto* f = find<NumericField>(dialog, arrayName("TargetFlow", i));
      // Each target field starts at its branch's current flow, 5.36 gpm.
      QCOMPARE(f->text(), QStringLiteral("5.36"));
      typeInto(f, targets[i]);
      pressEnter(f);
    }
    QCOMPARE(find<QLabel>(dialog, "BalanceOutcome")->text(),
             QStringLiteral("Within reach, with every valve partly closed: the most open, that of "
                            "Branch 2, takes 7.40 ft. A circulator with that much less head would "
                            "let it open fully."));
    QSignalSpy recalculations(window_, &CircuitWindow::recalculated);
    clickButton(find<QPushButton>(dialog, "BalanceAccept"));
    QVERIFY(!dialog->isVisible());
    QVERIFY(window_->isEnabled());
    QCOMPARE(recalculations.count(), 1);
    const QStringList flows = {"2.00", "3.00", "1.50"};
    // Settings keep three decimals, since they lie between the 0.1 steps.
    const QStringList settings = {"2.483", "1.082", "4.288"};
    // Each slider shows its setting rounded to the nearest step: 2.483 → 25, 1.082 → 11, 4.288 →
    // 43.
    const QList<int> steps = {25, 11, 43};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(text(arrayName("FlowrateBranch", i)), flows[i]);
      // The branch flows meet the targets to within 0.01 gpm.
      QVERIFY(qAbs(window_->state().branchFlow[i] - targets[i].toDouble()) < 0.01);
      QCOMPARE(caption(arrayName("ValveSetting", i)), settings[i]);
      QCOMPARE(find<QSlider>(window_, arrayName("BalanceVScroll", i))->value(), steps[i]);
    }
    // Moving a slider sets its step again.
    find<QSlider>(window_, "BalanceVScroll(0)")->setValue(26);
    // Moving the slider replaces the exact setting with its step, 26 → 2.6.
    QCOMPARE(caption("ValveSetting(0)"), QStringLiteral("2.6"));
  }

  // When any target is out of reach nothing is set: Accept is disabled and Cancel leaves the flows
  // and valves as they were.
  void aTargetOutOfReachIsNamedAndNothingIsSet() {
    enter("NumberofBranchestxt", "3");
    click("Showbalancevalves");
    // Opens the dialog through the method rather than the menu item.
    window_->OpenBalanceDialog();
    auto* dialog = window_->balanceDialog();
    QVERIFY(dialog && dialog->isVisible());
    activate(dialog);
    const QStringList targets = {"9", "3", "1.5"};
    for (int i = 0; i < 3; ++i) {
      auto* f = find<NumericField>(dialog, arrayName("TargetFlow", i));
      typeInto(f, targets[i]);
      pressEnter(f);
    }
    // 13.5 gpm leave 6.4775 ft across D and E: enough for 3 and 1.5 gpm through 0.2751, not for 9
    // (12.87 ft). With 3 and 1.5 gpm in the others, the first gets at most the f of
    // 11 − 0.2 (4.5 + f) − 0.01 (4.5 + f)² = 0.2751 f^1.75: 6.63 gpm.
    QCOMPARE(find<QLabel>(dialog, "BalanceOutcome")->text(),
             QStringLiteral("Branch 1 cannot get 9.00 gpm: at most 6.63 gpm, with its valve fully "
                            "open."));
    // Accept stays disabled while any target is out of reach.
    QVERIFY(!find<QPushButton>(dialog, "BalanceAccept")->isEnabled());
    clickButton(find<QPushButton>(dialog, "BalanceCancel"));
    QVERIFY(window_->isEnabled());
    // Still the three-equal-branch flow, with no valve set.
    QCOMPARE(text("FlowrateBranch(0)"), QStringLiteral("5.36"));
    QCOMPARE(window_->state().valveResistance[0], 0.0f);
  }

  // The checks window follows each recalculation while shown, and closing it unchecks its item.
  void theDesignChecksFollowTheCircuitWhileShown() {
    item("ShowChecks")->trigger();
    auto* checks = find<QWidget>(window_, "CircuitChecks");
    QVERIFY(checks->isVisible());
    QCOMPARE(checks->windowTitle(), QStringLiteral("Design Checks - Hydronic Circuit Simulator"));
    auto* list = find<QTreeWidget>(checks, "ChecksList");
    // The list has its own accessible name.
    QCOMPARE(list->accessibleName(), QStringLiteral("Design checks"));
    // The start circuit: 7.34 gpm in 3/4" copper, 4.556 ft/s.
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Branch 1"));
    QCOMPARE(list->topLevelItem(0)->text(1),
             QStringLiteral("Water velocity in 3/4\" M Copper Tube"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("4.56 ft/s at 7.34 gpm"));
    // Column 2 holds the measured value and column 4 the verdict.
    QVERIFY(list->topLevelItem(0)->text(4).startsWith(QStringLiteral("Too fast")));
    QCOMPARE(find<QLabel>(checks, "ChecksSummary")->text(),
             QStringLiteral("1 finding needs attention."));

    // 1.54 gpm is 7.34 / 4.76, and 4.556 / 4.76 ≈ 0.96 ft/s.
    typeBranchResistance(0, QStringLiteral("5"));  // 1.54 gpm, 0.96 ft/s
    QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("OK"));
    QCOMPARE(find<QLabel>(checks, "ChecksSummary")->text(),
             QStringLiteral("No finding needs attention."));
    // Closing the window unchecks ShowChecks.
    checks->close();
    QVERIFY(!item("ShowChecks")->isChecked());
  }

  // The design keeps the temperatures view, the floor's mixing valve and the balanced valve
  // resistances, and a reopened window reproduces the same flows.
  void aDesignKeepsTheTemperaturesTheMixingValveAndTheValveSettings() {
    enter("Inlettemp", "180");  // every segment computed, as opening a design computes them
    enter("NumberofBranchestxt", "3");
    chooseEmitter(1, 2, [](PipingDialog* dialog) {
      // The floor's supply is ticked as mixed and its temperature committed with Enter before
      // accepting.
      clickButton(find<QCheckBox>(dialog, "MixedSupply"));
      auto* f = find<NumericField>(dialog, "MixedSupplyTemp");
      typeInto(f, QStringLiteral("105"));
      pressEnter(f);
    });
    click("Showbalancevalves");
    window_->OpenBalanceDialog();
    auto* dialog = window_->balanceDialog();
    activate(dialog);
    const QStringList targets = {"2", "3", "1.5"};
    for (int i = 0; i < 3; ++i) {
      auto* f = find<NumericField>(dialog, arrayName("TargetFlow", i));
      typeInto(f, targets[i]);
      pressEnter(f);
    }
    clickButton(find<QPushButton>(dialog, "BalanceAccept"));
    item("ShowTemperatures")->trigger();
    const CircuitDesign design = window_->design();
    // The view setting itself is part of the design.
    QVERIFY(design.showTemperatures);
    QVERIFY(design.emitters[1].mixedSupply);
    QCOMPARE(design.emitters[1].mixedSupplyTemperature, 105.0f);
    // The design carries the valve resistance as the state holds it.
    QCOMPARE(design.valveResistances[0], window_->state().valveResistance[0]);
    const QStringList made = shownState(window_);
    // A copy, kept to compare against after window_ is replaced.
    const vireloft::circuit::CircuitState before = window_->state();

    // The reopened window is loaded into a separate shell, so only the design carries over.
    window_ = qobject_cast<CircuitWindow*>(fixture_.makeShell().loadModule(ModuleId::Circuit));
    activate(window_);
    window_->applyDesign(design);
    QCOMPARE(shownState(window_), made);
    QVERIFY(item("ShowTemperatures")->isChecked());
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(window_->state().valveResistance[i], before.valveResistance[i]);
      QCOMPARE(window_->state().branchFlow[i], before.branchFlow[i]);
    }
    QVERIFY(window_->state().emitters[1].mixedSupply);
  }

  // The fit check again, with the temperature labels and the balance item shown as well.
  void fitsTheModuleSizeWithTheNewViewsShownToo() {
    enter("NumberofBranchestxt", "3");
    click("Defineheader");
    click("Showbalancevalves");
    click("BypassOnOption");
    item("ShowResistance")->trigger();
    item("ShowTemperatures")->trigger();
    chooseEmitter(1, 1);
    chooseEmitter(2, 2);
    // 0.002 typed into branch 1 raises the flow enough for the high-flow warning.
    typeBranchResistance(0, QStringLiteral("0.002"));
    find<QSlider>(window_, "BalanceVScroll(2)")->setValue(500);
    fixture_.shell()->UpdateHighFlowWarning(ModuleId::Circuit, true);
    settleLayouts();
    QVERIFY(shown("NoteHignFlow") && item("BalanceToFlows")->isVisible() &&
            shown("TotalEmitterOutput"));
    verifyEverythingFits();
  }

  // The help must have a section and range for each added view.
  void theHelpHasASectionForEachNewView() {
    click("Help");
    auto* help = fixture_.shell()->help(vireloft::shell::HelpId::Circuit);
    QVERIFY(help);
    const QString text = find<QTextEdit>(help, "license")->toPlainText();
    // Each topic is a heading, an item's caption or a value the views and dialog use.
    for (const char* topic :
         {"TEMPERATURES", "\"Show Temperatures\"", "DESIGN CHECKS", "\"Design Checks\"", "4 ft/s",
          "2 ft/s", "EN 1264", "ASHRAE Standard 55", "84 degrees F", "1.4812",
          "MIXING VALVE FOR A RADIANT FLOOR", "\"Supply from a mixing valve at\"",
          "BALANCING TO TARGET FLOWS", "\"Balance to Flows\u2026\"", "0.1 to 40", "flow^0.125"})
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
  }
};

VIRELOFT_UI_TEST(CircuitWindowTest)
#include "circuitwindow_test.moc"
