#pragma once
// Hydronic Circuit Simulator: its result list (report/resultlist.h). The tool's own group: the
// circulator, fluid, supply temperature, branch count, the header, valve and bypass options (with
// the bypass valve and its threshold while it is on) and the resistance labels setting in; the
// system flow, head added, differential pressure and the resistances out (the total system
// resistance while the labels are shown; the valve's range and the bypass flow while it is on).
// Then a group per branch in use: its zone valve, piping, heat emitter with the emitter's inputs,
// header piping and balancing valve in; its flow, emitter output, valve Cv and resistance labels
// out, each while the window shows it; and, with header piping, a group for the common piping.
// Every result text is CircuitDisplayTexts's for the window's last recalculation, or the
// resistance label the state holds.

#include "circuit/circuitstate.h"
#include "report/resultlist.h"

namespace vireloft::circuit {

// `showResistance`: whether the SETTINGS menu shows the resistance of each segment;
// `showTemperatures`: whether the VIEW menu shows the temperatures.
report::ToolResults CircuitResults(const CircuitState& state, const CircuitInputs& inputs,
                                   bool showResistance, bool showTemperatures = false);

}  // namespace vireloft::circuit
