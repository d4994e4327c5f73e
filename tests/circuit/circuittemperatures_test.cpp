#include "circuit/circuittemperatures.h"

#include <gtest/gtest.h>

#include "circuit/circuit.h"
#include "circuit/emitters.h"

namespace vireloft::circuit {
namespace {

// Three branches of the stored resistance 0.2751 on "Taco 007", water at 180 °F: 5.36123 gpm
// each. Branch 1 a fin-tube element of 10 ft rated 295 in a room at 70 °F, branch 2 a floor of
// construction 0 (R 0.1, 100 % of 100 ft) at 70 °F, branch 3 a fin-tube element of 24 ft rated
// 580 at 68 °F.
CircuitState threeBranches() {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  BranchEmitter& first = state.emitters[0];
  first.type = EmitterType::FinTube;
  BranchEmitter& second = state.emitters[1];
  second.type = EmitterType::RadiantFloor;
  BranchEmitter& third = state.emitters[2];
  third.type = EmitterType::FinTube;
  third.roomAir = 68.0f;
  third.baseboardLength = 24.0f;
  third.baseboardRating = 580.0f;
  return state;
}

struct TemperatureCase {
  const char* name;
  bool mixed;                     // branch 2's floor on a mixing valve at 110 °F
  std::array<double, 3> returns;  // °F
  double mixedReturn;             // °F
  double totalOutput;             // Btu/hr
};

void PrintTo(const TemperatureCase& c, std::ostream* out) { *out << c.name; }

class CircuitTemperaturesTest : public ::testing::TestWithParam<TemperatureCase> {};

// Worked out with the emitter laws from the branch flow, the density 60.69431 and the specific
// heat 1.000568 at 170 °F. A floor at 110 °F gives 1865.00 Btu/hr at the branch flow, which the
// branch draws from the 180 °F supply: 180 − 1865.00 / (60.69431 · 1.000568 · 8.01 · 5.36123).
TEST_P(CircuitTemperaturesTest, ReturnsDropsMixedReturnAndTotalFromTheEmitterResults) {
  const TemperatureCase& c = GetParam();
  CircuitState state = threeBranches();
  state.emitters[1].mixedSupply = c.mixed;
  const CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  for (int i = 0; i < 3; ++i) ASSERT_NEAR(state.branchFlow[i], 5.36123, 5e-4);

  const CircuitTemperatures t = TemperaturesOf(state, inputs);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(t.branches[i].shown && t.branches[i].flowing) << i;
    EXPECT_NEAR(t.branches[i].returnTemperature, c.returns[i], 0.002) << i;
    EXPECT_NEAR(t.branches[i].drop, 180.0 - c.returns[i], 0.002) << i;
  }
  EXPECT_TRUE(t.mixed);
  EXPECT_NEAR(t.mixedReturn, c.mixedReturn, 0.002);
  EXPECT_NEAR(t.totalOutput, c.totalOutput, 2.0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ThreeBranches, CircuitTemperaturesTest,
    ::testing::Values(
        TemperatureCase{"SupplyToEveryEmitter", false, {179.1285, 178.0334, 175.8154}, 177.6591, 18314.6},
        TemperatureCase{"FloorOnAMixingValve",  true,  {179.1285, 179.2849, 175.8154}, 178.0763, 15050.8}));
// clang-format on

TEST(CircuitTemperaturesTest, BranchesWithoutFlowHaveNoTemperatures) {
  CircuitState state = threeBranches();
  state.branchOn[1] = false;
  const CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  CircuitTemperatures t = TemperaturesOf(state, inputs);
  EXPECT_FALSE(t.branches[1].shown);
  EXPECT_FALSE(t.branches[1].flowing);
  // Two equal branches, each fin-tube: the return at E is the mean of theirs.
  EXPECT_NEAR(t.mixedReturn,
              (t.branches[0].returnTemperature + t.branches[2].returnTemperature) / 2.0, 1e-9);
  EXPECT_EQ(t.totalOutput,
            static_cast<double>(state.emitters[0].output) + state.emitters[2].output);

  // A branch without an emitter returns the supply; with every branch off nothing meets at E.
  state.emitters[0].type = EmitterType::None;
  RecalculateCircuit(state, inputs);
  t = TemperaturesOf(state, inputs);
  EXPECT_EQ(t.branches[0].returnTemperature, 180.0);
  EXPECT_EQ(t.branches[0].drop, 0.0);
  state.branchOn = {};
  RecalculateCircuit(state, inputs);
  t = TemperaturesOf(state, inputs);
  EXPECT_FALSE(t.mixed);
  EXPECT_EQ(t.totalOutput, 0.0);
}

}  // namespace
}  // namespace vireloft::circuit
