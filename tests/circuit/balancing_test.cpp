#include "circuit/balancing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "circuit/circuit.h"
#include "circuit/circuittexts.h"
#include "circuit/valves.h"

namespace vireloft::circuit {
namespace {

// Three branches on "Taco 007" with their valves shown, described by tubes and fittings whose
// resistances are 1.0, 1.356653 and 2.0. For 2, 3 and 1.5 gpm the circulator gives
// 11 − 0.2 · 6.5 − 0.01 · 6.5² = 9.2775 ft at 6.5 gpm, and the second branch needs just that
// at 3 gpm (9.2775 / 3^1.75 = 1.356653): its valve stays fully open; the others take
// 9.2775 / 2^1.75 − 1 = 1.758217 and 9.2775 / 1.5^1.75 − 2 = 2.563218.
CircuitState threeBranches() {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  const std::array<double, 3> piping = {1.0, 1.3566529616851943, 2.0};
  for (int i = 0; i < 3; ++i) state.branchSegments[i].piping.resistance = piping[i];
  ShowBalancingValves(state);
  return state;
}

constexpr TargetFlows Targets = {2.0, 3.0, 1.5};

TEST(BalanceToFlowsTest, GivesTheTargetsWithOneValveFullyOpen) {
  CircuitState state = threeBranches();
  const CircuitInputs inputs;
  const Balance balance = BalanceToFlows(state, inputs, Targets);
  ASSERT_TRUE(balance.found);
  EXPECT_NEAR(balance.networkHead, 9.2775, 1e-6);
  EXPECT_NEAR(balance.valveResistance[0], 1.758217, 1e-5);
  EXPECT_EQ(balance.valveResistance[1], 0.0);
  EXPECT_NEAR(balance.valveResistance[2], 2.563218, 1e-5);
  EXPECT_EQ(balance.mostOpen, 1);
  EXPECT_EQ(BalanceOutcomeText(balance), "Within reach: the valve of Branch 2 stays fully open.");

  ApplyBalance(state, balance);
  RecalculateCircuit(state, inputs);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(state.branchFlow[i], Targets[i], 0.01) << i;
  EXPECT_EQ(state.valveResistance[1], 0.0f);
  // Set between the slider's steps; the sliders show the nearest ones.
  EXPECT_NEAR(state.valveResistance[0], 1.758217f, 1e-5);
  EXPECT_EQ(SliderPosition(state.valveResistance[0]), 18);
  EXPECT_EQ(SliderPosition(state.valveResistance[2]), 26);
}

// The solver's flows against the network solver's: whatever the circuit, the settings found give
// the targets when the circuit is calculated with them.
struct CircuitCase {
  const char* name;
  std::function<void(CircuitState&, CircuitInputs&)> setUp;
  TargetFlows targets;
};

void PrintTo(const CircuitCase& c, std::ostream* out) { *out << c.name; }

class BalancedCircuitTest : public ::testing::TestWithParam<CircuitCase> {};

TEST_P(BalancedCircuitTest, TheNetworkGivesTheTargets) {
  CircuitState state = threeBranches();
  CircuitInputs inputs;
  GetParam().setUp(state, inputs);
  const Balance balance = BalanceToFlows(state, inputs, GetParam().targets);
  ASSERT_TRUE(balance.found) << BalanceOutcomeText(balance);
  ApplyBalance(state, balance);
  RecalculateCircuit(state, inputs);
  for (int i = 0; i < 3; ++i) {
    if (state.branchOn[i]) {
      EXPECT_NEAR(state.branchFlow[i], GetParam().targets[i], 0.01) << i;
    }
  }
  const int open = balance.mostOpen;
  EXPECT_NEAR(balance.spareHead,
              state.valveResistance[open] * std::pow(GetParam().targets[open], 1.75), 1e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Circuits, BalancedCircuitTest,
    ::testing::Values(
        CircuitCase{"LessFlowThanTheValvesNeedOpen",
                    [](CircuitState&, CircuitInputs&) {}, {1.5, 2.0, 1.0}},
        CircuitCase{"HeaderPiping",
                    [](CircuitState& s, CircuitInputs&) {
                      s.headerDefined = true;
                      s.headerResistance = {0.05, 0.08, 0.12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1};
                    },
                    {1.5, 2.0, 1.0}},
        CircuitCase{"HeaderPipingPastABranchThatIsOff",
                    [](CircuitState& s, CircuitInputs&) {
                      s.headerDefined = true;
                      s.headerResistance = {0.05, 0.08, 0.12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1};
                      s.branchOn[1] = false;
                    },
                    {2.0, 0.0, 1.5}},
        CircuitCase{"AnOpenBypassValve",
                    [](CircuitState& s, CircuitInputs& in) {
                      s.bypassOn = true;
                      in.threshold = 2.0;
                    },
                    {1.5, 2.0, 1.0}},
        CircuitCase{"AnotherCirculator",
                    [](CircuitState&, CircuitInputs& in) { in.circulatorIndex = 24; },
                    {4.0, 5.0, 3.0}}));
// clang-format on

TEST(BalanceToFlowsTest, AnOpenBypassActuallyOpensAtTheTargets) {
  CircuitState state = threeBranches();
  CircuitInputs inputs;
  state.bypassOn = true;
  inputs.threshold = 2.0;
  const Balance balance = BalanceToFlows(state, inputs, {1.5, 2.0, 1.0});
  ApplyBalance(state, balance);
  RecalculateCircuit(state, inputs);
  EXPECT_GT(state.bypassFlow, 0.5);
}

// Asking 8 gpm of the third branch takes head from all: with 2 and 3 gpm in the others it gets at
// most the f of 11 − 0.2 (5 + f) − 0.01 (5 + f)² = 2 f^1.75 (its valve open): 2.35987 gpm; and
// with 8 gpm in it the second branch gets at most the f of 11 − 0.2 (10 + f) − 0.01 (10 + f)² =
// 1.356653 f^1.75: 2.53739 gpm, short of its 3. Held to 0.1 gpm the first would need a valve of
// 554; at 50 it still gets the f of 11 − 0.2 (4.5 + f) − 0.01 (4.5 + f)² = 51 f^1.75: 0.38925 gpm.
TEST(BalanceToFlowsTest, ATargetOutOfReachIsReportedWithWhatTheBranchCanGet) {
  const CircuitState state = threeBranches();
  Balance balance = BalanceToFlows(state, CircuitInputs{}, {2.0, 3.0, 8.0});
  EXPECT_FALSE(balance.found);
  ASSERT_EQ(balance.unreachable.size(), 2u);
  EXPECT_EQ(balance.unreachable[0].branch, 1);
  EXPECT_EQ(balance.unreachable[0].reason, UnreachableTarget::Reason::TooHigh);
  EXPECT_NEAR(balance.unreachable[0].limit, 2.53739, 1e-4);
  EXPECT_EQ(balance.unreachable[1].branch, 2);
  EXPECT_EQ(balance.unreachable[1].reason, UnreachableTarget::Reason::TooHigh);
  EXPECT_NEAR(balance.unreachable[1].limit, 2.35987, 1e-4);
  EXPECT_EQ(BalanceOutcomeText(balance),
            "Branch 2 cannot get 3.00 gpm: at most 2.54 gpm, with its valve fully open.\n"
            "Branch 3 cannot get 8.00 gpm: at most 2.36 gpm, with its valve fully open.");

  balance = BalanceToFlows(state, CircuitInputs{}, {0.1, 3.0, 1.5});
  ASSERT_EQ(balance.unreachable.size(), 1u);
  EXPECT_EQ(balance.unreachable[0].reason, UnreachableTarget::Reason::TooLow);
  EXPECT_NEAR(balance.unreachable[0].limit, 0.38925, 1e-4);
  EXPECT_EQ(BalanceOutcomeText(balance),
            "Branch 1 cannot be held to 0.10 gpm: at least 0.39 gpm, with its valve at 50.");
}

TEST(BalanceToFlowsTest, EveryValvePartlyClosedNamesTheSpareHead) {
  // For 1, 1.5 and 0.8 gpm the circulator gives 10.2311 ft at 3.3 gpm; the most open valve, the
  // second's, takes 10.2311 − 1.356653 · 1.5^1.75 = 7.47288 ft.
  const Balance balance = BalanceToFlows(threeBranches(), CircuitInputs{}, {1.0, 1.5, 0.8});
  ASSERT_TRUE(balance.found);
  EXPECT_EQ(balance.mostOpen, 1);
  EXPECT_NEAR(balance.spareHead, 7.47288, 1e-4);
  EXPECT_EQ(BalanceOutcomeText(balance),
            "Within reach, with every valve partly closed: the most open, that of Branch 2, takes "
            "7.47 ft. A circulator with that much less head would let it open fully.");
}

TEST(BalanceToFlowsTest, ATypedBranchCannotBeBalancedAndNothingWithoutValves) {
  CircuitState state = threeBranches();
  state.branchSegments[2].useResistanceInput = true;
  Balance balance = BalanceToFlows(state, CircuitInputs{}, Targets);
  EXPECT_FALSE(balance.found);
  ASSERT_EQ(balance.unreachable.size(), 1u);
  EXPECT_EQ(balance.unreachable[0].reason, UnreachableTarget::Reason::Typed);

  state = threeBranches();
  HideBalancingValves(state);
  EXPECT_FALSE(CanBalance(state));
  EXPECT_FALSE(BalanceToFlows(state, CircuitInputs{}, Targets).found);
  ShowBalancingValves(state);
  state.branchOn = {};
  EXPECT_FALSE(CanBalance(state));
}

}  // namespace
}  // namespace vireloft::circuit
