// Every window of the program reads in a light and in a dark desktop theme, and after the theme
// changes while the program runs: each caption, input and result against what is painted behind
// it, read from pictures of the windows (support/contrast.h).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>

#include "shell/helpwindow.h"
#include "shell/kit/colours.h"
#include "shell/kit/results.h"
#include "shell/launcher.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/contrast.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::shell::HelpId;
using vireloft::shell::InfoId;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using vireloft::shell::Shell;
using namespace vireloft::testing;
namespace kit = vireloft::shell::kit;

namespace {

// The windows a tool opens from its own: the button (or item) and the window it shows.
struct ToolWindow {
  ModuleId tool;
  const char* opener;
  const char* window;
};

const ToolWindow ToolWindows[] = {
    {ModuleId::RoomLoad, "AreaVolume(0)", "AreaVolumeCalc"},
    {ModuleId::RoomLoad, "ListRvalues", "MaterialsRValueFRM"},
    {ModuleId::Baseboard, "piping", "Pipingdata"},
    {ModuleId::Baseboard, "bbdatacmd(0)", "bbdatafm"},
    {ModuleId::Baseboard, "ShowCurves", "BaseboardCurves"},
    {ModuleId::Circuit, "DefinePipingCMD(0)", "CirPipingdata"},
    {ModuleId::Circuit, "ShowCurves", "CircuitCurves"},
};

// How far a painted colour may be from the one meant (antialiased edges aside).
bool nearly(const QColor& a, const QColor& b) {
  return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
         qAbs(a.blue() - b.blue()) <= 2;
}

}  // namespace

class ThemesTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  QPalette light_;
  QStringList problems_;  // every unreadable text, and every result box on the wrong colour
  int windowsRead_ = 0;

  Shell& shell() { return *fixture_.shell(); }

  // Reads the texts of `window`, and checks that its result boxes are painted in the result
  // colour of the palette in use (not one of a palette left behind).
  void read(QWidget* window) {
    if (!window || !window->isVisible()) {
      problems_ << QStringLiteral("a window is not shown: %1")
                       .arg(window ? window->objectName() : QStringLiteral("(none)"));
      return;
    }
    ++windowsRead_;
    problems_ << unreadableTexts(window);
    const QColor result = kit::colours(kit::Tone::Result, QApplication::palette()).background;
    const QImage picture = window->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    for (auto* box : window->findChildren<kit::ResultBox*>()) {
      if (box->window() != window || !box->isVisible()) continue;
      const QRect inside = box->rect().adjusted(3, 3, -3, -3);
      if (!box->visibleRegion().contains(inside)) continue;
      // A corner inside the frame, clear of the text (right-aligned or short).
      const QPoint at = box->mapTo(window, inside.bottomLeft() + QPoint(0, -1));
      const QColor painted(picture.pixel(qRound(at.x() * ratio), qRound(at.y() * ratio)));
      if (!nearly(painted, result))
        problems_ << QStringLiteral("%1 %2: painted %3, the result colour is %4")
                         .arg(window->objectName(), box->objectName(), painted.name(),
                              result.name());
    }
  }

  // Walks through every window as a user would: the launcher, its help and information windows,
  // then each tool with its help and the windows it opens. Each is read while it is shown.
  void readEveryWindow() {
    shell().showLauncher();
    QWidget* launcher = shell().launcher();
    read(launcher);
    shell().showHelp(HelpId::Main, launcher);
    read(shell().help(HelpId::Main));
    shell().help(HelpId::Main)->hide();
    shell().openInfoFromLauncher(InfoId::SiteInfo);
    read(shell().info(InfoId::SiteInfo));
    shell().returnToLauncher(InfoId::SiteInfo);
    shell().openInfoFromLauncher(InfoId::EditionInfo1);
    read(shell().info(InfoId::EditionInfo1));
    shell().showEditionDetails();
    read(shell().info(InfoId::EditionInfo2));
    shell().returnToEditionInfo();
    shell().returnToLauncher(InfoId::EditionInfo1);
    shell().launcher()->hide();

    for (ModuleId id : ModuleLoadOrder) {
      shell().showModule(id);
      QWidget* window = shell().module(id);
      read(window);
      const HelpId help = vireloft::shell::moduleInfo(id).help;
      shell().showHelp(help, window);
      read(shell().help(help));
      shell().help(help)->hide();
      for (const ToolWindow& tool : ToolWindows) {
        if (tool.tool != id) continue;
        if (auto* item = window->findChild<QAction*>(QLatin1String(tool.opener))) {
          item->setChecked(true);
        } else {
          find<QAbstractButton>(window, QLatin1String(tool.opener))->click();
        }
        QWidget* opened = topLevel(QLatin1String(tool.window));
        read(opened);
        if (opened) opened->close();
      }
      window->hide();
    }
  }

  void verifyNoProblems(const char* when) {
    QVERIFY2(windowsRead_ >= 20, qPrintable(QString::number(windowsRead_)));
    QVERIFY2(problems_.isEmpty(), qPrintable(QString::fromLatin1(when) + QStringLiteral(":\n") +
                                             problems_.join(QLatin1Char('\n'))));
    problems_.clear();
    windowsRead_ = 0;
  }

 private slots:
  void initTestCase() { light_ = QApplication::palette(); }
  void init() {
    problems_.clear();
    windowsRead_ = 0;
    fixture_.makeShell();
  }
  void cleanup() {
    fixture_.tearDown();
    QApplication::setPalette(light_);
  }

  void everyTextReadsInTheLightTheme() {
    readEveryWindow();
    verifyNoProblems("light");
  }

  // The program started under a dark theme.
  void everyTextReadsInADarkTheme() {
    fixture_.tearDown();
    QApplication::setPalette(darkDesktopPalette());
    fixture_.makeShell();
    readEveryWindow();
    verifyNoProblems("dark");
  }

  // The theme changes while the program runs: the windows on screen follow at once, and so do
  // those hidden meanwhile (each was shown, and drawn, in the theme before).
  void everyTextReadsAfterTheThemeChangesWhileTheProgramRuns() {
    readEveryWindow();
    verifyNoProblems("light, before the change");

    // On screen at the moment of the change: a simulator with its chart.
    shell().showModule(ModuleId::Baseboard);
    QWidget* baseboard = shell().module(ModuleId::Baseboard);
    find<QAction>(baseboard, "ShowCurves")->setChecked(true);
    QWidget* curves = topLevel(QStringLiteral("BaseboardCurves"));
    QApplication::setPalette(darkDesktopPalette());
    read(baseboard);
    read(curves);
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    windowsRead_ = 0;
    curves->close();
    baseboard->hide();
    readEveryWindow();
    verifyNoProblems("dark, after the change");

    QApplication::setPalette(light_);
    readEveryWindow();
    verifyNoProblems("light again");
  }
};

VIRELOFT_UI_TEST(ThemesTest)
#include "themes_test.moc"
