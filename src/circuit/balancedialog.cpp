/*
 * A dialog for entering a target flow per circuit branch. Each committed field re-runs the solver
 * over all targets, then shows the outcome and enables Balance only while a balance is found. Open
 * must be called with the circuit state before showing: it hides the unused rows, disables
 * branches that are off and places the dialog relative to the circuit window. Accept re-validates
 * the focused field, re-solves and passes the last balance on through the accepted signal.
 */
#include "circuit/balancedialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "circuit/circuitfields.h"
#include "circuit/circuittexts.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/sizes.h"
#include "text/numbertext.h"

namespace vireloft::circuit {

using shell::arrayName;
using shell::qs;
namespace kit = shell::kit;

namespace {

constexpr int FieldWidth = 56;      // px
// The width is converted to pixels through pixelsFromTwips, so the wrap width follows the screen's
// scale.
constexpr int OutcomeWidth = 7200;  // twips: the outcome wraps within it
constexpr QPoint Offset{96, 96};    // px from the circuit window's corner

}  // namespace

BalanceDialog::BalanceDialog(QWidget* circuitWindow, Solver solve)
    : ToolDialog(circuitWindow), solve_(std::move(solve)) {
  setObjectName(QStringLiteral("BalanceDialog"));
  setWindowTitle(QStringLiteral("Balance to Flows"));
  auto* column = new QVBoxLayout(this);
  QLabel* intro = kit::caption(
      this,
      QStringLiteral("Type the flow each branch should get. The balancing valves are set to give "
                     "these flows with the selected circulator."),
      QStringLiteral("BalanceIntro"));
  intro->setWordWrap(true);
  column->addWidget(intro);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  for (int i = 0; i < MaximumBranches; ++i) {
    captions_[i] =
        kit::caption(this, QStringLiteral("Branch %1").arg(i + 1), arrayName("TargetCaption", i));
    fields_[i] = new shell::NumericField(TargetFlowField(i), this);
    fields_[i]->setFixedWidth(FieldWidth);
    units_[i] = kit::caption(this, QStringLiteral("gpm"));
    present_[i] = new kit::ResultLabel(this);
    present_[i]->setObjectName(arrayName("PresentFlow", i));
    grid->addWidget(captions_[i], i, 0);
    grid->addWidget(fields_[i], i, 1);
    grid->addWidget(units_[i], i, 2);
    grid->addWidget(present_[i], i, 3);
    // Every commit re-solves the whole set, not only the changed branch.
    connect(fields_[i], &shell::NumericField::committed, this, &BalanceDialog::tryTargets);
  }
  grid->setColumnStretch(3, 1);
  column->addLayout(grid);

  outcome_ = kit::caption(this, QString(), QStringLiteral("BalanceOutcome"));
  outcome_->setWordWrap(true);
  outcome_->setFixedWidth(shell::pixelsFromTwips(OutcomeWidth));
  // At least three lines of height are reserved, so the dialog keeps its size as the outcome text
  // changes.
  outcome_->setMinimumHeight(3 * outcome_->fontMetrics().lineSpacing());
  outcome_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->addWidget(outcome_);
  column->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  acceptButton_ =
      kit::commandButton(this, QStringLiteral("BalanceAccept"), QStringLiteral("Balance"));
  QPushButton* cancelButton =
      kit::commandButton(this, QStringLiteral("BalanceCancel"), QStringLiteral("Cancel"));
  buttons->addWidget(acceptButton_);
  buttons->addWidget(cancelButton);
  column->addLayout(buttons);
  connect(acceptButton_, &QPushButton::clicked, this, &BalanceDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &ToolDialog::cancel);
}

void BalanceDialog::open(const CircuitState& state) {
  // The count is clamped to at least 1, so one row always shows even when the state holds zero
  // branches.
  const int branches = std::clamp<int>(state.numberOfBranches, 1, MaximumBranches);
  for (int i = 0; i < MaximumBranches; ++i) {
    const bool inUse = i < branches;
    targeted_[i] = inUse && state.branchOn[i];
    for (QWidget* w : {static_cast<QWidget*>(captions_[i]), static_cast<QWidget*>(fields_[i]),
                       static_cast<QWidget*>(units_[i]), static_cast<QWidget*>(present_[i])})
      w->setVisible(inUse);
    fields_[i]->setEnabled(targeted_[i]);
    // A branch that is off gets an empty, disabled field and shows "Off" as its present flow. Its
    // target counts as 0 in targets().
    fields_[i]->writeQuietly(targeted_[i] ? qs(TargetFlowFieldText(state.branchFlow[i]))
                                          : QString());
    present_[i]->setResult(targeted_[i] ? qs(PresentFlowText(state.branchFlow[i]))
                                        : QStringLiteral("Off"));
  }
  // The outcome and button state are solved once for the loaded targets, before the dialog is
  // shown.
  tryTargets();
  adjustSize();
  const QWidget* circuit = parentWidget();
  // Without a parent, the dialog is placed at Offset from the screen origin.
  const QPoint corner = circuit ? circuit->geometry().topLeft() : QPoint();
  move(corner + Offset);
  showActive();
  for (int i = 0; i < MaximumBranches; ++i) {
    if (!targeted_[i]) continue;
    // Focus is set after showActive and goes to the first branch that is on. If every branch is
    // off, no field takes the focus.
    fields_[i]->setFocus();
    break;
  }
}

TargetFlows BalanceDialog::targets() const {
  // Value-initialised, so every branch that is not targeted has a target of 0.
  TargetFlows t{};
  for (int i = 0; i < MaximumBranches; ++i)
    if (targeted_[i]) t[i] = fields_[i]->value();
  return t;
}

void BalanceDialog::tryTargets() {
  balance_ = solve_(targets());
  outcome_->setText(qs(BalanceOutcomeText(balance_)));
  // The Balance button mirrors the latest solve, so it turns off as soon as a committed target has
  // no balance.
  acceptButton_->setEnabled(balance_.found);
}

void BalanceDialog::accept() {
  // A target typed but not yet confirmed counts too.
  for (shell::NumericField* f : fields_)
    if (f->isEnabled() && f->hasFocus()) f->validate();
  tryTargets();
  // When no balance is found, the dialog stays open and shows the outcome text.
  if (!balance_.found) return;
  acceptWith([this] { emit accepted(balance_); });
}

}  // namespace vireloft::circuit
