/*
 * Checks the circuit model: the state at load, the network resistance, the operating point where
 * the circulator's head meets the losses, and the split of flow between branches, including header
 * piping and branches that are off. It also checks how segment resistances are recomputed from the
 * fluid and its temperature. Each test builds a state with LoadedCircuitState, changes fields,
 * runs RecalculateCircuit with CircuitInputs and compares the results with numbers worked by hand.
 * RecalculateCircuit uses the stored resistances until RecomputeSegmentResistances replaces them,
 * so that call must come first for a change of fluid or temperature to move the flows.
 */
#include "circuit/circuit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "circuit/circuittexts.h"
#include "models/circulators.h"
#include "models/fluids.h"

namespace vireloft::circuit {
namespace {

// The search returns the midpoint of its bracket after meeting its head tolerance, which can lie
// a few thousandths of a gpm from the exact balance.
constexpr double FlowTolerance = 0.003;  // gpm
// Compared with heads such as 8.9949 ft, which are computed from flows that carry FlowTolerance.
constexpr double HeadTolerance = 0.003;  // ft
// The expected resistances are given to about six places, for example 0.040228.
constexpr double ResistanceTolerance = 5e-7;

// Only the supply temperature and fluid change; every other input keeps its default.
CircuitInputs inputsAt(float supply, std::int16_t fluid = 0) {
  CircuitInputs inputs;
  inputs.supplyTemperature = supply;
  inputs.fluidIndex = fluid;
  return inputs;
}

// ---------------------------------------------------------------------------------------------
// State at load

TEST(CircuitStateTest, StartsWithTheStoredResistanceEverywhere) {
  const CircuitState state = LoadedCircuitState();
  EXPECT_EQ(state.numberOfBranches, 1);
  EXPECT_FALSE(state.headerDefined);
  EXPECT_FALSE(state.valvesShown);
  EXPECT_FALSE(state.bypassOn);
  for (int i = 0; i < SegmentSlots; ++i) {
    for (SegmentKind kind : {SegmentKind::Branch, SegmentKind::Header}) {
      const CircuitSegment& segment = Segment(state, kind, i);
      EXPECT_EQ(segment.piping.tubeIndex, 2);
      EXPECT_EQ(segment.piping.pipingCounts[0], 100);
      // The 100 in slot 0 is the Le in alpha · c · Le that the resistance tests use.
      for (int k = 1; k <= 10; ++k) EXPECT_EQ(segment.piping.pipingCounts[k], 0);
      EXPECT_EQ(segment.piping.resistance, 0.2751);
      EXPECT_FALSE(segment.useResistanceInput);
      EXPECT_EQ(segment.inputResistance, 0.2f);
    }
    EXPECT_EQ(state.branchResistance[i], 0.2751);
    EXPECT_EQ(state.headerResistance[i], 0.2751);
  }
  for (int i = 0; i < BranchPositions; ++i) {
    EXPECT_TRUE(state.branchOn[i]);
    EXPECT_EQ(state.valveResistance[i], 0.0f);
    EXPECT_EQ(state.emitters[i].type, EmitterType::None);
    // Rewritten when the valves are hidden.
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[i]), ".2751");
  }
  // Header labels come after the BranchPositions branch labels and keep the leading zero at load.
  for (int i = BranchPositions; i < ResistanceLabelCount; ++i)
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[i]), "0.2751");
}

// ---------------------------------------------------------------------------------------------
// Network, operating point and branch flows ("Taco 007", water, supply 180 °F)

struct NetworkCase {
  const char* name;
  std::int16_t branches;
  std::array<bool, 3> on;
  // The head loss of a segment is its resistance times flow^1.75, so resistance is in ft per
  // gpm^1.75.
  double networkResistance;  // ft/gpm^1.75
  double systemFlow;         // gpm
  double headAdded;          // ft
  std::array<double, 3> branchFlows;
};

// n equal parallel branches of resistance r give r / n^1.75, so 0.2751 / 3^1.75 = 0.040228 and
// 0.2751 / 2^1.75 = 0.081788, and each branch that is on carries the system flow divided by n.
class NetworkTest : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkTest, SolvesTheOperatingPointAndSplitsTheFlow) {
  const NetworkCase& c = GetParam();
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = c.branches;
  for (int i = 0; i < 3; ++i) state.branchOn[i] = c.on[i];
  RecalculateCircuit(state, CircuitInputs{});

  EXPECT_NEAR(state.networkResistance, c.networkResistance, ResistanceTolerance);
  EXPECT_NEAR(state.systemFlow, c.systemFlow, FlowTolerance);
  EXPECT_NEAR(state.networkFlow, c.systemFlow, FlowTolerance);
  EXPECT_EQ(state.bypassFlow, 0.0);
  EXPECT_NEAR(state.headAdded, c.headAdded, HeadTolerance);
  // Feet of head times density in lb/ft³ gives lb/ft²; dividing by 144 gives psi.
  EXPECT_NEAR(state.differentialPressure, state.headAdded * CircuitDensity({}) / 144.0, 1e-9);
  for (int i = 0; i < c.branches; ++i)
    EXPECT_NEAR(state.branchFlow[i], c.branchFlows[i], FlowTolerance) << "branch " << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Circuits, NetworkTest,
    ::testing::Values(
        //          name            n  on                     Rn        flow     head    branch flows
        NetworkCase{"Default",      1, {true, true, true},    0.2751,   7.3355,  8.9949, {7.3355, 0,      0}},
        NetworkCase{"ThreeEqual",   3, {true, true, true},    0.040228, 16.0836, 5.1964, {5.3612, 5.3612, 5.3612}},
        NetworkCase{"TwoOfThree",   3, {true, false, true},   0.081788, 12.6004, 6.8922, {6.3002, 0,      6.3002}},
        // Nothing flows and the circulator stands at its shut-off head.
        NetworkCase{"OneBranchOff", 1, {false, true, true},   0,        0,       11.0,   {0,      0,      0}},
        NetworkCase{"AllThreeOff",  3, {false, false, false}, 0,        0,       11.0,   {0,      0,      0}}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(NetworkTest, EveryBranchOffSetsAllOffAndLeavesTheSystemResistance) {
  CircuitState state = LoadedCircuitState();
  RecalculateCircuit(state, CircuitInputs{});
  // The system resistance of the last flowing solution, which an all-off circuit leaves unchanged.
  const double before = state.systemResistance;
  EXPECT_NEAR(before, 0.2751, 1e-5);
  state.branchOn[0] = false;
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_TRUE(state.allOff);
  EXPECT_EQ(state.networkResistance, 0.0);
  EXPECT_EQ(state.pumpPressure, 11.0);  // the circulator head, in ft
  EXPECT_EQ(state.systemResistance, before);
  state.branchOn[0] = true;
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_FALSE(state.allOff);
}

// The circulator's head at the system flow equals the loss of the network and common piping
// (within what the search's tolerance and its returned midpoint leave).
void expectBalanced(const CircuitState& state, const CircuitInputs& inputs) {
  // The common piping counts only while header piping is defined, as the common-piping test below
  // checks.
  const double common = state.headerDefined ? state.headerResistance[CommonPiping] : 0.0;
  const double pump =
      models::CirculatorHead(inputs.circulatorIndex, static_cast<float>(state.systemFlow));
  EXPECT_NEAR(pump, (state.networkResistance + common) * std::pow(state.systemFlow, 1.75), 0.005);
}

TEST(HeaderPipingTest, ABranchThatIsOffStillAddsItsHeaderSegment) {
  const CircuitInputs inputs;
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  state.headerDefined = true;
  state.branchOn[1] = false;
  // Header segment i lies before branch i + 1, so segment 1 sits at the branch that is off and
  // segment 2 leads on to the third branch.
  state.headerResistance[0] = 0.1;
  state.headerResistance[1] = 0.2;
  state.headerResistance[2] = 0.3;
  RecalculateCircuit(state, inputs);

  // The same as two branches whose second header is the two segments in series.
  CircuitState merged = LoadedCircuitState();
  merged.numberOfBranches = 2;
  merged.headerDefined = true;
  merged.headerResistance[0] = 0.1;
  merged.headerResistance[1] = 0.5;
  RecalculateCircuit(merged, inputs);

  EXPECT_NEAR(state.networkResistance, merged.networkResistance, 1e-6);
  // Header 0.1 is in series with two parallel paths: branch 1 at 0.2751, and headers 0.2 + 0.3
  // plus branch 3 at 0.2751, giving 0.7751. Parallel paths combine through the 1/1.75 powers of
  // their inverse resistances.
  EXPECT_NEAR(
      state.networkResistance,
      0.1 + std::pow(std::pow(1 / 0.2751, 1 / 1.75) + std::pow(1 / 0.7751, 1 / 1.75), -1.75), 1e-6);
  EXPECT_NEAR(state.systemFlow, merged.systemFlow, FlowTolerance);
  EXPECT_NEAR(state.branchFlow[0], merged.branchFlow[0], FlowTolerance);
  EXPECT_EQ(state.branchFlow[1], 0.0);
  EXPECT_NEAR(state.branchFlow[2], merged.branchFlow[1], FlowTolerance);
  expectBalanced(state, inputs);

  // Along each path from D to E the losses add up to the head across the network.
  const double rho = CircuitDensity(inputs);
  // networkPressure is in psi, and 144/rho turns it back into feet of head.
  const double across = 144.0 * state.networkPressure / rho;
  const double q = state.networkFlow;
  const double f0 = state.branchFlow[0];
  const double f2 = state.branchFlow[2];
  EXPECT_NEAR(f0 + f2, q, 1e-5);
  // The first header segment carries the whole network flow q on both paths.
  EXPECT_NEAR(0.1 * std::pow(q, 1.75) + 0.2751 * std::pow(f0, 1.75), across, 1e-6);
  EXPECT_NEAR(0.1 * std::pow(q, 1.75) + (0.2 + 0.3 + 0.2751) * std::pow(f2, 1.75), across, 1e-6);

  // A longer header at the branch that is off starves the branch beyond it.
  state.headerResistance[1] = 2.0;
  RecalculateCircuit(state, inputs);
  EXPECT_LT(state.branchFlow[2], merged.branchFlow[1] - 0.5);
}

TEST(HeaderPipingTest, HeadersBeyondTheLastBranchThatIsOnCarryNoFlow) {
  const CircuitInputs inputs;
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  state.headerDefined = true;
  state.branchOn[2] = false;
  RecalculateCircuit(state, inputs);
  // The third branch is the last one and is off, so header segment 2 carries nothing and raising
  // it to 40 cannot change the network.
  const double withLast = state.networkResistance;
  state.headerResistance[2] = 40.0;
  RecalculateCircuit(state, inputs);
  EXPECT_EQ(state.networkResistance, withLast);
  EXPECT_EQ(state.branchFlow[2], 0.0);
  EXPECT_NEAR(state.branchFlow[0] + state.branchFlow[1], state.networkFlow, 1e-5);
  expectBalanced(state, inputs);
}

TEST(HeaderPipingTest, TheCommonPipingCountsOnlyWithHeaderPiping) {
  const CircuitInputs inputs;
  CircuitState state = LoadedCircuitState();
  state.headerResistance[CommonPiping] = 50.0;
  RecalculateCircuit(state, inputs);
  EXPECT_NEAR(state.systemFlow, 7.3355, FlowTolerance);  // ignored
  EXPECT_NEAR(state.headAdded, 8.9949, HeadTolerance);

  state.headerDefined = true;
  RecalculateCircuit(state, inputs);
  EXPECT_LT(state.systemFlow, 1.0);
  expectBalanced(state, inputs);
  // The circulator also overcomes the common piping; the network sees only its own share.
  const double rho = CircuitDensity(inputs);
  // Header 0, branch 0 and the common piping are in series: 0.2751 + 0.2751 + 50. The other
  // headers lead only to branches that have no flow.
  EXPECT_NEAR(state.headAdded, (0.2751 + 0.2751 + 50.0) * std::pow(state.systemFlow, 1.75), 1e-5);
  EXPECT_NEAR(state.networkPressure,
              rho / 144.0 * (0.2751 + 0.2751) * std::pow(state.systemFlow, 1.75), 1e-6);
  EXPECT_NEAR(state.branchFlow[0], state.systemFlow, 1e-6);
}

TEST(OperatingPointTest, RaisesTheHighFlowConditionNearTheEndOfTheCurve) {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  // With nearly no resistance the flow approaches the circulator's zero-head flow, the root of 11
  // − 0.2 f − 0.01 f² = 0, about 24.64 gpm, which is above 23.1.
  for (int i = 0; i < 3; ++i) state.branchResistance[i] = 0.002;
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_GT(state.systemFlow, 23.1);
  EXPECT_TRUE(state.highFlow);
  state = LoadedCircuitState();
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_FALSE(state.highFlow);
}

// ---------------------------------------------------------------------------------------------
// Segment resistances

TEST(SegmentResistanceTest, TheStoredValueHoldsUntilTheSegmentsAreRecomputed) {
  const CircuitInputs inputs;  // water at 180 °F: alpha 0.04513 at 170 °F
  CircuitState state = LoadedCircuitState();
  RecalculateCircuit(state, inputs);
  EXPECT_NEAR(state.systemFlow, 7.3355, FlowTolerance);

  // Recomputing gives alpha · c · Le = 0.04513 · 0.061957 · 100 = 0.27961 in every branch and
  // header slot, and each label then reads ".2796".
  RecomputeSegmentResistances(state, inputs);
  for (int i = 0; i < BranchPositions; ++i) {
    EXPECT_NEAR(state.branchResistance[i], 0.27961, 0.000005);
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[i]), ".2796");
  }
  for (int i = 0; i <= CommonPiping; ++i) {
    EXPECT_NEAR(state.headerResistance[i], 0.27961, 0.000005);
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[BranchPositions + i]), ".2796");
  }
  RecalculateCircuit(state, inputs);
  // The higher recomputed resistance lowers the flow by more than 0.03 gpm.
  EXPECT_LT(state.systemFlow, 7.3355 - 0.03);
  expectBalanced(state, inputs);
}

TEST(SegmentResistanceTest, TypedResistancesIgnoreTemperatureAndFluid) {
  CircuitState state = LoadedCircuitState();
  CircuitSegment& typed = state.branchSegments[0];
  typed.useResistanceInput = true;
  typed.piping.resistance = 0.5;
  state.branchResistance[0] = 0.5;
  // A typed branch keeps its label as well as its resistance.
  state.resistanceLabels[0] = {0.5, LabelStyle::Segment};
  state.headerSegments[CommonPiping].useResistanceInput = true;  // keeps its stored 0.2751

  // Two different fluids at 120 °F and 250 °F; the typed values must hold for both.
  for (const CircuitInputs& inputs : {inputsAt(120.0f, 0), inputsAt(250.0f, 8)}) {
    RecomputeSegmentResistances(state, inputs);
    EXPECT_EQ(typed.piping.resistance, 0.5);
    EXPECT_EQ(state.branchResistance[0], 0.5);
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), ".5");
    EXPECT_EQ(state.headerResistance[CommonPiping], 0.2751);
    EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[24]), "0.2751");
    // Tubes and fittings follow the fluid: r = alpha · c · Le.
    const double computed = CircuitAlpha(inputs) * 0.061957 * 100.0;
    EXPECT_NEAR(state.branchResistance[1], computed, computed * 1e-6);
    EXPECT_NEAR(state.headerResistance[0], computed, computed * 1e-6);
  }
}

TEST(SegmentResistanceTest, ARecomputedBranchKeepsItsShownValveResistance) {
  CircuitState state = LoadedCircuitState();
  state.valveResistance[0] = 2.5f;
  state.valveResistance[1] = 12.0f;
  state.valvesShown = true;
  RecomputeSegmentResistances(state, CircuitInputs{});
  // A shown valve's resistance adds to the recomputed piping: 2.5 + 0.27961 reads "2.7796", and
  // 12.27961 is shortened to "12.28".
  EXPECT_NEAR(state.branchResistance[0], 2.5 + 0.27961, 0.000005);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[0]), "2.7796");
  EXPECT_NEAR(state.branchResistance[1], 12.27961, 0.000005);
  EXPECT_EQ(ResistanceLabelText(state.resistanceLabels[1]), "12.28");
  // With the valves hidden, the valve resistance is left out again.
  state.valvesShown = false;
  RecomputeSegmentResistances(state, CircuitInputs{});
  EXPECT_NEAR(state.branchResistance[0], 0.27961, 0.000005);
}

}  // namespace
}  // namespace vireloft::circuit
