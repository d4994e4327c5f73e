/*
 * Runs UI tests on the fluid properties window, loading it into a freshly made shell before each
 * test slot and tearing the shell down afterwards. The tests drive the temperature field and the
 * fluid list with keys, pastes and focus changes, then read the four result line edits. They cover
 * captions, clamping with a beep on Enter or on leaving the field, text that is kept as typed, a
 * fluid change that takes effect at once, a design round trip into a fresh window, and pasted
 * input that is not a usable number.
 */
#include "fluids/fluidswindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "shell/modulewindow.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::ModuleId;

class FluidsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs init before every test slot, so each test starts from the default water at 80 °F.
  void init() {
    window_ = fixture_.makeShell().loadModule(ModuleId::Fluids);
    activate(window_);
  }
  void cleanup() { fixture_.tearDown(); }

  void showsItsControlsWithTheirCaptions() {
    QCOMPARE(window_->objectName(), QStringLiteral("FluidsFRM"));
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("Fluid Properties Calculator    Lernova  V. 1.02"));
    QCOMPARE(find<QLabel>(window_, "Label7")->text(), QStringLiteral("Fluid Temperature="));
    QCOMPARE(find<QLabel>(window_, "Label5")->text(), QStringLiteral("° F"));
    QCOMPARE(find<QLabel>(window_, "Labelresults(1)")->text(),
             QStringLiteral("Dynamic VISCOSITY of Fluid="));
    QCOMPARE(find<QLabel>(window_, "Labelresultsunit(2)")->text(), QStringLiteral("Btu/lb/° F"));
    auto* fluids = find<QComboBox>(window_, "FluidCombo");
    // There are nine entries, so index 8 is the last one, the entry that Key_End selects in a
    // later test.
    QCOMPARE(fluids->count(), 9);
    QCOMPARE(fluids->itemText(8), QStringLiteral("50% Propylene Glycol"));
    QVERIFY(find<QWidget>(window_, "Image1"));
  }

  void aDesignTakenFromTheWindowShowsTheSameInAFreshWindow() {
    using vireloft::fluids::FluidsWindow;
    list()->setCurrentIndex(7);
    typeInto(field(), QStringLiteral("212.5"));
    pressEnter(field());
    // Read after Enter has validated the field, so both fluid 7 and 212.5 must come through
    // unchanged.
    const auto design = qobject_cast<FluidsWindow*>(window_)->design();
    QCOMPARE(design.fluid, std::int16_t{7});
    QCOMPARE(design.temperature, 212.5f);
    const QStringList made = shownState(window_);

    // window_ now points into a new shell, so applyDesign is tested against a default window and
    // not the edited one.
    window_ = fixture_.makeShell().loadModule(ModuleId::Fluids);
    activate(window_);
    qobject_cast<FluidsWindow*>(window_)->applyDesign(design);
    QCOMPARE(shownState(window_), made);
  }

  void startsWithWaterAt80Degrees() {
    QCOMPARE(field()->text(), QStringLiteral("80"));
    QCOMPARE(results(), (QStringList{"62.1", ".00058", "1.00", ".0553"}));
  }

  void aTemperatureBelowTheRangeIsClampedWithABeepOnEnter() {
    typeInto(field(), QStringLiteral("20"));
    // Counting beeps just before Enter means only the beep caused by validation is measured.
    const int before = beeps();
    pressEnter(field());
    QCOMPARE(field()->text(), QStringLiteral("32"));
    QCOMPARE(beeps() - before, 1);
    QCOMPARE(results(), (QStringList{"62.5", ".00114", "1.00", ".0653"}));
  }

  void aTemperatureAboveTheRangeIsClampedWhenLeavingTheField() {
    typeInto(field(), QStringLiteral("300"));
    const int before = beeps();
    // Moving the focus to the list runs the same clamping that Enter does.
    leaveTo(list());
    QCOMPARE(field()->text(), QStringLiteral("250"));
    QCOMPARE(beeps() - before, 1);
    QCOMPARE(results(), (QStringList{"58.6", ".00016", "1.00", ".0406"}));
  }

  // The results equal those for 80, so "0080" is evaluated as 80 but shown as typed.
  void theTemperatureTextIsNotNormalised() {
    typeInto(field(), QStringLiteral("0080"));
    pressEnter(field());
    QCOMPARE(field()->text(), QStringLiteral("0080"));
    QCOMPARE(results(), (QStringList{"62.1", ".00058", "1.00", ".0553"}));
  }

  // Key_End selects the last entry, index 8. The results change while the list still has the
  // focus; indexes 0 and 2 of the results are density and specific heat.
  void aNewFluidTakesEffectAtOnceWhileTheListKeepsTheFocus() {
    list()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list(), Qt::Key_End);
    QCOMPARE(list()->currentText(), QStringLiteral("50% Propylene Glycol"));
    QVERIFY(list()->hasFocus());
    QCOMPARE(results()[0], QStringLiteral("64.8"));
    QCOMPARE(results()[2], QStringLiteral(".86"));
  }

  void leavingTheListRecalculatesWithWhatTheFieldHolds() {
    // A pasted, not yet validated temperature is used as it stands when the list is left.
    list()->setFocus(Qt::TabFocusReason);
    // setText skips typing and validation. Leaving the list for Help recalculates with 250 as it
    // stands, which gives water's density at 250 (58.6).
    field()->setText(QStringLiteral("250"));
    leaveTo(find<QWidget>(window_, "Help"));
    QCOMPARE(results()[0], QStringLiteral("58.6"));
  }

  void twentyPercentPropyleneGlycolAt250DegreesShowsASpecificHeatOf100() {
    list()->setCurrentIndex(5);
    typeInto(field(), QStringLiteral("250"));
    pressEnter(field());
    QCOMPARE(results()[2], QStringLiteral("1.00"));
  }

  // Each row gives the pasted text and the field text expected after Enter. Huge values become
  // 250. Negative, "nan", "inf" and "1.2.3" become 32. "212abc" is kept as pasted. 400 nines
  // become 250.
  void pastedTextIsReadByTheReadingRuleAndNeverShowsNonsense_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("huge") << "1e999"
                          << "250";
    QTest::newRow("huge negative") << "-1e999"
                                   << "32";
    QTest::newRow("not a number") << "nan"
                                  << "32";
    QTest::newRow("infinity word") << "inf"
                                   << "32";
    QTest::newRow("leading number") << "212abc"
                                    << "212abc";
    QTest::newRow("two points") << "1.2.3"
                                << "32";
    QTest::newRow("long digits") << QString(400, QLatin1Char('9')) << "250";
  }
  void pastedTextIsReadByTheReadingRuleAndNeverShowsNonsense() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    field()->setFocus(Qt::MouseFocusReason);
    field()->selectAll();
    // selectAll followed by insert replaces the whole text at once, as a paste does, without
    // typing key by key.
    field()->insert(pasted);
    pressEnter(field());
    QCOMPARE(field()->text(), shown);
    // Whatever the field ends up showing, every result must be non-empty and contain neither "inf"
    // nor "nan".
    for (const QString& result : results()) {
      QVERIFY2(!result.contains(QStringLiteral("inf")) && !result.contains(QStringLiteral("nan")),
               qPrintable(result));
      QVERIFY(!result.isEmpty());
    }
  }

 private:
  // Widgets are looked up by object name on every call, so the helpers still work after window_
  // has been replaced.
  QLineEdit* field() { return find<QLineEdit>(window_, "SYSTEMP(1)"); }
  QComboBox* list() { return find<QComboBox>(window_, "FluidCombo"); }
  QStringList results() {
    QStringList texts;
    for (int i = 0; i < 4; ++i)
      texts << find<QLineEdit>(window_, QStringLiteral("TextResults(%1)").arg(i))->text();
    return texts;
  }

  ShellFixture fixture_;
  QWidget* window_ = nullptr;
};

VIRELOFT_UI_TEST(FluidsWindowTest)
#include "fluidswindow_test.moc"
