/*
 * Circuit hydraulics around the valves: a table of differential bypass valves, a test of whether
 * the bypass opens, and a bisection for the operating point with the bypass. It also maps
 * balancing-valve resistances to and from slider positions, shows or hides those valves in the
 * branch resistances and labels, and computes each valve's Cv. The bypass functions read
 * networkResistance and the common resistance from the state and write the flows back into it.
 */
#include "circuit/valves.h"

#include <algorithm>
#include <cmath>

#include "models/circulators.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

using models::HeadLoss;
using models::PressureDrop;
using models::PressureHead;
using models::PsfPerPsi;
using models::ResistanceExponent;

// Bisection ends when the bracket is narrower than this. MaximumHalvings caps the loop, and
// reaching the cap marks the operating point as not found.
constexpr double BracketWidth = 0.001;  // gpm
constexpr int MaximumHalvings = 200;

double head(const CircuitInputs& inputs, double flow) {
  return models::CirculatorHead(inputs.circulatorIndex, static_cast<float>(flow));
}

}  // namespace

const std::array<BypassValve, BypassValveCount> BypassValves = {{
    {"Caleffi 519500(3/4)", 1.42f, 8.52f, 0.301f},
    {"Caleffi 519700(1-1/4)", 1.42f, 8.52f, 0.0538f},
    {"Danfosss AVDO 15 (1/2)", 0.8f, 7.3f, 0.333f},
    {"Danfosss AVDO 20 (3/4)", 0.8f, 7.3f, 0.269f},
    {"Danfosss AVDO 25 (1)", 0.8f, 7.3f, 0.123f},
    {"Honeywell D146M1032(3/4)", 1.5f, 15.0f, 0.333f},
    {"Honeywell D146M1032(1-1/4)", 3.0f, 17.0f, 0.036f},
    {"Oventrop 1085006 & 1085206 (3/4)", 0.73f, 7.3f, 0.194f},
    {"Oventrop 1085008 & 1085208 (1)", 0.73f, 7.3f, 0.1289f},
    {"Oventrop 1085010 & 1085210 (1-1/4)", 0.73f, 7.3f, 0.08317f},
}};

// Same test, using the loop fluid taken from the inputs.
bool BypassOpens(const CircuitState& state, const CircuitInputs& inputs) {
  return BypassOpens(state, inputs, CircuitLoopFluid(inputs));
}

bool BypassOpens(const CircuitState& state, const CircuitInputs& inputs, const LoopFluid& fluid) {
  const double rho = fluid.density;
  const double rn = state.networkResistance;
  // The network flow at which the pressure across the network reaches the threshold.
  const double x =
      rn >= 0.0001 ? std::pow(PressureHead(inputs.threshold, rho) / rn, 1.0 / ResistanceExponent)
                   : 0.0;
  const double h = head(inputs, x) - HeadLoss(CommonResistance(state), x) - HeadLoss(rn, x);
  // The bypass opens when the circulator, at that flow, still has head left after the common and
  // network losses, so it can push the network beyond the threshold.
  return h > 0.0;
}

void SolveBypassOperatingPoint(CircuitState& state, const CircuitInputs& inputs,
                               const LoopFluid& fluid) {
  const double rho = fluid.density;
  const double rn = state.networkResistance;
  const double rc = CommonResistance(state);
  const double t = inputs.threshold;
  const double k = BypassValves.at(inputs.bypassIndex).slope;
  double lower = 0.0;
  // The bracket starts at 1.2 × the circulator's zero-head flow.
  double upper = 1.2 * models::Circulators.at(inputs.circulatorIndex).zeroHeadFlow;
  double x = upper;
  int halvings = 0;
  state.bypassFlow = 0.0;
  while (upper - lower > BracketWidth) {
    if (halvings == MaximumHalvings) {
      state.systemFlow = state.bypassFlow = state.networkFlow = 0.0;
      state.operatingPointFound = false;
      return;
    }
    ++halvings;
    bool pumpAhead = false;
    if (state.allOff) {
      // x is the bypass flow, the only flow.
      const double pump = rho / PsfPerPsi * (head(inputs, x) - HeadLoss(rc, x));
      const double valve = t + k * x;
      pumpAhead = pump - valve >= 0.0;
    } else {
      // x is the network flow; the bypass takes what the pressure beyond the threshold passes.
      const double networkPressure = PressureDrop(rn, x, rho);
      // Below the threshold the bypass passes nothing. Above it, its flow grows linearly with the
      // excess pressure.
      state.bypassFlow = std::max(0.0, (networkPressure - t) / k);
      state.systemFlow = state.bypassFlow + x;
      const double g =
          head(inputs, state.systemFlow) - HeadLoss(rc, state.systemFlow) - HeadLoss(rn, x);
      pumpAhead = g >= 0.0;
    }
    // When the pump has head to spare, the true flow is larger, so the lower bound rises;
    // otherwise the upper bound falls.
    if (pumpAhead) {
      lower = x;
    } else {
      upper = x;
    }
    x = (lower + upper) / 2.0;
  }
  state.operatingPointFound = true;
  // With all branches off, the final x is the bypass flow and nothing flows through the network.
  if (state.allOff) {
    state.bypassFlow = state.systemFlow = x;
    state.networkFlow = 0.0;
  } else {
    state.systemFlow = state.bypassFlow + x;
    state.networkFlow = static_cast<float>(x);
  }
}

void SetValveResistance(CircuitState& state, int branch, int sliderValue) {
  // A slider position is tenths of resistance; for example, 25 gives 2.5.
  const int position = std::clamp(sliderValue, 0, SliderMaximum);
  SetExactValveResistance(state, branch, position / 10.0);
}

int SliderPosition(float valveResistance) {
  // The reverse of SetValveResistance: 0.25 × 10 = 2.5 rounds half-even to 2, clamped to
  // 0..SliderMaximum.
  return static_cast<int>(
      std::clamp(text::roundHalfEven(valveResistance * 10.0), 0.0, 1.0 * SliderMaximum));
}

void SetExactValveResistance(CircuitState& state, int branch, double resistance) {
  state.valveResistance.at(branch) =
      static_cast<float>(std::clamp(resistance, 0.0, MaximumValveResistance));
  const CircuitSegment& segment = state.branchSegments[branch];
  // A branch with a typed resistance never adds the valve; otherwise the valve adds to the piping
  // resistance.
  state.branchResistance[branch] = segment.useResistanceInput
                                       ? segment.piping.resistance
                                       : state.valveResistance[branch] + segment.piping.resistance;
  state.resistanceLabels[branch] = {state.branchResistance[branch], LabelStyle::Segment};
}

void ShowBalancingValves(CircuitState& state) {
  state.valvesShown = true;
  // Showing the valves adds each valve's resistance to the piping resistance of every branch
  // position, typed or not.
  for (int i = 0; i < BranchPositions; ++i) {
    state.branchResistance[i] =
        state.valveResistance[i] + state.branchSegments[i].piping.resistance;
    state.resistanceLabels[i] = {state.branchResistance[i], LabelStyle::BalancedBranch};
  }
}

void HideBalancingValves(CircuitState& state) {
  state.valvesShown = false;
  for (int i = 0; i < BranchPositions; ++i) {
    state.branchResistance[i] = state.branchSegments[i].piping.resistance;
    state.resistanceLabels[i] = {state.branchResistance[i], LabelStyle::PlainBranch};
  }
}

bool ValveCvApplies(const CircuitState& state, int branch) {
  // Cv applies only with nonzero valve resistance and nonzero branch flow, which also keeps the
  // square root below from dividing by zero.
  return state.valveResistance.at(branch) != 0.0f && state.branchFlow.at(branch) != 0.0;
}

void ComputeValveCv(CircuitState& state) {
  // Branches beyond numberOfBranches, and those skipped here, keep whatever valveCv they held
  // before.
  const int branches = std::clamp<int>(state.numberOfBranches, 0, BranchPositions);
  for (int i = 0; i < branches; ++i) {
    if (!ValveCvApplies(state, i)) continue;
    // For example, flow 4 gpm and resistance 1 give 1.519109051 × 4^0.125 ≈ 1.519 × 1.189 ≈ 1.81.
    state.valveCv[i] = static_cast<float>(1.519109051 * std::pow(state.branchFlow[i], 0.125) /
                                          std::sqrt(static_cast<double>(state.valveResistance[i])));
  }
}

}  // namespace vireloft::circuit
