/*
 * Checks ChecksWindow, a tool window that lists check lines under a summary and whose visibility
 * follows a checkable show action and its owner window. The first test fills it with setChecks and
 * reads back the rows, the header and the warning tones. The second follows the show action and
 * the wanted signal while the owner is hidden and shown and the window is closed.
 */
#include "circuit/checkswindow.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>

#include "shell/kit/colours.h"
#include "support/uitest.h"

using vireloft::circuit::CheckLine;
using vireloft::circuit::ChecksWindow;
using namespace vireloft::testing;

class ChecksWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void listsTheLinesAndMarksThoseThatNeedAttention() {
    QWidget owner;
    owner.show();
    ChecksWindow checks(&owner);
    checks.showAction()->trigger();
    QVERIFY(checks.isVisible());
    // Each line gives the place, quantity, value, limit and finding, then a flag that gives the
    // finding column its warning tone; the last argument is the summary.
    checks.setChecks(
        {{"Branch 1", "Water velocity", "4.56 ft/s", "at most 4 ft/s", "Too fast", true},
         {"Circulator", "Head", "8.99 ft", "above", "OK", false}},
        "1 finding needs attention.");
    QTreeWidget* list = checks.list();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->headerItem()->text(4), QStringLiteral("Finding"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("4.56 ft/s"));
    const auto warning =
        vireloft::shell::kit::colours(vireloft::shell::kit::Tone::Warning, checks.palette());
    QCOMPARE(list->topLevelItem(0)->background(4).color(), warning.background);
    QCOMPARE(list->topLevelItem(0)->foreground(4).color(), warning.text);
    // A line without the flag keeps no background brush.
    QCOMPARE(list->topLevelItem(1)->background(4).style(), Qt::NoBrush);
    QCOMPARE(find<QLabel>(&checks, "ChecksSummary")->text(),
             QStringLiteral("1 finding needs attention."));
  }

  void goesAndComesWithItsWindowAndClosingUnchecksIt() {
    QWidget owner;
    owner.show();
    ChecksWindow checks(&owner);
    QSignalSpy wanted(&checks, &ChecksWindow::wanted);
    // Checking the action emits wanted; hiding the owner hides the window but leaves the action
    // checked, and showing the owner again shows the window and emits wanted a second time.
    checks.showAction()->setChecked(true);
    QCOMPARE(wanted.count(), 1);
    owner.hide();
    QVERIFY(!checks.isVisible());
    QVERIFY(checks.showAction()->isChecked());
    owner.show();
    QVERIFY(checks.isVisible());
    QCOMPARE(wanted.count(), 2);
    // Closing unchecks the action, so the window stays hidden when the owner reappears.
    checks.close();
    QVERIFY(!checks.showAction()->isChecked());
    owner.hide();
    owner.show();
    QVERIFY(!checks.isVisible());
  }
};

VIRELOFT_UI_TEST(ChecksWindowTest)
#include "checkswindow_test.moc"
