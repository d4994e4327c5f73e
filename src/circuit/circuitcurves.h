#pragma once
// The pump and system curves of the circuit: the selected circulator against what it sees of the
// piping, and the operating point and branch flows of the last RecalculateCircuit. Nothing is
// solved again: the flows are the state's own.
//
// The system curve is the head the circulator has to supply at each of its flows:
//  - bypass off: (network + common piping) · Q^1.75; with every branch off the circuit is closed
//    and the curve stands on zero flow;
//  - bypass on, some branch on: along the network flow x the bypass takes (pn(x) − t)/k once the
//    network's pressure pn reaches the threshold t, the circulator carries Q = x + bypass, and
//    the head is common piping · Q^1.75 + network · x^1.75 (a bend where the valve opens);
//  - bypass on, every branch off: the valve alone, which holds up to the threshold at zero flow
//    and t + k·Q beyond, plus the common piping.

#include "circuit/circuitstate.h"
#include "models/pumpcurves.h"

namespace vireloft::circuit {

// The system curve of `state` for `inputs`, inside `frame`.
models::Curve CircuitSystemCurve(const CircuitState& state, const CircuitInputs& inputs,
                                 const models::ChartFrame& frame);

// The chart after RecalculateCircuit(state, inputs), of the "Circuit": the circulator at the
// system flow, the system curve, and the flow of each branch in use ("Branch 1" ..) and, when the
// bypass is on, of the bypass ("Bypass").
models::PumpSystemCurves CircuitCurves(const CircuitState& state, const CircuitInputs& inputs);

}  // namespace vireloft::circuit
