/*
 * Checks ShellFixture itself: it has no shell before makeShell(), builds one with the program's
 * module windows, counts quit requests afresh for each shell, and its tearDown leaves no window
 * behind.
 */
#include "support/shellfixture.h"

#include <QAction>
#include <QPointer>

#include "shell/modulewindow.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::ModuleId;

class ShellFixtureTest : public QObject {
  Q_OBJECT

 private slots:
  void theShellHasTheProgramsModuleWindows() {
    ShellFixture fixture;
    QVERIFY(!fixture.shell());
    vireloft::shell::Shell& shell = fixture.makeShell();
    QCOMPARE(fixture.shell(), &shell);
    // The object names show that the shell's module factory built the program's own module
    // windows.
    QCOMPARE(shell.loadModule(ModuleId::Fluids)->objectName(), QStringLiteral("FluidsFRM"));
    QCOMPARE(shell.loadModule(ModuleId::Expansion)->objectName(), QStringLiteral("ExpansionTank"));
    QCOMPARE(shell.loadModule(ModuleId::RoomLoad)->objectName(), QStringLiteral("ROOMLOADFRM"));
  }

  void endingTheProgramIsCountedAndAFreshShellStartsAtNone() {
    ShellFixture fixture;
    fixture.makeShell().showModule(ModuleId::Fluids);
    // The window's EXIT action reaches the fixture's quit handler, so the program does not end;
    // the count of 1 shows that.
    find<QAction>(fixture.shell()->module(ModuleId::Fluids), "EXIT")->trigger();
    QCOMPARE(fixture.quits(), 1);
    fixture.makeShell();
    // makeShell() resets the count for the new shell.
    QCOMPARE(fixture.quits(), 0);
  }

  void tearingDownLeavesNoWindowBehind() {
    ShellFixture fixture;
    fixture.makeShell().showModule(ModuleId::RoomLoad);
    fixture.shell()->LoadAllModules();
    // A QPointer turns null once its widget is destroyed, so the check below proves that deletion
    // really happened, deferred deletion included.
    QPointer<QWidget> room = fixture.shell()->module(ModuleId::RoomLoad);
    QVERIFY(room);
    fixture.tearDown();
    QVERIFY(!fixture.shell());
    QVERIFY(!room);
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
  }
};

VIRELOFT_UI_TEST(ShellFixtureTest)
#include "shellfixture_test.moc"
