/*
 * Tests the valve side of the circuit model: the bypass valve catalogue, the bypass valve's
 * operating point against the circulator, and the balancing valves. Operating-point tests set
 * flags on a LoadedCircuitState, run RecalculateCircuit with inputs from withThreshold, and then
 * read flows, resistances and the texts from CircuitDisplayTexts. Balancing valve tests move a
 * branch slider with SetValveResistance and toggle the valves with ShowBalancingValves and
 * HideBalancingValves. They check the branch resistance, its label, the flows and the Cv,
 * including for a branch whose resistance was typed.
 */
#include "circuit/valves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "circuit/circuit.h"
#include "circuit/circuittexts.h"
#include "models/circulators.h"

namespace vireloft::circuit {
namespace {

// Twice the 0.001 gpm bracket the search stops at, so a correct result may sit anywhere in its
// last bracket.
constexpr double FlowTolerance = 0.002;  // gpm: the search narrows its bracket to 0.001 gpm

// threshold is in psi; valve selects the catalogue entry. The default 0 is the entry whose slope,
// 0.301, the operating-point check uses.
CircuitInputs withThreshold(double threshold, std::int16_t valve = 0) {
  CircuitInputs inputs;
  inputs.threshold = threshold;
  inputs.bypassIndex = valve;
  return inputs;
}

// ---------------------------------------------------------------------------------------------
// Catalogue

struct ValveCase {
  std::int16_t index;
  const char* name;
  float slope;
};

class BypassValveTest : public ::testing::TestWithParam<ValveCase> {};

// The slope is compared exactly as the float stored in BypassValves.
TEST_P(BypassValveTest, ListTextAndSlope) {
  const ValveCase& c = GetParam();
  EXPECT_EQ(BypassValves[c.index].name, c.name);
  EXPECT_EQ(BypassValves[c.index].slope, c.slope);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BypassValveTest,
    ::testing::Values(
        ValveCase{0, "Caleffi 519500(3/4)",                0.301f},
        ValveCase{1, "Caleffi 519700(1-1/4)",              0.0538f},
        ValveCase{2, "Danfosss AVDO 15 (1/2)",             0.333f},
        ValveCase{3, "Danfosss AVDO 20 (3/4)",             0.269f},
        ValveCase{4, "Danfosss AVDO 25 (1)",               0.123f},
        ValveCase{5, "Honeywell D146M1032(3/4)",           0.333f},
        ValveCase{6, "Honeywell D146M1032(1-1/4)",         0.036f},
        ValveCase{7, "Oventrop 1085006 & 1085206 (3/4)",   0.194f},
        ValveCase{8, "Oventrop 1085008 & 1085208 (1)",     0.1289f},
        ValveCase{9, "Oventrop 1085010 & 1085210 (1-1/4)", 0.08317f}));
// clang-format on

// ---------------------------------------------------------------------------------------------
// Bypass valve operating point (default circuit: one branch of 0.2751, "Taco 007", water 180 °F)

TEST(BypassOpensTest, OpensWhenThePlainNetworkPressureExceedsTheThreshold) {
  CircuitState state = LoadedCircuitState();
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_NEAR(state.networkPressure, 3.7912, 0.0005);
  for (double threshold : {0.73, 1.42, 3.78})
    EXPECT_TRUE(BypassOpens(state, withThreshold(threshold)));
  for (double threshold : {3.80, 7.3, 8.52})
    EXPECT_FALSE(BypassOpens(state, withThreshold(threshold)));
  state.branchOn[0] = false;
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_TRUE(BypassOpens(state, withThreshold(8.52)));  // against a closed network
}

struct BypassCase {
  const char* name;
  double threshold;  // psi
  bool branchOn;
  bool headers;        // header piping with a common piping of 0.3
  double networkFlow;  // gpm
  double bypassFlow;   // gpm
  double systemFlow;   // gpm
  const char* bypassText;
  const char* branchText;
  double resistanceDE;  // ft/gpm^1.75; 0 where the window shows "N/A"
};

class BypassOperatingPointTest : public ::testing::TestWithParam<BypassCase> {};

// The flows must add up: the network's share plus the bypass equals the circulator's system flow,
// and branch 0 carries the whole network flow.
TEST_P(BypassOperatingPointTest, SharesTheCirculatorFlowWithTheNetwork) {
  const BypassCase& c = GetParam();
  const CircuitInputs inputs = withThreshold(c.threshold);
  CircuitState state = LoadedCircuitState();
  state.bypassOn = true;
  state.branchOn[0] = c.branchOn;
  state.headerDefined = c.headers;
  state.headerResistance[CommonPiping] = 0.3;
  RecalculateCircuit(state, inputs);

  EXPECT_NEAR(state.networkFlow, c.networkFlow, FlowTolerance);
  EXPECT_NEAR(state.bypassFlow, c.bypassFlow, FlowTolerance);
  EXPECT_NEAR(state.systemFlow, c.systemFlow, FlowTolerance);
  EXPECT_NEAR(state.systemFlow, state.networkFlow + state.bypassFlow, 1e-6);
  EXPECT_NEAR(state.branchFlow[0], c.networkFlow, FlowTolerance);

  // The circulator's head covers the common piping at the system flow and the pressure across
  // D and E, which the network takes at its flow and an open valve holds at threshold + k q.
  const double rho = CircuitDensity(inputs);
  const double common = c.headers ? 0.3 : 0.0;
  const double pumpHead =
      models::CirculatorHead(inputs.circulatorIndex, static_cast<float>(state.systemFlow));
  // Head left for D to E after the common piping's loss at the system flow.
  const double acrossDE = pumpHead - common * std::pow(state.systemFlow, 1.75);  // ft
  if (!state.allOff) {
    EXPECT_NEAR(acrossDE, state.networkResistance * std::pow(state.networkFlow, 1.75), 0.01);
  }
  if (state.bypassFlow > 0.0) {
    // An open valve passes flow in proportion to the pressure above its threshold. In Opens that
    // is 1.42 + 0.301 × 5.3953 ≈ 3.044 psi.
    EXPECT_NEAR(rho / 144.0 * acrossDE, c.threshold + 0.301 * state.bypassFlow, 0.005);
  }

  const CircuitTexts texts = CircuitDisplayTexts(state);
  EXPECT_EQ(texts.bypassFlow, c.bypassText);
  EXPECT_EQ(texts.branchFlows.at(0), c.branchText);
  // resistanceDE 0 in a row means the window shows N/A, because no flow passes the network.
  if (c.resistanceDE == 0.0) {
    EXPECT_EQ(texts.resistanceDE, "N/A");
  } else {
    // The bypass flow is known to the search's last bracket, which sets the fourth digit.
    EXPECT_NEAR(state.resistanceDE, c.resistanceDE, 0.0003);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BypassOperatingPointTest,
    ::testing::Values(
        //         name                 t     on     hdr    network  bypass  system   bypass   branch  R D to E
        BypassCase{"Opens",             1.42, true,  false, 6.4703,  5.3953, 11.8655, "5.40",  "6.47", 0.09519},
        BypassCase{"StaysShut",         8.52, true,  false, 7.3355,  0,      7.3355,  "0.0",   "7.34", 0.2751},
        // Every branch off: the whole circulator flow passes the valve.
        BypassCase{"EveryBranchOff",    1.42, false, false, 0,       7.6993, 7.6993,  "7.70",  "0.0",  0},
        BypassCase{"OpensWithCommon",   1.42, true,  true,  3.3608,  1.7093, 5.0701,  "1.71",  "3.36", 0.26792}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(BypassOperatingPointTest, ResistanceDToEIncludesTheOpenBypass) {
  const CircuitInputs inputs = withThreshold(1.42);
  CircuitState state = LoadedCircuitState();
  state.bypassOn = true;
  RecalculateCircuit(state, inputs);
  // Network and bypass see the same head, so together they pass the system flow.
  const double head = 144.0 * state.networkPressure / CircuitDensity(inputs);
  EXPECT_NEAR(state.resistanceDE, head / std::pow(state.systemFlow, 1.75), 1e-6);
  EXPECT_NEAR(state.systemResistance, state.resistanceDE, 1e-6);
  EXPECT_LT(state.resistanceDE, state.networkResistance);
}

// With all three branches off, every resistance text is N/A and the circulator's whole flow, 7.70,
// goes through the bypass.
TEST(BypassOperatingPointTest, EveryBranchOffShowsNotApplicableResistances) {
  CircuitState state = LoadedCircuitState();
  state.bypassOn = true;
  state.numberOfBranches = 3;
  state.branchOn = {};
  RecalculateCircuit(state, withThreshold(1.42));
  const CircuitTexts texts = CircuitDisplayTexts(state);
  EXPECT_EQ(texts.branchFlows, (std::vector<std::string>{"0.0", "0.0", "0.0"}));
  EXPECT_EQ(texts.resistanceDE, "N/A");
  EXPECT_EQ(texts.systemResistance, "N/A");
  EXPECT_EQ(texts.systemFlow, "7.7");
  EXPECT_EQ(texts.bypassFlow, "7.70");
}

// ---------------------------------------------------------------------------------------------
// Balancing valves

TEST(BalancingValveTest, SliderSetsTheValveAndTheBranchResistance) {
  CircuitState state = LoadedCircuitState();
  ShowBalancingValves(state);
  SetValveResistance(state, 0, 25);
  EXPECT_EQ(state.valveResistance[0], 2.5f);
  EXPECT_NEAR(state.branchResistance[0], 2.7751, 1e-7);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), "2.7751");
  SetValveResistance(state, 0, 500);
  EXPECT_EQ(state.valveResistance[0], 50.0f);
  // 50.2751 is 10 or more, so its label is rounded to two decimals.
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), "50.28");
  SetValveResistance(state, 0, 3);
  EXPECT_EQ(state.valveResistance[0], 0.3f);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), ".5751");
  SetValveResistance(state, 0, 0);
  EXPECT_EQ(state.branchResistance[0], 0.2751);
}

// Showing adds each branch's stored valve resistance and writes labels with a leading zero, such
// as 2.7751 as 2.775 and 0.7751 as 0.7751. Hiding removes the valves and writes .2751.
TEST(BalancingValveTest, ShowingAndHidingRewriteTheBranchLabels) {
  CircuitState state = LoadedCircuitState();
  state.valveResistance[0] = 2.5f;
  state.valveResistance[1] = 0.5f;
  ShowBalancingValves(state);
  EXPECT_TRUE(state.valvesShown);
  EXPECT_NEAR(state.branchResistance[0], 2.7751, 1e-7);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), "2.775");
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[1]), "0.7751");
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[2]), "0.2751");
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[12]), "0.2751");  // header labels stay

  HideBalancingValves(state);
  EXPECT_FALSE(state.valvesShown);
  EXPECT_EQ(state.branchResistance[0], 0.2751);
  EXPECT_EQ(state.valveResistance[0], 2.5f);  // kept for a later showing
  for (int i = 0; i < BranchPositions; ++i)
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[i]), ".2751");
}

struct CvCase {
  const char* name;
  int slider;
  bool branchOn;
  double cv;
  const char* text;
};

class ValveCvTest : public ::testing::TestWithParam<CvCase> {};

// Cv grows with the branch flow to the 0.125 and falls with the square root of the slider's
// resistance. A slider at 0 or a closed branch gives no Cv and shows N/A; values below 1 drop the
// leading zero, as in .193.
TEST_P(ValveCvTest, ShowsCvOrNotApplicable) {
  const CvCase& c = GetParam();
  CircuitState state = LoadedCircuitState();
  ShowBalancingValves(state);
  SetValveResistance(state, 0, c.slider);
  state.branchOn[0] = c.branchOn;
  RecalculateCircuit(state, CircuitInputs{});
  if (c.cv > 0.0) {
    const double expected =
        1.519109051 * std::pow(state.branchFlow[0], 0.125) / std::sqrt(c.slider / 10.0);
    EXPECT_NEAR(state.valveCv[0], expected, expected * 1e-6);
    EXPECT_NEAR(state.valveCv[0], c.cv, 0.0005);
  }
  EXPECT_EQ(CircuitDisplayTexts(state).valveCv.at(0), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sliders, ValveCvTest,
    ::testing::Values(
        //     name          slider on     Cv      text
        CvCase{"AtTheTop",   0,     true,  0,      "N/A"},
        CvCase{"BranchOff",  25,    false, 0,      "N/A"},
        CvCase{"Quarter",    25,    true,  1.0568, "1.057"},
        CvCase{"AtTheFoot",  500,   true,  0.1926, ".193"},
        CvCase{"OneStep",    1,     true,  6.0443, "6.044"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ValveCvTest, HiddenValvesGiveNoCvTexts) {
  // The slider is set before hiding, yet the flow matches the default single branch, 7.3355, and
  // no Cv texts are produced.
  CircuitState state = LoadedCircuitState();
  SetValveResistance(state, 0, 25);
  HideBalancingValves(state);
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_TRUE(CircuitDisplayTexts(state).valveCv.empty());
  EXPECT_NEAR(state.systemFlow, 7.3355, 0.003);  // the valve does not count
}

// A typed-resistance branch keeps 0.5 when its slider moves, so its flow does not change while its
// Cv text follows the slider. Hiding and showing the valves again adds the slider's 9.0, giving
// 9.5, and the flow drops by more than 1 gpm.
TEST(BalancingValveTest, ATypedResistanceBranchKeepsItsFlowWhenTheSliderMoves) {
  const CircuitInputs inputs;
  CircuitState state = LoadedCircuitState();
  CircuitSegment& segment = state.branchSegments[0];
  segment.useResistanceInput = true;
  segment.piping.resistance = 0.5;
  state.branchResistance[0] = 0.5;
  ShowBalancingValves(state);  // adds the valve, which is still 0
  RecalculateCircuit(state, inputs);
  const double flow = state.branchFlow[0];
  EXPECT_EQ(CircuitDisplayTexts(state).valveCv.at(0), "N/A");

  SetValveResistance(state, 0, 40);
  EXPECT_EQ(state.branchResistance[0], 0.5);
  RecalculateCircuit(state, inputs);
  EXPECT_EQ(state.branchFlow[0], flow);
  const std::string cvAt4 = CircuitDisplayTexts(state).valveCv.at(0);
  SetValveResistance(state, 0, 90);
  RecalculateCircuit(state, inputs);
  EXPECT_EQ(state.branchFlow[0], flow);
  EXPECT_NE(CircuitDisplayTexts(state).valveCv.at(0), cvAt4);

  // Showing the valves again adds the slider's resistance to that branch.
  HideBalancingValves(state);
  ShowBalancingValves(state);
  EXPECT_NEAR(state.branchResistance[0], 9.5, 1e-9);
  RecalculateCircuit(state, inputs);
  EXPECT_LT(state.branchFlow[0], flow - 1.0);
}

}  // namespace
}  // namespace vireloft::circuit
