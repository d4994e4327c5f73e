/*
 * Turns the circuit's results into the strings the window shows: flows, resistances, valve Cv and
 * settings, resistance labels by their LabelStyle, temperatures, design-check lines and the
 * balancing outcome. Each number formatter picks a pattern by magnitude, so small values keep
 * significant digits, and falls back to a fixed zero text below its threshold. CircuitDisplayTexts
 * gathers the texts of one recalculation from a CircuitState, ShownParts decides which parts the
 * window draws, and CheckLines and BalanceOutcomeText word check and balance records built
 * elsewhere.
 */
#include "circuit/circuittexts.h"

#include <algorithm>

#include "circuit/valves.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

const std::string NotApplicable = "N/A";
const std::string Degrees = "\u00b0F";

}  // namespace

std::string SystemFlowText(double flow) {
  // Flows under 0.001 gpm, negatives included, read "0.0" instead of a formatted near-zero.
  return flow >= 0.001 ? text::formatNumber(flow, "##.##") : "0.0";
}

// Decimals grow as the flow shrinks: 12.3 gpm takes "##.0", 0.5 gpm "##.#0", 0.005 gpm "##.##0".
// Below 0.0001 the text is "0.00", unlike the "0.0" of the system and bypass flows.
std::string BranchFlowText(double flow) {
  if (flow >= 10.0) return text::formatNumber(flow, "##.0");
  if (flow >= 0.01) return text::formatNumber(flow, "##.#0");
  if (flow >= 0.0001) return text::formatNumber(flow, "##.##0");
  return "0.00";
}

// Same scheme as the branch flow, with its bands at 1 and 0.001 gpm.
std::string BypassFlowText(double flow) {
  if (flow >= 1.0) return text::formatNumber(flow, "##.#0");
  if (flow >= 0.001) return text::formatNumber(flow, "##.##0");
  return "0.0";
}

std::string ResistanceText(double resistance) {
  // The test is 9.9999 rather than 10, so a value just under 10 also takes the two-decimal
  // pattern.
  if (resistance > 9.9999) return text::formatNumber(resistance, "##.##");
  if (resistance >= 1.0) return text::formatNumber(resistance, "#.###");
  return text::formatNumber(resistance, ".#####");
}

// A zero or negative Cv reads "0.0".
std::string ValveCvText(float cv) { return cv > 0.0f ? text::formatNumber(cv, "##.###") : "0.0"; }

std::string SegmentLabelText(double resistance) {
  // Two decimals from 10 up, four below: 0.2751 takes "#.####", 12.5 takes "###.##".
  return text::formatNumber(resistance, resistance >= 10.0 ? "###.##" : "#.####");
}

std::string BalancedBranchLabelText(double resistance) {
  // Unlike the plain and segment styles, these patterns start with 0, so a branch label below one
  // keeps its leading zero.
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
  // Stored labels, and any style value outside the listed cases, fall through to the canonical
  // text of the unformatted resistance.
  return text::canonicalText(label.resistance);
}

std::string TargetFlowFieldText(double flow) {
  // The flow is clamped to the target range, rounded to two decimals by formatting, read back and
  // printed canonically, so the field holds the rounded number; 3.456 becomes 3.46.
  const double within = std::clamp(flow, MinimumTargetFlow, MaximumTargetFlow);
  return text::canonicalText(text::readNumber(text::formatNumber(within, "0.00")));
}

std::string PresentFlowText(double flow) {
  return "now " + text::formatNumber(flow, "##0.00") + " gpm";
}

std::string ValveSettingText(float valveResistance) {
  return text::formatNumber(valveResistance, "#0.0##");
}

std::string TemperatureText(double temperature) {
  return text::formatNumber(temperature, "##0") + Degrees;
}

std::string DropText(double drop) { return text::formatNumber(drop, "##0.0") + Degrees; }

// A branch without flow gets "N/A" for both its return and its drop, and the drop always carries
// the ΔT prefix. Only a total output of exactly zero reads "0.0".
TemperatureTexts TemperatureTextsOf(const CircuitTemperatures& temperatures) {
  TemperatureTexts texts;
  for (int i = 0; i < MaximumBranches; ++i) {
    const BranchTemperature& b = temperatures.branches[i];
    texts.shown[i] = b.shown;
    texts.returns[i] = b.flowing ? TemperatureText(b.returnTemperature) : NotApplicable;
    texts.drops[i] = "\u0394T " + (b.flowing ? DropText(b.drop) : NotApplicable);
  }
  texts.mixedReturn =
      temperatures.mixed ? TemperatureText(temperatures.mixedReturn) : NotApplicable;
  texts.totalOutput = temperatures.totalOutput != 0.0
                          ? text::formatNumber(temperatures.totalOutput, "#######")
                          : "0.0";
  return texts;
}

namespace {

// Branch indices are 0-based; the names count from 1.
std::string branchName(int i) { return "Branch " + std::to_string(i + 1); }

// "3/4\" M Copper Tube": the tube list text without the blanks that line the types up.
std::string tubeName(int tubeIndex) {
  const models::Tube& tube = models::Tubes.at(tubeIndex);
  return std::string(tube.size) + "\" " + std::string(tube.type);
}

std::string flowText(double flow) { return text::formatNumber(flow, "##0.00") + " gpm"; }

// The limit text depends only on v.large. The finding tests tooFast before tooSlow, so a check
// with both flags set reads as too fast.
CheckLine velocityLine(const VelocityCheck& v) {
  CheckLine line;
  switch (v.piping) {
    case CheckedPiping::Branch: line.where = branchName(v.index); break;
    case CheckedPiping::Header: line.where = "Header segment " + std::to_string(v.index + 1); break;
    case CheckedPiping::Common: line.where = "Common piping"; break;
  }
  line.check = "Water velocity in " + tubeName(v.tubeIndex);
  line.figure = text::formatNumber(v.velocity, "##0.00") + " ft/s at " + flowText(v.flow);
  line.limit = v.large ? "2 to 4 ft/s" : "at most 4 ft/s";
  line.attention = v.tooFast || v.tooSlow;
  if (v.tooFast) {
    line.finding = "Too fast: noisy and wearing. Use a larger tube or less flow.";
  } else if (v.tooSlow) {
    line.finding =
        "Too slow to carry air to the air separator. Use a smaller tube, or vent the air here.";
  } else {
    line.finding = v.flow > 0.0 ? "OK" : "OK (no flow)";
  }
  return line;
}

// limitReachable is tested first, so an unreachable limit wins over tooWarm. DropText formats the
// surface and feed temperatures with one decimal.
CheckLine floorLine(const FloorCheck& f) {
  CheckLine line;
  line.where = branchName(f.branch);
  line.check = "Floor surface of the radiant floor";
  line.figure = DropText(f.surface) + " at " + text::formatNumber(f.outputPerArea, "##0.0") +
                " Btu/hr per sq ft of " + text::formatNumber(f.area, "##0") + " sq ft";
  line.limit = "at most " + TemperatureText(FloorSurfaceLimit);
  line.attention = f.tooWarm;
  if (!f.limitReachable) {
    line.finding = "The room air is at the limit or above: no warm floor stays within it.";
  } else if (f.tooWarm) {
    line.finding = "Too warm for an occupied floor. Feed it at " + DropText(f.feedForLimit) +
                   " or less (a mixing valve), or spread the tube over more floor.";
  } else {
    line.finding = "OK (up to a feed of " + DropText(f.feedForLimit) + ")";
  }
  return line;
}

}  // namespace

// The order is fixed: velocities, floors, starved branches, the share all-clear line, then the
// circulator line last in every case. The all-clear appears only when shares were checked and none
// starved, and never needs attention.
std::vector<CheckLine> CheckLines(const CircuitChecks& checks) {
  std::vector<CheckLine> lines;
  for (const VelocityCheck& v : checks.velocities) lines.push_back(velocityLine(v));
  for (const FloorCheck& f : checks.floors) lines.push_back(floorLine(f));
  const std::string share = "at least a tenth of the largest branch flow";
  for (const BranchShareCheck& b : checks.starved) {
    // A zero largest flow gives 0% instead of dividing by zero; 0.4 of 5 gpm gives 8%.
    const double percent = b.largestFlow > 0.0 ? 100.0 * b.flow / b.largestFlow : 0.0;
    lines.push_back({branchName(b.branch), "Share of the flow",
                     flowText(b.flow) + ", " + text::formatNumber(percent, "##0") + "% of " +
                         branchName(b.largest) + "'s " + flowText(b.largestFlow),
                     share, "Starved. Check its piping and its balancing valve.", true});
  }
  if (checks.sharesChecked && checks.starved.empty())
    lines.push_back(
        {"Branches", "Share of the flow",
         "the least gets " + text::formatNumber(100.0 * checks.leastShare, "##0") + "% of the most",
         share, "OK", false});
  lines.push_back({"Circulator", "Head at the operating point",
                   text::formatNumber(checks.head, "##0.00") + " ft of " +
                       text::formatNumber(checks.shutOffHead, "##0.00") + " ft at no flow",
                   "above a tenth of the head at no flow",
                   checks.highFlow ? "Low head and high flow. Check this operating point with the "
                                     "circulator's maker (the note below the results)."
                                   : "OK",
                   checks.highFlow});
  return lines;
}

std::string ChecksSummary(const CircuitChecks& checks) {
  // The count comes from checks.attention(); one finding takes the singular wording.
  const int n = checks.attention();
  if (n == 0) return "No finding needs attention.";
  if (n == 1) return "1 finding needs attention.";
  return std::to_string(n) + " findings need attention.";
}

// A found balance describes the most open valve. Otherwise each unreachable target gets its own
// line, or, with none listed, the user is asked to show the valves and switch a branch on.
std::string BalanceOutcomeText(const Balance& balance) {
  if (balance.found) {
    const int open = balance.mostOpen;
    // A setting that shows as 0.0 is fully open.
    if (balance.valveResistance[open] < 0.0005)
      return "Within reach: the valve of " + branchName(open) + " stays fully open.";
    return "Within reach, with every valve partly closed: the most open, that of " +
           branchName(open) + ", takes " + text::formatNumber(balance.spareHead, "##0.00") +
           " ft. A circulator with that much less head would let it open fully.";
  }
  if (balance.unreachable.empty())
    return "Show the balancing valves and switch a branch on to balance the circuit.";
  std::string out;
  for (const UnreachableTarget& u : balance.unreachable) {
    // Lines are joined with newlines, none before the first.
    if (!out.empty()) out += '\n';
    const std::string target = text::formatNumber(u.target, "##0.00") + " gpm";
    const std::string limit = text::formatNumber(u.limit, "##0.00") + " gpm";
    switch (u.reason) {
      case UnreachableTarget::Reason::TooHigh:
        out += branchName(u.branch) + " cannot get " + target + ": at most " + limit +
               ", with its valve fully open.";
        break;
      case UnreachableTarget::Reason::TooLow:
        out += branchName(u.branch) + " cannot be held to " + target + ": at least " + limit +
               ", with its valve at 50.";
        break;
      case UnreachableTarget::Reason::Typed:
        out += branchName(u.branch) +
               " is described by a typed resistance, which its balancing valve does not change. "
               "Describe its piping by tubes and fittings to balance it.";
        break;
    }
  }
  return out;
}

std::string BypassRangeText(std::int16_t bypassIndex) {
  // .at() throws for an index outside the bypass valve list; the range ends print in their
  // shortest text.
  const BypassValve& valve = BypassValves.at(bypassIndex);
  return "Range " + text::shortestText(valve.lowest) + " To " + text::shortestText(valve.highest);
}

// Head and pressure always use "##.00". The branch vectors grow only to the branch count, and the
// Cv and setting vectors only while the valves are shown, so their lengths follow the state.
CircuitTexts CircuitDisplayTexts(const CircuitState& state) {
  CircuitTexts texts;
  texts.systemFlow = SystemFlowText(state.systemFlow);
  texts.headAdded = text::formatNumber(state.headAdded, "##.00");
  texts.differentialPressure = text::formatNumber(state.differentialPressure, "##.00");
  texts.bypassFlow = BypassFlowText(state.bypassFlow);

  // Clamped to BranchPositions here, not MaximumBranches as in TemperaturesOf, so up to 12 entries
  // can be produced.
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
    if (state.valvesShown) {
      // ValveCvApplies decides branch by branch whether a number or "N/A" is shown.
      texts.valveCv.push_back(ValveCvApplies(state, i) ? ValveCvText(state.valveCv[i])
                                                       : NotApplicable);
      texts.valveSettings.push_back(ValveSettingText(state.valveResistance[i]));
    }
  }

  // With every branch off both resistances read "N/A" instead of a number.
  texts.resistanceDE = state.allOff ? NotApplicable : ResistanceText(state.resistanceDE);
  texts.systemResistance = state.allOff ? NotApplicable : ResistanceText(state.systemResistance);
  // All 25 labels are formatted whatever is visible; ShownParts alone decides what the window
  // draws.
  for (int j = 0; j < ResistanceLabelCount; ++j)
    texts.resistanceLabels[j] = ResistanceLabelText(state.resistanceLabels[j]);
  return texts;
}

// Only branches in use are marked. Header labels sit at BranchPositions + i and the common
// piping's at BranchPositions + CommonPiping, which is 24; header and common labels show only with
// the resistance setting and header piping both on.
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
