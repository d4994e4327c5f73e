#pragma once
// "Balance to Flows": the dialog in which the user types the flow each branch that is on should
// get (`TargetFlow(i)`, gpm, 0.1 to 40, corrected with a beep), beside the flow it gets now
// (`PresentFlow(i)`). Every accepted target is tried at once with the circuit window's solver
// (balancing.h): the outcome (`BalanceOutcome`) says whether the targets are within reach, which
// valve stays fully open or how much head every valve throttles away, or which target is out of
// reach and the most (or least) that branch can get. "Balance" (`BalanceAccept`) is enabled while
// the targets are within reach; it hands the balance back and the window sets the valves and
// recalculates. Cancel, Escape and the close box leave without setting anything.

#include <array>
#include <functional>

#include "circuit/balancing.h"
#include "shell/kit/tooldialog.h"

class QLabel;
class QPushButton;

namespace vireloft::shell {
class NumericField;
namespace kit {
class ResultLabel;
}
}  // namespace vireloft::shell

namespace vireloft::circuit {

class BalanceDialog : public shell::ToolDialog {
  Q_OBJECT

 public:
  using Solver = std::function<Balance(const TargetFlows&)>;

  BalanceDialog(QWidget* circuitWindow, Solver solve);

  // Opens for the circuit as it stands: a target for each branch in use that is on, starting at
  // the flow it gets now (within 0.1..40).
  void open(const CircuitState& state);

  TargetFlows targets() const;
  const Balance& balance() const { return balance_; }

 signals:
  void accepted(const vireloft::circuit::Balance& balance);

 private:
  void tryTargets();
  void accept();

  Solver solve_;
  std::array<bool, MaximumBranches> targeted_{};
  std::array<QLabel*, MaximumBranches> captions_{};
  std::array<shell::NumericField*, MaximumBranches> fields_{};
  std::array<QLabel*, MaximumBranches> units_{};
  std::array<shell::kit::ResultLabel*, MaximumBranches> present_{};
  QLabel* outcome_ = nullptr;  // BalanceOutcome, wrapped over several lines
  QPushButton* acceptButton_ = nullptr;
  Balance balance_;
};

}  // namespace vireloft::circuit
