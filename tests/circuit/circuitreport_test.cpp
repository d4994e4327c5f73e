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

// The start circuit (the window's start texts): a Taco 007 pushing water at 180 F through one
// branch of the stored resistance 0.2751: 7.34 gpm, 8.99 ft of head, 3.79 psi.
TEST(CircuitReportTest, StartCircuitWithEveryResultAndUnit) {
  CircuitState state = LoadedCircuitState();
  const CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  const report::Section section = CircuitReport(state, inputs);
  EXPECT_EQ(section.title, "Hydronic Circuit Simulator");
  EXPECT_EQ(RowValue(section, "System flow"), "7.34 GPM");
  EXPECT_EQ(RowValue(section, "Head added"), "8.99 ft");
  EXPECT_EQ(RowValue(section, "Differential pressure"), "3.79 PSI");
  EXPECT_EQ(RowValue(section, "Equivalent hydraulic resistance (D to E)"), ".2751 ft/gpm^1.75");
  EXPECT_EQ(RowValue(section, "Circulator"), "Taco 007");
  EXPECT_EQ(RowValue(section, "Fluid supply temperature"), "180 \u00b0F");
  EXPECT_EQ(RowValue(section, "Number of branch circuits"), "1");
  EXPECT_EQ(RowValue(section, "Differential pressure bypass valve"), "Off");
  EXPECT_EQ(FindRow(section, "Bypass flow"), nullptr);
  EXPECT_EQ(FindRow(section, "Bypass valve"), nullptr);

  const report::Part* branches = FindPart(section, "Branches");
  ASSERT_NE(branches, nullptr);
  EXPECT_EQ(branches->columns, (Cells{"Branch", "Branch 1"}));
  EXPECT_EQ(*FindTableRow(*branches, "Zone valve"), (Cells{"Zone valve", "On"}));
  EXPECT_EQ(*FindTableRow(*branches, "Piping"),
            (Cells{"Piping", "100 ft of 3/4\"    M Copper Tube"}));
  EXPECT_EQ(*FindTableRow(*branches, "Heat emitter"), (Cells{"Heat emitter", "None"}));
  EXPECT_EQ(FindTableRow(*branches, "Room air temperature"), nullptr);  // no emitter, no inputs
  EXPECT_EQ(FindTableRow(*branches, "Header piping"), nullptr);

  const report::Part* results = FindPart(section, "Branch results");
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(*FindTableRow(*results, "Flow rate"), (Cells{"Flow rate", "7.34 GPM"}));
  EXPECT_EQ(*FindTableRow(*results, "Heat emitter output"),
            (Cells{"Heat emitter output", "0.0 Btu/hr"}));
  EXPECT_EQ(*FindTableRow(*results, "Branch resistance"),
            (Cells{"Branch resistance", ".2751 ft/gpm^1.75"}));
  EXPECT_EQ(FindTableRow(*results, "Balancing valve Cv"), nullptr);
}

TEST(CircuitReportTest, OptionsBringTheirInputsAndResults) {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 2;
  state.headerDefined = true;
  state.bypassOn = true;
  ShowBalancingValves(state);
  state.emitters[1].type = EmitterType::FinTube;
  state.branchSegments[1].piping.pipingCounts[1] = 3;
  CircuitInputs inputs;
  inputs.threshold = 2;
  RecalculateCircuit(state, inputs);
  const report::Section section = CircuitReport(state, inputs);

  EXPECT_EQ(RowValue(section, "Header piping"), "Defined");
  EXPECT_EQ(RowValue(section, "Balancing valves"), "Shown");
  EXPECT_EQ(RowValue(section, "Bypass valve"), "Caleffi 519500(3/4)");
  EXPECT_EQ(RowValue(section, "Threshold pressure"), "2 psi");
  EXPECT_EQ(RowValue(section, "Threshold range of the valve"), "Range 1.42 To 8.52");
  EXPECT_EQ(RowValue(section, "Common piping"), "100 ft of 3/4\"    M Copper Tube");
  EXPECT_NE(FindRow(section, "Bypass flow"), nullptr);
  EXPECT_NE(FindRow(section, "Common piping resistance"), nullptr);

  const report::Part* branches = FindPart(section, "Branches");
  ASSERT_NE(branches, nullptr);
  EXPECT_EQ(branches->columns, (Cells{"Branch", "Branch 1", "Branch 2"}));
  EXPECT_EQ(*FindTableRow(*branches, "Piping"),
            (Cells{"Piping", "100 ft of 3/4\"    M Copper Tube",
                   "100 ft of 3/4\"    M Copper Tube, 3 \u00d7 90 Deg. Elbows"}));
  EXPECT_EQ(*FindTableRow(*branches, "Heat emitter"),
            (Cells{"Heat emitter", "None", "Fin-tube baseboard"}));
  EXPECT_EQ(*FindTableRow(*branches, "Baseboard length"), (Cells{"Baseboard length", "", "10 ft"}));
  EXPECT_EQ(FindTableRow(*branches, "Floor construction"), nullptr);  // no radiant floor
  EXPECT_NE(FindTableRow(*branches, "Header piping"), nullptr);
  EXPECT_NE(FindTableRow(*branches, "Balancing valve resistance"), nullptr);

  const report::Part* results = FindPart(section, "Branch results");
  ASSERT_NE(results, nullptr);
  EXPECT_NE(FindTableRow(*results, "Balancing valve Cv"), nullptr);
  EXPECT_NE(FindTableRow(*results, "Header resistance"), nullptr);
  const Cells& output = *FindTableRow(*results, "Heat emitter output");
  ASSERT_EQ(output.size(), 3u);
  EXPECT_NE(output[2], "0.0 Btu/hr");  // the fin-tube element gives off heat
}

TEST(CircuitReportTest, ATypedResistanceIsGivenInsteadOfTheTubes) {
  CircuitState state = LoadedCircuitState();
  state.branchSegments[0].useResistanceInput = true;
  state.branchSegments[0].piping.resistance = 1.5;
  const CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  EXPECT_EQ(FindTableRow(*FindPart(CircuitReport(state, inputs), "Branches"), "Piping")->at(1),
            "Hydraulic resistance 1.5 ft/gpm^1.75");
}

}  // namespace
}  // namespace vireloft::circuit
