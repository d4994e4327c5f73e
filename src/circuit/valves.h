#pragma once
// The differential pressure bypass valve and the balancing valves.
//
// The bypass valve sits in parallel with the whole branch network. It stays shut until the
// pressure across the network reaches its threshold t and then holds p = t + k q across itself
// for a bypass flow q. It opens when the circulator could push the network past the threshold;
// the operating point is then found by bisection on the network flow x, with the bypass taking
// (pn(x) − t)/k and the circulator the sum of both. A balancing valve adds a resistance of
// slider/10 to its branch and reports Cv = 1.519109051 f^0.125 / r^0.5 (flow per square root of
// the valve's pressure drop for a fluid of 62.4 lb/ft³).

#include <array>
#include <cstdint>
#include <string_view>

#include "circuit/circuitstate.h"

namespace vireloft::circuit {

constexpr int BypassValveCount = 10;

struct BypassValve {
  std::string_view name;  // list text
  float lowest;           // psi: lowest threshold the valve can be set to
  float highest;          // psi: highest threshold
  float slope;            // k, psi per gpm of bypass flow once open
};

extern const std::array<BypassValve, BypassValveCount> BypassValves;

// Whether the bypass valve opens: the circulator's head at the network flow that reaches the
// threshold exceeds the losses of the network and the common piping at that flow. The second
// form takes the loop fluid a recalculation has already evaluated.
bool BypassOpens(const CircuitState& state, const CircuitInputs& inputs);
bool BypassOpens(const CircuitState& state, const CircuitInputs& inputs, const LoopFluid& fluid);

// Sets networkFlow, bypassFlow and systemFlow for an open bypass valve. With every branch off
// the whole circulator flow passes the valve.
void SolveBypassOperatingPoint(CircuitState& state, const CircuitInputs& inputs,
                               const LoopFluid& fluid);

constexpr int SliderMaximum = 500;  // slider positions 0 (top) .. 500 (bottom)
constexpr double MaximumValveResistance = SliderMaximum / 10.0;  // ft/gpm^1.75, at the bottom

// A balancing slider moved to `sliderValue`: the valve resistance becomes sliderValue / 10 and
// the branch resistance follows, except for a branch with a typed resistance, which keeps its
// typed value. Rewrites the branch's resistance label (LabelStyle::Segment).
void SetValveResistance(CircuitState& state, int branch, int sliderValue);

// The balancing valve of `branch` set to `resistance` (clamped to 0..50), which may lie between
// the slider's steps (balancing to target flows sets it so), with the same effect as a slider move.
void SetExactValveResistance(CircuitState& state, int branch, double resistance);

// The slider position nearest to a valve resistance: resistance × 10, rounded.
int SliderPosition(float valveResistance);

// Showing the valves adds each valve's resistance to its branch, typed or not; hiding them takes
// it away. Both rewrite the twelve branch resistance labels (LabelStyle::BalancedBranch,
// LabelStyle::PlainBranch); the valve settings stay.
void ShowBalancingValves(CircuitState& state);
void HideBalancingValves(CircuitState& state);

// Cv of every balancing valve in use whose branch has flow and whose resistance is not 0.
void ComputeValveCv(CircuitState& state);

// Whether a Cv applies to branch `branch`: its valve resistance and its flow are both non-zero.
bool ValveCvApplies(const CircuitState& state, int branch);

}  // namespace vireloft::circuit
