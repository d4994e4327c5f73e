#pragma once
// What the circuit window displays, as texts ready to be copied into its controls.
//
// Every number goes through a display pattern that depends on its size band:
//   system flow      ≥ 0.001 "##.##", else "0.0"
//   head, pressure   "##.00"
//   branch flow      ≥ 10 "##.0", ≥ 0.01 "##.#0", ≥ 0.0001 "##.##0", else "0.00";
//                    a branch that is off "0.0" (with header piping the last branch reads "0.00")
//   bypass flow      ≥ 1 "##.#0", ≥ 0.001 "##.##0", else "0.0"
//   emitter output   "#######"; "0.0" for a branch without output
//   resistances      > 9.9999 "##.##", ≥ 1 "#.###", else ".#####"; "N/A" when every branch is off
//   valve Cv         "##.###"; "N/A" without valve resistance or without flow
//   resistance labels by the event that last wrote them (LabelStyle): as loaded the stored
//                    resistance "0.2751"; a piping change, a recompute or a slider move
//                    ≥ 10 "###.##", else "#.####"; branch labels on showing the balancing
//                    valves ≥ 1 "0.##0", else "0.#000"; on hiding them "#.####"
//   bypass range     "Range 0.8 To 7.3": the valve's lowest and highest threshold
//   valve setting    "#0.0##": the balancing valve's resistance (12.5 -> "12.5", 0 -> "0.0")
//   temperatures     "##0°F" (whole degrees), a drop "##0.0°F"; "N/A" without flow
//   total output     "#######", as the emitter outputs

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "circuit/balancing.h"
#include "circuit/circuitchecks.h"
#include "circuit/circuitstate.h"
#include "circuit/circuittemperatures.h"

namespace vireloft::circuit {

struct CircuitTexts {
  std::string systemFlow;                   // SysFlowrateTxt
  std::string headAdded;                    // PressureFT
  std::string differentialPressure;         // PressurePSI
  std::vector<std::string> branchFlows;     // FlowrateBranch(i), one per branch in use
  std::string bypassFlow;                   // FlowrateBranch(12)
  std::vector<std::string> emitterOutputs;  // BTUHR(i), one per branch in use
  std::string resistanceDE;                 // ResistDE
  std::string systemResistance;             // ResistanceSYS
  std::vector<std::string> valveCv;         // CVvalue(i), one per branch in use; empty when hidden
  std::vector<std::string> valveSettings;   // ValveSetting(i), as valveCv
  std::array<std::string, ResistanceLabelCount> resistanceLabels;  // Label15(j)
};

// The texts of the last RecalculateCircuit, with the resistance labels as they stand.
CircuitTexts CircuitDisplayTexts(const CircuitState& state);

// Which parts of the drawing, with their controls, are shown. Only the first numberOfBranches
// positions are drawn; header buttons and lines, the common piping and their resistance labels
// only with header piping defined; the resistance labels only while they are asked for; the
// balancing valves only while shown; the bypass valve's controls only while it is on.
struct PartsShown {
  std::array<bool, BranchPositions> branch{};  // toggle, piping button, flow and output of i
  std::array<bool, BranchPositions> valve{};   // balancing valve picture, slider, "Cv" and Cv
  std::array<bool, BranchPositions> header{};  // DefineHeaderpipe(i) with the header line
  bool commonPiping = false;                   // DefineHeaderpipe(12)
  std::array<bool, ResistanceLabelCount> resistanceLabel{};  // Label15(0..24)
  bool resistanceNotes = false;  // Label17, ResistanceSYS and its caption ResistanceLBl
  bool bypass = false;           // the valve's list, threshold, range and flow
};

PartsShown ShownParts(const CircuitState& state, bool showResistance);

std::string SystemFlowText(double flow);
std::string BranchFlowText(double flow);
// The balancing dialog: a target field's first text, the branch's flow to a hundredth within the
// targets' limits ("5.8"), and the flow it has now ("now 5.78 gpm").
std::string TargetFlowFieldText(double flow);
std::string PresentFlowText(double flow);
std::string BypassFlowText(double flow);
std::string ResistanceText(double resistance);  // ResistDE and ResistanceSYS
std::string ValveCvText(float cv);

// Resistance labels: after a piping change, a recompute or a slider move ("###.##"/"#.####"),
// the branch labels when the balancing valves are shown ("0.##0"/"0.#000") and when they are
// hidden ("#.####").
std::string SegmentLabelText(double resistance);
std::string BalancedBranchLabelText(double resistance);
std::string PlainBranchLabelText(double resistance);
// A resistance label's text, by its style: Stored the canonical text, the others as above.
std::string ResistanceLabelText(const ResistanceLabel& label);

// A balancing valve's resistance, as its slider sets it or balancing set it between steps.
std::string ValveSettingText(float valveResistance);

// Temperatures on the drawing.
std::string TemperatureText(double temperature);  // "172°F"
std::string DropText(double drop);                // "8.0°F"

struct TemperatureTexts {
  std::array<bool, MaximumBranches> shown{};  // BranchReturnTemp(i) and BranchDeltaT(i) shown
  std::array<std::string, MaximumBranches> returns;  // BranchReturnTemp(i)
  std::array<std::string, MaximumBranches> drops;    // BranchDeltaT(i), "ΔT 8.0°F"
  std::string mixedReturn;                           // MixedReturnTemp
  std::string totalOutput;                           // TotalEmitterOutput
};
TemperatureTexts TemperatureTextsOf(const CircuitTemperatures& temperatures);

// One line of the Design Checks.
struct CheckLine {
  std::string where;    // "Branch 1", "Header segment 2", "Common piping", "Circulator"
  std::string check;    // what is checked, with the tube named for a velocity
  std::string figure;   // the figure found
  std::string limit;    // what it is held to
  std::string finding;  // "OK", or what is wrong and what to do
  bool attention = false;
};
std::vector<CheckLine> CheckLines(const CircuitChecks& checks);
// "No finding needs attention." / "1 finding needs attention." / "3 findings need attention."
std::string ChecksSummary(const CircuitChecks& checks);

// What balancing to target flows comes to: within reach with a valve fully open, within reach
// with every valve partly closed (and the head the most open one takes), or each target out of
// reach with the most or least its branch can get.
std::string BalanceOutcomeText(const Balance& balance);

// "Range " lowest " To " highest of bypass valve `bypassIndex` (0..9), each as the shortest text
// of the single value.
std::string BypassRangeText(std::int16_t bypassIndex);

}  // namespace vireloft::circuit
