/*
 * Tests the shared Undo and Redo of a design by driving the shell's tool windows the way a user
 * would. Each test gets a fresh shell and temporary folder from init, makes inputs through fields,
 * buttons, option buttons, sliders, menu items and dialogs, and then triggers the Undo or Redo
 * action of whichever window is shown. It checks the history's step names and counts, the window
 * that Undo brings up and the focused control, the window titles, and snapshots of every window
 * taken with states(). Each helper that makes an input ends by processing events, so every check
 * sees the input fully handled.
 */
#include "app/designhistory.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/connecteddesign.h"
#include "baseboard/updownspinner.h"
#include "shell/designdocument.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/selectionlist.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::app::DesignHistory;
using vireloft::shell::arrayName;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using vireloft::shell::SelectionList;

namespace {

using States = QMap<int, QStringList>;

// Clicks a button; an option button on its indicator, which a click elsewhere may miss.
void clickButton(QAbstractButton* button) {
  // Only radio buttons get the offset point; every other button is clicked at the centre of its
  // rect.
  const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
  QTest::mouseClick(button, Qt::LeftButton, {},
                    option ? QPoint(6, button->height() / 2) : button->rect().center());
}

// The texts of the items of a menu as a screen reader reads them.
QStringList accessibleItems(QMenu* menu) {
  // Names are taken from the accessibility tree rather than the QAction texts, so the test checks
  // what a screen reader actually gets.
  QStringList names;
  // With no accessible interface for the menu the loop never runs and the list is empty; children
  // that come back null are skipped.
  QAccessibleInterface* ax = QAccessible::queryAccessibleInterface(menu);
  for (int i = 0; ax && i < ax->childCount(); ++i)
    if (QAccessibleInterface* item = ax->child(i)) names << item->text(QAccessible::Name);
  return names;
}

}  // namespace

// Undo and Redo of the whole design: the EDIT menu of every tool, one history across the tools
// and their dialogs, exact to every control, around the FILE menu's commands.
class DesignHistoryTest : public QObject {
  Q_OBJECT

  ShellFixture fixture_;
  // Held by pointer so that init can create a new temporary directory for each test and cleanup
  // can remove it after the shell is torn down.
  std::unique_ptr<QTemporaryDir> folder_;

  // Neither accessor checks for null, so both may only be used between init and cleanup.
  vireloft::shell::Shell& shell() { return *fixture_.shell(); }
  DesignHistory& history() { return *DesignHistory::of(shell()); }
  ModuleWindow* window(ModuleId id) { return shell().module(id); }
  // Returns the first visible window in ModuleLoadOrder, or nullptr when no tool is on screen.
  ModuleWindow* shown() {
    for (ModuleId id : ModuleLoadOrder)
      if (window(id)->isVisible()) return window(id);
    return nullptr;
  }
  // The user goes to a tool with its button: it takes the place of the one on screen.
  ModuleWindow* go(ModuleId id) {
    // A tool already on screen is switched out for the new one; with none on screen the new tool
    // is simply shown.
    if (ModuleWindow* current = shown()) {
      shell().switchModule(*current, id);
    } else {
      shell().showModule(id);
    }
    // The window is activated before events are processed, so the next simulated key or click goes
    // to this window.
    activate(window(id));
    settle();
    return window(id);
  }
  // Lets the event of an input end, as it does before the user's next input.
  static void settle() { QCoreApplication::processEvents(); }
  // A value counts only once it is committed with Enter; typing alone makes no step, as the Ctrl+Z
  // test shows.
  void enter(ModuleId id, const QString& name, const QString& text) {
    auto* field = find<NumericField>(window(id), name);
    typeInto(field, text);
    pressEnter(field);
    settle();
  }
  // The action is looked up in the shown window, so undo() and redo() need a tool on screen and
  // use that tool's own EDIT menu.
  QAction* action(const QString& name) { return find<QAction>(shown(), name); }
  void undo() {
    action(QStringLiteral("UndoAction"))->trigger();
    settle();
  }
  void redo() {
    action(QStringLiteral("RedoAction"))->trigger();
    settle();
  }
  // One snapshot per tool, keyed by the integer value of its ModuleId, so two snapshots can be
  // compared tool by tool.
  States states() {
    States all;
    for (ModuleId id : ModuleLoadOrder) all[static_cast<int>(id)] = shownState(window(id));
    return all;
  }
  // Comparing per tool makes a failure report name the tool whose window differs. A failing
  // QCOMPARE returns from this helper only, but the failure is still recorded for the test.
  void compareStates(const States& now, const States& expected) {
    for (ModuleId id : ModuleLoadOrder) {
      const int i = static_cast<int>(id);
      QCOMPARE(now[i], expected[i]);
    }
  }
  // Every tool loaded and seen once, as the user sees them, then the one to start in.
  void startIn(ModuleId id) {
    // Every window is shown once before the first input, so the start snapshot and later snapshots
    // cover windows in the same shown condition.
    shell().LoadAllModules();
    for (ModuleId each : ModuleLoadOrder) go(each);
    go(id);
  }
  QString path(const QString& name) { return folder_->filePath(name); }
  QString titleOf(ModuleId id) { return window(id)->windowTitle(); }

 private slots:
  // The folder is created before the shell, and cleanup tears them down in the reverse order.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    fixture_.makeShell();
  }
  void cleanup() {
    fixture_.tearDown();
    folder_.reset();
  }

  // Checks, for every tool, the order of the menu bar: FILE, then EDIT, then the EXIT action, then
  // the WEBSITE menu, with Help last. It also checks the Undo and Redo shortcuts, that both items
  // are disabled before any input, and their accessible names.
  void editComesAfterFileInEveryToolWithUndoAndRedoNamedForScreenReaders() {
    shell().LoadAllModules();
    for (ModuleId id : ModuleLoadOrder) {
      QMenuBar* bar = window(id)->menuBar();
      const QList<QAction*> menus = bar->actions();
      QCOMPARE(menus.at(0)->menu()->objectName(), QStringLiteral("FileMenu"));
      QCOMPARE(menus.at(1)->text(), QStringLiteral("EDIT"));
      QCOMPARE(menus.at(1)->menu()->objectName(), QStringLiteral("EditMenu"));
      // Index 2 is compared by the action's own objectName, because EXIT is a plain action and not
      // a menu.
      QCOMPARE(menus.at(2)->objectName(), QStringLiteral("EXIT"));
      QCOMPARE(menus.at(3)->menu()->objectName(), QStringLiteral("WEBSITE"));
      QCOMPARE(menus.last()->menu()->objectName(), QStringLiteral("HelpMenu"));
      auto* undoItem = find<QAction>(window(id), QStringLiteral("UndoAction"));
      auto* redoItem = find<QAction>(window(id), QStringLiteral("RedoAction"));
      QCOMPARE(undoItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
      QCOMPARE(redoItem->shortcuts(),
               QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                    QKeySequence(QStringLiteral("Ctrl+Y"))}));
      // Before any input both items are disabled, and their accessible names are just "Undo" and
      // "Redo", without a step name.
      QVERIFY(!undoItem->isEnabled());  // nothing done yet
      QVERIFY(!redoItem->isEnabled());
      QCOMPARE(accessibleItems(menus.at(1)->menu()),
               QStringList({QStringLiteral("Undo"), QStringLiteral("Redo")}));
      auto* compare = find<QAction>(window(id), QStringLiteral("CompareDesign"));
      QCOMPARE(compare->text(), QStringLiteral("Compare With\u2026"));
      QVERIFY(accessibleItems(menus.at(0)->menu()).contains(QStringLiteral("Compare With\u2026")));
    }
    // A single entry made in Baseboard has to be named in the EDIT menu of every tool, which shows
    // that all tools share one history.
    go(ModuleId::Baseboard);
    enter(ModuleId::Baseboard, QStringLiteral("Inlettemp"), QStringLiteral("160"));
    for (ModuleId id : ModuleLoadOrder) {
      QCOMPARE(
          accessibleItems(find<QMenu>(window(id), QStringLiteral("EditMenu"))),
          QStringList({QStringLiteral("Undo Supply Temp 180 \u2192 160"), QStringLiteral("Redo")}));
    }
  }

  // Changes across three tools and two dialogs, then Undo to the start and Redo to the end: every
  // control of every window shows exactly what it showed then.
  void undoToTheStartAndRedoToTheEndShowEveryControlAsItWas() {
    startIn(ModuleId::Baseboard);
    // Taken after startIn, so "start" is the state with every tool loaded and shown once but
    // nothing changed yet.
    const States start = states();

    enter(ModuleId::Baseboard, QStringLiteral("Inlettemp"), QStringLiteral("160"));
    QCOMPARE(history().undoName(), QStringLiteral("Supply Temp 180 \u2192 160"));
    // The baseboard data dialog: all its Accept changes is one step.
    ModuleWindow* baseboard = window(ModuleId::Baseboard);
    clickButton(find<QPushButton>(baseboard, QStringLiteral("bbdatacmd(0)")));
    auto* data = baseboard->findChild<QWidget*>(QStringLiteral("bbdatafm"));
    QVERIFY(data && data->isVisible());
    activate(data);
    auto* load = find<NumericField>(data, QStringLiteral("loadtxt"));
    typeInto(load, QStringLiteral("8000"));
    pressEnter(load);
    auto* name = find<NumericField>(data, QStringLiteral("roomnametxt"));
    typeInto(name, QStringLiteral("Den"));
    pressEnter(name);
    clickButton(find<QPushButton>(data, QStringLiteral("Closebbcmd")));
    settle();
    QCOMPARE(history().undoName(), QStringLiteral("Baseboard Data, position 1"));
    enter(ModuleId::Baseboard, QStringLiteral("NUMBERBB"), QStringLiteral("3"));
    find<QAction>(baseboard, QStringLiteral("UseIBRHEF"))->trigger();
    settle();
    QCOMPARE(history().undoName(), QStringLiteral("IBR"));

    // Going to another tool is not a step; only the inputs made in it are.
    ModuleWindow* circuit = go(ModuleId::Circuit);
    find<SelectionList>(circuit, QStringLiteral("Fluid"))->setCurrentIndex(3);
    settle();
    QCOMPARE(history().undoName(), QStringLiteral("System Fluid"));
    find<QAction>(circuit, QStringLiteral("ShowResistance"))->trigger();
    settle();
    // The piping dialog of branch 1: a new length and an emitter, accepted together.
    clickButton(find<QPushButton>(circuit, QStringLiteral("DefinePipingCMD(0)")));
    auto* piping = circuit->findChild<QWidget*>(QStringLiteral("CirPipingdata"));
    QVERIFY(piping && piping->isVisible());
    activate(piping);
    auto* length = find<NumericField>(piping, QStringLiteral("Pipingtxt(0)"));
    typeInto(length, QStringLiteral("50"));
    pressEnter(length);
    clickButton(find<QRadioButton>(piping, QStringLiteral("Heatemittertype(1)")));
    clickButton(find<QPushButton>(piping, QStringLiteral("Pipingcmd")));
    settle();
    QCOMPARE(history().undoName(), QStringLiteral("Define Piping + Heat Emitter, branch 1"));
    clickButton(find<QRadioButton>(circuit, QStringLiteral("Showbalancevalves")));
    settle();
    // The handle is held down over two moves and then released, which must give exactly one step,
    // "Balancing valve".
    auto* slider = find<QAbstractSlider>(circuit, QStringLiteral("BalanceVScroll(0)"));
    slider->setSliderDown(true);
    slider->setValue(60);
    settle();
    slider->setValue(140);
    settle();
    slider->setSliderDown(false);
    settle();
    QCOMPARE(history().undoName(), QStringLiteral("Balancing valve"));

    ModuleWindow* rooms = go(ModuleId::RoomLoad);
    clickButton(find<QPushButton>(rooms, QStringLiteral("ADDROOM")));
    settle();
    QCOMPARE(history().undoName(), QStringLiteral("Add Room"));
    enter(ModuleId::RoomLoad, QStringLiteral("Area(0)"), QStringLiteral("640"));
    clickButton(find<QRadioButton>(rooms, QStringLiteral("FloorOption(1)")));
    settle();
    enter(ModuleId::RoomLoad, QStringLiteral("OutdoorTemp"), QStringLiteral("-10"));

    // The thirteen steps are: Inlettemp, the data dialog, NUMBERBB and IBR in Baseboard; Fluid,
    // ShowResistance, the piping dialog, Showbalancevalves and the slider in Circuit; Add Room,
    // Area, FloorOption and OutdoorTemp in RoomLoad. tools[] lists the same steps in the same
    // order.
    const int steps = 13;
    QCOMPARE(history().undoSteps(), steps);
    const States end = states();
    QVERIFY(end != start);

    // Back: each Undo shows the tool of its step.
    const ModuleId tools[steps] = {ModuleId::Baseboard, ModuleId::Baseboard, ModuleId::Baseboard,
                                   ModuleId::Baseboard, ModuleId::Circuit,   ModuleId::Circuit,
                                   ModuleId::Circuit,   ModuleId::Circuit,   ModuleId::Circuit,
                                   ModuleId::RoomLoad,  ModuleId::RoomLoad,  ModuleId::RoomLoad,
                                   ModuleId::RoomLoad};
    // Undo runs from the newest step, i = 12, down to the oldest, i = 0. At i = 8, the held
    // slider, Undo must also give the focus back to that slider.
    for (int i = steps - 1; i >= 0; --i) {
      undo();
      QCOMPARE(shown(), window(tools[i]));
      if (i == 8) QCOMPARE(window(ModuleId::Circuit)->focusWidget(), slider);
    }
    // Once everything is undone, the focus rests on Inlettemp, the control of the very first step.
    QCOMPARE(shown()->focusWidget(), find<NumericField>(baseboard, QStringLiteral("Inlettemp")));
    QVERIFY(!history().canUndo());
    QVERIFY(!action(QStringLiteral("UndoAction"))->isEnabled());
    compareStates(states(), start);

    // Redoing all thirteen steps has to end in RoomLoad, the tool of the last step, with each
    // window matching the end snapshot.
    for (int i = 0; i < steps; ++i) redo();
    QCOMPARE(shown(), window(ModuleId::RoomLoad));
    QVERIFY(!history().canRedo());
    compareStates(states(), end);
  }

  // A drag is one step, taken only when the handle is released. Four quick PageDown presses also
  // make one step. A move that returns to its start makes no step and drops the steps that were
  // waiting to be redone.
  void aSliderHeldIsOneStepAndSoIsABurstOfKeys() {
    startIn(ModuleId::Circuit);
    ModuleWindow* circuit = window(ModuleId::Circuit);
    clickButton(find<QRadioButton>(circuit, QStringLiteral("Showbalancevalves")));
    settle();
    // Counted after the Showbalancevalves click, so that option step is already part of "before".
    const int before = history().undoSteps();
    auto* slider = find<QAbstractSlider>(circuit, QStringLiteral("BalanceVScroll(1)"));
    slider->setSliderDown(true);
    for (int position = 10; position <= 100; position += 10) {
      slider->setValue(position);
      settle();
    }
    QCOMPARE(history().undoSteps(), before);  // still held
    slider->setSliderDown(false);
    settle();
    // Ten positions while held, from 10 to 100, and then the release: one step in all.
    QCOMPARE(history().undoSteps(), before + 1);
    slider->setFocus();
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(slider, Qt::Key_PageDown);
      settle();
    }
    QCOMPARE(history().undoSteps(), before + 2);
    QVERIFY(slider->value() != 100);
    // The first Undo takes back the key burst, back to 100, where the drag left the slider; the
    // second takes back the drag, back to 0.
    undo();
    QCOMPARE(slider->value(), 100);
    undo();
    QCOMPARE(slider->value(), 0);
    // Moved and moved back within the second: no step, and the steps undone are gone.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageDown);
    settle();
    QTest::keyClick(slider, Qt::Key_PageUp);
    settle();
    QCOMPARE(slider->value(), 0);
    // The new input after two Undos clears the redo steps. Since its net change is zero it adds no
    // step, so the count and the step name are the ones after the option click.
    QCOMPARE(history().undoSteps(), before);
    QVERIFY(!history().canRedo());
    QCOMPARE(history().undoName(), QStringLiteral("Balancing valves"));
  }

  // Each click of the zone spinner is a step of its own; Undo puts the focus on the zone's field,
  // as the spinner never takes it.
  void eachSpinnerClickIsOneStep() {
    // zonestxt set to 2 is two zones. The spinner then moves the displayed zone up to 2 and back
    // down to 1, one step for each click.
    startIn(ModuleId::Baseboard);
    ModuleWindow* baseboard = window(ModuleId::Baseboard);
    enter(ModuleId::Baseboard, QStringLiteral("zonestxt"), QStringLiteral("2"));
    auto* spinner =
        find<vireloft::baseboard::UpDownSpinner>(baseboard, QStringLiteral("zonenumberUpDown1"));
    auto* zone = find<NumericField>(baseboard, QStringLiteral("Zonenumbertxt"));
    const int before = history().undoSteps();
    QTest::mouseClick(spinner, Qt::LeftButton, {}, spinner->upRect().center());
    settle();
    QCOMPARE(zone->text(), QStringLiteral("2"));
    QTest::mouseClick(spinner, Qt::LeftButton, {}, spinner->downRect().center());
    settle();
    QCOMPARE(zone->text(), QStringLiteral("1"));
    QCOMPARE(history().undoSteps(), before + 2);
    QCOMPARE(history().undoName(), QStringLiteral("Displayed zone 2 \u2192 1"));
    undo();
    QCOMPARE(zone->text(), QStringLiteral("2"));
    QCOMPARE(baseboard->focusWidget(), zone);
    // With the down click undone, the newest step is the up click, named 1 → 2.
    QCOMPARE(history().undoName(), QStringLiteral("Displayed zone 1 \u2192 2"));
  }

  // A warning a recalculation keeps from before (the low return temperature, while the circuit is
  // overloaded) comes back as it was shown.
  void warningsKeptFromBeforeComeBackAsShown() {
    // NUMBERBB 4 with Inlettemp 135 raises the low return warning. Inlettemp 90 then adds the
    // overload warning while the low return one stays. Inlettemp 180 clears both, and Undo must
    // restore the snapshot taken with both warnings shown.
    startIn(ModuleId::Baseboard);
    ModuleWindow* baseboard = window(ModuleId::Baseboard);
    auto* lowReturn = find<QWidget>(baseboard, QStringLiteral("Warningtemperature"));
    auto* overload = find<QWidget>(baseboard, QStringLiteral("warningoverload"));
    enter(ModuleId::Baseboard, QStringLiteral("NUMBERBB"), QStringLiteral("4"));
    enter(ModuleId::Baseboard, QStringLiteral("Inlettemp"), QStringLiteral("135"));
    QVERIFY(lowReturn->isVisibleTo(baseboard));
    enter(ModuleId::Baseboard, QStringLiteral("Inlettemp"), QStringLiteral("90"));
    QVERIFY(overload->isVisibleTo(baseboard));
    QVERIFY(lowReturn->isVisibleTo(baseboard));  // kept
    const QStringList overloaded = shownState(baseboard);
    enter(ModuleId::Baseboard, QStringLiteral("Inlettemp"), QStringLiteral("180"));
    QVERIFY(!overload->isVisibleTo(baseboard));
    QVERIFY(!lowReturn->isVisibleTo(baseboard));
    undo();
    QCOMPARE(shownState(baseboard), overloaded);
  }

  void theTitlesMarkFollowsTheSavedDesign() {
    startIn(ModuleId::Fluids);
    // The save dialog is replaced by a function that returns a path in the test's folder, so Save
    // As runs without user input.
    shell().document().setSaveDialog(
        [this](QWidget*, const QString&) { return path(QStringLiteral("house.vireloft")); });
    action(QStringLiteral("SaveDesignAs"))->trigger();
    const QString saved =
        QStringLiteral("Fluid Properties Calculator    Lernova  V. 1.02 - house.vireloft");
    QCOMPARE(titleOf(ModuleId::Fluids), saved);
    enter(ModuleId::Fluids, QStringLiteral("SYSTEMP(1)"), QStringLiteral("100"));
    // After a change every tool's title ends with '*', not only the title of the tool where the
    // change was made.
    QCOMPARE(titleOf(ModuleId::Fluids), saved + QLatin1Char('*'));
    QVERIFY(titleOf(ModuleId::Circuit).endsWith(QStringLiteral("house.vireloft*")));
    // Undoing back to the saved state removes the '*', and redoing the change puts it back.
    undo();
    QCOMPARE(titleOf(ModuleId::Fluids), saved);
    QVERIFY(titleOf(ModuleId::Circuit).endsWith(QStringLiteral("house.vireloft")));
    redo();
    QCOMPARE(titleOf(ModuleId::Fluids), saved + QLatin1Char('*'));
    // Save keeps the history: the change saved can still be taken back.
    action(QStringLiteral("SaveDesign"))->trigger();
    QCOMPARE(titleOf(ModuleId::Fluids), saved);
    QVERIFY(history().canUndo());
    // After Save, undoing the saved change marks the design as changed again and shows the earlier
    // 80.
    undo();
    QCOMPARE(titleOf(ModuleId::Fluids), saved + QLatin1Char('*'));
    QCOMPARE(find<NumericField>(window(ModuleId::Fluids), "SYSTEMP(1)")->text(), "80");
  }

  // Ctrl+Z in an entry still being typed takes back the typing only; once the entry is
  // committed it takes back the change of the design.
  void ctrlZUndoesTypingNotYetCommittedThenTheDesign() {
    // While typing is not committed, Ctrl+Z and Ctrl+Shift+Z act on the field's text only: density
    // stays at 62.1 and the history stays empty. After Enter the same keys act on the design and
    // its results.
    startIn(ModuleId::Fluids);
    auto* temperature = find<NumericField>(window(ModuleId::Fluids), QStringLiteral("SYSTEMP(1)"));
    auto* density = find<QLineEdit>(window(ModuleId::Fluids), QStringLiteral("TextResults(0)"));
    typeInto(temperature, QStringLiteral("140"));
    QTest::keyClick(temperature, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(temperature->text(), QStringLiteral("80"));
    QVERIFY(temperature->hasFocus());
    QCOMPARE(density->text(), QStringLiteral("62.1"));
    settle();
    QCOMPARE(history().undoSteps(), 0);
    QTest::keyClick(temperature, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(temperature->text(), QStringLiteral("140"));  // the typing again
    pressEnter(temperature);
    settle();
    QCOMPARE(history().undoSteps(), 1);
    QCOMPARE(density->text(), QStringLiteral("61.3"));

    QTest::keyClick(temperature, Qt::Key_Z, Qt::ControlModifier);
    settle();
    QCOMPARE(temperature->text(), QStringLiteral("80"));
    QCOMPARE(density->text(), QStringLiteral("62.1"));
    QCOMPARE(history().undoSteps(), 0);
    QTest::keyClick(temperature, Qt::Key_Y, Qt::ControlModifier);
    settle();
    QCOMPARE(temperature->text(), QStringLiteral("140"));
    // Both keys are sent before events are processed; the result is still 140 with one step and
    // nothing left to redo.
    QTest::keyClick(temperature, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(temperature, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    QCOMPARE(temperature->text(), QStringLiteral("140"));
    QCOMPARE(history().undoSteps(), 1);
    QVERIFY(!history().canRedo());
  }

  // A link made in the Design Summary is a step, and ending it another; Undo brings each back.
  void aLinkMadeOrEndedIsAStep() {
    startIn(ModuleId::RoomLoad);
    // Links are made through ConnectedDesign directly, not through a window, and each assign call
    // must still become one step.
    auto* connected = vireloft::app::ConnectedDesign::of(shell());
    QVERIFY(connected);
    const int before = history().undoSteps();
    // The room is named with its padded name, which has two spaces and trailing blanks. Passing
    // nullopt as the emitter ends the link.
    connected->assign("Room  1   ", vireloft::app::Emitter::Branch(1));
    settle();
    QCOMPARE(connected->links().rooms.size(), std::size_t(1));
    QCOMPARE(history().undoSteps(), before + 1);
    connected->assign("Room  1   ", std::nullopt);
    settle();
    QVERIFY(connected->links().rooms.empty());
    QCOMPARE(history().undoSteps(), before + 2);
    undo();
    QCOMPARE(connected->links().rooms.size(), std::size_t(1));
    undo();
    QVERIFY(connected->links().rooms.empty());
    redo();
    QCOMPARE(connected->links().rooms.size(), std::size_t(1));
  }

  // The test writes a design file holding temperature 300. Opening it over an unsaved change
  // answers Discard to the question, and the second message is the correction to 250. The opened
  // design becomes the first state: the history is empty, and neither the Undo action nor Ctrl+Z
  // changes anything.
  void undoAfterOpenDoesNothingAndACorrectedDesignIsTheFirstState() {
    startIn(ModuleId::Fluids);
    enter(ModuleId::Fluids, QStringLiteral("SYSTEMP(1)"), QStringLiteral("100"));
    QVERIFY(history().canUndo());
    QFile file(path(QStringLiteral("hot.vireloft")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "vireloft-design", "version": 1, "fluids": {"temperature": 300}})");
    file.close();
    {
      // The changed design has no file: discarded when asked, then the correction 300 -> 250.
      MessageWatcher messages(QMessageBox::Discard);
      QVERIFY(shell().document().openFile(shown(), file.fileName()));
      QCOMPARE(messages.take().size(), 2);
    }
    settle();
    auto* temperature = find<NumericField>(window(ModuleId::Fluids), QStringLiteral("SYSTEMP(1)"));
    QCOMPARE(temperature->text(), QStringLiteral("250"));
    QVERIFY(!history().canUndo());
    QVERIFY(!action(QStringLiteral("UndoAction"))->isEnabled());
    const States opened = states();
    undo();
    compareStates(states(), opened);
    QTest::keyClick(temperature, Qt::Key_Z, Qt::ControlModifier);
    settle();
    compareStates(states(), opened);

    enter(ModuleId::Fluids, QStringLiteral("SYSTEMP(1)"), QStringLiteral("120"));
    undo();
    QCOMPARE(temperature->text(), QStringLiteral("250"));
    // Undoing back to the corrected 250 still leaves the title marked, because the design on
    // screen differs from what the file holds.
    QVERIFY(titleOf(ModuleId::Fluids).endsWith(QStringLiteral("hot.vireloft*")));
    QVERIFY(!history().canUndo());

    // New starts afresh too.
    enter(ModuleId::Fluids, QStringLiteral("SYSTEMP(1)"), QStringLiteral("120"));
    // New is triggered over an unsaved change, which the watcher discards, and the history is
    // emptied of both undo and redo steps.
    MessageWatcher discard(QMessageBox::Discard);
    action(QStringLiteral("NewDesign"))->trigger();
    settle();
    QVERIFY(!history().canUndo());
    QVERIFY(!history().canRedo());
  }

  // A value typed otherwise than the program writes it ("0080" for 80) is no step, and comes back
  // as typed.
  void aTextKeptAsTypedComesBackAsTyped() {
    startIn(ModuleId::Fluids);
    // "0080" reads as 80, the value already held, so no step is made, but the field keeps the text
    // as typed.
    enter(ModuleId::Fluids, QStringLiteral("SYSTEMP(1)"), QStringLiteral("0080"));
    QCOMPARE(history().undoSteps(), 0);
    enter(ModuleId::Fluids, QStringLiteral("SYSTEMP(1)"), QStringLiteral("100"));
    // The step name shows the old value as 80, the program's own writing, while Undo brings back
    // the typed "0080".
    QCOMPARE(history().undoName(), QStringLiteral("Fluid Temperature 80 \u2192 100"));
    undo();
    QCOMPARE(find<NumericField>(window(ModuleId::Fluids), "SYSTEMP(1)")->text(),
             QStringLiteral("0080"));
  }

  void theAreaAndVolumeCalculatorsAcceptIsOneStepNamedAfterIt() {
    startIn(ModuleId::RoomLoad);
    ModuleWindow* rooms = window(ModuleId::RoomLoad);
    // The calculator of room 1 adds 1 sq ft to the 500 in Area(0). Accept is one step named after
    // the calculator, and Undo brings back 500.
    clickButton(find<QPushButton>(rooms, QStringLiteral("AreaVolume(0)")));
    auto* calculator = rooms->findChild<QWidget*>(QStringLiteral("AreaVolumeCalc"));
    QVERIFY(calculator && calculator->isVisible());
    activate(calculator);
    clickButton(find<QPushButton>(calculator, QStringLiteral("AddTotal")));  // 1 sq ft on the wall
    clickButton(find<QPushButton>(calculator, QStringLiteral("Acceptcmd")));
    settle();
    QCOMPARE(find<NumericField>(rooms, QStringLiteral("Area(0)"))->text(), QStringLiteral("501"));
    QCOMPARE(history().undoSteps(), 1);
    QCOMPARE(history().undoName(), QStringLiteral("Area Volume Calculator"));
    undo();
    QCOMPARE(find<NumericField>(rooms, QStringLiteral("Area(0)"))->text(), QStringLiteral("500"));
  }

  void theHistoryKeepsItsLatestStepsOnly() {
    startIn(ModuleId::Fluids);
    // Every entry is a step because consecutive values always differ: 40 + i % 200 goes 41, 42, …
    // 239, then back to 40. After MaximumSteps + 20 entries the 20 oldest steps have been dropped.
    const int made = DesignHistory::MaximumSteps + 20;
    for (int i = 1; i <= made; ++i)
      enter(ModuleId::Fluids, QStringLiteral("SYSTEMP(1)"), QString::number(40 + i % 200));
    QCOMPARE(history().undoSteps(), DesignHistory::MaximumSteps);
    for (int i = 0; i < DesignHistory::MaximumSteps; ++i) undo();
    QVERIFY(!history().canUndo());
    // Back at the state after step 20, the oldest kept.
    QCOMPARE(find<NumericField>(window(ModuleId::Fluids), "SYSTEMP(1)")->text(),
             QString::number(40 + 20));
  }
};

VIRELOFT_UI_TEST(DesignHistoryTest)
#include "designhistory_test.moc"
