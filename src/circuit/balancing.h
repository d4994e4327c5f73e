#pragma once
// Balancing to target flows: the balancing-valve resistances that give each branch that is on
// the flow the user asks of it, with the selected circulator.
//
// The targets fix the network flow F = Σ f, and with it the head across D and E: the
// circulator's head at the system flow less the common piping's loss (with the bypass valve on
// and open, the head at which circulator, valve and network agree, by bisection). Marching out
// from D and E as the flows are distributed, each take-off then has a known head h (less the
// header losses at the flows the targets give), and the valve of branch i must take what its
// piping leaves: v = h / f^1.75 − r. So there is exactly one setting for each valve: nothing is
// left to choose. When the circulator gives just the head the branches need, the valve of the
// branch that needs most stays fully open; when it gives more, every valve closes partly, and the
// head the most open valve takes is what a smaller circulator or a slower speed would save.
//
// A target is out of reach when its valve would need a negative resistance (the branch cannot
// get that much) or one beyond the slider's 50 (it cannot be throttled that far); the report
// gives the most (or least) that branch can get while the others keep their targets, found by
// bisection with its valve fully open (or fully closed). A branch described by a typed resistance
// cannot be balanced: its slider changes only its Cv, not its flow.
//
// The settings are the exact resistances, not slider steps: a step of 0.1 can move a branch of a
// few gpm by more than 0.01 gpm, so rounding them to the slider would miss the targets. The
// slider shows the nearest step; moving it sets that step again.

#include <array>
#include <vector>

#include "circuit/circuitstate.h"

namespace vireloft::circuit {

constexpr double MinimumTargetFlow = 0.1, MaximumTargetFlow = 40.0;  // gpm

using TargetFlows = std::array<double, MaximumBranches>;  // gpm, for the branches that are on

struct UnreachableTarget {
  enum class Reason {
    TooHigh,  // even with its valve fully open the branch gets less
    TooLow,   // even with its valve at 50 the branch gets more
    Typed,    // its piping is a typed resistance, which its valve does not change
  };
  int branch = 0;
  Reason reason = Reason::TooHigh;
  double target = 0.0;  // gpm
  double limit = 0.0;   // gpm: the most (TooHigh) or least (TooLow) it can get; its flow (Typed)
};

struct Balance {
  bool found = false;  // every target is within reach: the settings below give them
  std::array<double, MaximumBranches> valveResistance{};  // ft/gpm^1.75, 0..50, branches on
  int mostOpen = -1;                                      // the branch whose valve is the most open
  double spareHead = 0.0;    // ft: the head that valve takes; 0 when it is fully open
  double networkHead = 0.0;  // ft: across D and E at the targets
  std::vector<UnreachableTarget> unreachable;  // in branch order, when not found
};

// Whether balancing applies: the valves are shown and some branch in use is on.
bool CanBalance(const CircuitState& state);

// The valve settings that give `targets` to the branches in use that are on (the others keep
// theirs). Nothing in `state` changes.
Balance BalanceToFlows(const CircuitState& state, const CircuitInputs& inputs,
                       const TargetFlows& targets);

// Sets every valve a found balance gives; the window then recalculates.
void ApplyBalance(CircuitState& state, const Balance& balance);

}  // namespace vireloft::circuit
