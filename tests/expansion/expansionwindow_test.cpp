/*
 * Drives the expansion tank window through Qt Test. Before each test slot, init loads a fresh
 * window from the shell fixture, and cleanup tears the fixture down afterwards. Helpers find
 * widgets by object name, type text and press Enter, and read the four result boxes and the tube
 * volume boxes. The tests thus act as a user would and compare the texts shown. They cover the
 * defaults, list contents and captions, clamping with beeps, input filtering, recalculation on
 * leaving, Enter, list change and focus, the pressure warning, the zero button, a design round
 * trip and the help text.
 */
#include "expansion/expansionwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "expansion/tankillustration.h"
#include "shell/helpwindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/selectionlist.h"
#include "support/shellfixture.h"
#include "support/uitest.h"
#include "text/numbertext.h"

using vireloft::shell::arrayName;
using vireloft::shell::ModuleId;
using vireloft::shell::NumericField;
using vireloft::shell::SelectionList;
using namespace vireloft::testing;

namespace {

// Object names of the ten numeric inputs, in the order of the defaults compared below; SYSTEMP(0)
// is the maximum and SYSTEMP(1) the fill temperature.
const QStringList InputFields = {
    QStringLiteral("StaticPressure"),   QStringLiteral("DistanceTop"),
    QStringLiteral("Relief"),           QStringLiteral("SYSTEMP(0)"),
    QStringLiteral("SYSTEMP(1)"),       QStringLiteral("PipeLengthExp(0)"),
    QStringLiteral("PipeLengthExp(1)"), QStringLiteral("PipeLengthExp(2)"),
    QStringLiteral("PipeLengthExp(3)"), QStringLiteral("BoilerVolumeMisc")};

}  // namespace

class ExpansionWindowTest : public QObject {
  Q_OBJECT

 private:
  // Each lookup searches the current window_ by object name, so the helpers keep working after
  // window_ is replaced.
  NumericField* field(const QString& name) { return find<NumericField>(window_, name); }
  QLineEdit* box(const QString& name) { return find<QLineEdit>(window_, name); }
  SelectionList* list(const QString& name) { return find<SelectionList>(window_, name); }
  // Result boxes by index: system volume, tank size, antifreeze, air pressure.
  QString result(int i) { return box(arrayName("TextResults", i))->text(); }
  QStringList results() { return {result(0), result(1), result(2), result(3)}; }
  QString tubeVolume(int i) { return box(arrayName("TubingVolume", i))->text(); }
  // isVisibleTo the window, not isVisible, so the check depends only on the group box and its
  // parents within the window, not on the window being on screen.
  bool warningShown() {
    return find<QGroupBox>(window_, QStringLiteral("Pressurewarning"))->isVisibleTo(window_);
  }
  // Typing alone does not validate; pressing Enter makes the field clamp its text and the window
  // recalculate.
  void enter(const QString& name, const QString& text) {
    typeInto(field(name), text);
    pressEnter(field(name));
  }

  ShellFixture fixture_;
  QWidget* window_ = nullptr;

 private slots:
  // Runs before each test slot so every slot starts from the defaults.
  void init() {
    window_ = fixture_.makeShell().loadModule(ModuleId::Expansion);
    activate(window_);
  }
  // Runs after every slot; window_ is cleared so no later code reaches a widget from a torn-down
  // fixture.
  void cleanup() {
    fixture_.tearDown();
    window_ = nullptr;
  }

  // Changes a length, a tube, the pressures, the fill temperature and the fluid, takes the design,
  // then applies it to a newly loaded window whose shown texts must all match.
  void aDesignTakenFromTheWindowShowsTheSameInAFreshWindow() {
    using vireloft::expansion::ExpansionTankWindow;
    enter(QStringLiteral("PipeLengthExp(1)"), QStringLiteral("80.25"));
    list(QStringLiteral("pipingsizeExpansion(1)"))->setCurrentIndex(12);
    enter(QStringLiteral("StaticPressure"), QStringLiteral("8"));
    enter(QStringLiteral("DistanceTop"), QStringLiteral("50"));
    enter(QStringLiteral("SYSTEMP(1)"), QStringLiteral("45"));
    list(QStringLiteral("Fluidexpansion"))->setCurrentIndex(3);
    // The design and the shown state are captured before window_ is replaced.
    const auto design = qobject_cast<ExpansionTankWindow*>(window_)->design();
    const QStringList made = shownState(window_);

    // A newly loaded window starts from the defaults, so any equal state must come from
    // applyDesign.
    window_ = fixture_.makeShell().loadModule(ModuleId::Expansion);
    activate(window_);
    qobject_cast<ExpansionTankWindow*>(window_)->applyDesign(design);
    QCOMPARE(shownState(window_), made);
    QVERIFY(warningShown());  // 8 psi and 50 ft of liquid leave no margin below 30 psi
  }

  void loadsWithTheDefaultInputsAndResults() {
    QCOMPARE(window_->objectName(), QStringLiteral("ExpansionTank"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Expansion Tank Sizer    Lernova  V. 1.02"));
    QVERIFY(qobject_cast<vireloft::expansion::ExpansionTankWindow*>(window_));
    // Defaults in InputFields order: 5 psi, 10 ft, 30 psi relief, 180 and 60 F, four zero lengths,
    // and 10 gal.
    const QStringList defaults = {"5", "10", "30", "180", "60", "0", "0", "0", "0", "10"};
    for (int i = 0; i < InputFields.size(); ++i)
      QCOMPARE(field(InputFields[i])->text(), defaults[i]);
    QCOMPARE(list(QStringLiteral("Fluidexpansion"))->currentText(), QStringLiteral("Water"));
    for (int i = 0; i < 4; ++i) {
      // Every tube list starts on index 3, the 1" M copper tube.
      QCOMPARE(list(arrayName("pipingsizeExpansion", i))->currentIndex(), 3);
      QCOMPARE(tubeVolume(i), QStringLiteral("0.0"));
    }
    // Whole results keep a trailing point and values below 1 drop the leading zero: 10 gal shows
    // "10." and the 0.7717 gal tank ".8".
    QCOMPARE(results(), QStringList({"10.", ".8", "0.0", "9.3"}));
    QVERIFY(!warningShown());
  }

  void listsHoldTheNineFluidsAndTheTwentyTwoTubes() {
    SelectionList* fluids = list(QStringLiteral("Fluidexpansion"));
    QCOMPARE(fluids->count(), 9);
    QCOMPARE(fluids->itemText(4), QStringLiteral("50% Ethylene Glycol"));
    QCOMPARE(fluids->itemText(8), QStringLiteral("50% Propylene Glycol"));
    // The padding spaces inside the item texts are part of the compared strings.
    const QStringList tubes = {
        "3/8\"    M Copper Tube",    "1/2\"    M Copper Tube",   "3/4\"    M Copper Tube",
        "1\"       M Copper Tube",   "1.25\"   M Copper Tube",   "1.5\"    M Copper Tube",
        "2\"       M Copper Tube",   "2.5\"    M Copper Tube",   "3\"       M Copper Tube",
        "3/8\"    PEX Tube",         "1/2\"    PEX Tube",        "5/8\"    PEX Tube",
        "3/4\"    PEX Tube",         "1\"        PEX Tube",      "1.25\"   PEX Tube",
        "1.5\"     PEX Tube",        "2\"        PEX Tube",      "3/8\"    PEX-AL-PEX Tube",
        "1/2\"    PEX-AL-PEX Tube",  "5/8\"    PEX-AL-PEX Tube", "3/4\"    PEX-AL-PEX Tube",
        "1\"        PEX-AL-PEX Tube"};
    for (int i = 0; i < 4; ++i) {
      SelectionList* tubeList = list(arrayName("pipingsizeExpansion", i));
      QStringList shown;
      for (int t = 0; t < tubeList->count(); ++t) shown << tubeList->itemText(t);
      QCOMPARE(shown, tubes);
      // The lists are not editable, so only the listed tubes can be chosen.
      QVERIFY(!tubeList->isEditable());
    }
  }

  void framesAndCaptionsCarryTheirTexts() {
    // Titles are compared exactly, leading spaces included.
    const QList<QPair<QString, QString>> frames = {{"FrameTemp", " System Temperature"},
                                                   {"Frame1", " System Volume"},
                                                   {"Frameresults", "RESULTS:"},
                                                   {"Pressurewarning", "Warning"}};
    for (const auto& [name, title] : frames)
      QCOMPARE(find<QGroupBox>(window_, name)->title(), title);
    const QList<QPair<QString, QString>> named = {
        {"Label4", "\u00b0F"},
        {"Label5", "\u00b0F"},
        {"Label8", "The system contains:"},
        {"Label3", "Tubing Volume"},
        {"Label9", "Feet of"},
        {"Labelvelocity", "Static Head pressure is larger then pressure relief valve setting."}};
    for (const auto& [name, text] : named) QCOMPARE(find<QLabel>(window_, name)->text(), text);
    QCOMPARE(find<QPushButton>(window_, QStringLiteral("ZeroTubelength"))->text(),
             QStringLiteral("Set Alll Tubingl Lengths to Zero"));
    QVERIFY(find<vireloft::expansion::TankIllustration>(window_, QStringLiteral("Image1")));

    // Captions are looked for among the texts of every label in the window, not by object name.
    QStringList captions;
    for (const QLabel* l : window_->findChildren<QLabel*>()) captions << l->text();
    for (const char* caption :
         {"Desired static pressure      @ top of system",
          "Distance:     top of system above tank connection", "Pressure relief valve setting",
          "System fluid", "Maximun fluid temperature =", "Fluid temperature when filled =",
          "Boiler + misc. volumes =", "Estimated system volume =", "Expansion Tank Size =",
          "(Minimum expansion tank volume)", "Required volume of antifreeze =",
          "Required pressurization of air in tank =", "PSI", "Feet", "gallons"})
      QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
  }

  // Columns: field name, typed text, expected shown text, and expected number of beeps.
  void outOfRangeEntriesBecomeTheNearestLimitWithABeep_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeped");
    QTest::newRow("fill temperature below") << "SYSTEMP(1)"
                                            << "35"
                                            << "40" << 1;
    QTest::newRow("fill temperature above") << "SYSTEMP(1)"
                                            << "95"
                                            << "90" << 1;
    QTest::newRow("maximum temperature below") << "SYSTEMP(0)"
                                               << "35"
                                               << "100" << 1;
    QTest::newRow("maximum temperature above") << "SYSTEMP(0)"
                                               << "300"
                                               << "250" << 1;
    QTest::newRow("relief above") << "Relief"
                                  << "60"
                                  << "50" << 1;
    QTest::newRow("relief below") << "Relief"
                                  << "20"
                                  << "30" << 1;
    // The static pressure limit is 10, so 10.5 is clamped even though it is only a fraction over.
    QTest::newRow("static pressure above") << "StaticPressure"
                                           << "10.5"
                                           << "10" << 1;
    QTest::newRow("distance above") << "DistanceTop"
                                    << "101"
                                    << "100" << 1;
    QTest::newRow("tube length above") << "PipeLengthExp(2)"
                                       << "10001"
                                       << "10000" << 1;
    QTest::newRow("boiler volume above") << "BoilerVolumeMisc"
                                         << "1000.1"
                                         << "1000" << 1;
    // A value equal to a limit is kept and does not beep.
    QTest::newRow("a limit itself stays") << "SYSTEMP(1)"
                                          << "90"
                                          << "90" << 0;
    QTest::newRow("leading zeros go") << "StaticPressure"
                                      << "007"
                                      << "7" << 0;
    QTest::newRow("a trailing point goes") << "DistanceTop"
                                           << "5."
                                           << "5" << 0;
    QTest::newRow("a leading point gets its zero") << "PipeLengthExp(0)"
                                                   << ".5"
                                                   << "0.5" << 0;
    QTest::newRow("an empty field reads 0") << "BoilerVolumeMisc"
                                            << ""
                                            << "0" << 0;
    // An empty field reads as 0, below the 30 psi relief minimum, so it is raised with a beep; the
    // empty boiler volume above stays 0 without one.
    QTest::newRow("an empty relief becomes 30") << "Relief"
                                                << ""
                                                << "30" << 1;
  }
  void outOfRangeEntriesBecomeTheNearestLimitWithABeep() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeped);
    NumericField* f = field(name);
    typeInto(f, typed);
    // With nothing typed, Backspace is sent so the field is empty when Enter is pressed.
    if (typed.isEmpty()) QTest::keyClick(f, Qt::Key_Backspace);
    // The beep count is taken just before Enter, so only beeps from validation are compared.
    const int before = beeps();
    pressEnter(f);
    QCOMPARE(f->text(), shown);
    QCOMPARE(beeps() - before, beeped);
    QCOMPARE(f->selectedText(), shown);  // selected again for the next entry
  }

  void everyFieldTakesOnlyDigitsAndThePoint() {
    for (const QString& name : InputFields) {
      // Minus, letters and comma are refused as typed, leaving digits and the point: -1a,2.5
      // becomes 12.5.
      typeInto(field(name), QStringLiteral("-1a,2.5"));
      QCOMPARE(field(name)->text(), QStringLiteral("12.5"));
    }
  }

  void leavingAFieldValidatesAndRecalculates() {
    // Moving focus away validates without Enter: 2000 becomes 1000 gal, and 1000 × 0.0772 gives a
    // 77.2 gal tank.
    typeInto(field(QStringLiteral("BoilerVolumeMisc")), QStringLiteral("2000"));
    leaveTo(field(QStringLiteral("Relief")));
    QCOMPARE(field(QStringLiteral("BoilerVolumeMisc"))->text(), QStringLiteral("1000"));
    QCOMPARE(result(0), QStringLiteral("1000."));
    QCOMPARE(result(1), QStringLiteral("77.2"));
  }

  void tubeLinesShowTheirVolumesAndAddThemUp() {
    // Index 12 is 3/4" PEX, whose 100 ft hold 1.89 gal; with the 10 gal of other volumes the
    // system holds 11.9 gal.
    list(arrayName("pipingsizeExpansion", 0))->setCurrentIndex(12);
    enter(QStringLiteral("PipeLengthExp(0)"), QStringLiteral("100"));
    QCOMPARE(tubeVolume(0), QStringLiteral("1.89"));
    QCOMPARE(results(), QStringList({"11.9", ".9", "0.0", "9.3"}));

    // Index 9 is 3/8" PEX; 0.4 ft shows only a point and adds nothing, so the total stays 11.9.
    list(arrayName("pipingsizeExpansion", 1))->setCurrentIndex(9);
    enter(QStringLiteral("PipeLengthExp(1)"), QStringLiteral("0.4"));
    QCOMPARE(tubeVolume(1), QStringLiteral("."));
    QCOMPARE(result(0), QStringLiteral("11.9"));
  }

  void aPropyleneGlycolSystemNeedsAntifreeze() {
    // Fluid 8 is 50% propylene glycol, with 200 ft of 3/4" PEX, 150 ft of 1/2" M copper and 20
    // gal: 25.77 gal, half of it antifreeze.
    list(QStringLiteral("Fluidexpansion"))->setCurrentIndex(8);
    list(arrayName("pipingsizeExpansion", 0))->setCurrentIndex(12);
    list(arrayName("pipingsizeExpansion", 1))->setCurrentIndex(1);
    enter(QStringLiteral("PipeLengthExp(0)"), QStringLiteral("200"));
    enter(QStringLiteral("PipeLengthExp(1)"), QStringLiteral("150"));
    enter(QStringLiteral("BoilerVolumeMisc"), QStringLiteral("20"));
    QCOMPARE(tubeVolume(0), QStringLiteral("3.79"));
    QCOMPARE(tubeVolume(1), QStringLiteral("1.98"));
    QCOMPARE(results(), QStringList({"25.8", "3.", "12.9", "9.5"}));
  }

  // At 10 psi and the default 10 ft there is no warning. At 50 ft Pa is 31.6 psi, more than the 30
  // psi relief allows, so the warning, the picture's flag and N/A follow. A 50 psi relief clears
  // them and sizes a 1.4 gal tank.
  void theWarningFollowsTheReliefSetting() {
    auto* picture = find<vireloft::expansion::TankIllustration>(window_, QStringLiteral("Image1"));
    enter(QStringLiteral("StaticPressure"), QStringLiteral("10"));
    QVERIFY(!warningShown());
    enter(QStringLiteral("DistanceTop"), QStringLiteral("50"));
    QVERIFY(warningShown());
    QVERIFY(picture->pressureWarning());
    QCOMPARE(result(1), QStringLiteral("N/A"));
    QCOMPARE(result(3), QStringLiteral("31.6"));
    enter(QStringLiteral("Relief"), QStringLiteral("50"));
    QVERIFY(!warningShown());
    QVERIFY(!picture->pressureWarning());
    QCOMPARE(result(1), QStringLiteral("1.4"));
    enter(QStringLiteral("Relief"), QStringLiteral("30"));
    QVERIFY(warningShown());
  }

  void aReliefSettingExactlyFivePsiAboveTheAirPressureShowsNA() {
    enter(QStringLiteral("StaticPressure"), QStringLiteral("10"));
    enter(QStringLiteral("DistanceTop"), QStringLiteral("50"));
    vireloft::expansion::TankInputs in;
    in.staticPressure = 10;
    in.heightAboveTank = 50;
    const float pa = vireloft::expansion::ExpansionCalculate(in).airPressure;
    // Relief is set to exactly Pa + 5, using the float Pa that the calculation itself gives and
    // written in canonical text so the field keeps it unchanged. The margin is then zero, so the
    // tank shows N/A with the warning.
    const QString relief = vireloft::shell::qs(vireloft::text::canonicalText(double(pa) + 5.0));
    enter(QStringLiteral("Relief"), relief);
    QCOMPARE(field(QStringLiteral("Relief"))->text(), relief);
    QVERIFY(warningShown());
    QCOMPARE(result(1), QStringLiteral("N/A"));
  }

  // Index 8 is 3" M copper; every line gets a nonzero length so the reset is visible on each one.
  void theZeroButtonResetsEveryTubeLength() {
    const QStringList lengths = {"100", "250.5", "3", "9999"};
    for (int i = 0; i < 4; ++i) {
      list(arrayName("pipingsizeExpansion", i))->setCurrentIndex(8);
      enter(arrayName("PipeLengthExp", i), lengths[i]);
      QVERIFY(tubeVolume(i) != QStringLiteral("0.0"));
    }
    QTest::mouseClick(find<QPushButton>(window_, QStringLiteral("ZeroTubelength")), Qt::LeftButton);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(field(arrayName("PipeLengthExp", i))->text(), QStringLiteral("0"));
      QCOMPARE(tubeVolume(i), QStringLiteral("0.0"));
      // The button zeroes lengths only and leaves the tube choices as they were.
      QCOMPARE(list(arrayName("pipingsizeExpansion", i))->currentIndex(), 8);
    }
    // With every length zero the results return to the defaults.
    QCOMPARE(results(), QStringList({"10.", ".8", "0.0", "9.3"}));
  }

  // The fourth line holds 4.54 gal on its default 1" M copper tube. Key Down moves it to 1.25" M
  // copper and recalculates without Enter, giving 6.8 gal and 16.8 in all. Key Down on the fluid
  // list picks fluid 1, which needs 3.4 gal of antifreeze, 20% of 16.8.
  void aNewTubeOrFluidRecalculatesAtOnce() {
    enter(QStringLiteral("PipeLengthExp(3)"), QStringLiteral("100"));
    QCOMPARE(tubeVolume(3), QStringLiteral("4.54"));
    SelectionList* tubes = list(arrayName("pipingsizeExpansion", 3));
    // Focus is given so the key press reaches the list.
    tubes->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tubes, Qt::Key_Down);
    QCOMPARE(tubes->currentIndex(), 4);
    QCOMPARE(tubeVolume(3), QStringLiteral("6.8"));
    QCOMPARE(result(0), QStringLiteral("16.8"));

    SelectionList* fluids = list(QStringLiteral("Fluidexpansion"));
    fluids->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fluids, Qt::Key_Down);
    QCOMPARE(fluids->currentIndex(), 1);
    QCOMPARE(result(2), QStringLiteral("3.4"));
  }

  // Entering a field recalculates: the marker in the first result box is replaced by the same
  // result as before, and no beep is made.
  void focusEnteringAFieldRecalculatesWithoutChangingResults() {
    auto* button = find<QPushButton>(window_, QStringLiteral("ZeroTubelength"));
    const QStringList before = results();
    for (const QString& name : InputFields) {
      leaveTo(button);
      // A marker text, so a recalculation shows by its disappearance.
      box(arrayName("TextResults", 0))->setText(QStringLiteral("stale"));
      const int beeped = beeps();
      field(name)->setFocus(Qt::TabFocusReason);
      QVERIFY(field(name)->hasFocus());
      QCOMPARE(results(), before);
      QCOMPARE(beeps(), beeped);
    }
  }

  // The help opens as a separate top-level window found by object name, and its text must state
  // the same ranges the fields enforce.
  void theHelpButtonOpensTheHelpWithTheEnforcedRanges() {
    QTest::mouseClick(find<QPushButton>(window_, QStringLiteral("Help")), Qt::LeftButton);
    QWidget* help = topLevel(QStringLiteral("HelpFormExp"));
    QVERIFY(help);
    const QString text = find<QTextEdit>(help, QStringLiteral("license"))->toPlainText();
    for (const char* range : {"0 to 10 PSI", "0 to 100 feet", "30 to 50 PSI", "0 to 10,000 feet",
                              "0 to 1,000 gallons", "100 to 250 degrees F", "40 to 90 degrees F"})
      QVERIFY2(text.contains(QString::fromUtf8(range)), range);
    // Headings must stand on a line of their own, or begin the text.
    for (const char* heading : {"GENERAL", "INPUTS", "RESULTS", "PRINT SCREEN"})
      QVERIFY2(text.contains(QStringLiteral("\n%1\n").arg(QString::fromUtf8(heading))) ||
                   text.startsWith(QString::fromUtf8(heading)),
               heading);
  }
};

// Registers the class as a Qt Test case; the moc include that follows supplies its Q_OBJECT code.
VIRELOFT_UI_TEST(ExpansionWindowTest)
#include "expansionwindow_test.moc"
