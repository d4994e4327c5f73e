/*
 * Drives the circuit window's piping dialog as a user would, through a shell built by
 * ShellFixture. Before each test, init loads the circuit module into a new shell, and cleanup
 * tears it down afterwards. The open helper shows the dialog for one segment and keeps its
 * pointer, and the other helpers find dialog widgets by object name. The tests type into numeric
 * fields and press Enter, click options and closing buttons, then check three things: corrected
 * text, beep counts from beeps(), and what the window's state holds after Accept or Cancel. While
 * the dialog is up the window stays disabled, and every way of closing it must enable the window
 * again.
 */
#include "circuit/pipingdialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "circuit/circuitwindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::circuit::CircuitWindow;
using vireloft::circuit::PipingDialog;
using vireloft::circuit::SegmentKind;
using vireloft::shell::arrayName;
using vireloft::shell::ModuleId;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

class PipingDialogTest : public QObject {
  Q_OBJECT

 private:
  // Owns the shell for one test; its makeShell and tearDown calls bracket each test slot.
  ShellFixture fixture_;
  // Set by init on every test; the helpers that search the window, like open, need it.
  CircuitWindow* window_ = nullptr;
  // Set by open and cleared in cleanup, so name lookups through the helpers below only work after
  // open.
  PipingDialog* dialog_ = nullptr;

  // A radio button only reacts to clicks on its indicator and label, so the click lands 6 px from
  // its left edge at mid-height; any other button is clicked at its centre.
  static void click(QAbstractButton* button) {
    QVERIFY(button);
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(6, button->height() / 2) : button->rect().center());
  }
  void click(const QString& name) { click(find<QAbstractButton>(dialog_, name)); }
  void accept() { click(QStringLiteral("Pipingcmd")); }

  // Branches are opened through the window's own DefinePipingCMD(index) button; headers and the
  // common piping are opened by calling OpenPipingDialog directly. The dialog is activated so
  // typed keys and Escape reach it.
  void open(SegmentKind kind, int index) {
    if (kind == SegmentKind::Branch) {
      click(find<QPushButton>(window_, arrayName("DefinePipingCMD", index)));
    } else {
      window_->OpenPipingDialog(kind, index);
    }
    dialog_ = window_->pipingDialog();
    QVERIFY(dialog_);
    QVERIFY(dialog_->isVisible());
    activate(dialog_);
  }

  NumericField* field(const QString& name) { return find<NumericField>(dialog_, name); }
  QString text(const QString& name) { return find<QLineEdit>(dialog_, name)->text(); }
  bool shown(const QString& name) { return find<QWidget>(dialog_, name)->isVisible(); }

  // Pressing Enter is what makes a field correct its text and beep; typing alone leaves the text
  // as typed.
  void enter(const QString& name, const QString& typed) {
    NumericField* f = field(name);
    typeInto(f, typed);
    pressEnter(f);
  }

 private slots:
  // Runs before every test slot, so no segment data or dialog state carries over from the previous
  // test.
  void init() {
    window_ = qobject_cast<CircuitWindow*>(fixture_.makeShell().loadModule(ModuleId::Circuit));
    QVERIFY(window_);
    activate(window_);
  }
  // dialog_ is dropped first because tearDown destroys the widgets it points at.
  void cleanup() {
    dialog_ = nullptr;
    fixture_.tearDown();
  }

  // A fresh branch shows tube size index 2 of 22, 100 ft of tubing and zero fittings. The hidden
  // resistance field already holds 0.2, and the emitter options start on None, with their own
  // fields hidden but already filled.
  void theFirstOpeningOfABranchShowsItsDefaults() {
    open(SegmentKind::Branch, 0);
    QCOMPARE(dialog_->objectName(), QStringLiteral("CirPipingdata"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Define Piping "));
    QVERIFY(!window_->isEnabled());
    QVERIFY(dialog_->isEnabled());

    auto* tube = find<QComboBox>(dialog_, "pipingsize");
    QCOMPARE(tube->count(), 22);
    QCOMPARE(tube->currentIndex(), 2);
    QCOMPARE(text("Pipingtxt(0)"), QStringLiteral("100"));
    for (int k = 1; k <= 10; ++k) QCOMPARE(text(arrayName("Pipingtxt", k)), QStringLiteral("0"));
    QVERIFY(find<QRadioButton>(dialog_, "Option1")->isChecked());
    QVERIFY(shown("Pipingtxt(0)") && shown("Label2(1)") && shown("Label2(11)"));
    QVERIFY(!shown("EqResistance") && !shown("ResistanceLbl"));
    QCOMPARE(text("EqResistance"), QStringLiteral("0.2"));

    QVERIFY(shown("Frame1"));
    QVERIFY(find<QRadioButton>(dialog_, "Heatemittertype(0)")->isChecked());
    for (const char* hidden : {"Label1(0)", "RoomairTxt", "BaseboardFrame", "RadiantFrame"})
      QVERIFY2(!shown(hidden), hidden);
    QCOMPARE(text("RoomairTxt"), QStringLiteral("70"));
    QCOMPARE(text("BBlengthtxt"), QStringLiteral("10"));
    QCOMPARE(text("BetaTxt"), QStringLiteral("295"));
    QCOMPARE(text("FinishedFloorRValue"), QStringLiteral("0.1"));
    QCOMPARE(text("PercentLengthInfloor"), QStringLiteral("100"));
    auto* floors = find<QComboBox>(dialog_, "FloorConstructCombo");
    QCOMPARE(floors->count(), 12);
    QCOMPARE(floors->currentText(), QStringLiteral("1.5 \"concrete/gyp. Slab, Tubing 6\"o.c."));
  }

  // Label2(0) captions the tube list, so each field Pipingtxt(k) sits beside caption k + 1. The
  // checks compare vertical centres to within 2 px.
  void everyCaptionStandsBesideItsField() {
    open(SegmentKind::Branch, 0);
    const QStringList captions = {
        "Tubing Size in Circuit",   "Total Length of Tubing ( ft)", "Number of 90 Deg. Elbows",
        "Number of 45 Deg. Elbows", "Number of Straight Tees",      "Number of Side port Tees",
        "Number of Gate Valves",    "Number of Globe Valves",       "Number of Ball Valves",
        "Number of Angle Valves",   "Number of Flow Check Valves",  "Number of Reducing Coupling"};
    for (int k = 0; k < 12; ++k)
      QCOMPARE(find<QLabel>(dialog_, arrayName("Label2", k))->text(), captions[k]);
    // The reducing coupling (kind 9) and the flow check valve (kind 10) swap their captions.
    const auto beside = [this](int caption, int k) {
      const QWidget* label = find<QLabel>(dialog_, arrayName("Label2", caption));
      const QWidget* count = field(arrayName("Pipingtxt", k));
      return std::abs(label->geometry().center().y() - count->geometry().center().y()) <= 2;
    };
    // The length field at one end, a plain fitting, and the two swapped captions.
    QVERIFY(beside(1, 0));
    QVERIFY(beside(2, 1));
    QVERIFY(beside(11, 9));
    QVERIFY(beside(10, 10));
    const QList<QPair<QString, QString>> emitterTexts = {
        {"Heatemittertype(0)", "None"},
        {"Heatemittertype(1)", "Fin-Tube Baseboard"},
        {"Heatemittertype(2)", "Radiant Floor Circuit"},
        {"Option1", "Specify tubings and fittings"},
        {"UseEQresistanceOpt", "Use hydraulic resistance as input."},
        {"Pipingcmd", "Accept"},
        {"CancelButton", "Cancel"}};
    for (const auto& [name, caption] : emitterTexts)
      QCOMPARE(find<QAbstractButton>(dialog_, name)->text(), caption);
    QCOMPARE(find<QLabel>(dialog_, "Label4")->text(),
             QStringLiteral("Baseboard Heat Output     @ 200 \u00b0 F  and 1 gpm= "));
    QCOMPARE(find<QLabel>(dialog_, "ResistanceLbl")->text(),
             QStringLiteral("Equivalent Resistance "));
    QCOMPARE(find<QGroupBox>(dialog_, "Frame1")->title(), QStringLiteral("Specify Heat Emitter"));
  }

  // Fin-tube shows room air and the baseboard frame, radiant floor shows room air and the radiant
  // frame, and None hides all three.
  void theEmitterOptionsShowTheirOwnFields() {
    open(SegmentKind::Branch, 0);
    click("Heatemittertype(1)");
    QVERIFY(shown("RoomairTxt") && shown("Label1(0)") && shown("BaseboardFrame"));
    QVERIFY(!shown("RadiantFrame"));
    click("Heatemittertype(2)");
    QVERIFY(shown("RoomairTxt") && shown("RadiantFrame") && !shown("BaseboardFrame"));
    click("Heatemittertype(0)");
    QVERIFY(!shown("RoomairTxt") && !shown("RadiantFrame") && !shown("BaseboardFrame"));
  }

  // Header index 12 is the common piping; its dialog has no emitter frame.
  void aHeaderOrTheCommonPipingShowsOnlyThePipingSection() {
    open(SegmentKind::Header, 12);
    QVERIFY(!shown("Frame1"));
    enter("Pipingtxt(0)", "50");
    accept();
    QVERIFY(window_->isEnabled());
    // 50 ft of 3/4" copper at 170 °F: half of 0.27961. It counts only with header piping.
    QVERIFY(std::abs(window_->state().headerResistance[12] - 0.139805) < 2e-6);
    // The system flow text shows 7.34, the same as the default single branch gives without the
    // header resistance.
    QCOMPARE(find<QLineEdit>(window_, "SysFlowrateTxt")->text(), QStringLiteral("7.34"));
    // A branch opened next shows its emitter section again.
    open(SegmentKind::Branch, 0);
    QVERIFY(shown("Frame1"));
  }

  // emitter picks the option that makes the field visible, so its Enter handler runs. Each clamp
  // beeps once. A value that is only rewritten, such as 007 to 7 or 1 to 1.00, beeps none.
  void theFieldsCorrectWhatIsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("emitter");  // the emitter option that shows the field
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<int>("beepCount");
    // Tubing length is held between 1 and 1000 ft.
    QTest::newRow("length above") << "Pipingtxt(0)" << 0 << "1500"
                                  << "1000" << 1;
    QTest::newRow("length below") << "Pipingtxt(0)" << 0 << "0"
                                  << "1" << 1;
    QTest::newRow("count above") << "Pipingtxt(4)" << 0 << "101"
                                 << "100" << 1;
    QTest::newRow("count canonical") << "Pipingtxt(4)" << 0 << "007"
                                     << "7" << 0;
    // Room air is held between 50 and 90.
    QTest::newRow("room air below") << "RoomairTxt" << 1 << "40"
                                    << "50" << 1;
    QTest::newRow("room air above") << "RoomairTxt" << 1 << "95"
                                    << "90" << 1;
    QTest::newRow("baseboard length") << "BBlengthtxt" << 1 << "1200"
                                      << "1000" << 1;
    QTest::newRow("rating above") << "BetaTxt" << 1 << "2500"
                                  << "2000" << 1;
    // The finished-floor R value is capped at 2.50 and shown with two decimals.
    QTest::newRow("finish floor above") << "FinishedFloorRValue" << 2 << "2.7"
                                        << "2.50" << 1;
    QTest::newRow("finish floor whole") << "FinishedFloorRValue" << 2 << "1"
                                        << "1.00" << 0;
    // The percentage of length in the floor has a floor of 30; 55.50 is inside the range and keeps
    // its typed form.
    QTest::newRow("percent below") << "PercentLengthInfloor" << 2 << "20"
                                   << "30" << 1;
    QTest::newRow("percent as typed") << "PercentLengthInfloor" << 2 << "55.50"
                                      << "55.50" << 0;
  }
  // The beep count is taken just before enter, so beeps from opening the dialog or clicking the
  // option do not count.
  void theFieldsCorrectWhatIsTyped() {
    QFETCH(QString, name);
    QFETCH(int, emitter);
    QFETCH(QString, typed);
    QFETCH(QString, corrected);
    QFETCH(int, beepCount);
    open(SegmentKind::Branch, 0);
    click(arrayName("Heatemittertype", emitter));
    const int before = beeps();
    enter(name, typed);
    QCOMPARE(text(name), corrected);
    QCOMPARE(beeps() - before, beepCount);
  }

  // The typed resistance is held between 0.002 and 100, with one beep per clamp.
  void theTypedResistanceIsClamped() {
    open(SegmentKind::Branch, 0);
    click("UseEQresistanceOpt");
    const int before = beeps();
    enter("EqResistance", "0.001");
    QCOMPARE(text("EqResistance"), QStringLiteral("0.002"));
    enter("EqResistance", "150");
    QCOMPARE(text("EqResistance"), QStringLiteral("100"));
    QCOMPARE(beeps() - before, 2);
  }

  // Counts are stored as int16 with half-to-even rounding, so 2.5 becomes 2, 3.5 becomes 4 and
  // 60.5 becomes 60. The tube list index is stored as chosen.
  void acceptStoresCountsRoundedHalfToEven() {
    open(SegmentKind::Branch, 1);
    enter("Pipingtxt(1)", "2.5");
    enter("Pipingtxt(2)", "3.5");
    enter("Pipingtxt(0)", "60.5");
    find<QComboBox>(dialog_, "pipingsize")->setCurrentIndex(3);
    accept();
    const auto& piping = window_->state().branchSegments[1].piping;
    QCOMPARE(piping.pipingCounts[1], std::int16_t{2});
    QCOMPARE(piping.pipingCounts[2], std::int16_t{4});
    QCOMPARE(piping.pipingCounts[0], std::int16_t{60});
    QCOMPARE(piping.tubeIndex, std::int16_t{3});
    // The next opening shows what was stored.
    open(SegmentKind::Branch, 1);
    QCOMPARE(text("Pipingtxt(1)"), QStringLiteral("2"));
    QCOMPARE(text("Pipingtxt(2)"), QStringLiteral("4"));
    QCOMPARE(find<QComboBox>(dialog_, "pipingsize")->currentIndex(), 3);
  }

  // Cancel leaves the loaded segment: the count stays 0 and the emitter stays None. Reopening
  // shows the stored values, not the cancelled edits.
  void cancelStoresNothingAndTheNextOpeningShowsTheSegment() {
    open(SegmentKind::Branch, 0);
    enter("Pipingtxt(1)", "7");
    click("Heatemittertype(1)");
    click("CancelButton");
    QCOMPARE(window_->state().branchSegments[0].piping.pipingCounts[1], std::int16_t{0});
    QCOMPARE(window_->state().emitters[0].type, vireloft::circuit::EmitterType::None);
    open(SegmentKind::Branch, 0);
    QCOMPARE(text("Pipingtxt(1)"), QStringLiteral("0"));
    QVERIFY(find<QRadioButton>(dialog_, "Heatemittertype(0)")->isChecked());
  }

  // With balancing valves shown and branch 0's slider at 30, the typed 0.5 becomes the branch
  // resistance without any valve added. Typed mode hides the length and fitting fields but keeps
  // the tube list and its caption.
  void aTypedResistanceIgnoresAShownBalancingValve() {
    click(find<QRadioButton>(window_, "Showbalancevalves"));
    find<QSlider>(window_, "BalanceVScroll(0)")->setValue(30);
    open(SegmentKind::Branch, 0);
    click("UseEQresistanceOpt");
    QVERIFY(shown("EqResistance") && !shown("Pipingtxt(0)") && !shown("Label2(1)"));
    QVERIFY(shown("pipingsize") && shown("Label2(0)"));
    enter("EqResistance", "0.5");
    accept();
    QCOMPARE(window_->state().branchResistance[0], 0.5);
    QCOMPARE(window_->state().branchSegments[0].inputResistance, 0.5f);
    open(SegmentKind::Branch, 0);
    QCOMPARE(text("EqResistance"), QStringLiteral("0.5"));
    click("Option1");  // back to tubes and fittings, at once
    // The mode change reaches the segment on the click itself, before any Accept, and Cancel does
    // not undo it.
    QVERIFY(!window_->state().branchSegments[0].useResistanceInput);
    click("CancelButton");
  }

  // way 0 is Accept, 1 Cancel, 2 the window's close box and 3 Escape.
  void whateverClosesTheDialogEnablesTheWindowAgain_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Accept") << 0;
    QTest::newRow("Cancel") << 1;
    QTest::newRow("close box") << 2;
    QTest::newRow("Escape") << 3;
  }
  // Fin-tube is chosen before closing. The window's emitter output text then proves that only
  // Accept both stored the choice and recalculated: 2291 against the untouched 0.0.
  void whateverClosesTheDialogEnablesTheWindowAgain() {
    QFETCH(int, way);
    open(SegmentKind::Branch, 0);
    click("Heatemittertype(1)");
    QVERIFY(!window_->isEnabled());
    switch (way) {
      case 0: accept(); break;
      case 1: click("CancelButton"); break;
      case 2: QVERIFY(dialog_->close()); break;
      case 3:  // from a field that has the focus
        // Escape is sent to a focused numeric field to check that the field does not swallow it
        // before the dialog sees it.
        field("RoomairTxt")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field("RoomairTxt"), Qt::Key_Escape);
        break;
    }
    QVERIFY(!dialog_->isVisible());
    QVERIFY(window_->isEnabled());
    // Only Accept stores the fields.
    QCOMPARE(window_->state().emitters[0].type == vireloft::circuit::EmitterType::FinTube,
             way == 0);
    QCOMPARE(find<QLineEdit>(window_, "BTUHR(0)")->text(),
             way == 0 ? QStringLiteral("2291") : QStringLiteral("0.0"));
  }

  // The mixing valve frame appears only for a radiant floor. Its temperature field starts at 110
  // and stays disabled until the check box is ticked.
  void aRadiantFloorCanBeFedFromAMixingValve() {
    open(SegmentKind::Branch, 0);
    QVERIFY(!shown("MixingValveFrame"));
    click("Heatemittertype(2)");
    QVERIFY(shown("MixingValveFrame"));
    auto* mixed = find<QCheckBox>(dialog_, "MixedSupply");
    QCOMPARE(mixed->text(), QStringLiteral("Supply from a mixing valve at"));
    QVERIFY(!mixed->isChecked());
    QVERIFY(!field("MixedSupplyTemp")->isEnabled());  // off until chosen
    QCOMPARE(text("MixedSupplyTemp"), QStringLiteral("110"));
    QCOMPARE(find<QLabel>(dialog_, "MixedSupplyUnit")->text(), QStringLiteral("\u00b0 F"));
    QCOMPARE(field("MixedSupplyTemp")->accessibleName(), QStringLiteral("Mixing valve setting"));
    click(mixed);
    QVERIFY(field("MixedSupplyTemp")->isEnabled());

    // 70 °F up to the supply (180 °F), with a beep.
    const int before = beeps();
    // The upper limit is the 180 °F supply; the lower limit is 70.
    enter("MixedSupplyTemp", "200");
    QCOMPARE(text("MixedSupplyTemp"), QStringLiteral("180"));
    enter("MixedSupplyTemp", "50");
    QCOMPARE(text("MixedSupplyTemp"), QStringLiteral("70"));
    QCOMPARE(beeps() - before, 2);
    // 110 lies inside 70 to 180, so the beep count stays at 2.
    enter("MixedSupplyTemp", "110");
    QCOMPARE(beeps() - before, 2);
    accept();
    const vireloft::circuit::BranchEmitter& floor = window_->state().emitters[0];
    QVERIFY(floor.mixedSupply);
    QCOMPARE(floor.mixedSupplyTemperature, 110.0f);
    // The branch computed at 0.27961 (100 ft of 3/4" copper at 170 °F) gets 7.27697 gpm, with
    // which the floor fed at 110 °F gives 1869.42 Btu/hr (worked out by hand).
    QCOMPARE(find<QLineEdit>(window_, "BTUHR(0)")->text(), QStringLiteral("1869"));
    QCOMPARE(find<QLineEdit>(window_, "FlowrateBranch(0)")->text(), QStringLiteral("7.28"));

    // Opened again, it shows what was stored; a fin-tube element has no mixing valve.
    open(SegmentKind::Branch, 0);
    QVERIFY(find<QCheckBox>(dialog_, "MixedSupply")->isChecked());
    QCOMPARE(text("MixedSupplyTemp"), QStringLiteral("110"));
    // Switching to fin-tube hides the frame again; Cancel then keeps the stored radiant floor.
    click("Heatemittertype(1)");
    QVERIFY(!shown("MixingValveFrame"));
    click("CancelButton");
  }
};

VIRELOFT_UI_TEST(PipingDialogTest)
#include "pipingdialog_test.moc"
