#include "circuit/circuitreport.h"

#include <algorithm>

#include "circuit/circuittexts.h"
#include "circuit/emitters.h"
#include "circuit/valves.h"
#include "models/fluids.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

using report::Row;
using Cells = std::vector<std::string>;

const std::string Degrees = "\u00b0F";
const std::string ResistanceUnit = "ft/gpm^1.75";

std::string withUnit(const std::string& text, const std::string& unit) {
  return report::ValueText({{}, text, unit});
}

std::string circulatorName(int index) {
  return index >= 0 && index < models::CirculatorCount
             ? std::string(models::Circulators[static_cast<std::size_t>(index)].name)
             : std::string();
}

std::string bypassValveName(int index) {
  return index >= 0 && index < BypassValveCount
             ? std::string(BypassValves[static_cast<std::size_t>(index)].name)
             : std::string();
}

// A segment as the piping dialog describes it: its tube, length and fittings, or the hydraulic
// resistance given as input.
std::string pipingText(const CircuitSegment& segment) {
  if (segment.useResistanceInput)
    return "Hydraulic resistance " +
           withUnit(SegmentLabelText(segment.piping.resistance), ResistanceUnit);
  const models::PipingSegment& piping = segment.piping;
  std::string text = std::to_string(piping.pipingCounts[0]) + " ft of ";
  if (piping.tubeIndex >= 0 && piping.tubeIndex < models::TubeCount)
    text += models::TubeListText(piping.tubeIndex);
  for (int kind = 1; kind <= models::FittingKinds; ++kind) {
    const int count = piping.pipingCounts[static_cast<std::size_t>(kind)];
    if (count > 0)
      text += ", " + std::to_string(count) + " \u00d7 " + std::string(models::FittingName(kind));
  }
  return text;
}

std::string emitterTypeText(EmitterType type) {
  switch (type) {
    case EmitterType::FinTube: return "Fin-tube baseboard";
    case EmitterType::RadiantFloor: return "Radiant floor circuit";
    default: return "None";
  }
}

std::vector<Cells> branchInputs(const CircuitState& state, int branches) {
  std::vector<Cells> rows = {{"Zone valve"},
                             {"Piping"},
                             {"Heat emitter"},
                             {"Room air temperature"},
                             {"Baseboard length"},
                             {"Baseboard heat output at 200 \u00b0F and 1 gpm"},
                             {"Floor construction"},
                             {"Finish flooring R-value"},
                             {"Tubing length in the floor"}};
  if (state.headerDefined) rows.push_back({"Header piping"});
  if (state.valvesShown) rows.push_back({"Balancing valve resistance"});
  for (int i = 0; i < branches; ++i) {
    const BranchEmitter& e = state.emitters[static_cast<std::size_t>(i)];
    const bool finTube = e.type == EmitterType::FinTube;
    const bool floor = e.type == EmitterType::RadiantFloor;
    const bool any = finTube || floor;
    std::size_t row = 0;
    rows[row++].push_back(state.branchOn[static_cast<std::size_t>(i)] ? "On" : "Off");
    rows[row++].push_back(pipingText(Segment(state, SegmentKind::Branch, i)));
    rows[row++].push_back(emitterTypeText(e.type));
    rows[row++].push_back(any ? withUnit(text::shortestText(e.roomAir), Degrees) : "");
    rows[row++].push_back(finTube ? withUnit(text::shortestText(e.baseboardLength), "ft") : "");
    rows[row++].push_back(finTube ? withUnit(text::shortestText(e.baseboardRating), "Btu/hr/ft")
                                  : "");
    const bool known = e.floorConstruction >= 0 && e.floorConstruction < FloorConstructionCount;
    rows[row++].push_back(floor && known ? FloorConstructionText(e.floorConstruction) : "");
    rows[row++].push_back(
        floor ? withUnit(text::shortestText(e.finishFloorR), "\u00b0F hr sq ft/Btu") : "");
    rows[row++].push_back(floor ? withUnit(text::shortestText(e.percentInFloor), "%") : "");
    if (state.headerDefined)
      rows[row++].push_back(pipingText(Segment(state, SegmentKind::Header, i)));
    if (state.valvesShown)
      rows[row++].push_back(withUnit(
          text::shortestText(state.valveResistance[static_cast<std::size_t>(i)]), ResistanceUnit));
  }
  // An emitter's inputs only where a branch has such an emitter.
  std::erase_if(rows, [](const Cells& row) {
    return std::all_of(row.begin() + 1, row.end(), [](const std::string& c) { return c.empty(); });
  });
  return rows;
}

std::vector<Cells> branchResults(const CircuitState& state, const CircuitTexts& texts,
                                 int branches) {
  std::vector<Cells> rows = {{"Flow rate"}, {"Heat emitter output"}};
  if (state.valvesShown) rows.push_back({"Balancing valve Cv"});
  rows.push_back({"Branch resistance"});
  if (state.headerDefined) rows.push_back({"Header resistance"});
  for (int i = 0; i < branches; ++i) {
    const auto n = static_cast<std::size_t>(i);
    std::size_t row = 0;
    rows[row++].push_back(
        withUnit(n < texts.branchFlows.size() ? texts.branchFlows[n] : "", "GPM"));
    rows[row++].push_back(
        withUnit(n < texts.emitterOutputs.size() ? texts.emitterOutputs[n] : "", "Btu/hr"));
    if (state.valvesShown) rows[row++].push_back(n < texts.valveCv.size() ? texts.valveCv[n] : "");
    rows[row++].push_back(withUnit(texts.resistanceLabels[n], ResistanceUnit));
    if (state.headerDefined)
      rows[row++].push_back(withUnit(texts.resistanceLabels[BranchPositions + n], ResistanceUnit));
  }
  return rows;
}

}  // namespace

report::Section CircuitReport(const CircuitState& state, const CircuitInputs& inputs) {
  const CircuitTexts texts = CircuitDisplayTexts(state);
  const int branches = std::clamp<int>(state.numberOfBranches, 1, MaximumBranches);

  report::Section section;
  section.title = std::string(CircuitReportTitle);
  std::vector<Row> circuit = {
      {"Circulator", circulatorName(inputs.circulatorIndex), ""},
      {"System fluid", report::Entry(models::FluidNames, inputs.fluidIndex), ""},
      {"Fluid supply temperature", text::shortestText(inputs.supplyTemperature), Degrees},
      {"Number of branch circuits", std::to_string(branches), ""},
      {"Header piping", state.headerDefined ? "Defined" : "Negligible", ""},
      {"Balancing valves", state.valvesShown ? "Shown" : "None", ""},
      {"Differential pressure bypass valve", state.bypassOn ? "On" : "Off", ""}};
  if (state.bypassOn) {
    circuit.push_back({"Bypass valve", bypassValveName(inputs.bypassIndex), ""});
    circuit.push_back({"Threshold pressure", text::canonicalText(inputs.threshold), "psi"});
    if (inputs.bypassIndex >= 0 && inputs.bypassIndex < BypassValveCount)
      circuit.push_back({"Threshold range of the valve", BypassRangeText(inputs.bypassIndex), ""});
  }
  if (state.headerDefined)
    circuit.push_back(
        {"Common piping", pipingText(Segment(state, SegmentKind::Header, CommonPiping)), ""});
  section.parts.push_back(report::ListPart("Circuit", std::move(circuit)));

  Cells columns = {"Branch"};
  for (int i = 0; i < branches; ++i) columns.push_back("Branch " + std::to_string(i + 1));
  section.parts.push_back(report::TablePart("Branches", columns, branchInputs(state, branches)));

  std::vector<Row> results = {
      {"System flow", texts.systemFlow, "GPM"},
      {"Head added", texts.headAdded, "ft"},
      {"Differential pressure", texts.differentialPressure, "PSI"},
      {"Equivalent hydraulic resistance (D to E)", texts.resistanceDE, ResistanceUnit},
      {"Total system resistance across pump", texts.systemResistance, ResistanceUnit}};
  if (state.bypassOn) results.push_back({"Bypass flow", texts.bypassFlow, "GPM"});
  if (state.headerDefined)
    results.push_back({"Common piping resistance",
                       texts.resistanceLabels[BranchPositions + CommonPiping], ResistanceUnit});
  section.parts.push_back(report::ListPart("Results", std::move(results)));
  columns.front() = "Result";
  section.parts.push_back(
      report::TablePart("Branch results", columns, branchResults(state, texts, branches)));
  return section;
}

}  // namespace vireloft::circuit
