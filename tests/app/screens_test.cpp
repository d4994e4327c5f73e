// A small screen at twice the size: 1024 x 640 pixels at a scale of 2 leave 512 x 320 for the
// windows (ctest runs this test on such a screen: QT_SCALE_FACTOR=2 and an offscreen screen of
// 1024 x 640, smallscreen.json). Every window opens within the screen, and what does not fit
// scrolls: the tools, the launcher, the help, the dialogs and the chart windows.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "shell/helpwindow.h"
#include "shell/launcher.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::shell::HelpId;
using vireloft::shell::InfoId;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using vireloft::shell::ModuleWindow;
using vireloft::shell::Shell;
using namespace vireloft::testing;

class ScreensTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  QStringList problems_;

  Shell& shell() { return *fixture_.shell(); }

  static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // A window that has just opened lies within the screen's free area, frame and all.
  void verifyWithinScreen(QWidget* window) {
    if (!window || !window->isVisible()) {
      problems_ << QStringLiteral("not shown: %1")
                       .arg(window ? window->objectName() : QStringLiteral("(none)"));
      return;
    }
    if (!screenArea().contains(window->frameGeometry()))
      problems_ << QStringLiteral("%1 opens at %2,%3 %4 x %5")
                       .arg(window->objectName())
                       .arg(window->frameGeometry().x())
                       .arg(window->frameGeometry().y())
                       .arg(window->frameGeometry().width())
                       .arg(window->frameGeometry().height());
  }

  // The control lowest in `scroller`'s content can be scrolled into view.
  static bool reachesItsLastControl(QScrollArea* scroller) {
    QApplication::processEvents();  // the content laid out in the window as shown
    QWidget* content = scroller->widget();
    QWidget* bottom = nullptr;
    int lowest = -1;
    for (QWidget* w : content->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(content) || !(w->focusPolicy() & Qt::TabFocus)) continue;
      const int foot = w->mapTo(content, QPoint(0, w->height())).y();
      if (foot > lowest) {
        lowest = foot;
        bottom = w;
      }
    }
    if (!bottom) return false;
    scroller->ensureWidgetVisible(bottom, 0, 0);
    const QRect shown(bottom->mapTo(scroller->viewport(), QPoint(0, 0)), bottom->size());
    return scroller->viewport()->rect().contains(shown.bottomLeft());
  }

 private slots:
  void init() { fixture_.makeShell(); }
  void cleanup() {
    fixture_.tearDown();
    problems_.clear();
  }

  void theScreenIsSmallAndAtTwiceTheSize() {
    QCOMPARE(screenArea().size(), QSize(512, 320));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
  }

  // The launcher loses no row: it opens within the screen and scrolls to its last one.
  void theLauncherOpensWithinTheScreenAndScrollsToItsLastRow() {
    shell().start();
    QWidget* launcher = shell().launcher();
    activate(launcher);
    verifyWithinScreen(launcher);
    auto* scroller = find<QScrollArea>(launcher, "skyScroller");
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    QVERIFY(reachesItsLastControl(scroller));
    QVERIFY(problems_.isEmpty());
  }

  // Every window's first size: within the screen, frame and all.
  void everyWindowOpensWithinTheScreen() {
    shell().start();
    QWidget* launcher = shell().launcher();
    shell().showHelp(HelpId::Main, launcher);
    verifyWithinScreen(shell().help(HelpId::Main));
    shell().help(HelpId::Main)->close();
    shell().openInfoFromLauncher(InfoId::EditionInfo1);
    verifyWithinScreen(shell().info(InfoId::EditionInfo1));
    shell().showEditionDetails();
    verifyWithinScreen(shell().info(InfoId::EditionInfo2));
    shell().returnToEditionInfo();
    shell().returnToLauncher(InfoId::EditionInfo1);
    find<QAbstractButton>(shell().launcher(), "HeatLoadCMD")->click();

    for (ModuleId id : ModuleLoadOrder) {
      shell().showModule(id);
      QWidget* window = shell().module(id);
      verifyWithinScreen(window);
      auto* scroller = find<QScrollArea>(window, "moduleScroller");
      if (!reachesItsLastControl(scroller)) problems_ << window->objectName() + " scrolls short";
      const HelpId help = vireloft::shell::moduleInfo(id).help;
      shell().showHelp(help, window);
      verifyWithinScreen(shell().help(help));
      shell().help(help)->hide();
    }
    ModuleWindow* room = shell().module(ModuleId::RoomLoad);
    shell().showModule(ModuleId::RoomLoad);
    find<QAbstractButton>(room, "AreaVolume(0)")->click();
    verifyWithinScreen(topLevel(QStringLiteral("AreaVolumeCalc")));
    topLevel(QStringLiteral("AreaVolumeCalc"))->close();
    find<QAbstractButton>(room, "ListRvalues")->click();
    verifyWithinScreen(topLevel(QStringLiteral("MaterialsRValueFRM")));
    topLevel(QStringLiteral("MaterialsRValueFRM"))->close();
    for (ModuleId id : {ModuleId::Baseboard, ModuleId::Circuit}) {
      shell().showModule(id);
      QWidget* window = shell().module(id);
      find<QAction>(window, "ShowCurves")->setChecked(true);
      verifyWithinScreen(topLevel(id == ModuleId::Baseboard ? QStringLiteral("BaseboardCurves")
                                                            : QStringLiteral("CircuitCurves")));
    }
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
  }
};

VIRELOFT_UI_TEST(ScreensTest)
#include "screens_test.moc"
