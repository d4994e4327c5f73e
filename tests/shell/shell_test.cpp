#include "shell/shell.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "shell/helpwindow.h"
#include "shell/launcher.h"
#include "shell/modulewindow.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::HelpId;
using vireloft::shell::ModuleId;
using vireloft::shell::Shell;

namespace {

const char* const ButtonNames[] = {"HeatLoadCMD", "Baseboardcmd", "CircalcCMD", "ExpansionCMD",
                                   "FluidsCMD"};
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
    for (int i = 0; i < 5; ++i) QVERIFY(!shell_->module(static_cast<ModuleId>(i)));
  }

  void aChosenModuleIsShownBeforeTheOthersLoad() {
    shell_->start();
    QList<ModuleId> loaded;
    bool chosenVisibleDuringLaterLoads = true;
    connect(shell_, &Shell::moduleLoaded, this, [&](ModuleId id) {
      if (!loaded.isEmpty()) {
        chosenVisibleDuringLaterLoads &= shell_->module(ModuleId::Expansion)->isVisible();
        // The chosen module's first results are on screen before the others load.
        chosenVisibleDuringLaterLoads &= shell_->launcher() == nullptr;
      }
      loaded << id;
    });
    find<QAbstractButton>(shell_->launcher(), "ExpansionCMD")->click();
    QCOMPARE(loaded, (QList<ModuleId>{ModuleId::Expansion, ModuleId::RoomLoad, ModuleId::Baseboard,
                                      ModuleId::Circuit, ModuleId::Fluids}));
    QVERIFY(chosenVisibleDuringLaterLoads);
    QCOMPARE(visibleWindows(), QStringList{"ExpansionTank"});
    QCOMPARE(fixture_.quits(), 0);
  }

  void switchingModulesKeepsTheirInputsAndResults() {
    shell_->start();
    find<QAbstractButton>(shell_->launcher(), "FluidsCMD")->click();
    QWidget* fluids = shell_->module(ModuleId::Fluids);
    activate(fluids);
    auto* temperature = find<QLineEdit>(fluids, "SYSTEMP(1)");
    typeInto(temperature, QStringLiteral("140"));
    pressEnter(temperature);
    const QString density = find<QLineEdit>(fluids, "TextResults(0)")->text();
    QCOMPARE(density, QStringLiteral("61.3"));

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
    find<QAbstractButton>(shell_->module(ModuleId::Fluids), "FluidsCMD")->click();
    QCOMPARE(visibleWindows(), QStringList{"FluidsFRM"});
  }

  void closingAModuleWindowEndsTheProgramWithItsHelpWindows() {
    shell_->showModule(ModuleId::Circuit);
    shell_->LoadAllModules();
    find<QAbstractButton>(shell_->module(ModuleId::Circuit), "Help")->click();
    QVERIFY(shell_->help(HelpId::Circuit)->isVisible());
    shell_->module(ModuleId::Circuit)->close();
    QCOMPARE(fixture_.quits(), 1);
    QCOMPARE(visibleWindows(), QStringList());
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
    QVERIFY(!shell_->launcher());
    QVERIFY(!shell_->module(ModuleId::Fluids));
  }

  void closingTheLauncherWithItsHelpOpenEndsTheProgramWhenTheHelpCloses() {
    shell_->start();
    find<QAbstractButton>(shell_->launcher(), "Help")->click();
    shell_->launcher()->close();
    QCOMPARE(fixture_.quits(), 0);
    shell_->help(HelpId::Main)->close();
    QCOMPARE(fixture_.quits(), 1);
  }

  void theWebsiteItemOpensTheMakersAddress() {
    UrlRecorder recorder;
    shell_->showModule(ModuleId::Fluids);
    find<QAction>(shell_->module(ModuleId::Fluids), "WebsiteLink")->trigger();
    QCOMPARE(recorder.opened.size(), 1);
    QCOMPARE(recorder.opened[0].host(), QStringLiteral("www.lernova.example"));
  }

 private:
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
