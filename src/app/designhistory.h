#pragma once
// One history of the whole design: every change the user commits in any tool window or dialog is
// a step, which "Undo" in the EDIT menu of every tool window takes back and "Redo" makes again.
//
// - A state of the history is the design as a design file holds it (Design), with what the
//   windows show beyond the file: the texts of the fields that keep a value as typed ("0080"),
//   the baseboard system and the circuit state as the windows hold them (the circuit's computed
//   resistances and the way its resistance labels write them, warnings kept from before), and
//   the window that shows the high-flow note. Going back or forth applies the state as Open does
//   (ProgramDesign::apply) to every tool that changed since, then puts back what the windows
//   showed beyond the file, then shows the window of the tool where the step was made, with the
//   focus on the control that made it.
// - What a step is: the tool windows report every recalculation (ModuleWindow::designChanged);
//   once the event that caused the reports is done, the windows' design is compared with the
//   latest state's. Another design is a step; the same design with other texts or states only
//   renews the latest state (typing "0080" over "80" is no step). So a validated field (with its
//   correction), a list choice, an option, a check-marked menu item, a spinner click, a dialog's
//   Accept, a room added or erased is one step, however many recalculations it runs. A slider
//   held with the mouse makes its step when it is let go; moves of the same slider less than a
//   second apart (keys, wheel, clicks beside the handle) join one step.
// - Nothing is recorded while a message box is up (its event is not done yet), while the design
//   document opens or replaces a design, or while a state is being applied.
// - A step is named by DescribeChange (designitems.h); a change of the room window's fields made
//   by a tool dialog's Accept (the area and volume calculator) is named after the dialog.
// - New, Open and Recover start a new history, whose first state is the design they leave in the
//   windows (an opened file with its corrections). Save keeps the history; the titles' "*" follows
//   the design, so undoing back to the saved design clears it and redoing marks it again.
// - The steps are the commands of a QUndoStack: each holds the state before it and the state
//   after it, shared with the steps beside it. At most MaximumSteps steps are kept (the stack's
//   undo limit), the oldest going first; a state holds a few records of fixed size, some 20 kB,
//   so the history stays within a few megabytes.
//
// The history belongs to the shell (a child of it, DesignHistory::of); SetUpDesignFiles makes it.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUndoStack>
#include <array>
#include <memory>
#include <vector>

#include "app/designitems.h"
#include "app/programdesign.h"
#include "shell/modules.h"

namespace vireloft::shell {
class ModuleWindow;
class Shell;
}  // namespace vireloft::shell

namespace vireloft::app {

class DesignHistory : public QObject {
  Q_OBJECT

 public:
  static constexpr int MaximumSteps = 250;
  static constexpr int BurstMilliseconds = 1000;  // slider moves closer than this join one step

  explicit DesignHistory(shell::Shell& shell);
  ~DesignHistory() override;

  // The history of `shell`'s design; null when it has none.
  static DesignHistory* of(const shell::Shell& shell);

  bool canUndo() const;
  bool canRedo() const;
  // The step Undo or Redo would take: "Supply Temp 180 → 160"; empty when there is none.
  QString undoName() const;
  QString redoName() const;
  // Steps that can be undone.
  int undoSteps() const;
  // The steps, oldest first.
  const QUndoStack& steps() const { return stack_; }

  // Takes back the latest step, or makes again the one taken back last. `from` is the window the
  // command came from: the tool of the step takes its place.
  void undo(shell::ModuleWindow* from);
  void redo(shell::ModuleWindow* from);

  // Records what the windows reported now, without waiting for their event to end.
  void recordNow();

 signals:
  // Undo or Redo, or their names, may have changed.
  void changed();

 private:
  struct State;
  class Step;

  void watch(shell::ModuleId id);
  void reported(shell::ModuleId id);
  void schedule(int milliseconds = 0);
  void record();
  bool sliderHeld() const;
  State capture() const;
  void restore(const State& target);
  // Shows `target` (a state of a step) in the windows, then the tool of the step `step` with the
  // focus on `control`.
  void go(const std::shared_ptr<State>& target, const StepDescription& step,
          const std::string& control);
  void reset();

  shell::Shell& shell_;
  ProgramDesign program_;
  QUndoStack stack_;
  std::shared_ptr<State> current_;                       // the state the windows show
  std::string currentText_;                              // its design as a design file's text
  std::array<quint64, shell::ModuleCount> revisions_{};  // of each window's content, see .cpp
  quint64 lastRevision_ = 0;
  shell::ModuleId lastReporter_ = shell::ModuleId::RoomLoad;
  QString closingDialog_;  // the tool dialog that was accepting when a change was reported
  QTimer recordTimer_;
  QElapsedTimer clock_;
  shell::ModuleWindow* from_ = nullptr;  // the window Undo or Redo came from, while it runs
  bool applying_ = false;
  bool sliderLet_ = false;  // a slider held with the mouse was let go since the last record
};

// The EDIT menu of a module window, after its FILE menu: "Undo" (UndoAction, Ctrl+Z) and "Redo"
// (RedoAction, Ctrl+Shift+Z and Ctrl+Y), named after their steps ("Undo Supply Temp 180 → 160")
// and disabled when there is none. An entry still being typed takes Ctrl+Z for its own typing
// (NumericField); the menu's commands first commit it, as leaving the field would.
void installEditMenu(shell::ModuleWindow& window, DesignHistory& history);

}  // namespace vireloft::app
