/*
 * Runs the circuit calculation as a chain of steps that pass results through the shared
 * CircuitState. NetworkResistance sets networkResistance and allOff, which the operating-point
 * solve reads. That solve sets the flows that the distribution splits into branch flows and
 * pressures, which the shown resistances then read. RecalculateCircuit keeps this order, and
 * several sums are rounded to float after each operation.
 */
#include "circuit/circuit.h"

#include <algorithm>
#include <cmath>

#include "circuit/bisection.h"
#include "circuit/emitters.h"
#include "circuit/valves.h"
#include "models/circulators.h"
#include "models/tubing.h"

namespace vireloft::circuit {
namespace {

using models::HeadLoss;
using models::PressureDrop;
using models::PressureHead;
using models::PsfPerPsi;
using models::ResistanceExponent;

int branchesInUse(const CircuitState& state) {
  // Counts outside 0..BranchPositions are clamped, so a bad count never indexes past the arrays.
  return std::clamp<int>(state.numberOfBranches, 0, BranchPositions);
}

// Two resistances in parallel.
double parallel(double a, double b) {
  // Combines as (a^(−1/1.75) + b^(−1/1.75))^(−1.75); two equal resistances r give r·2^(−1.75),
  // about 0.297 r.
  return std::pow(
      std::pow(1.0 / a, 1.0 / ResistanceExponent) + std::pow(1.0 / b, 1.0 / ResistanceExponent),
      -ResistanceExponent);
}

}  // namespace

CircuitState LoadedCircuitState() {
  CircuitState state;
  HideBalancingValves(state);
  return state;
}

void RecomputeSegmentResistances(CircuitState& state, const CircuitInputs& inputs) {
  const float alpha = CircuitAlpha(inputs);
  for (int i = 0; i < BranchPositions; ++i) {
    CircuitSegment& segment = state.branchSegments[i];
    // A typed resistance keeps its value, its branch resistance and its label untouched.
    if (segment.useResistanceInput) continue;
    segment.piping.resistance = models::SegmentResistance(segment.piping, alpha);
    state.branchResistance[i] = state.valvesShown
                                    ? state.valveResistance[i] + segment.piping.resistance
                                    : segment.piping.resistance;
    state.resistanceLabels[i] = {state.branchResistance[i], LabelStyle::Segment};
  }
  // The header segments run 0..CommonPiping inclusive, and their labels sit after the branch
  // labels, starting at index BranchPositions.
  for (int i = 0; i <= CommonPiping; ++i) {
    CircuitSegment& segment = state.headerSegments[i];
    if (segment.useResistanceInput) continue;
    segment.piping.resistance = models::SegmentResistance(segment.piping, alpha);
    state.headerResistance[i] = segment.piping.resistance;
    state.resistanceLabels[BranchPositions + i] = {state.headerResistance[i], LabelStyle::Segment};
  }
}

double NetworkResistance(CircuitState& state) {
  state.allOff = false;
  // Starts at the farthest branch in use that is on: branches beyond it carry no flow, so their
  // header segments are left out.
  int k = branchesInUse(state) - 1;
  while (k >= 0 && !state.branchOn[k]) --k;
  if (k < 0) {
    state.allOff = true;
    return 0.0;
  }
  float r = static_cast<float>(state.branchResistance[k]);
  if (state.headerDefined) r = static_cast<float>(r + state.headerResistance[k]);
  // Folds inwards: branch i, if on, is put in parallel with the far part, and then header segment
  // i is added in series. With three branches on, r = parallel(b0, parallel(b1, b2 + h2) + h1) +
  // h0.
  for (int i = k - 1; i >= 0; --i) {
    if (state.branchOn[i]) r = static_cast<float>(parallel(state.branchResistance[i], r));
    // The flow passes the take-off of a branch that is off too.
    if (state.headerDefined) r = static_cast<float>(r + state.headerResistance[i]);
  }
  return r;
}

void SolveOperatingPoint(CircuitState& state, const CircuitInputs& inputs, const LoopFluid& fluid) {
  if (state.bypassOn && BypassOpens(state, inputs, fluid)) {
    SolveBypassOperatingPoint(state, inputs, fluid);
    return;
  }
  state.operatingPointFound = true;
  if (state.allOff) {
    state.networkFlow = 0.0;
  } else {
    const models::Circulator& pump = models::Circulators.at(inputs.circulatorIndex);
    // The common piping is in series with the network, so the circulator works against their sum.
    const double rt = state.networkResistance + CommonResistance(state);
    // Positive while the circulator gives more head than the piping loses at flow f, which raises
    // the bisection's lower end; each term is rounded to float.
    const auto residual = [&](double f) {
      float h = static_cast<float>(-HeadLoss(rt, f));
      h = static_cast<float>(h + static_cast<double>(pump.c0));
      h = static_cast<float>(h + static_cast<double>(pump.c1) * f);
      h = static_cast<float>(h + static_cast<double>(pump.c2) * (f * f));
      return h;
    };
    // The search starts 20% past the zero-head flow; without convergence the network flow is 0 and
    // operatingPointFound is false.
    const BisectionOutcome outcome = BisectFlow(1.2 * pump.zeroHeadFlow, residual);
    state.networkFlow = outcome.flow;
    state.operatingPointFound = outcome.converged;
  }
  state.bypassFlow = 0.0;
  state.systemFlow = state.networkFlow;
}

void DistributeBranchFlows(CircuitState& state, const CircuitInputs& inputs,
                           const LoopFluid& fluid) {
  const double rho = fluid.density;
  state.networkPressure = PressureDrop(state.networkResistance, state.networkFlow, rho);
  const double commonPressure =
      state.headerDefined && state.systemFlow > 0.0
          ? PressureDrop(state.headerResistance[CommonPiping], state.systemFlow, rho)
          : 0.0;

  // With every branch off, the head comes from the circulator's curve at the bypass flow instead
  // of from the network's pressure drop.
  if (state.allOff) {
    // Nothing passes the network: the circulator works against the bypass or a closed circuit.
    const float head =
        models::CirculatorHead(inputs.circulatorIndex, static_cast<float>(state.bypassFlow));
    state.pumpPressure = head;
    state.headAdded = head;
    state.differentialPressure = rho * head / PsfPerPsi;
  } else {
    state.pumpPressure = state.networkPressure + commonPressure;
    state.differentialPressure = state.pumpPressure;
    state.headAdded = PressureHead(state.pumpPressure, rho);
  }

  const int branches = branchesInUse(state);
  if (!state.headerDefined) {
    // Without headers each branch that is on sees the whole network head: f = (h / r)^(1/1.75), so
    // h = 10 ft and r = 2 give about 2.51 gpm.
    const double head = PressureHead(state.networkPressure, rho);
    for (int i = 0; i < branches; ++i)
      state.branchFlow[i] =
          state.branchOn[i] ? std::pow(head / state.branchResistance[i], 1.0 / ResistanceExponent)
                            : 0.0;
    return;
  }

  // Marching outwards from D and E: each header segment carries what the branches beyond it
  // take, and the pressure at a take-off is what its branch loses.
  double pressure = state.networkPressure;
  double remaining = state.networkFlow;
  int i = 0;
  while (i <= branches - 1) {
    // Branches that are off are skipped, and header segments are summed up to the next branch that
    // is on, whose flow passes them all.
    double headerPath = state.headerResistance[i];
    while (!state.branchOn[i]) {
      state.branchFlow[i] = 0.0;
      if (i == branches - 1) break;
      ++i;
      headerPath += state.headerResistance[i];
    }
    if (state.branchOn[i]) {
      // Once the earlier branches have taken the whole network flow, this branch gets none.
      if (remaining < 0.0) {
        state.branchFlow[i] = 0.0;
      } else {
        const double t = (PressureHead(pressure, rho) - HeadLoss(headerPath, remaining)) /
                         state.branchResistance[i];
        state.branchFlow[i] = t >= 0.0 ? std::pow(t, 1.0 / ResistanceExponent) : 0.0;
      }
    }
    pressure = PressureDrop(state.branchResistance[i], state.branchFlow[i], rho);
    remaining -= state.branchFlow[i];
    ++i;
  }
}

void ComputeShownResistances(CircuitState& state, const LoopFluid& fluid) {
  const double rho = fluid.density;
  if (state.systemFlow != 0.0)
    state.systemResistance =
        PressureHead(state.pumpPressure, rho) / std::pow(state.systemFlow, ResistanceExponent);
  if (state.allOff) return;  // shown as "N/A"
  double resistance = state.networkResistance;
  // Bypass flows under 0.001 gpm are ignored; otherwise the bypass resistance implied by the
  // network head is set in parallel with the network.
  if (state.bypassFlow >= 0.001) {
    const float bypass = static_cast<float>(PressureHead(state.networkPressure, rho) /
                                            std::pow(state.bypassFlow, ResistanceExponent));
    resistance = parallel(bypass, state.networkResistance);
  }
  state.resistanceDE = static_cast<float>(resistance);
}

void RecalculateCircuit(CircuitState& state, const CircuitInputs& inputs) {
  const LoopFluid fluid = CircuitLoopFluid(inputs);
  state.networkResistance = NetworkResistance(state);
  SolveOperatingPoint(state, inputs, fluid);
  DistributeBranchFlows(state, inputs, fluid);
  ComputeShownResistances(state, fluid);
  if (state.valvesShown) ComputeValveCv(state);
  ComputeEmitterOutputs(state, inputs, fluid);
  state.highFlow =
      models::HighFlowWarning(inputs.circulatorIndex, static_cast<float>(state.systemFlow));
}

}  // namespace vireloft::circuit
