#include "app/designhistory.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <utility>

#include "app/connecteddesign.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitwindow.h"
#include "shell/designdocument.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/tooldialog.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "text/numbertext.h"

namespace vireloft::app {

using shell::ModuleId;
using shell::ModuleWindow;
using shell::NumericField;

// Revisions: each window's content gets a number every time the window reports a change, from
// one counter that only grows, and each state keeps the numbers of the moment it was taken. A
// window whose number is that of a state shows exactly that state: going to the state leaves it
// alone and applies only the others.
struct DesignHistory::State {
  Design design;
  std::optional<baseboard::BaseboardSystem> baseboard;  // as the window holds it
  std::optional<circuit::CircuitState> circuit;         // as the window holds it
  // The texts of each window's fields (not its dialogs'), by object name; an entry still being
  // typed is left out.
  std::array<QHash<QString, QString>, shell::ModuleCount> fieldTexts;
  std::optional<ModuleId> highFlowNote;  // the window that shows the note
  std::array<quint64, shell::ModuleCount> revisions{};
};

// A step: the state before it and the state after it. Pushing it finds the windows showing its
// state after already; Undo and Redo show one or the other. A move of a slider joins the step of
// the same slider's move just before it (mergeWith), unless that one ended with the slider let go
// or was made a second or more before; a move back where the slider was is no step (obsolete).
class DesignHistory::Step : public QUndoCommand {
 public:
  Step(DesignHistory& history, std::shared_ptr<State> before, std::shared_ptr<State> after,
       StepDescription description, const QString& name, qint64 madeAt, bool sliderLet)
      : QUndoCommand(name),
        history_(history),
        before_(std::move(before)),
        after_(std::move(after)),
        description_(std::move(description)),
        madeAt_(madeAt),
        sliderLet_(sliderLet) {}

  int id() const override { return description_.sliderOnly ? SliderMove : -1; }

  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const Step*>(other);
    if (sliderLet_ || next->description_.key != description_.key ||
        next->madeAt_ - madeAt_ >= BurstMilliseconds)
      return false;
    after_ = next->after_;
    madeAt_ = next->madeAt_;
    sliderLet_ = next->sliderLet_;
    if (WriteDesign(before_->design) == WriteDesign(after_->design)) {
      // Moved back where it was: the state before the move is what the windows show.
      *before_ = *after_;
      history_.current_ = before_;
      setObsolete(true);
      return true;
    }
    description_ = DescribeChange(before_->design, after_->design);
    setText(shell::qs(description_.name));
    return true;
  }

  void undo() override { history_.go(before_, description_, description_.undoControl); }

  void redo() override {
    if (std::exchange(pushed_, false)) {
      history_.current_ = after_;  // the windows show it already
      return;
    }
    history_.go(after_, description_, description_.redoControl);
  }

 private:
  static constexpr int SliderMove = 1;

  DesignHistory& history_;
  std::shared_ptr<State> before_;
  std::shared_ptr<State> after_;
  StepDescription description_;
  qint64 madeAt_ = 0;       // ms on the history's clock
  bool sliderLet_ = false;  // made when a slider held with the mouse was let go
  bool pushed_ = true;      // not yet done by the stack: its first redo() finds it done
};

namespace {

int slot(ModuleId id) { return static_cast<int>(id); }

// The fields of a window itself, not of its dialogs and tool windows.
QList<NumericField*> ownFields(ModuleWindow* window) {
  QList<NumericField*> fields;
  for (NumericField* field : window->findChildren<NumericField*>())
    if (field->window() == window && !field->objectName().isEmpty()) fields << field;
  return fields;
}

QWidget* ownControl(ModuleWindow* window, const QString& name) {
  for (QWidget* w : window->findChildren<QWidget*>(name))
    if (w->window() == window) return w;
  return nullptr;
}

// An entry being typed in the focused field is committed, as leaving it would.
void commitTyping() {
  if (auto* field = qobject_cast<NumericField*>(QApplication::focusWidget());
      field && field->editing())
    field->validate();
}

QString menuText(const QString& command, const QString& step) {
  if (step.isEmpty()) return command;
  QString text = command + QLatin1Char(' ') + step;
  return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

DesignHistory::DesignHistory(shell::Shell& shell)
    : QObject(&shell), shell_(shell), program_(shell) {
  setObjectName(QStringLiteral("DesignHistory"));
  clock_.start();
  stack_.setUndoLimit(MaximumSteps);
  connect(&stack_, &QUndoStack::indexChanged, this, &DesignHistory::changed);
  connect(&stack_, &QUndoStack::undoTextChanged, this, &DesignHistory::changed);
  connect(&stack_, &QUndoStack::redoTextChanged, this, &DesignHistory::changed);
  recordTimer_.setSingleShot(true);
  connect(&recordTimer_, &QTimer::timeout, this, &DesignHistory::record);
  connect(&shell, &shell::Shell::moduleLoaded, this, &DesignHistory::watch);
  connect(&shell.document(), &shell::DesignDocument::designReplaced, this, &DesignHistory::reset);
  // A link made or ended in the Design Summary is a step too, even where no tool's value changes.
  if (ConnectedDesign* connected = ConnectedDesign::of(shell))
    connect(connected, &ConnectedDesign::changed, this, [this] {
      if (!applying_) schedule();
    });
  for (ModuleId id : shell::ModuleLoadOrder)
    if (shell.module(id)) watch(id);
  reset();
}

DesignHistory::~DesignHistory() = default;

DesignHistory* DesignHistory::of(const shell::Shell& shell) {
  return shell.findChild<DesignHistory*>(QString(), Qt::FindDirectChildrenOnly);
}

bool DesignHistory::canUndo() const { return stack_.canUndo(); }

bool DesignHistory::canRedo() const { return stack_.canRedo(); }

QString DesignHistory::undoName() const { return stack_.undoText(); }

QString DesignHistory::redoName() const { return stack_.redoText(); }

int DesignHistory::undoSteps() const { return stack_.index(); }

void DesignHistory::watch(ModuleId id) {
  ModuleWindow* window = shell_.module(id);
  if (!window) return;
  connect(window, &ModuleWindow::designChanged, this, [this, id] { reported(id); });
  // A slider let go ends its move: the step is made then.
  for (QAbstractSlider* slider : window->findChildren<QAbstractSlider*>())
    connect(slider, &QAbstractSlider::sliderReleased, this, [this] {
      sliderLet_ = true;
      schedule();
    });
  reported(id);
}

void DesignHistory::reported(ModuleId id) {
  revisions_[slot(id)] = ++lastRevision_;
  if (applying_) return;
  lastReporter_ = id;
  // A dialog handing back its record is still shown while its window takes the record.
  if (ModuleWindow* window = shell_.module(id)) {
    for (auto* dialog : window->findChildren<shell::ToolDialog*>(Qt::FindDirectChildrenOnly))
      if (dialog->isVisible()) closingDialog_ = dialog->windowTitle().trimmed();
  }
  schedule();
}

void DesignHistory::schedule(int milliseconds) {
  if (!recordTimer_.isActive() || milliseconds == 0) recordTimer_.start(milliseconds);
}

void DesignHistory::recordNow() {
  if (!recordTimer_.isActive()) return;
  recordTimer_.stop();
  record();
}

bool DesignHistory::sliderHeld() const {
  for (ModuleId id : shell::ModuleLoadOrder) {
    if (ModuleWindow* window = shell_.module(id)) {
      for (QAbstractSlider* slider : window->findChildren<QAbstractSlider*>())
        if (slider->isSliderDown()) return true;
    }
  }
  return false;
}

void DesignHistory::record() {
  // The document reports a design it replaced itself (reset).
  if (applying_ || shell_.document().busy()) return;
  // The event is not done while a message box it brought up is waiting for the user.
  if (QApplication::activeModalWidget()) {
    schedule(50);
    return;
  }
  if (sliderHeld()) return;  // its sliderReleased comes back here
  State now = capture();
  const std::string text = WriteDesign(now.design);
  const QString dialog = std::exchange(closingDialog_, QString());
  const bool sliderLet = std::exchange(sliderLet_, false);
  if (text == currentText_) {
    *current_ = std::move(now);  // the same design: the state takes the texts it shows now
    return;
  }
  StepDescription step = DescribeChange(current_->design, now.design);
  if (step.name.empty()) step.tool = lastReporter_;
  QString name = !step.dialog && !dialog.isEmpty() ? dialog : shell::qs(step.name);
  if (name.isEmpty()) name = shell::qs(shell::moduleInfo(step.tool).toolTip);
  currentText_ = text;
  stack_.push(new Step(*this, current_, std::make_shared<State>(std::move(now)), std::move(step),
                       name, clock_.elapsed(), sliderLet));
}

DesignHistory::State DesignHistory::capture() const {
  State state;
  state.design = program_.collect();
  state.revisions = revisions_;
  for (ModuleId id : shell::ModuleLoadOrder) {
    ModuleWindow* window = shell_.module(id);
    if (!window) continue;
    for (NumericField* field : ownFields(window))
      if (!field->editing()) state.fieldTexts[slot(id)].insert(field->objectName(), field->text());
    if (window->highFlowNote() && window->highFlowNote()->isVisibleTo(window))
      state.highFlowNote = id;
    if (auto* w = qobject_cast<baseboard::BaseboardWindow*>(window)) state.baseboard = w->system();
    if (auto* w = qobject_cast<circuit::CircuitWindow*>(window)) state.circuit = w->state();
  }
  return state;
}

void DesignHistory::restore(const State& target) {
  applying_ = true;
  std::vector<ModuleId> tools;
  for (ModuleId id : shell::ModuleLoadOrder)
    if (!shell_.module(id) || revisions_[slot(id)] != target.revisions[slot(id)])
      tools.push_back(id);
  program_.apply(target.design, tools);
  for (ModuleId id : tools) {
    ModuleWindow* window = shell_.module(id);
    if (auto* w = qobject_cast<baseboard::BaseboardWindow*>(window); w && target.baseboard)
      w->restoreState(*target.baseboard);
    if (auto* w = qobject_cast<circuit::CircuitWindow*>(window); w && target.circuit)
      w->restoreState(*target.circuit);
    // A text the user typed that the design writes otherwise ("0080" for 80) comes back as typed.
    const QHash<QString, QString>& texts = target.fieldTexts[slot(id)];
    for (NumericField* field : ownFields(window)) {
      const auto typed = texts.constFind(field->objectName());
      if (typed == texts.constEnd() || *typed == field->text()) continue;
      if (text::readNumber(shell::str(*typed)) == field->value()) field->writeQuietly(*typed);
    }
  }
  if (target.highFlowNote) {
    shell_.UpdateHighFlowWarning(*target.highFlowNote, true);
  } else {
    shell_.UpdateHighFlowWarning(ModuleId::Baseboard, false);
  }
  revisions_ = target.revisions;
  applying_ = false;
  currentText_ = WriteDesign(target.design);
  shell_.refreshTitles();
}

void DesignHistory::go(const std::shared_ptr<State>& target, const StepDescription& step,
                       const std::string& control) {
  restore(*target);
  current_ = target;
  // The tool of the step takes the place of the window the command came from.
  ModuleWindow* shown = from_ && from_->isVisible() ? from_ : nullptr;
  for (ModuleId id : shell::ModuleLoadOrder)
    if (!shown && shell_.module(id) && shell_.module(id)->isVisible()) shown = shell_.module(id);
  if (!shown) {
    shell_.showModule(step.tool);
  } else if (shown->moduleId() != step.tool) {
    shell_.switchModule(*shown, step.tool);
  }
  ModuleWindow* window = shell_.module(step.tool);
  if (QWidget* focusTarget = window ? ownControl(window, shell::qs(control)) : nullptr;
      focusTarget && focusTarget->isVisibleTo(window) && focusTarget->isEnabled())
    focusTarget->setFocus(Qt::OtherFocusReason);
}

void DesignHistory::undo(ModuleWindow* from) {
  commitTyping();
  recordNow();
  from_ = from;
  stack_.undo();
  from_ = nullptr;
}

void DesignHistory::redo(ModuleWindow* from) {
  commitTyping();
  recordNow();
  from_ = from;
  stack_.redo();
  from_ = nullptr;
}

void DesignHistory::reset() {
  recordTimer_.stop();
  closingDialog_.clear();
  stack_.clear();
  current_ = std::make_shared<State>(capture());
  currentText_ = WriteDesign(current_->design);
  emit changed();
}

void installEditMenu(ModuleWindow& window, DesignHistory& history) {
  auto* menu = new QMenu(QStringLiteral("EDIT"), &window);
  menu->setObjectName(QStringLiteral("EditMenu"));
  // After FILE, the first menu of the bar.
  const QList<QAction*> bar = window.menuBar()->actions();
  window.menuBar()->insertMenu(bar.size() > 1 ? bar.at(1) : nullptr, menu);

  QAction* undo = menu->addAction(QStringLiteral("Undo"));
  undo->setObjectName(QStringLiteral("UndoAction"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  undo->setShortcutContext(Qt::WindowShortcut);
  QAction* redo = menu->addAction(QStringLiteral("Redo"));
  redo->setObjectName(QStringLiteral("RedoAction"));
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  redo->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(undo, &QAction::triggered, &window,
                   [&window, &history] { history.undo(&window); });
  QObject::connect(redo, &QAction::triggered, &window,
                   [&window, &history] { history.redo(&window); });

  const auto refresh = [undo, redo, &history] {
    undo->setEnabled(history.canUndo());
    undo->setText(menuText(QStringLiteral("Undo"), history.undoName()));
    redo->setEnabled(history.canRedo());
    redo->setText(menuText(QStringLiteral("Redo"), history.redoName()));
  };
  QObject::connect(&history, &DesignHistory::changed, menu, refresh);
  // The menu names the latest change, also one whose event is still running.
  QObject::connect(menu, &QMenu::aboutToShow, &history, &DesignHistory::recordNow);
  refresh();
}

}  // namespace vireloft::app
