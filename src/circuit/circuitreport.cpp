/*
 * Turns a CircuitState that RecalculateCircuit has already filled, together with the user's
 * CircuitInputs, into a report section and into the strings a drawing of the circuit writes.
 * CircuitReport builds three lists (circuit, results, design conditions) and three tables (branch
 * inputs, piping segments, branch results). The branch tables use one row per quantity: a name
 * cell, a unit cell, then one cell per branch, and dropEmptyRows removes the rows no branch fills.
 * workings adds the worked formulas, and CircuitPicture condenses the same state for the drawing.
 * Both entry points clamp the branch count through branchesOf; nothing here changes the state.
 */
#include "circuit/circuitreport.h"

#include <algorithm>
#include <cmath>

#include "circuit/emitters.h"
#include "circuit/valves.h"
#include "models/fluids.h"
#include "report/reportnumbers.h"

namespace vireloft::circuit {
namespace {

using report::Cat;
using report::InputText;
using report::ResultText;
using report::Row;
using report::WithUnit;
using Cells = std::vector<std::string>;

// Shown for the two equivalent resistances when every branch is off, and for a balancing valve Cv
// that ValveCvApplies rejects. Being non-empty, it keeps such rows from being dropped.
constexpr std::string_view NotApplicable = "N/A";

// Keeps every branch loop within 1..MaximumBranches however numberOfBranches was stored: 0 gives
// 1, and anything above the limit gives MaximumBranches.
int branchesOf(const CircuitState& state) {
  return std::clamp<int>(state.numberOfBranches, 1, MaximumBranches);
}

// Turns the zero-based index into the one-based label, so 0 gives "Branch 1".
std::string branchName(int i) { return Cat({"Branch ", std::to_string(i + 1)}); }

// An index outside the circulator list gives empty text instead of an out-of-range read.
std::string circulatorName(int index) {
  return index >= 0 && index < models::CirculatorCount
             ? std::string(models::Circulators[static_cast<std::size_t>(index)].name)
             : std::string();
}

// Same guard for the bypass valve list: an unlisted index names nothing.
std::string bypassValveName(int index) {
  return index >= 0 && index < BypassValveCount
             ? std::string(BypassValves[static_cast<std::size_t>(index)].name)
             : std::string();
}

// A segment as the piping dialog describes it: its tube, length and fittings, or its typed
// resistance.
std::string pipingText(const CircuitSegment& segment) {
  // A segment with a typed resistance has no tube or fittings worth describing.
  if (segment.useResistanceInput) return "Hydraulic resistance given";
  const models::PipingSegment& piping = segment.piping;
  // pipingCounts[0] is the tube length, so counts {40, 0, 2, …} read as the 40 ft of the tube,
  // then ", 2 × " and the name of fitting kind 2.
  std::string text = Cat({WithUnit(std::to_string(piping.pipingCounts[0]), report::WholeFeet),
                          " of ", models::TubeName(piping.tubeIndex)});
  // Fitting kinds run 1..FittingKinds inclusive, after the length in slot 0, and kinds with a zero
  // count are left out of the text.
  for (int kind = 1; kind <= models::FittingKinds; ++kind) {
    const int count = piping.pipingCounts[static_cast<std::size_t>(kind)];
    if (count > 0)
      text += Cat({", ", std::to_string(count), " \u00d7 ", models::FittingName(kind)});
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

// Every table row starts with these two cells, and the branch cells are appended after them. That
// is why dropEmptyRows tests from index 2.
Cells quantityRow(std::string_view name, const report::Quantity& quantity) {
  return {std::string(name), std::string(quantity.unit)};
}

// Drops the rows empty in every branch (the inputs of emitters no branch has).
void dropEmptyRows(std::vector<Cells>& rows) {
  // A row goes when all its branch cells are empty. Because branchesOf guarantees at least one
  // branch cell, a row is never dropped merely for having no branch cells.
  std::erase_if(rows, [](const Cells& row) {
    return std::all_of(row.begin() + 2, row.end(), [](const std::string& c) { return c.empty(); });
  });
}

// Header row of a branch table: the label, the unit column, then one "Branch n" per branch,
// matching the cells the row builders append.
Cells branchColumns(std::string_view first, int branches) {
  Cells columns = {std::string(first), std::string(report::UnitColumn)};
  for (int i = 0; i < branches; ++i) columns.push_back(branchName(i));
  return columns;
}

// Nine rows in a fixed order. The cells array below must keep the same order and count, since cell
// k is appended to row k.
std::vector<Cells> branchInputs(const CircuitState& state, int branches) {
  std::vector<Cells> rows = {
      quantityRow("Zone valve", report::Count),
      quantityRow("Heat emitter", report::Count),
      quantityRow("Room air temperature", report::Temperature),
      quantityRow("Baseboard length", report::Feet),
      quantityRow("Baseboard heat output at 200 \u00b0F and 1 gpm", report::HeatPerFoot),
      quantityRow("Floor construction", report::Count),
      quantityRow("Finish flooring R-value", report::RValue),
      quantityRow("Tubing length in the floor", report::Percent),
      quantityRow("Balancing valve resistance", report::Resistance)};
  for (int i = 0; i < branches; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const BranchEmitter& e = state.emitters[n];
    const bool finTube = e.type == EmitterType::FinTube;
    const bool floor = e.type == EmitterType::RadiantFloor;
    // The construction index is checked before FloorConstructionText is asked for it. An unknown
    // index leaves the cell empty.
    const bool known = e.floorConstruction >= 0 && e.floorConstruction < FloorConstructionCount;
    // Room air applies to both emitter kinds, the other inputs only to their own kind, and the
    // valve resistance only while valves are shown. Cells that do not apply stay empty, so a row
    // for a kind no branch uses disappears.
    const std::array<std::string, 9> cells = {
        state.branchOn[n] ? "On" : "Off",
        emitterTypeText(e.type),
        finTube || floor ? InputText(e.roomAir) : "",
        finTube ? InputText(e.baseboardLength) : "",
        finTube ? InputText(e.baseboardRating) : "",
        floor && known ? FloorConstructionText(e.floorConstruction) : "",
        floor ? InputText(e.finishFloorR) : "",
        floor ? InputText(e.percentInFloor) : "",
        state.valvesShown ? InputText(state.valveResistance[n]) : ""};
    // Column n of every row is filled in the same pass, so all rows grow by exactly one cell per
    // branch.
    for (std::size_t k = 0; k < cells.size(); ++k) rows[k].push_back(cells[k]);
  }
  dropEmptyRows(rows);
  return rows;
}

// Every piping segment the network uses: the branches, and with headers defined each header
// segment and the common piping. A row per segment: its piping, its resistance and the unit.
std::vector<Cells> segmentRows(const CircuitState& state, int branches) {
  // The resistance unit is fetched once and reused as the fourth cell of every segment row.
  const std::string unit(report::Resistance.unit);
  std::vector<Cells> rows;
  for (int i = 0; i < branches; ++i) {
    // Four cells per row (segment, piping, resistance, unit), matching the column list
    // CircuitReport gives this table.
    const CircuitSegment& segment = Segment(state, SegmentKind::Branch, i);
    // A branch's resistance is read from its segment's own piping, while header segments below
    // read state.headerResistance.
    rows.push_back({Cat({branchName(i), " piping"}), pipingText(segment),
                    ResultText(segment.piping.resistance, report::Resistance), unit});
  }
  // With headers defined, one header segment per branch is listed, then the common piping at index
  // CommonPiping.
  if (state.headerDefined) {
    for (int i = 0; i < branches; ++i)
      rows.push_back(
          {Cat({"Header segment to branch ", std::to_string(i + 1)}),
           pipingText(Segment(state, SegmentKind::Header, i)),
           ResultText(state.headerResistance[static_cast<std::size_t>(i)], report::Resistance),
           unit});
    rows.push_back({"Common piping", pipingText(Segment(state, SegmentKind::Header, CommonPiping)),
                    ResultText(state.headerResistance[CommonPiping], report::Resistance), unit});
  }
  return rows;
}

// With every branch off there is no flow path to describe, so the resistance is reported as N/A
// rather than as a number.
std::string resistanceOrNone(const CircuitState& state, double resistance) {
  return state.allOff ? std::string(NotApplicable) : ResultText(resistance, report::Resistance);
}

// The Cv row exists only while valves are shown. The per-branch counter below must push in this
// same order and skip that row under the same condition, or values land in the wrong rows.
std::vector<Cells> branchResults(const CircuitState& state, int branches) {
  std::vector<Cells> rows = {quantityRow("Flow rate", report::Flow),
                             quantityRow("Heat emitter output", report::HeatRate),
                             quantityRow("Water leaving the emitter", report::Temperature)};
  if (state.valvesShown) rows.push_back(quantityRow("Balancing valve Cv", report::ValveCv));
  rows.push_back(quantityRow("Branch resistance", report::Resistance));
  for (int i = 0; i < branches; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const BranchEmitter& e = state.emitters[n];
    std::size_t row = 0;
    rows[row++].push_back(ResultText(state.branchFlow[n], report::Flow));
    // An inactive emitter reports 0 output and an empty leaving temperature. If no branch's
    // emitter is active, the leaving-temperature row is dropped entirely.
    rows[row++].push_back(ResultText(e.active ? e.output : 0.0f, report::HeatRate));
    rows[row++].push_back(e.active ? ResultText(e.outletTemperature, report::Temperature) : "");
    if (state.valvesShown)
      rows[row++].push_back(ValveCvApplies(state, i) ? ResultText(state.valveCv[n], report::ValveCv)
                                                     : std::string(NotApplicable));
    rows[row++].push_back(ResultText(state.branchResistance[n], report::Resistance));
  }
  dropEmptyRows(rows);
  return rows;
}

// Builds the text "base^exponent" for the worked formulas.
std::string power(const std::string& base, std::string_view exponent) {
  return Cat({base, "^", exponent});
}

// Up to four worked examples. The parallel branches appear unless all branches are off, and the
// operating point always appears. A branch's flow appears only without headers and with some
// branch on, and an emitter's output only for the first active emitter.
std::vector<report::Working> workings(const CircuitState& state, const CircuitInputs& inputs) {
  const int branches = branchesOf(state);
  const LoopFluid fluid = CircuitLoopFluid(inputs);
  std::vector<report::Working> out;
  // The network resistance text is shared by both versions of the parallel example and by nothing
  // else.
  const std::string rDE =
      WithUnit(ResultText(state.networkResistance, report::Resistance), report::Resistance);

  if (!state.allOff) {
    std::vector<std::string> example;
    // Without headers, the example lists each open branch's resistance raised to −0.5714
    // (−1/1.75), skipping closed branches. Two open branches of 0.2 and 0.3 give "0.2^−0.5714 +
    // 0.3^−0.5714". With headers, only the result is stated.
    if (!state.headerDefined) {
      std::string terms;
      for (int i = 0; i < branches; ++i) {
        if (!state.branchOn[static_cast<std::size_t>(i)]) continue;
        if (!terms.empty()) terms += " + ";
        terms += power(
            ResultText(state.branchResistance[static_cast<std::size_t>(i)], report::Resistance),
            "\u22120.5714");
      }
      example.push_back(Cat({"r_DE = (", terms, ")^\u22121.75 = ", rDE}));
    } else {
      example.push_back(
          Cat({"With the header segments in series as the headers run out to the "
               "last branch that is on: r_DE = ",
               rDE}));
    }
    out.push_back(
        {"Branches in parallel",
         "Branches that are on share the pressure between D and E; their resistances combine as "
         "the sum of each one's conductance, r^(\u22121/1.75). A branch that is off carries "
         "nothing; a header segment adds its resistance in series.",
         "r_DE = (r1^(\u22121/1.75) + r2^(\u22121/1.75) + \u2026)^(\u22121.75)", example});
  }

  // The circulator index is clamped into the list before .at, so an out-of-range index shows the
  // nearest listed curve instead of throwing.
  const models::Circulator& pump = models::Circulators.at(static_cast<std::size_t>(
      std::clamp<int>(inputs.circulatorIndex, 0, models::CirculatorCount - 1)));
  const std::string q = ResultText(state.systemFlow, report::Flow);
  // The system resistance adds the common piping's resistance to the network's between D and E.
  const double total = state.networkResistance + CommonResistance(state);
  std::vector<std::string> point = {
      Cat({pump.name, ": c0 = ", WithUnit(InputText(pump.c0), report::Head),
           ", c1 = ", InputText(pump.c1), " ft/gpm, c2 = ", InputText(pump.c2), " ft/gpm\u00b2"}),
      Cat({"At Q = ", WithUnit(q, report::Flow), ": pump H = ", InputText(pump.c0),
           report::PlusTerm(pump.c1, Cat({" \u00d7 ", q})),
           report::PlusTerm(pump.c2, Cat({" \u00d7 ", q, "\u00b2"})), " = ",
           WithUnit(ResultText(models::CirculatorHead(inputs.circulatorIndex,
                                                      static_cast<float>(state.systemFlow)),
                               report::Head),
                    report::Head)})};
  // The system-curve lines are skipped while the bypass carries flow or every branch is off.
  // Example: total 0.5 at Q = 6 gpm gives 0.5 × 6^1.75 ≈ 0.5 × 23.0 = 11.5 ft.
  if (!state.allOff && state.bypassFlow <= 0.0) {
    point.push_back(Cat({"Piping R = r_DE", state.headerDefined ? " + r_common" : "", " = ",
                         WithUnit(ResultText(total, report::Resistance), report::Resistance)}));
    point.push_back(
        Cat({"R\u00b7Q^1.75 = ", ResultText(total, report::Resistance), " \u00d7 ", q, "^1.75 = ",
             WithUnit(ResultText(total * std::pow(state.systemFlow, 1.75), report::Head),
                      report::Head)}));
  }
  out.push_back({"Operating point of the circulator",
                 "The circulator runs where its curve meets the system curve: the head it adds "
                 "equals the head the piping loses at the same flow. Its head in psi is the head "
                 "in feet times the fluid's density divided by 144.",
                 "c0 + c1\u00b7Q + c2\u00b7Q\u00b2 = R\u00b7Q^1.75;   \u0394p = \u03c1 \u00d7 H "
                 "\u00f7 144",
                 point});

  // Looks for the first open branch among the clamped count only. Branches beyond that count are
  // ignored even if flagged on.
  const auto first = std::find(state.branchOn.begin(), state.branchOn.begin() + branches, true);
  if (!state.allOff && !state.headerDefined && first != state.branchOn.begin() + branches) {
    const auto i = static_cast<std::size_t>(first - state.branchOn.begin());
    // Converts the psi between D and E into feet of head. For example, 3 psi × 144 ÷ 60.5 lb/ft³ ≈
    // 7.14 ft.
    const double headDE = state.networkPressure * models::PsfPerPsi / fluid.density;
    out.push_back(
        {"Flow in a branch",
         "Each branch takes the flow at which its own resistance loses the head between D and "
         "E.",
         "f = (h_DE \u00f7 r)^(1/1.75),   h_DE = 144 \u00d7 \u0394p_DE \u00f7 \u03c1",
         {Cat({"h_DE = 144 \u00d7 ",
               WithUnit(ResultText(state.networkPressure, report::Pressure), report::Pressure),
               " \u00f7 ", WithUnit(ResultText(fluid.density, report::Density), report::Density),
               " = ", WithUnit(ResultText(headDE, report::Head), report::Head)}),
          Cat({branchName(static_cast<int>(i)), ": f = (", ResultText(headDE, report::Head),
               " \u00f7 ", ResultText(state.branchResistance[i], report::Resistance),
               ")^(1/1.75) = ",
               WithUnit(ResultText(state.branchFlow[i], report::Flow), report::Flow)})}});
  }

  // Only the first active emitter is worked out. Branches whose emitter is inactive are passed
  // over.
  for (int i = 0; i < branches; ++i) {
    const BranchEmitter& e = state.emitters[static_cast<std::size_t>(i)];
    if (!e.active) continue;
    const double f = state.branchFlow[static_cast<std::size_t>(i)];
    // Density and specific heat are narrowed to float before multiplying, and the printed factors
    // are those float values. Example: 60.5 × 1.0 × 8.01 × 2 gpm ≈ 969 Btu/(hr·°F).
    const auto rho = static_cast<float>(fluid.density);
    const auto cp = static_cast<float>(fluid.specificHeat);
    const double w = rho * (cp * 8.01) * f;
    out.push_back(
        {"Heat given off by an emitter",
         "The water gives off its capacity rate (the heat it carries per degree) times the "
         "degrees it cools from the supply to the emitter's outlet. 8.01 turns gpm times "
         "lb/ft\u00b3 into lb/hr. A fin-tube element's outlet follows from its rating at 200 "
         "\u00b0F and 1 gpm, a floor's from its construction's output per foot of tube.",
         "W = \u03c1 \u00d7 cp \u00d7 8.01 \u00d7 f,   output = W \u00d7 (Ts \u2212 To)",
         {Cat({branchName(i), " (", emitterTypeText(e.type), "): W = ",
               ResultText(rho, report::Density), " \u00d7 ", ResultText(cp, report::SpecificHeat),
               " \u00d7 8.01 \u00d7 ", ResultText(f, report::Flow), " = ",
               ResultText(w, report::HeatPerFoot), " Btu/(hr\u00b7\u00b0F)"}),
          Cat({"output = ", ResultText(w, report::HeatPerFoot), " \u00d7 (",
               InputText(inputs.supplyTemperature), " \u2212 ",
               ResultText(e.outletTemperature, report::Temperature),
               ") = ", WithUnit(ResultText(e.output, report::HeatRate), report::HeatRate)})}});
    // Ends the loop after the first worked emitter.
    break;  // one example
  }
  return out;
}

}  // namespace

// Parts are appended in display order: the circuit list, the branch table, the piping table, the
// results list and the branch-results table. The conditions, assumptions, model text and workings
// follow.
report::Section CircuitReport(const CircuitState& state, const CircuitInputs& inputs) {
  const int branches = branchesOf(state);
  report::Section section;
  section.title = std::string(CircuitReportTitle);
  const std::string fluid = report::Entry(models::FluidNames, inputs.fluidIndex);
  std::vector<Row> circuit = {
      report::TextRow("Circulator", circulatorName(inputs.circulatorIndex)),
      report::TextRow("System fluid", fluid),
      report::InputRow("Fluid supply temperature", inputs.supplyTemperature, report::Temperature),
      report::TextRow("Number of branch circuits", std::to_string(branches)),
      report::TextRow("Header piping", state.headerDefined ? "Defined" : "Negligible"),
      report::TextRow("Balancing valves", state.valvesShown ? "Shown" : "None"),
      report::TextRow("Differential pressure bypass valve", state.bypassOn ? "On" : "Off")};
  // The valve name and threshold are listed whenever the bypass is on. The valve's own range rows
  // appear only when the index names a listed valve.
  if (state.bypassOn) {
    circuit.push_back(report::TextRow("Bypass valve", bypassValveName(inputs.bypassIndex)));
    circuit.push_back(report::InputRow("Threshold pressure", inputs.threshold, report::Pressure));
    if (inputs.bypassIndex >= 0 && inputs.bypassIndex < BypassValveCount) {
      const BypassValve& valve = BypassValves[static_cast<std::size_t>(inputs.bypassIndex)];
      circuit.push_back(
          report::InputRow("Lowest threshold of the valve", valve.lowest, report::Pressure));
      circuit.push_back(
          report::InputRow("Highest threshold of the valve", valve.highest, report::Pressure));
    }
  }
  section.parts.push_back(report::ListPart("Circuit", std::move(circuit)));
  section.parts.push_back(report::TablePart("Branches", branchColumns("Branch", branches),
                                            branchInputs(state, branches)));
  section.parts.push_back(report::TablePart(
      "Piping segments", {"Segment", "Piping", "Resistance", std::string(report::UnitColumn)},
      segmentRows(state, branches)));

  // The two resistances are written as raw rows, not ResultRow, so that resistanceOrNone can put
  // N/A in them.
  std::vector<Row> results = {
      report::ResultRow("System flow", state.systemFlow, report::Flow),
      report::ResultRow("Head added", state.headAdded, report::Head),
      report::ResultRow("Differential pressure", state.differentialPressure, report::Pressure),
      {"Equivalent hydraulic resistance (D to E)", resistanceOrNone(state, state.resistanceDE),
       std::string(report::Resistance.unit)},
      {"Total system resistance across pump", resistanceOrNone(state, state.systemResistance),
       std::string(report::Resistance.unit)}};
  if (state.bypassOn)
    results.push_back(report::ResultRow("Bypass flow", state.bypassFlow, report::Flow));
  section.parts.push_back(report::ListPart("Results", std::move(results)));
  section.parts.push_back(report::TablePart("Branch results", branchColumns("Result", branches),
                                            branchResults(state, branches)));

  std::vector<Row> conditions = {
      report::TextRow("Circulator", circulatorName(inputs.circulatorIndex)),
      report::TextRow("System fluid", fluid),
      report::InputRow("Supply water temperature", inputs.supplyTemperature, report::Temperature),
      report::InputRow("Fluid properties taken at",
                       models::LoopFluidTemperature(inputs.supplyTemperature), report::Temperature),
      report::TextRow("Header piping", state.headerDefined ? "Defined" : "Negligible")};
  if (state.bypassOn)
    conditions.push_back(report::InputRow("Bypass threshold", inputs.threshold, report::Pressure));
  section.conditions.push_back(report::ListPart("Hydronic circuit", std::move(conditions)));
  section.assumptions = {
      "The fluid's properties are taken at the supply temperature less 10 \u00b0F.",
      "Each piping segment loses r\u00b7Q^1.75 ft of head, r being the fluid's alpha times the "
      "tube's coefficient times its length and the equivalent lengths of its fittings, or the "
      "resistance given. A segment not yet computed since the program started holds the stored "
      "0.2751 ft/gpm^1.75.",
      "Branches in parallel combine their resistances as (\u03a3 r^(\u22121/1.75))^(\u22121.75); "
      "header segments add theirs in series. The circulator's curve is the quadratic "
      "H = c0 + c1\u00b7Q + c2\u00b7Q\u00b2 fitted to the maker's curve.",
      "Heat emitters do not change the hydraulics: their piping belongs to the branch's."};
  section.model =
      "the circulator curve against a network of piping resistances r\u00b7Q^1.75 in parallel "
      "and in series, with the fin-tube and radiant floor emitter models";
  section.workings = workings(state, inputs);
  return section;
}

// Copies the option flags and fills the strings for the first `branches` slots only. The remaining
// array slots keep their defaults.
CircuitPaper CircuitPicture(const CircuitState& state, const CircuitInputs& inputs) {
  CircuitPaper paper;
  paper.branches = branchesOf(state);
  paper.headers = state.headerDefined;
  paper.bypass = state.bypassOn;
  paper.valves = state.valvesShown;
  paper.circulator = circulatorName(inputs.circulatorIndex);
  paper.supply = Cat({report::Entry(models::FluidNames, inputs.fluidIndex), " at ",
                      WithUnit(InputText(inputs.supplyTemperature), report::Temperature)});
  paper.operating =
      Cat({WithUnit(ResultText(state.systemFlow, report::Flow), report::Flow), " at ",
           WithUnit(ResultText(state.headAdded, report::Head), report::Head), ", ",
           WithUnit(ResultText(state.differentialPressure, report::Pressure), report::Pressure)});
  const auto resistance = [](double r) { return Cat({"r = ", ResultText(r, report::Resistance)}); };
  for (int i = 0; i < paper.branches; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const BranchEmitter& e = state.emitters[n];
    paper.on[n] = state.branchOn[n];
    paper.emitters[n] = e.type;
    CircuitPaper::Branch& b = paper.branch[n];
    b.zone = state.branchOn[n] ? "On" : "Off";
    b.resistance = resistance(state.branchResistance[n]);
    b.flow = WithUnit(ResultText(state.branchFlow[n], report::Flow), report::Flow);
    // A branch without an emitter gets no output text, and an inactive emitter shows zero output.
    if (e.type != EmitterType::None)
      b.output =
          WithUnit(ResultText(e.active ? e.output : 0.0f, report::HeatRate), report::HeatRate);
    if (state.valvesShown)
      b.cv = ValveCvApplies(state, i) ? Cat({"Cv ", ResultText(state.valveCv[n], report::ValveCv)})
                                      : "Cv N/A";
    // Header and common-piping resistance texts are filled only while headers are defined,
    // otherwise they stay empty.
    if (state.headerDefined) b.header = resistance(state.headerResistance[n]);
  }
  if (state.headerDefined) paper.common = resistance(state.headerResistance[CommonPiping]);
  if (state.bypassOn)
    paper.bypassFlow = WithUnit(ResultText(state.bypassFlow, report::Flow), report::Flow);
  return paper;
}

}  // namespace vireloft::circuit
