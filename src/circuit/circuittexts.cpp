#include "circuit/circuittexts.h"

#include <algorithm>

#include "circuit/valves.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

const std::string NotApplicable = "N/A";

}  // namespace

std::string SystemFlowText(double flow) {
  return flow >= 0.001 ? text::formatNumber(flow, "##.##") : "0.0";
}

std::string BranchFlowText(double flow) {
  if (flow >= 10.0) return text::formatNumber(flow, "##.0");
  if (flow >= 0.01) return text::formatNumber(flow, "##.#0");
  if (flow >= 0.0001) return text::formatNumber(flow, "##.##0");
  return "0.00";
}

std::string BypassFlowText(double flow) {
  if (flow >= 1.0) return text::formatNumber(flow, "##.#0");
  if (flow >= 0.001) return text::formatNumber(flow, "##.##0");
  return "0.0";
}

std::string ResistanceText(double resistance) {
  if (resistance > 9.9999) return text::formatNumber(resistance, "##.##");
  if (resistance >= 1.0) return text::formatNumber(resistance, "#.###");
  return text::formatNumber(resistance, ".#####");
}

std::string ValveCvText(float cv) { return cv > 0.0f ? text::formatNumber(cv, "##.###") : "0.0"; }

std::string SegmentLabelText(double resistance) {
  return text::formatNumber(resistance, resistance >= 10.0 ? "###.##" : "#.####");
}

std::string BalancedBranchLabelText(double resistance) {
  return text::formatNumber(resistance, resistance >= 1.0 ? "0.##0" : "0.#000");
}

std::string PlainBranchLabelText(double resistance) {
  return text::formatNumber(resistance, "#.####");
}

std::string ResistanceLabelText(const ResistanceLabel& label) {
  switch (label.style) {
    case LabelStyle::Segment: return SegmentLabelText(label.resistance);
    case LabelStyle::BalancedBranch: return BalancedBranchLabelText(label.resistance);
    case LabelStyle::PlainBranch: return PlainBranchLabelText(label.resistance);
    case LabelStyle::Stored: break;
  }
  return text::canonicalText(label.resistance);
}

std::string BypassRangeText(std::int16_t bypassIndex) {
  const BypassValve& valve = BypassValves.at(bypassIndex);
  return "Range " + text::shortestText(valve.lowest) + " To " + text::shortestText(valve.highest);
}

CircuitTexts CircuitDisplayTexts(const CircuitState& state) {
  CircuitTexts texts;
  texts.systemFlow = SystemFlowText(state.systemFlow);
  texts.headAdded = text::formatNumber(state.headAdded, "##.00");
  texts.differentialPressure = text::formatNumber(state.differentialPressure, "##.00");
  texts.bypassFlow = BypassFlowText(state.bypassFlow);

  const int branches = std::clamp<int>(state.numberOfBranches, 0, BranchPositions);
  for (int i = 0; i < branches; ++i) {
    // A branch that is off reads "0.0", except the last one when the headers are defined: the
    // header march shows it through the flow format.
    const bool lastWithHeaders = state.headerDefined && i == branches - 1;
    texts.branchFlows.push_back(
        state.branchOn[i] || lastWithHeaders ? BranchFlowText(state.branchFlow[i]) : "0.0");
    const BranchEmitter& emitter = state.emitters[i];
    texts.emitterOutputs.push_back(emitter.active ? text::formatNumber(emitter.output, "#######")
                                                  : "0.0");
    if (state.valvesShown)
      texts.valveCv.push_back(ValveCvApplies(state, i) ? ValveCvText(state.valveCv[i])
                                                       : NotApplicable);
  }

  texts.resistanceDE = state.allOff ? NotApplicable : ResistanceText(state.resistanceDE);
  texts.systemResistance = state.allOff ? NotApplicable : ResistanceText(state.systemResistance);
  for (int j = 0; j < ResistanceLabelCount; ++j)
    texts.resistanceLabels[j] = ResistanceLabelText(state.resistanceLabels[j]);
  return texts;
}

PartsShown ShownParts(const CircuitState& state, bool showResistance) {
  PartsShown shown;
  const int branches = std::clamp<int>(state.numberOfBranches, 0, BranchPositions);
  for (int i = 0; i < branches; ++i) {
    shown.branch[i] = true;
    shown.valve[i] = state.valvesShown;
    shown.header[i] = state.headerDefined;
    shown.resistanceLabel[i] = showResistance;
    shown.resistanceLabel[BranchPositions + i] = showResistance && state.headerDefined;
  }
  shown.commonPiping = state.headerDefined;
  shown.resistanceLabel[BranchPositions + CommonPiping] = showResistance && state.headerDefined;
  shown.resistanceNotes = showResistance;
  shown.bypass = state.bypassOn;
  return shown;
}

}  // namespace vireloft::circuit
