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

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "circuit/circuitstate.h"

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

// "Range " lowest " To " highest of bypass valve `bypassIndex` (0..9), each as the shortest text
// of the single value.
std::string BypassRangeText(std::int16_t bypassIndex);

}  // namespace vireloft::circuit
