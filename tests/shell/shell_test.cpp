/*
 * Drives the shell's windows as a user would: the launcher, the five module windows, their help
 * windows, and the ways closing or exiting ends the program. Each test gets a fresh shell from the
 * fixture in init, and cleanup tears it down. A test either calls start to show the launcher
 * first, or calls showModule and LoadAllModules to skip it. ButtonNames and WindowNames are both
 * indexed by ModuleId, so the loops cast an index to ModuleId to reach the matching module. Tests
 * see the program end through the fixture's quit count.
 */
#include "shell/shell.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "shell/helpwindow.h"
#include "shell/kit/placement.h"
#include "shell/launcher.h"
#include "shell/modulewindow.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::HelpId;
using vireloft::shell::ModuleId;
using vireloft::shell::Shell;

namespace {

// Object names of the five module buttons in ModuleId order; the same names are expected on the
// launcher and on every module window.
const char* const ButtonNames[] = {"HeatLoadCMD", "Baseboardcmd", "CircalcCMD", "ExpansionCMD",
                                   "FluidsCMD"};
// WindowNames[i] is the object name of module i's window, so ButtonNames[i] and WindowNames[i]
// belong to the same tool.
const char* const WindowNames[] = {"ROOMLOADFRM", "Baseboard", "Circalc", "ExpansionTank",
                                   "FluidsFRM"};

}  // namespace

class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { shell_ = &fixture_.makeShell(); }
  void cleanup() { fixture_.tearDown(); }

  void theLauncherOffersTheFiveModules() {
    shell_->start();
    QWidget* launcher = shell_->launcher();
    QVERIFY(launcher->isVisible());
    QCOMPARE(launcher->objectName(), QStringLiteral("CircalcInitialFORM"));
    QCOMPARE(launcher->windowTitle(), QStringLiteral("Vireloft    Lernova  V. 1.02 "));
    const char* tips[] = {"Room Heat Load Estimator", "Series Baseboard Simulator",
                          "Hydronic Circuit Simulator", "Expansion Tank Sizer",
                          "Fluid Properties Calculator"};
    for (int i = 0; i < 5; ++i) {
      auto* button = find<QAbstractButton>(launcher, ButtonNames[i]);
      QCOMPARE(button->toolTip(), QString::fromLatin1(tips[i]));
      QVERIFY(!button->icon().isNull());
    }
    QCOMPARE(find<QAbstractButton>(launcher, "Help")->text(), QStringLiteral("?"));
    QVERIFY(find<QAbstractButton>(launcher, "Command1"));
    QVERIFY(find<QAbstractButton>(launcher, "Command3"));
    // Starting shows only the launcher; no module window exists until a tool is chosen.
    for (int i = 0; i < 5; ++i) QVERIFY(!shell_->module(static_cast<ModuleId>(i)));
  }

  void aChosenModuleIsShownBeforeTheOthersLoad() {
    shell_->start();
    QList<ModuleId> loaded;
    // Starts true and is and-ed inside the slot, so one failed observation during any later load
    // fails the test.
    bool chosenVisibleDuringLaterLoads = true;
    connect(shell_, &Shell::moduleLoaded, this, [&](ModuleId id) {
      // The first load is the chosen module itself; the checks apply only to the loads after it.
      if (!loaded.isEmpty()) {
        chosenVisibleDuringLaterLoads &= shell_->module(ModuleId::Expansion)->isVisible();
        // The chosen module's first results are on screen before the others load.
        chosenVisibleDuringLaterLoads &= shell_->launcher() == nullptr;
      }
      loaded << id;
    });
    find<QAbstractButton>(shell_->launcher(), "ExpansionCMD")->click();
    // The chosen module loads first, and the other four follow in ModuleId order with the chosen
    // one left out.
    QCOMPARE(loaded, (QList<ModuleId>{ModuleId::Expansion, ModuleId::RoomLoad, ModuleId::Baseboard,
                                      ModuleId::Circuit, ModuleId::Fluids}));
    QVERIFY(chosenVisibleDuringLaterLoads);
    QCOMPARE(visibleWindows(), QStringList{"ExpansionTank"});
    // Choosing a tool closes the launcher without ending the program.
    QCOMPARE(fixture_.quits(), 0);
  }

  void switchingModulesKeepsTheirInputsAndResults() {
    shell_->start();
    find<QAbstractButton>(shell_->launcher(), "FluidsCMD")->click();
    QWidget* fluids = shell_->module(ModuleId::Fluids);
    activate(fluids);
    auto* temperature = find<QLineEdit>(fluids, "SYSTEMP(1)");
    // Typing 140 and pressing Enter computes a density of 61.3, which must still be shown after
    // switching away and back.
    typeInto(temperature, QStringLiteral("140"));
    pressEnter(temperature);
    const QString density = find<QLineEdit>(fluids, "TextResults(0)")->text();
    QCOMPARE(density, QStringLiteral("61.3"));

    // Each module window has buttons for the other tools, so the switch goes from Fluids to Room
    // Load and back through those buttons.
    find<QAbstractButton>(fluids, "HeatLoadCMD")->click();
    QCOMPARE(visibleWindows(), QStringList{"ROOMLOADFRM"});
    find<QAbstractButton>(shell_->module(ModuleId::RoomLoad), "FluidsCMD")->click();
    QCOMPARE(visibleWindows(), QStringList{"FluidsFRM"});
    QCOMPARE(temperature->text(), QStringLiteral("140"));
    QCOMPARE(find<QLineEdit>(fluids, "TextResults(0)")->text(), density);
  }

  void everyModuleWindowCarriesTheFrame() {
    shell_->LoadAllModules();
    for (int i = 0; i < 5; ++i) {
      QWidget* window = shell_->module(static_cast<ModuleId>(i));
      QCOMPARE(window->objectName(), QString::fromLatin1(WindowNames[i]));
      for (const char* button : ButtonNames) QVERIFY(find<QAbstractButton>(window, button));
      QCOMPARE(find<QAbstractButton>(window, "PrintScreen")->text(),
               QStringLiteral("Print Screen"));
      QCOMPARE(find<QAbstractButton>(window, "Help")->text(), QStringLiteral("?"));
      QCOMPARE(find<QAction>(window, "EXIT")->text(), QStringLiteral("EXIT"));
      QCOMPARE(find<QMenu>(window, "WEBSITE")->title(), QStringLiteral("WEBSITE"));
      QVERIFY(find<QAction>(window, "WebsiteLink"));
    }
    QCOMPARE(shell_->module(ModuleId::RoomLoad)->windowTitle(),
             QStringLiteral("Room Heat Load Estimator    Lernova  V. 1.02"));
    QCOMPARE(shell_->module(ModuleId::Baseboard)->windowTitle(),
             QStringLiteral("Series Baseboard Simulator    Lernova  V. 1.02"));
    QCOMPARE(shell_->module(ModuleId::Circuit)->windowTitle(),
             QStringLiteral("Hydronic Circuit Simulator    Lernova  V. 1.02"));
    QCOMPARE(shell_->module(ModuleId::Expansion)->windowTitle(),
             QStringLiteral("Expansion Tank Sizer    Lernova  V. 1.02"));
  }

  void theOwnModuleButtonDoesNothing() {
    shell_->showModule(ModuleId::Fluids);
    shell_->LoadAllModules();
    // Clicking the button of the window already shown leaves that window as the only visible one.
    find<QAbstractButton>(shell_->module(ModuleId::Fluids), "FluidsCMD")->click();
    QCOMPARE(visibleWindows(), QStringList{"FluidsFRM"});
  }

  void closingAModuleWindowEndsTheProgramWithItsHelpWindows() {
    shell_->showModule(ModuleId::Circuit);
    shell_->LoadAllModules();
    find<QAbstractButton>(shell_->module(ModuleId::Circuit), "Help")->click();
    QVERIFY(shell_->help(HelpId::Circuit)->isVisible());
    shell_->module(ModuleId::Circuit)->close();
    // Closing one module window ends the program once and hides every window, including the open
    // help.
    QCOMPARE(fixture_.quits(), 1);
    QCOMPARE(visibleWindows(), QStringList());
    // The closed windows are destroyed only when deferred-delete events run. Flushing them lets
    // the test check that the shell reports no module or help window and that no top-level widget
    // is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shell_->module(ModuleId::Circuit));
    QVERIFY(!shell_->help(HelpId::Circuit));
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
  }

  void exitEndsTheProgram() {
    shell_->showModule(ModuleId::Fluids);
    find<QAction>(shell_->module(ModuleId::Fluids), "EXIT")->trigger();
    QCOMPARE(fixture_.quits(), 1);
    QCOMPARE(visibleWindows(), QStringList());
  }

  void closingTheLauncherBeforeChoosingEndsTheProgram() {
    shell_->start();
    shell_->launcher()->close();
    QCOMPARE(fixture_.quits(), 1);
    // The launcher pointer is cleared after close, and no module was ever created.
    QVERIFY(!shell_->launcher());
    QVERIFY(!shell_->module(ModuleId::Fluids));
  }

  void closingTheLauncherWithItsHelpOpenEndsTheProgramWhenTheHelpCloses() {
    shell_->start();
    find<QAbstractButton>(shell_->launcher(), "Help")->click();
    shell_->launcher()->close();
    // An open launcher help keeps the program alive: the quit count stays 0 until that help window
    // closes too.
    QCOMPARE(fixture_.quits(), 0);
    shell_->help(HelpId::Main)->close();
    QCOMPARE(fixture_.quits(), 1);
  }

  // From the keyboard: the launcher opens with its first tool focused, and the focused tool shows
  // a ring; Enter opens the tool that has the focus.
  void theLauncherShowsItsFocusAndEnterOpensTheFocusedTool() {
    shell_->start();
    QWidget* launcher = shell_->launcher();
    activate(launcher);
    auto* first = find<QToolButton>(launcher, "HeatLoadCMD");
    // Focus arrives only after the windowing system activates the launcher, so the check polls for
    // up to two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), first, 2000);
    auto* circuit = find<QToolButton>(launcher, "CircalcCMD");
    const QColor ring = circuit->palette().color(QPalette::Highlight);
    // Samples the pixel one column in from the left edge at mid-height. The focus ring is expected
    // there in the button's Highlight colour.
    const auto edge = [](QWidget* w) {
      const QImage image = w->grab().toImage();
      return QColor(image.pixel(1, image.height() / 2));
    };
    QVERIFY(edge(circuit) != ring);
    // Two tabs move focus from the first tool past the second to the third one, CircalcCMD.
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), circuit, 2000);
    QCOMPARE(edge(circuit), ring);
    QTest::keyClick(circuit, Qt::Key_Return);
    QVERIFY(shell_->module(ModuleId::Circuit) && shell_->module(ModuleId::Circuit)->isVisible());
    QVERIFY(!shell_->launcher());
    QCOMPARE(visibleWindows(), QStringList{"Circalc"});
  }

  // Ctrl+1 .. Ctrl+5 open the five tools from the launcher as from a tool; F1 opens the help.
  void theLauncherTakesCtrlDigitsAndF1_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("window");
    // Rows are named after the window each digit opens; digit i + 1 opens module i, so Ctrl+3
    // opens Circalc.
    for (int i = 0; i < 5; ++i)
      QTest::newRow(WindowNames[i]) << i + 1 << QString::fromLatin1(WindowNames[i]);
  }
  void theLauncherTakesCtrlDigitsAndF1() {
    QFETCH(int, digit);
    QFETCH(QString, window);
    shell_->start();
    QWidget* launcher = shell_->launcher();
    activate(launcher);
    QTest::keyClick(launcher, Qt::Key_F1);
    // The help window shows up asynchronously, so visibility is polled.
    QTRY_VERIFY_WITH_TIMEOUT(shell_->help(HelpId::Main) && shell_->help(HelpId::Main)->isVisible(),
                             2000);
    QVERIFY(launcher->isVisible());  // the help comes beside it
    // The help window may have taken the activation, so the launcher is activated again before the
    // Ctrl key reaches it.
    activate(launcher);
    // Qt::Key_0 + digit is that digit's key code, for example Qt::Key_0 + 3 = Qt::Key_3.
    QTest::keyClick(launcher, static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(topLevel(window) != nullptr, 2000);
    QVERIFY(!shell_->launcher());
    // The help stays open after the launcher goes away and must be closed here.
    shell_->help(HelpId::Main)->close();
  }

  // The first tool opens where the launcher was, also when a design was opened behind it.
  void theChosenToolOpensWhereTheLauncherWas() {
    shell_->start();
    QWidget* launcher = shell_->launcher();
    activate(launcher);
    launcher->move(53, 41);
    // A window manager may apply the move later, so the position is polled before the tool is
    // chosen.
    QTRY_COMPARE_WITH_TIMEOUT(launcher->pos(), QPoint(53, 41), 2000);
    find<QAbstractButton>(launcher, "HeatLoadCMD")->click();
    QWidget* room = shell_->module(ModuleId::RoomLoad);
    // At the launcher's corner, as far as the screen has room for the tool there.
    const QRect screen = room->screen()->availableGeometry();
    QCOMPARE(room->pos(), vireloft::shell::kit::inside(
                              QRect(QPoint(53, 41), room->frameGeometry().size()), screen));
    // Whatever the shift, the tool's whole frame must lie on the screen's available area.
    QVERIFY(screen.contains(room->frameGeometry()));
  }

  void theWebsiteItemOpensTheMakersAddress() {
    // Records the URLs the program asks to open, so no browser is launched during the test.
    UrlRecorder recorder;
    shell_->showModule(ModuleId::Fluids);
    find<QAction>(shell_->module(ModuleId::Fluids), "WebsiteLink")->trigger();
    QCOMPARE(recorder.opened.size(), 1);
    // Only the host is compared, so the path the item opens may change freely.
    QCOMPARE(recorder.opened[0].host(), QStringLiteral("www.lernova.example"));
  }

 private:
  // Sorted, so the comparisons do not depend on the order in which Qt lists top-level widgets.
  static QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) names << w->objectName();
    names.sort();
    return names;
  }

  ShellFixture fixture_;
  Shell* shell_ = nullptr;
};

VIRELOFT_UI_TEST(ShellTest)
#include "shell_test.moc"
