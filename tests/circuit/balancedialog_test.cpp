/*
 * Drives BalanceDialog through the shell's UI test harness with a stub solver. It checks that
 * opening fills one target field per branch from the present flows, that entered targets are
 * clamped, passed to the solver and gate the Accept button, and that Escape closes without
 * accepting. Each test makes a dialog over the shared owner, opens it with a three-branch state
 * and deletes it at the end. tried_ collects every target set the solver received, so its last
 * entry shows what the dialog last passed on.
 */
#include "circuit/balancedialog.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "circuit/circuit.h"
#include "circuit/valves.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "support/uitest.h"

using vireloft::circuit::Balance;
using vireloft::circuit::BalanceDialog;
using vireloft::circuit::CircuitState;
using vireloft::circuit::TargetFlows;
using vireloft::shell::arrayName;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

class BalanceDialogTest : public QObject {
  Q_OBJECT

 private:
  // Shown in init so that dialogs parented to it can become visible.
  QWidget owner_;
  // Cleared in init so that each test sees only its own dialog's solver calls.
  QList<TargetFlows> tried_;

  // A dialog whose solver records the targets it is asked about and finds every target within
  // reach below 10 gpm.
  BalanceDialog* make() {
    auto* dialog = new BalanceDialog(&owner_, [this](const TargetFlows& targets) {
      tried_.append(targets);
      Balance balance;
      balance.found = true;
      balance.mostOpen = 0;
      for (double t : targets)
        if (t >= 10.0) balance.found = false;
      // The unreachable entry gives the dialog something to report; with 40 entered this leaves
      // the outcome label non-empty and Accept disabled.
      if (!balance.found) balance.unreachable.push_back({0, {}, 12.0, 9.5});
      return balance;
    });
    return dialog;
  }

  // Branch 2 (index 1) is off and the third branch is starved at 0.03 gpm.
  static CircuitState twoOfThreeOn() {
    CircuitState state = vireloft::circuit::LoadedCircuitState();
    state.numberOfBranches = 3;
    state.branchOn[1] = false;
    state.branchFlow = {4.25, 0.0, 0.03};
    // Balancing needs the valves shown: CanBalance is false while they are hidden.
    vireloft::circuit::ShowBalancingValves(state);
    return state;
  }

 private slots:
  // As the shell installs them: captions name the fields, Escape closes the dialog.
  void initTestCase() { vireloft::shell::kit::installKeyboardConventions(); }

  void init() {
    tried_.clear();
    owner_.show();
  }

  void opensWithATargetForEachBranchThatIsOn() {
    BalanceDialog* dialog = make();
    dialog->open(twoOfThreeOn());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->objectName(), QStringLiteral("BalanceDialog"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Balance to Flows"));
    QCOMPARE(find<QLineEdit>(dialog, "TargetFlow(0)")->text(), QStringLiteral("4.25"));
    // The off branch's field is disabled, and the solver receives 0.0 for it.
    QVERIFY(!find<QLineEdit>(dialog, "TargetFlow(1)")->isEnabled());
    QCOMPARE(find<QLabel>(dialog, "PresentFlow(1)")->text(), QStringLiteral("Off"));
    // A starved branch starts at the least target.
    QCOMPARE(find<QLineEdit>(dialog, "TargetFlow(2)")->text(), QStringLiteral("0.1"));
    QCOMPARE(find<QLabel>(dialog, "PresentFlow(2)")->text(), QStringLiteral("now 0.03 gpm"));
    // The caption "Branch 1" becomes the accessible name of the first field, numbering from one.
    QCOMPARE(QAccessible::queryAccessibleInterface(find<QWidget>(dialog, "TargetFlow(0)"))
                 ->text(QAccessible::Name),
             QStringLiteral("Branch 1"));
    // Opening alone asks the solver once, with the starting targets.
    QCOMPARE(tried_.size(), 1);
    QCOMPARE(tried_.last(), (TargetFlows{4.25, 0.0, 0.1}));
    delete dialog;
  }

  void everyTargetIsTriedAsItIsEnteredWithinItsLimits() {
    BalanceDialog* dialog = make();
    dialog->open(twoOfThreeOn());
    activate(dialog);
    auto* first = find<NumericField>(dialog, "TargetFlow(0)");
    const int before = beeps();
    // 45 is above the field's limit: Enter clamps it to 40 with one beep, and the clamped value is
    // what the solver gets.
    typeInto(first, QStringLiteral("45"));
    pressEnter(first);
    QCOMPARE(first->text(), QStringLiteral("40"));
    QCOMPARE(beeps() - before, 1);
    QCOMPARE(tried_.last()[0], 40.0);
    QVERIFY(!find<QPushButton>(dialog, "BalanceAccept")->isEnabled());
    QVERIFY(!find<QLabel>(dialog, "BalanceOutcome")->text().isEmpty());

    // 3.5 is below the stub's 10 gpm cut, so the balance is found and Accept becomes enabled.
    typeInto(first, QStringLiteral("3.5"));
    pressEnter(first);
    QVERIFY(find<QPushButton>(dialog, "BalanceAccept")->isEnabled());
    QSignalSpy accepted(dialog, &BalanceDialog::accepted);
    QTest::mouseClick(find<QPushButton>(dialog, "BalanceAccept"), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog->isVisible());
    delete dialog;
  }

  void escapeLeavesWithoutBalancing() {
    BalanceDialog* dialog = make();
    dialog->open(twoOfThreeOn());
    activate(dialog);
    QSignalSpy accepted(dialog, &BalanceDialog::accepted);
    // Escape on a field closes the dialog through the conventions installed in initTestCase.
    QTest::keyClick(find<NumericField>(dialog, "TargetFlow(0)"), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(accepted.count(), 0);
    delete dialog;
  }
};

VIRELOFT_UI_TEST(BalanceDialogTest)
#include "balancedialog_test.moc"
