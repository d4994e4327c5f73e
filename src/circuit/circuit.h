#pragma once
// Hydronic circuit: a circulator feeding one to three parallel branch circuits between the
// points D and E, with optional header piping, balancing valves, a differential pressure bypass
// valve and a heat emitter in each branch.
//
// Pipeline of one recalculation (RecalculateCircuit): the loop fluid's density and specific heat
// are evaluated once (CircuitLoopFluid); the branch and header resistances are combined into the
// network resistance (parallel branches combine as (Σ r^(−1/1.75))^(−1.75), headers add in series);
// the circulator's operating point is found by bisection against the network plus the common
// piping, or, when the bypass valve opens, against the network and the valve together; the network
// flow is split over the branches, marching outwards along the headers when they are defined; then
// the system resistance, the resistance D to E, the balancing-valve Cv values, the emitter outputs
// and the high-flow condition follow. Segment resistances are recomputed separately
// (RecomputeSegmentResistances) when the supply temperature or the fluid changes: the fluid is
// evaluated at the supply temperature minus 10 °F. Until then every segment keeps
// StoredSegmentResistance.
//
// The window owns a CircuitState and hands its control values over as CircuitInputs (both in
// circuitstate.h, with the loop fluid of the inputs).

#include "circuit/circuitstate.h"

namespace vireloft::circuit {

// The state as the window has it after loading: defaults, balancing valves hidden.
CircuitState LoadedCircuitState();

// Recomputes every segment described by tubes and fittings with the current alpha value and
// rewrites its resistance label (LabelStyle::Segment); typed resistances are left alone.
void RecomputeSegmentResistances(CircuitState& state, const CircuitInputs& inputs);

// The equivalent resistance of the branch network without the bypass (single precision); sets
// allOff and returns 0 when no branch in use is on.
double NetworkResistance(CircuitState& state);

// The steps below take the loop fluid of the inputs (CircuitLoopFluid), which the whole
// calculation evaluates once.

// Sets networkFlow, bypassFlow and systemFlow: the bypass valve's operating point when the
// valve is on and opens, otherwise the plain balance of the circulator against the network.
void SolveOperatingPoint(CircuitState& state, const CircuitInputs& inputs, const LoopFluid& fluid);

// Sets networkPressure, pumpPressure, headAdded, differentialPressure and every branch flow.
void DistributeBranchFlows(CircuitState& state, const CircuitInputs& inputs,
                           const LoopFluid& fluid);

// Sets systemResistance (kept when the system flow is 0) and resistanceDE.
void ComputeShownResistances(CircuitState& state, const LoopFluid& fluid);

// The whole calculation, in order: the loop fluid, network, operating point, branch flows, shown
// resistances, balancing-valve Cv (when shown), emitter outputs, high-flow condition.
void RecalculateCircuit(CircuitState& state, const CircuitInputs& inputs);

}  // namespace vireloft::circuit
