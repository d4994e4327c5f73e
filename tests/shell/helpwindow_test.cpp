/*
 * Qt Test suite that drives the shell's help windows through real button clicks: each module
 * window's Help button opens a named top-level help form, and the tests check its title, heading,
 * Close button and read-only text. The fixture builds a fresh shell before every test and tears it
 * down after, so no window or scroll state carries over between tests. Two ways of closing are
 * contrasted: the Close button only hides the form and keeps its scroll position, while the
 * window's close box deletes it, so reopening starts at the top. Other tests check the help text
 * itself against the File menu and the quoted ranges.
 */
#include "shell/helpwindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "shell/launcher.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::HelpId;
using vireloft::shell::ModuleId;
using vireloft::shell::Shell;

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around every test function and around every data row, so each
  // row of the data-driven test gets its own shell.
  void init() { shell_ = &fixture_.makeShell(); }
  void cleanup() { fixture_.tearDown(); }

  void eachQuestionMarkOpensItsOwnHelp_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::newRow("room") << int(ModuleId::RoomLoad) << "HelpFormRL"
                          << "Room Heat Load Estimator Help    Lernova  V. 1.02"
                          << "Room Heat Load Estimator Help";
    // The heading comparison is exact, so the trailing spaces are part of the expected label text
    // for this row.
    QTest::newRow("baseboard") << int(ModuleId::Baseboard) << "HelpFormbb"
                               << "Series Baseboard Simulator Help    Lernova  V. 1.02"
                               << "Series Baseboard Simulator Help      ";
    QTest::newRow("circuit") << int(ModuleId::Circuit) << "HelpForm"
                             << "Hydronic Circuit Simulator Help    Lernova  V. 1.02"
                             << "Hydronic Circuit Simulator Help";
    QTest::newRow("expansion") << int(ModuleId::Expansion) << "HelpFormExp"
                               << "Expansion Tank Sizer Help    Lernova  V. 1.02"
                               << "Expansion Tank Sizer Help";
    QTest::newRow("fluids") << int(ModuleId::Fluids) << "HelpFormFluids"
                            << "Fluids Help    Lernova  V. 1.02"
                            << "Fluids Help";
  }
  // The module is stored as an int column and cast back to ModuleId, so the same body runs once
  // per row.
  void eachQuestionMarkOpensItsOwnHelp() {
    QFETCH(int, module);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    shell_->showModule(static_cast<ModuleId>(module));
    QWidget* window = shell_->module(static_cast<ModuleId>(module));
    find<QAbstractButton>(window, "Help")->click();
    QWidget* help = topLevel(name);
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), title);
    QCOMPARE(find<QLabel>(help, "Label1")->text(), heading);
    QCOMPARE(find<QAbstractButton>(help, "Command1")->text(), QStringLiteral("Close"));
    auto* text = find<QTextEdit>(help, "license");
    QVERIFY(text->isReadOnly());
    // The 1500-character lower bound only checks that a substantial text was loaded, not what it
    // says.
    QVERIFY(text->toPlainText().size() > 1500);
    QVERIFY(window->isVisible());  // the module window stays beside its help
  }

  void theLauncherHelpDescribesTheWholeProgram() {
    shell_->start();
    find<QAbstractButton>(shell_->launcher(), "Help")->click();
    QWidget* help = topLevel(QStringLiteral("HelpFormMain"));
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Vireloft Help    Lernova  V. 1.02"));
    QCOMPARE(find<QLabel>(help, "Label1")->text(), QStringLiteral("Vireloft Help"));
    QVERIFY(shell_->launcher()->isVisible());
    const QString text = find<QTextEdit>(help, "license")->toPlainText();
    // "800 x 600" is checked alongside the module names, and QVERIFY2 reports whichever fragment
    // is missing.
    for (const char* module :
         {"Room Heat Load Estimator", "Series Baseboard Simulator", "Hydronic Circuit Simulator",
          "Expansion Tank Sizer", "Fluid Properties Calculator", "800 x 600"})
      QVERIFY2(text.contains(QString::fromLatin1(module)), module);
  }

  void theMainHelpExplainsEveryItemOfTheFileMenu() {
    shell_->showModule(ModuleId::Fluids);
    // The help text is read directly rather than through a window; the Fluids window is shown
    // first so that its FileMenu can be looked up below.
    const QString text = vireloft::shell::helpText(HelpId::Main);
    QVERIFY(text.contains(QStringLiteral("SAVING: DESIGN FILES")));
    QVERIFY(text.contains(QStringLiteral("\"vireloft house.vireloft\"")));
    QVERIFY(text.contains(QStringLiteral("Save changes to house.vireloft?")));
    auto* file = find<QMenu>(shell_->module(ModuleId::Fluids), "FileMenu");
    for (QAction* item : file->actions()) {
      if (item->isSeparator()) continue;
      // Menu labels such as "Save As…" carry an ellipsis, which is stripped so that "Save As" is
      // searched for as "   Save As", three spaces followed by the name.
      const QString name = item->text().remove(QStringLiteral("…"));
      QVERIFY2(text.contains(QStringLiteral("   ") + name), qPrintable(name));
    }
  }

  void theHelpTextsQuoteTheRangesTheWindowsEnforce() {
    QVERIFY(vireloft::shell::helpText(HelpId::Fluids).contains(QStringLiteral("32 to 250")));
    QVERIFY(vireloft::shell::helpText(HelpId::Baseboard).contains(QStringLiteral("90 to 250")));
    QVERIFY(vireloft::shell::helpText(HelpId::Circuit).contains(QStringLiteral("50 to 250")));
  }

  void closeHidesAndTheHelpComesBackAtTheSameScrollPosition() {
    shell_->showModule(ModuleId::Baseboard);
    QWidget* window = shell_->module(ModuleId::Baseboard);
    find<QAbstractButton>(window, "Help")->click();
    QWidget* help = topLevel(QStringLiteral("HelpFormbb"));
    auto* text = find<QTextEdit>(help, "license");
    auto* scroll = text->verticalScrollBar();
    // Requiring a maximum above 200 keeps setValue(200) from being clamped.
    QVERIFY(scroll->maximum() > 200);
    scroll->setValue(200);
    // The block under the viewport's top-left corner marks what is on screen; a value above zero
    // proves the view really moved past the first paragraph.
    const int topBlock = text->cursorForPosition(QPoint(2, 2)).blockNumber();
    QVERIFY(topBlock > 0);
    find<QAbstractButton>(help, "Command1")->click();
    QVERIFY(!help->isVisible());
    find<QAbstractButton>(window, "Help")->click();
    // Getting the same pointer back shows that the hidden form was reused rather than rebuilt.
    QCOMPARE(topLevel(QStringLiteral("HelpFormbb")), help);
    QCOMPARE(scroll->value(), 200);
    QCOMPARE(text->cursorForPosition(QPoint(2, 2)).blockNumber(), topBlock);
  }

  void theCloseBoxUnloadsTheHelp() {
    shell_->showModule(ModuleId::Fluids);
    QWidget* window = shell_->module(ModuleId::Fluids);
    find<QAbstractButton>(window, "Help")->click();
    // QPointer becomes null once the widget is destroyed, which the check after the flush relies
    // on.
    QPointer<QWidget> help = topLevel(QStringLiteral("HelpFormFluids"));
    // A nonzero offset makes a reopened form at 0 distinguishable from one that kept its position.
    find<QTextEdit>(help, "license")->verticalScrollBar()->setValue(5);
    help->close();
    // The deletion queued by the close only happens when deferred-delete events are dispatched, so
    // they are flushed here before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!help);
    QVERIFY(window->isVisible());
    find<QAbstractButton>(window, "Help")->click();
    QWidget* again = topLevel(QStringLiteral("HelpFormFluids"));
    QVERIFY(again);
    QCOMPARE(find<QTextEdit>(again, "license")->verticalScrollBar()->value(), 0);
  }

 private:
  ShellFixture fixture_;
  // Owned by the fixture; it is valid only between init and cleanup.
  Shell* shell_ = nullptr;
};

VIRELOFT_UI_TEST(HelpWindowTest)
#include "helpwindow_test.moc"
