/*
 * Tests the report section and the printed picture built from a circuit state. Each test starts
 * from LoadedCircuitState, changes a few options and calls RecalculateCircuit before CircuitReport
 * or CircuitPicture, because both read the results stored in the state. The tests check single
 * rows by label, the branch, segment and result tables column by column, and the worked formulas
 * filled in with the circuit's own numbers. Rows for the bypass, emitters and balancing valves
 * must appear only when those options are on.
 */
#include "circuit/circuitreport.h"

#include <gtest/gtest.h>

#include "circuit/circuit.h"
#include "circuit/valves.h"
#include "support/reportlookup.h"

namespace vireloft::circuit {
namespace {

using testing::FindPart;
using testing::FindRow;
using testing::FindTableRow;
using testing::RowValue;
using Cells = std::vector<std::string>;

// The unit of hydraulic resistance: feet of head per gpm to the power 1.75.
const std::string Resistance = "ft/gpm^1.75";

// Used where only the tail of a long worked line is checked; text shorter than the ending never
// matches.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The start circuit worked by hand: a Taco 007 (11 - 0.2 Q - 0.01 Q^2 ft) pushing water at 180 F
// (60.694 lb/ft3 at 170 F) through one branch of the stored resistance 0.2751 meets it at
// 7.335 gpm and 8.995 ft, 60.694 x 8.995 / 144 = 3.79 psi.
TEST(CircuitReportTest, StartCircuitWithEveryResultAndUnit) {
  // The stored start circuit with default inputs; the comment above traces the operating point it
  // must reach.
  CircuitState state = LoadedCircuitState();
  const CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  const report::Section section = CircuitReport(state, inputs);
  EXPECT_EQ(section.title, "Hydronic Circuit Simulator");
  // Flow and head are shown with two decimals and their units, and the pressure too.
  EXPECT_EQ(RowValue(section, "System flow"), "7.34 gpm");
  EXPECT_EQ(RowValue(section, "Head added"), "8.99 ft");
  EXPECT_EQ(RowValue(section, "Differential pressure"), "3.79 psi");
  EXPECT_EQ(RowValue(section, "Equivalent hydraulic resistance (D to E)"), "0.2751 " + Resistance);
  EXPECT_EQ(RowValue(section, "Circulator"), "Taco 007");
  EXPECT_EQ(RowValue(section, "Fluid supply temperature"), "180 \u00b0F");
  EXPECT_EQ(RowValue(section, "Number of branch circuits"), "1");
  EXPECT_EQ(RowValue(section, "Differential pressure bypass valve"), "Off");
  // With the bypass off, its flow and valve rows are left out entirely rather than shown empty.
  EXPECT_EQ(FindRow(section, "Bypass flow"), nullptr);
  EXPECT_EQ(FindRow(section, "Bypass valve"), nullptr);

  const report::Part* branches = FindPart(section, "Branches");
  ASSERT_NE(branches, nullptr);
  // The columns are a label, a unit, then one column per branch, here just branch 1.
  EXPECT_EQ(branches->columns, (Cells{"Branch", "Unit", "Branch 1"}));
  EXPECT_EQ(*FindTableRow(*branches, "Zone valve"), (Cells{"Zone valve", "", "On"}));
  EXPECT_EQ(*FindTableRow(*branches, "Heat emitter"), (Cells{"Heat emitter", "", "None"}));
  EXPECT_EQ(FindTableRow(*branches, "Room air temperature"), nullptr);  // no emitter, no inputs

  const report::Part* segments = FindPart(section, "Piping segments");
  ASSERT_NE(segments, nullptr);
  EXPECT_EQ(segments->columns, (Cells{"Segment", "Piping", "Resistance", "Unit"}));
  // One row per branch piping, with the tubes described in words and the resistance shown to four
  // decimals.
  EXPECT_EQ(segments->cells,
            (std::vector<Cells>{
                {"Branch 1 piping", "100 ft of 3/4\" M Copper Tube", "0.2751", Resistance}}));

  const report::Part* results = FindPart(section, "Branch results");
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(*FindTableRow(*results, "Flow rate"), (Cells{"Flow rate", "gpm", "7.34"}));
  EXPECT_EQ(*FindTableRow(*results, "Heat emitter output"),
            (Cells{"Heat emitter output", "Btu/hr", "0"}));
  EXPECT_EQ(*FindTableRow(*results, "Branch resistance"),
            (Cells{"Branch resistance", Resistance, "0.2751"}));
  // Neither row appears unless balancing valves are shown or an emitter is fitted.
  EXPECT_EQ(FindTableRow(*results, "Balancing valve Cv"), nullptr);
  EXPECT_EQ(FindTableRow(*results, "Water leaving the emitter"), nullptr);
}

// Three branches, two header segments... every segment of the network has a row of its own.
TEST(CircuitReportTest, EveryBranchAndHeaderSegmentHasItsRow) {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  state.headerDefined = true;
  // Three fittings of the kind at index 1 on branch 2, which the description below reads as
  // 90-degree elbows.
  state.branchSegments[1].piping.pipingCounts[1] = 3;
  CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  const report::Section section = CircuitReport(state, inputs);
  const report::Part* segments = FindPart(section, "Piping segments");
  ASSERT_NE(segments, nullptr);
  std::vector<std::string> names;
  for (const Cells& row : segments->cells) names.push_back(row.front());
  // Branch pipings come first, then one header segment per branch, and common piping last.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Branch 1 piping", "Branch 2 piping", "Branch 3 piping",
                                      "Header segment to branch 1", "Header segment to branch 2",
                                      "Header segment to branch 3", "Common piping"}));
  // Fittings follow the tube, separated by a comma, with their count and a multiplication sign.
  EXPECT_EQ(segments->cells[1][1], "100 ft of 3/4\" M Copper Tube, 3 \u00d7 90 Deg. Elbows");
  const report::Part* results = FindPart(section, "Branch results");
  EXPECT_EQ(results->columns, (Cells{"Result", "Unit", "Branch 1", "Branch 2", "Branch 3"}));
}

TEST(CircuitReportTest, OptionsBringTheirInputsAndResults) {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 2;
  state.headerDefined = true;
  state.bypassOn = true;
  ShowBalancingValves(state);
  state.emitters[1].type = EmitterType::FinTube;
  CircuitInputs inputs;
  // A 2 psi threshold, inside the valve's 1.42 to 8.52 psi range, so it is reported as typed.
  inputs.threshold = 2;
  RecalculateCircuit(state, inputs);
  const report::Section section = CircuitReport(state, inputs);

  EXPECT_EQ(RowValue(section, "Header piping"), "Defined");
  EXPECT_EQ(RowValue(section, "Balancing valves"), "Shown");
  EXPECT_EQ(RowValue(section, "Bypass valve"), "Caleffi 519500(3/4)");
  EXPECT_EQ(RowValue(section, "Threshold pressure"), "2 psi");
  EXPECT_EQ(RowValue(section, "Lowest threshold of the valve"), "1.42 psi");
  EXPECT_EQ(RowValue(section, "Highest threshold of the valve"), "8.52 psi");
  EXPECT_NE(FindRow(section, "Bypass flow"), nullptr);

  const report::Part* branches = FindPart(section, "Branches");
  ASSERT_NE(branches, nullptr);
  EXPECT_EQ(*FindTableRow(*branches, "Heat emitter"),
            (Cells{"Heat emitter", "", "None", "Fin-tube baseboard"}));
  // A branch without a baseboard leaves its cell empty instead of dropping the row.
  EXPECT_EQ(*FindTableRow(*branches, "Baseboard length"),
            (Cells{"Baseboard length", "ft", "", "10"}));
  EXPECT_EQ(FindTableRow(*branches, "Floor construction"), nullptr);  // no radiant floor
  EXPECT_NE(FindTableRow(*branches, "Balancing valve resistance"), nullptr);

  const report::Part* results = FindPart(section, "Branch results");
  ASSERT_NE(results, nullptr);
  EXPECT_NE(FindTableRow(*results, "Balancing valve Cv"), nullptr);
  const Cells& output = *FindTableRow(*results, "Heat emitter output");
  ASSERT_EQ(output.size(), 4u);
  // Index 2 is branch 1 and index 3 is branch 2, after the label and unit cells.
  EXPECT_EQ(output[2], "0");
  EXPECT_NE(output[3], "0");  // the fin-tube element gives off heat
}

TEST(CircuitReportTest, ATypedResistanceIsGivenInsteadOfTheTubes) {
  CircuitState state = LoadedCircuitState();
  state.branchSegments[0].useResistanceInput = true;
  state.branchSegments[0].piping.resistance = 1.5;
  const CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  const Cells row = FindPart(CircuitReport(state, inputs), "Piping segments")->cells.at(0);
  // A typed resistance replaces the tube description with a fixed phrase and is still shown with
  // four decimals.
  EXPECT_EQ(row, (Cells{"Branch 1 piping", "Hydraulic resistance given", "1.5000", Resistance}));
}

// Three branches of 0.2751 in parallel: 0.2751 / 3^1.75 = 0.0402; the circulator meets them at
// 16.08 gpm. One branch alone: 144 x 3.79 psi / 60.69 lb/ft3 = 8.99 ft between D and E, and
// (8.99 / 0.2751)^(1/1.75) = 7.34 gpm. A 10 ft fin-tube element rated 295 Btu/hr per ft on that
// branch: W = 60.69 x 1.0006 x 8.01 x 7.34 = 3,570 Btu/(hr F); the water leaves it at 179.36 F, so
// it gives off 3,570 x 0.64 = 2,291 Btu/hr.
TEST(CircuitReportTest, TheFormulasAreWorkedWithTheCircuitsNumbers) {
  CircuitState three = LoadedCircuitState();
  three.numberOfBranches = 3;
  const CircuitInputs inputs;
  RecalculateCircuit(three, inputs);
  const report::Section parallel = CircuitReport(three, inputs);
  // The exponent 0.5714 is 1/1.75: each branch's resistance is raised to the -1/1.75 power, the
  // terms are summed, and the sum is raised to -1.75.
  ASSERT_FALSE(parallel.workings.empty());
  EXPECT_EQ(parallel.workings[0].example.at(0),
            "r_DE = (0.2751^\u22120.5714 + 0.2751^\u22120.5714 + 0.2751^\u22120.5714)^\u22121.75 = "
            "0.0402 ft/gpm^1.75");
  EXPECT_EQ(RowValue(parallel, "System flow"), "16.08 gpm");

  CircuitState one = LoadedCircuitState();
  one.emitters[0].type = EmitterType::FinTube;
  RecalculateCircuit(one, inputs);
  const report::Section section = CircuitReport(one, inputs);
  // With one fin-tube branch there are four workings, and the tests index them by position.
  ASSERT_EQ(section.workings.size(), 4u);
  EXPECT_EQ(section.workings[1].example.at(1),
            "At Q = 7.34 gpm: pump H = 11 \u2212 0.2 \u00d7 7.34 \u2212 0.01 \u00d7 7.34\u00b2 = "
            "8.99 ft");
  EXPECT_EQ(
      section.workings[2].example,
      (std::vector<std::string>{"h_DE = 144 \u00d7 3.79 psi \u00f7 60.69 lb/ft\u00b3 = 8.99 ft",
                                "Branch 1: f = (8.99 \u00f7 0.2751)^(1/1.75) = 7.34 gpm"}));
  const std::vector<std::string>& emitter = section.workings[3].example;
  ASSERT_EQ(emitter.size(), 2u);
  // Only the tail is compared, leaving the element's rating and factors free: the leaving
  // temperature rounded to one decimal and the output with a thousands separator.
  EXPECT_TRUE(endsWith(emitter[1], "179.4) = 2,291 Btu/hr")) << emitter[1];
  EXPECT_FALSE(section.conditions.empty());
  EXPECT_FALSE(section.assumptions.empty());
}

TEST(CircuitReportTest, ThePictureCarriesEveryBranchsFigures) {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 2;
  // The second branch is switched off, so the picture must show it as "Off" with zero flow.
  state.branchOn[1] = false;
  const CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  // CircuitPicture gives the printed picture's texts, one entry per branch, all as formatted
  // strings.
  const CircuitPaper paper = CircuitPicture(state, inputs);
  EXPECT_EQ(paper.branches, 2);
  EXPECT_EQ(paper.operating, "7.34 gpm at 8.99 ft, 3.79 psi");
  EXPECT_EQ(paper.branch[0].flow, "7.34 gpm");
  EXPECT_EQ(paper.branch[1].zone, "Off");
  EXPECT_EQ(paper.branch[1].flow, "0.00 gpm");
  EXPECT_EQ(paper.branch[0].resistance, "r = 0.2751");
  // Without an emitter the output text stays empty rather than showing 0.
  EXPECT_TRUE(paper.branch[0].output.empty());  // no emitter
}

}  // namespace
}  // namespace vireloft::circuit
