/*
 * Builds the "Copy Results" listing of the hydronic circuit: a group for the whole circuit, one
 * group per branch, and a common piping group when it is shown. Most results come as the window's
 * own texts from CircuitDisplayTexts, and ShownParts decides which resistance and bypass lines
 * appear. Inputs are formatted here from the state and the inputs. Temperatures are computed
 * through TemperaturesOf only when asked for. The branch count is taken from the size of the flow
 * texts, not from the state.
 */
#include "circuit/circuitresults.h"

#include <algorithm>
#include <optional>

#include "circuit/circuitreport.h"
#include "circuit/circuittemperatures.h"
#include "circuit/circuittexts.h"
#include "circuit/emitters.h"
#include "circuit/valves.h"
#include "models/fluids.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

using report::Choice;
using report::ListedGroup;
using report::ListedValue;
using report::Quantity;
namespace units = report::units;

// An index outside the circulator list gives empty text.
std::string circulatorName(int index) {
  return index >= 0 && index < models::CirculatorCount
             ? std::string(models::Circulators[static_cast<std::size_t>(index)].name)
             : std::string();
}

// An index outside the bypass valve list gives empty text.
std::string bypassValveName(int index) {
  return index >= 0 && index < BypassValveCount
             ? std::string(BypassValves[static_cast<std::size_t>(index)].name)
             : std::string();
}

// A segment as the piping dialog shows it: the resistance typed, or the tube, its length and the
// count of each fitting. Each item is named after `part`.
void addPiping(const std::string& part, const CircuitSegment& segment,
               std::vector<ListedValue>& inputs) {
  // A typed resistance is listed alone, in shortest form. The tube and fittings are not listed.
  if (segment.useResistanceInput) {
    inputs.push_back(Quantity(part + ": hydraulic resistance",
                              text::shortestText(segment.inputResistance), units::Resistance));
    return;
  }
  const models::PipingSegment& piping = segment.piping;
  // An unknown tube index gives an empty choice rather than a list lookup.
  const bool known = piping.tubeIndex >= 0 && piping.tubeIndex < models::TubeCount;
  inputs.push_back(Choice(part + ": tube", known ? models::TubeListText(piping.tubeIndex) : ""));
  // Unlike the report, every fitting kind 1..FittingKinds is listed, zero counts included.
  inputs.push_back(
      Quantity(part + ": tube length", text::canonicalText(piping.pipingCounts[0]), units::Feet));
  for (int kind = 1; kind <= models::FittingKinds; ++kind)
    inputs.push_back(
        Quantity(part + ": " + std::string(models::FittingName(kind)),
                 text::canonicalText(piping.pipingCounts[static_cast<std::size_t>(kind)])));
}

// The emitter choice is listed first, then only the inputs of its kind. Any type other than the
// two emitters is listed as "None".
void addEmitter(const BranchEmitter& e, std::vector<ListedValue>& inputs) {
  switch (e.type) {
    case EmitterType::FinTube:
      inputs.push_back(Choice("Heat emitter", "Fin-Tube Baseboard"));
      inputs.push_back(
          Quantity("Room air temperature", text::shortestText(e.roomAir), units::Degrees));
      inputs.push_back(
          Quantity("Baseboard length", text::shortestText(e.baseboardLength), units::Feet));
      inputs.push_back(Quantity("Baseboard heat output at 200 \u00b0F and 1 gpm",
                                text::shortestText(e.baseboardRating), units::HeatPerFoot));
      break;
    case EmitterType::RadiantFloor: {
      const bool known = e.floorConstruction >= 0 && e.floorConstruction < FloorConstructionCount;
      inputs.push_back(Choice("Heat emitter", "Radiant Floor Circuit"));
      inputs.push_back(
          Quantity("Room air temperature", text::shortestText(e.roomAir), units::Degrees));
      inputs.push_back(
          Choice("Floor construction", known ? FloorConstructionText(e.floorConstruction) : ""));
      inputs.push_back(
          Quantity("Finish flooring R-value", text::shortestText(e.finishFloorR), units::RValue));
      inputs.push_back(Quantity("Tubing length in the floor", text::shortestText(e.percentInFloor),
                                units::Percent));
      break;
    }
    default: inputs.push_back(Choice("Heat emitter", "None")); break;
  }
}

// Inputs are listed in this order: zone valve, branch piping, emitter, header piping, then valve
// setting. Results are flow, output and Cv, then the resistance labels ShownParts marks.
ListedGroup branchGroup(const CircuitState& state, const CircuitTexts& texts,
                        const PartsShown& shown, int i) {
  const auto n = static_cast<std::size_t>(i);
  ListedGroup group;
  group.name = "Branch " + std::to_string(i + 1);
  group.inputs.push_back(Choice("Zone valve", state.branchOn[n] ? "On" : "Off"));
  addPiping("Piping", Segment(state, SegmentKind::Branch, i), group.inputs);
  addEmitter(state.emitters[n], group.inputs);
  if (state.headerDefined)
    addPiping("Header piping", Segment(state, SegmentKind::Header, i), group.inputs);
  if (state.valvesShown)
    group.inputs.push_back(
        Quantity("Balancing valve setting", texts.valveSettings.at(n), units::Resistance));

  group.results.push_back(Quantity("Flow rate", texts.branchFlows.at(n), units::Flow));
  group.results.push_back(Quantity("Heat emitter output", texts.emitterOutputs.at(n), units::Heat));
  if (state.valvesShown)
    group.results.push_back(Quantity("Balancing valve Cv", texts.valveCv.at(n), units::ValveCv));
  // resistanceLabel holds the branch positions first and the header positions after them, offset
  // by BranchPositions.
  if (shown.resistanceLabel[n])
    group.results.push_back(
        Quantity("Branch resistance", texts.resistanceLabels[n], units::Resistance));
  if (shown.resistanceLabel[BranchPositions + n])
    group.results.push_back(Quantity(
        "Header resistance", texts.resistanceLabels[BranchPositions + n], units::Resistance));
  return group;
}

}  // namespace

report::ToolResults CircuitResults(const CircuitState& state, const CircuitInputs& inputs,
                                   bool showResistance, bool showTemperatures) {
  // The texts are computed once and shared by the circuit group and every branch group.
  const CircuitTexts texts = CircuitDisplayTexts(state);
  const PartsShown shown = ShownParts(state, showResistance);
  // The branch loop follows the number of flow texts, so it matches whatever count
  // CircuitDisplayTexts produced.
  const int branches = static_cast<int>(texts.branchFlows.size());
  report::ToolResults list{std::string(CircuitReportTitle), {}, {}};

  ListedGroup circuit;
  circuit.inputs = {
      Choice("Circulator", circulatorName(inputs.circulatorIndex)),
      Choice("System fluid", report::Entry(models::FluidNames, inputs.fluidIndex)),
      Quantity("Fluid supply temperature", text::shortestText(inputs.supplyTemperature),
               units::Degrees),
      Quantity("Number of branch circuits", std::to_string(state.numberOfBranches)),
      Choice("Header piping",
             state.headerDefined ? "Define \"header\" piping" : "Negligible \"header\" piping"),
      Choice("Balancing valves", state.valvesShown ? "Show balancing valves" : "No balance valves"),
      Choice("Differential pressure bypass valve", state.bypassOn ? "On" : "Off")};
  if (state.bypassOn) {
    circuit.inputs.push_back(Choice("Bypass valve", bypassValveName(inputs.bypassIndex)));
    circuit.inputs.push_back(
        Quantity("Threshold pressure", text::canonicalText(inputs.threshold), units::Pressure));
  }
  circuit.inputs.push_back(
      Choice("Resistance of each segment",
             showResistance ? "Show Resistance Of Each" : "Do Not Show Resistance Of Each"));

  circuit.results = {Quantity("System flow", texts.systemFlow, units::Flow),
                     Quantity("Head added", texts.headAdded, units::Head),
                     Quantity("Differential pressure", texts.differentialPressure, units::Pressure),
                     Quantity("Resistance (D to E)", texts.resistanceDE, units::Resistance)};
  // The total resistance across the pump appears only when ShownParts enables the resistance
  // notes.
  if (shown.resistanceNotes)
    circuit.results.push_back(
        Quantity("Total system resistance across pump", texts.systemResistance, units::Resistance));
  if (shown.bypass) {
    // The threshold range line needs a listed valve. The bypass flow line appears whenever the
    // bypass is shown.
    if (inputs.bypassIndex >= 0 && inputs.bypassIndex < BypassValveCount)
      circuit.results.push_back(Choice("Threshold range", BypassRangeText(inputs.bypassIndex)));
    circuit.results.push_back(Quantity("Bypass flow", texts.bypassFlow, units::Flow));
  }
  // Stays empty unless temperatures are requested, and the branch loop tests it before reading
  // per-branch lines.
  std::optional<TemperatureTexts> temperatures;
  if (showTemperatures) {
    temperatures = TemperatureTextsOf(TemperaturesOf(state, inputs));
    circuit.results.push_back(Quantity("Mixed return", temperatures->mixedReturn, units::Degrees));
    circuit.results.push_back(
        Quantity("Total emitter output", temperatures->totalOutput, units::Heat));
  }
  list.groups.push_back(std::move(circuit));

  for (int i = 0; i < branches; ++i) {
    ListedGroup branch = branchGroup(state, texts, shown, i);
    const auto n = static_cast<std::size_t>(i);
    // Return temperature and drop are added only for branches the temperature texts mark as shown.
    if (temperatures && temperatures->shown[n]) {
      branch.results.push_back(
          Quantity("Return temperature", temperatures->returns[n], units::Degrees));
      branch.results.push_back(
          Quantity("Temperature drop", temperatures->drops[n], units::Degrees));
    }
    list.groups.push_back(std::move(branch));
  }

  // The common piping group comes last, only when ShownParts shows it, with its resistance label
  // at the first header slot past the branches plus CommonPiping.
  if (shown.commonPiping) {
    ListedGroup common;
    common.name = "Common piping";
    addPiping("Piping", Segment(state, SegmentKind::Header, CommonPiping), common.inputs);
    if (shown.resistanceLabel[BranchPositions + CommonPiping])
      common.results.push_back(Quantity("Common piping resistance",
                                        texts.resistanceLabels[BranchPositions + CommonPiping],
                                        units::Resistance));
    list.groups.push_back(std::move(common));
  }
  return list;
}

}  // namespace vireloft::circuit
