/*
 * Checks what every module window shares, using a shell rebuilt for each test: the order of its
 * menu bar and its About box, F1 help, Escape and Enter handling, modal dialogs that disable their
 * window, Ctrl+digit switching and Ctrl+Q, and how windows size, scroll and place themselves. init
 * builds the shell and cleanup tears it down, so no window, dialog or position carries over from
 * one test to the next. The larger-font test also tears the shell down and rebuilds it itself, so
 * that its modules are built under the changed application font. Most tests start through show(),
 * which asks the shell for a module, fetches its window and activates it so that key clicks reach
 * it.
 */
#include "shell/modulewindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "shell/designdocument.h"
#include "shell/helpwindow.h"
#include "shell/kit/feedback.h"
#include "shell/kit/numericfield.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::HelpId;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleWindow;

// What every module window carries beside the frame: the HELP menu, the keyboard, the scrolling.
class ModuleWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the shell under test; makeShell in init and tearDown in cleanup bracket every test.
  ShellFixture fixture_;

  // Shows a module and activates its window before returning it, because the keyboard tests need
  // an active window for focus and shortcuts to land.
  ModuleWindow* show(ModuleId id) {
    fixture_.shell()->showModule(id);
    ModuleWindow* window = fixture_.shell()->module(id);
    activate(window);
    return window;
  }

 private slots:
  void init() { fixture_.makeShell(); }
  void cleanup() { fixture_.tearDown(); }

  // The menu bar is checked by position: FILE, EDIT and EXIT at indexes 0 to 2, and HELP as the
  // last entry.
  void fileComesFirstHelpLastAndTheSpecifiedMenusBetween() {
    ModuleWindow* window = show(ModuleId::Fluids);
    const QList<QAction*> items = window->menuBar()->actions();
    QCOMPARE(items.at(0)->menu()->objectName(), QStringLiteral("FileMenu"));
    QCOMPARE(items.at(0)->text(), QStringLiteral("FILE"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("EDIT"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("EXIT"));
    QCOMPARE(items.last()->menu()->objectName(), QStringLiteral("HelpMenu"));
    QCOMPARE(find<QMenu>(window, "WEBSITE")->actions().size(), 1);
    QCOMPARE(find<QAction>(window, "AboutAction")->text(), QStringLiteral("About Vireloft"));
    // A module's own menu goes before HELP.
    QMenu* own = window->addMenu(QStringLiteral("SETTINGS"));
    // addMenu on the window must insert before HELP, so the new menu's action ends up second to
    // last in the bar, not last.
    QCOMPARE(window->menuBar()->actions().at(window->menuBar()->actions().size() - 2),
             own->menuAction());
  }

  void aboutShowsTheVersionTheQtVersionAndTheLicence() {
    ModuleWindow* window = show(ModuleId::Expansion);
    // MessageWatcher records each message box the action raises instead of leaving it to block the
    // test; exactly one is expected.
    MessageWatcher messages;
    find<QAction>(window, "AboutAction")->trigger();
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("About Vireloft"));
    QVERIFY(seen[0].text.contains(QStringLiteral("Vireloft 1.02")));
    // The text must name the running Qt version exactly as qVersion reports it.
    QVERIFY(seen[0].text.contains(QString::fromLatin1(qVersion())));
    QVERIFY(seen[0].text.contains(QStringLiteral("Licence")));
  }

  void f1OpensTheHelpOfTheToolOnScreen_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("help");
    // Each row pairs a module with the object name of the top-level help window that F1 must open
    // for it.
    QTest::newRow("room") << int(ModuleId::RoomLoad) << "HelpFormRL";
    QTest::newRow("baseboard") << int(ModuleId::Baseboard) << "HelpFormbb";
    QTest::newRow("circuit") << int(ModuleId::Circuit) << "HelpForm";
    QTest::newRow("tank") << int(ModuleId::Expansion) << "HelpFormExp";
    QTest::newRow("fluids") << int(ModuleId::Fluids) << "HelpFormFluids";
  }
  void f1OpensTheHelpOfTheToolOnScreen() {
    QFETCH(int, module);
    QFETCH(QString, help);
    ModuleWindow* window = show(static_cast<ModuleId>(module));
    QTest::keyClick(window, Qt::Key_F1);
    // The help window may only appear after a turn of the event loop, so it is polled for up to
    // two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(topLevel(help) != nullptr, 2000);
  }

  void escapeClosesHelpListAndCalculatorWindows() {
    ModuleWindow* room = show(ModuleId::RoomLoad);
    fixture_.shell()->showHelp(HelpId::RoomLoad);
    QWidget* help = fixture_.shell()->help(HelpId::RoomLoad);
    activate(help);
    QTest::keyClick(help, Qt::Key_Escape);
    // Escape may either hide the help window or make the shell drop it, so either outcome passes.
    QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible() || !fixture_.shell()->help(HelpId::RoomLoad), 2000);

    activate(room);
    find<QPushButton>(room, "ListRvalues")->click();
    QWidget* list = topLevel(QStringLiteral("MaterialsRValueFRM"));
    QVERIFY(list);
    activate(list);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), 2000);

    activate(room);
    find<QPushButton>(room, "AreaVolume(0)")->click();
    QWidget* calculator = topLevel(QStringLiteral("AreaVolumeCalc"));
    QVERIFY(calculator);
    // The calculator is modal to the room window: while it is open the room window is disabled,
    // and closing it with Escape must enable the room window again.
    QVERIFY(!room->isEnabled());
    activate(calculator);
    QTest::keyClick(calculator, Qt::Key_Escape);  // as its close box: Cancel
    QTRY_VERIFY_WITH_TIMEOUT(!calculator->isVisible(), 2000);
    QVERIFY(room->isEnabled());
  }

  void enterPressesTheFocusedButtonAndFieldsKeepTheirEnter() {
    ModuleWindow* tank = show(ModuleId::Expansion);
    auto* length = find<vireloft::shell::NumericField>(tank, "PipeLengthExp(0)");
    // Enter in a numeric field is kept by the field, so its text stays as typed; Enter on the
    // focused ZeroTubelength button presses it, which sets the length back to 0.
    typeInto(length, QStringLiteral("100"));
    pressEnter(length);
    QCOMPARE(length->text(), QStringLiteral("100"));
    auto* zero = find<QPushButton>(tank, "ZeroTubelength");
    zero->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zero, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(length->text(), QStringLiteral("0"), 2000);
  }

  void enterOnAButtonActsAtOnce() {
    ModuleWindow* circuit = show(ModuleId::Circuit);
    auto* piping = find<QPushButton>(circuit, "DefinePipingCMD(0)");
    piping->setFocus(Qt::TabFocusReason);
    QTest::keyClick(piping, Qt::Key_Return);
    // Nothing else can come between the key and its command: the dialog is open already.
    QWidget* dialog = topLevel(QStringLiteral("CirPipingdata"));
    // The dialog is looked for right after keyClick returns, with no wait, so the test passes only
    // if the command ran at once from the key; opening it disables the circuit window but not the
    // dialog itself.
    QVERIFY(dialog);
    QVERIFY(!circuit->isEnabled());
    QVERIFY(dialog->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(circuit->isEnabled(), 2000);
  }

  void aMessageBoxOfAWindowThatStartsToWaitForADialogStaysUsable() {
    // Print Screen without a printer, say, has its message box up when the dialog opens.
    ModuleWindow* circuit = show(ModuleId::Circuit);
    auto* piping = find<QPushButton>(circuit, "DefinePipingCMD(0)");
    bool usable = false;
    // ExpectModal hands each modal widget to the lambda. For the message box, the lambda opens the
    // piping dialog while the box is still up, records whether the box stayed enabled, then closes
    // the box and returns true to mark it handled.
    ExpectModal expect([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      piping->click();
      usable = box->isEnabled();
      box->done(QMessageBox::Ok);
      return true;
    });
    vireloft::shell::showMessage(circuit, QStringLiteral("Print Screen"),
                                 QStringLiteral("No default printer is set up."));
    // The box must have stayed enabled even though the dialog disabled its parent window, and the
    // dialog must be open and enabled afterwards.
    QVERIFY(usable);
    QWidget* dialog = topLevel(QStringLiteral("CirPipingdata"));
    QVERIFY(dialog && dialog->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(circuit->isEnabled(), 2000);
  }

  void enterOnAToolButtonThenAnotherToolShowsOneToolWindow() {
    ModuleWindow* tank = show(ModuleId::Expansion);
    fixture_.shell()->LoadAllModules();
    // Enter on the Baseboard button and then Ctrl+3 each switch tools; after both, exactly one
    // module window may be visible.
    auto* baseboard = find<QPushButton>(tank, "Baseboardcmd");
    baseboard->setFocus(Qt::TabFocusReason);
    QTest::keyClick(baseboard, Qt::Key_Return);
    QWidget* active = QApplication::activeWindow();
    // Ctrl+3 goes to whichever window the Enter made active, or to the tank window if no window is
    // active.
    QTest::keyClick(active ? active : tank, Qt::Key_3, Qt::ControlModifier);
    QTest::qWait(300);  // past any click deferred to after a button's pressed look
    QStringList shown;
    for (ModuleId id : vireloft::shell::ModuleLoadOrder)
      if (fixture_.shell()->module(id)->isVisible())
        shown << fixture_.shell()->module(id)->objectName();
    QCOMPARE(shown.size(), 1);
  }

  void ctrlDigitsSwitchToolsInPlaceAndCtrlQEnds() {
    ModuleWindow* room = show(ModuleId::RoomLoad);
    fixture_.shell()->LoadAllModules();
    // Ctrl+4 must replace the room window with the tank window at exactly this geometry.
    room->setGeometry(QRect(120, 90, 800, 580));
    QTest::keyClick(room, Qt::Key_4, Qt::ControlModifier);
    ModuleWindow* tank = fixture_.shell()->module(ModuleId::Expansion);
    QTRY_VERIFY_WITH_TIMEOUT(tank->isVisible(), 2000);
    QVERIFY(!room->isVisible());
    QCOMPARE(tank->geometry(), QRect(120, 90, 800, 580));
    activate(tank);
    QTest::keyClick(tank, Qt::Key_Q, Qt::ControlModifier);
    // The fixture counts quit requests instead of ending the test run, so Ctrl+Q must register
    // exactly one.
    QCOMPARE(fixture_.quits(), 1);
  }

  // Each window is laid out for its 800 x 600 screen: at its first size nothing scrolls.
  void everyWindowFitsItsModuleSizeWithoutScrolling() {
    fixture_.shell()->LoadAllModules();
    for (ModuleId id : vireloft::shell::ModuleLoadOrder) {
      ModuleWindow* window = show(id);
      auto* scroller = find<QScrollArea>(window, "moduleScroller");
      const QSize least = scroller->widget()->minimumSizeHint();
      const QSize room = scroller->maximumViewportSize();
      // The content's minimum size hint must fit in the largest viewport the scroll area can have;
      // otherwise scroll bars would show at the window's first size.
      QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
               qPrintable(QStringLiteral("%1 needs %2 x %3 of %4 x %5")
                              .arg(window->objectName())
                              .arg(least.width())
                              .arg(least.height())
                              .arg(room.width())
                              .arg(room.height())));
    }
  }

  // A 1024 x 640 screen at twice the size leaves 512 x 320 for a window: every window scrolls,
  // and its bottom-most control can be brought into view.
  void onASmallScreenEveryWindowScrollsToItsLastControl() {
    fixture_.shell()->LoadAllModules();
    for (ModuleId id : vireloft::shell::ModuleLoadOrder) {
      ModuleWindow* window = show(id);
      // 512 x 320 is the room a window gets on the small screen; the resize is polled, then both
      // scroll bars must have a range.
      window->resize(512, 320);
      QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(512, 320), 2000);
      auto* scroller = find<QScrollArea>(window, "moduleScroller");
      QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
      QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
      QWidget* content = scroller->widget();
      QWidget* bottom = nullptr;
      int lowest = -1;
      // The bottom-most control is the tab-focusable child, visible within the content, whose
      // lower edge is lowest in content coordinates; on a tie the first one found is kept.
      for (QWidget* w : content->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(content) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        const int foot = w->mapTo(content, QPoint(0, w->height())).y();
        if (foot > lowest) {
          lowest = foot;
          bottom = w;
        }
      }
      QVERIFY(bottom);
      // With zero margins, the check passes only if scrolling alone brings the control's
      // bottom-left corner inside the viewport.
      scroller->ensureWidgetVisible(bottom, 0, 0);
      const QRect shown(bottom->mapTo(scroller->viewport(), QPoint(0, 0)), bottom->size());
      QVERIFY2(scroller->viewport()->rect().contains(shown.bottomLeft()),
               qPrintable(window->objectName() + QLatin1Char(' ') + bottom->objectName()));
    }
  }

  // F10 opens the first menu of the menu bar, FILE; the arrow keys reach the others from there.
  void f10OpensTheFileMenu() {
    ModuleWindow* window = show(ModuleId::Circuit);
    QTest::keyClick(window, Qt::Key_F10);
    // The popup opens through the event loop, so it is polled for before its name is checked, and
    // then closed so it does not outlive the test.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, 2000);
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("FileMenu"));
    QApplication::activePopupWidget()->close();
  }

  // A desktop's larger font: each window opens at the size its content needs in it (within the
  // screen), not clipped to the size it is laid out for in the usual font.
  void aLargerFontOpensLargerWindowsThatNeedNoScrolling() {
    // The shell is torn down first so that every module is built again under the application font
    // made 25% larger.
    fixture_.tearDown();
    const QFont usual = QApplication::font();
    QFont larger = usual;
    larger.setPointSizeF(usual.pointSizeF() * 1.25);
    QApplication::setFont(larger);
    fixture_.makeShell().LoadAllModules();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (ModuleId id : vireloft::shell::ModuleLoadOrder) {
      ModuleWindow* window = show(id);
      auto* scroller = find<QScrollArea>(window, "moduleScroller");
      const QSize least = scroller->widget()->minimumSizeHint();
      const QSize room = scroller->maximumViewportSize();
      // Where the screen had room, nothing scrolls; where it had not, the window fills it.
      const bool fits = least.width() <= room.width() && least.height() <= room.height();
      // The 8 and 40 pixel allowances leave room for the window frame: a frame within them of the
      // screen's available width or height counts as filling the screen.
      const bool fillsScreen = window->frameGeometry().width() >= screen.width() - 8 ||
                               window->frameGeometry().height() >= screen.height() - 40;
      QVERIFY2(fits || fillsScreen, qPrintable(QStringLiteral("%1 needs %2 x %3 of %4 x %5")
                                                   .arg(window->objectName())
                                                   .arg(least.width())
                                                   .arg(least.height())
                                                   .arg(room.width())
                                                   .arg(room.height())));
      window->hide();
    }
    // The shell built in the larger font is torn down before the usual font is restored.
    fixture_.tearDown();
    QApplication::setFont(usual);
  }

  // Every tool takes the place of the one before it, also the first one after a design was
  // opened, and a maximised one hands on its state.
  void aToolTakesThePlaceOfTheToolBeforeItAfterADesignIsOpened() {
    ModuleWindow* fluids = show(ModuleId::Fluids);
    fluids->move(97, 61);
    // The position is polled because the window system may apply the move later; the frame
    // geometry taken afterwards is the place every later tool must take.
    QTRY_COMPARE_WITH_TIMEOUT(fluids->pos(), QPoint(97, 61), 2000);
    const QRect place = fluids->frameGeometry();
    // The first switch after a design is opened from disk is the case under test, and it must
    // still take over this place.
    fixture_.shell()->document().openFile(
        fluids, QStringLiteral(VIRELOFT_SOURCE_DIR "/docs/example.vireloft"));
    QTest::keyClick(fluids, Qt::Key_1, Qt::ControlModifier);
    ModuleWindow* room = fixture_.shell()->module(ModuleId::RoomLoad);
    QTRY_VERIFY_WITH_TIMEOUT(room->isVisible(), 2000);
    QCOMPARE(room->frameGeometry(), place);

    // switchModule from a maximised window must pass on the maximised state, and restoring the new
    // window must bring back the original top-left corner.
    room->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(room->isMaximized(), 2000);
    fixture_.shell()->switchModule(*room, ModuleId::Circuit);
    ModuleWindow* circuit = fixture_.shell()->module(ModuleId::Circuit);
    QVERIFY(circuit->isVisible());
    QVERIFY(circuit->isMaximized());
    circuit->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!circuit->isMaximized(), 2000);
    QCOMPARE(circuit->frameGeometry().topLeft(), place.topLeft());
  }

  // The help and the area calculator open over the middle of their window.
  void helpAndCalculatorOpenOverTheMiddleOfTheirWindow() {
    ModuleWindow* room = show(ModuleId::RoomLoad);
    room->move(40, 30);
    QTRY_COMPARE_WITH_TIMEOUT(room->pos(), QPoint(40, 30), 2000);
    // The centre is taken after the move has settled; the help and calculator centres may differ
    // from it by at most 4 pixels of Manhattan length.
    const QPoint middle = room->frameGeometry().center();
    QTest::keyClick(room, Qt::Key_F1);
    QWidget* help = fixture_.shell()->help(HelpId::RoomLoad);
    QVERIFY(help && help->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT((help->frameGeometry().center() - middle).manhattanLength() <= 4,
                             2000);
    help->hide();

    activate(room);
    find<QPushButton>(room, "AreaVolume(1)")->click();
    QWidget* calculator = topLevel(QStringLiteral("AreaVolumeCalc"));
    QVERIFY(calculator);
    QTRY_VERIFY_WITH_TIMEOUT((calculator->frameGeometry().center() - middle).manhattanLength() <= 4,
                             2000);
    calculator->close();
  }
};

VIRELOFT_UI_TEST(ModuleWindowTest)
#include "modulewindow_test.moc"
