#pragma once
// Hydronic Circuit Simulator: its section of a design report and of "Copy Results".
//
// Inputs: the circulator, fluid, supply temperature, branch count and the header, valve and
// bypass options (with the bypass valve, threshold and range while it is on), the common piping
// while headers are defined, and a table of the branches, a column per branch: zone valve,
// piping, header piping, heat emitter with its inputs (those of the kinds of emitter in use) and
// the balancing valve setting. Results:
// system flow, head added, differential pressure, the two resistances, the bypass flow while the
// valve is on, and a table of every branch's flow, emitter output, valve Cv and resistance
// labels. Every result text is CircuitDisplayTexts's, or the resistance label the state holds.

#include "circuit/circuitstate.h"
#include "report/reportcontent.h"

namespace vireloft::circuit {

inline constexpr std::string_view CircuitReportTitle = "Hydronic Circuit Simulator";

report::Section CircuitReport(const CircuitState& state, const CircuitInputs& inputs);

}  // namespace vireloft::circuit
