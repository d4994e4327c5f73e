#include "circuit/circuitchecks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "circuit/circuit.h"
#include "circuit/circuittexts.h"

namespace vireloft::circuit {
namespace {

// 8.92 W/m² per K^1.1 in Btu/(hr·ft²) per °F^1.1: 8.92 / 3.154591 / 1.8^1.1.
TEST(FloorSurfaceTest, TheFloorCharacteristicInOurUnits) {
  EXPECT_NEAR(FloorCharacteristic(), 1.481228, 5e-6);
  // 100 W/m² from a floor 8.99 K above the room: (100 / 8.92)^(1/1.1) K.
  const double kelvin = std::pow(100.0 / 8.92, 1.0 / 1.1);
  EXPECT_NEAR(FloorSurfaceTemperature(100.0 / 3.154591, 68.0), 68.0 + 1.8 * kelvin, 1e-9);
  EXPECT_NEAR(FloorOutputPerArea(68.0 + 1.8 * kelvin, 68.0), 100.0 / 3.154591, 1e-9);
  EXPECT_EQ(FloorSurfaceTemperature(0.0, 70.0), 70.0);
  EXPECT_EQ(FloorOutputPerArea(65.0, 70.0), 0.0);
}

// Three branches with header piping, flows set as a recalculation would leave them.
CircuitState threeBranchesWithHeaders() {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  state.headerDefined = true;
  state.branchFlow = {2.0, 3.0, 1.5};
  state.networkFlow = state.systemFlow = 6.5;
  const std::array<std::int16_t, 3> branchTubes = {10, 2, 9};  // 1/2" PEX, 3/4" copper, 3/8" PEX
  const std::array<std::int16_t, 3> headerTubes = {3, 3, 13};  // 1" copper, 1" copper, 1" PEX
  for (int i = 0; i < 3; ++i) {
    state.branchSegments[i].piping.tubeIndex = branchTubes[i];
    state.headerSegments[i].piping.tubeIndex = headerTubes[i];
  }
  state.headerSegments[CommonPiping].piping.tubeIndex = 5;  // 1.5" copper
  return state;
}

struct VelocityRow {
  CheckedPiping piping;
  int index;
  double flow;      // gpm
  double velocity;  // ft/s: f · 231 / 60 / (π/4 · d²) / 12 from the tube's bore
  bool tooFast;
  bool tooSlow;
};

TEST(VelocityCheckTest, EveryBranchHeaderSegmentAndTheCommonPiping) {
  const CircuitChecks checks = DesignChecks(threeBranchesWithHeaders(), CircuitInputs{});
  // clang-format off
  const std::vector<VelocityRow> expected = {
      {CheckedPiping::Branch, 0,            2.0, 3.473251, false, false},  // 1/2" PEX, 0.485"
      {CheckedPiping::Branch, 1,            3.0, 1.863241, false, false},  // 3/4": not large
      {CheckedPiping::Branch, 2,            1.5, 4.727982, true,  false},  // 3/8" PEX, 0.360"
      {CheckedPiping::Header, 0,            6.5, 2.385602, false, false},  // 1" copper, 1.055"
      {CheckedPiping::Header, 1,            4.5, 1.651571, false, true},
      {CheckedPiping::Header, 2,            1.5, 0.800322, false, true},   // 1" PEX, 0.875"
      {CheckedPiping::Common, CommonPiping, 6.5, 1.138741, false, true},   // 1.5" copper, 1.527"
  };
  // clang-format on
  ASSERT_EQ(checks.velocities.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const VelocityCheck& v = checks.velocities[k];
    const VelocityRow& e = expected[k];
    EXPECT_EQ(v.piping, e.piping) << k;
    EXPECT_EQ(v.index, e.index) << k;
    EXPECT_NEAR(v.flow, e.flow, 1e-12) << k;
    EXPECT_NEAR(v.velocity, e.velocity, 5e-6) << k;
    EXPECT_EQ(v.tooFast, e.tooFast) << k;
    EXPECT_EQ(v.tooSlow, e.tooSlow) << k;
  }
  EXPECT_EQ(checks.attention(), 4);
  EXPECT_EQ(ChecksSummary(checks), "4 findings need attention.");

  const std::vector<CheckLine> lines = CheckLines(checks);
  EXPECT_EQ(lines[2].where, "Branch 3");
  EXPECT_EQ(lines[2].check, "Water velocity in 3/8\" PEX Tube");
  EXPECT_EQ(lines[2].figure, "4.73 ft/s at 1.50 gpm");
  EXPECT_EQ(lines[2].limit, "at most 4 ft/s");
  EXPECT_TRUE(lines[2].attention);
  EXPECT_EQ(lines[4].where, "Header segment 2");
  EXPECT_EQ(lines[4].limit, "2 to 4 ft/s");
  EXPECT_EQ(lines[6].where, "Common piping");
  EXPECT_EQ(lines[1].finding, "OK");
}

TEST(VelocityCheckTest, WithoutHeaderPipingOnlyTheBranchesThatAreOn) {
  CircuitState state = threeBranchesWithHeaders();
  state.headerDefined = false;
  state.branchOn[1] = false;
  state.branchFlow[1] = 0.0;
  const CircuitChecks checks = DesignChecks(state, CircuitInputs{});
  ASSERT_EQ(checks.velocities.size(), 2u);
  EXPECT_EQ(checks.velocities[0].index, 0);
  EXPECT_EQ(checks.velocities[1].index, 2);
}

struct FloorCase {
  const char* name;
  float supply;          // °F
  double surface;        // °F
  double outputPerArea;  // Btu/(hr·ft²)
  double feedForLimit;   // °F
  bool tooWarm;
};

void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }

class FloorCheckTest : public ::testing::TestWithParam<FloorCase> {};

// A 4" slab with tubing 18" o.c. (construction 6) under a finish floor of R 1, 60 % of 300 ft of
// tubing in it: 270 sq ft of floor, in a room at 68 °F, the branch at the stored resistance
// (7.33549 gpm). Its output (12208.05 Btu/hr at 180 °F, 4579.16 at 110 °F, the fluid at the supply
// less 10 °F) and the surface (68 + (q / 1.481228)^(1/1.1)) worked out by hand; the feed that just
// meets 84 °F is 68 + (feed − 68) · 1.481228 · 16^1.1 · 270 / Q.
TEST_P(FloorCheckTest, SurfaceFromTheOutputPerSquareFoot) {
  const FloorCase& c = GetParam();
  CircuitState state = LoadedCircuitState();
  BranchEmitter& floor = state.emitters[0];
  floor.type = EmitterType::RadiantFloor;
  floor.floorConstruction = 6;
  floor.finishFloorR = 1.0f;
  floor.percentInFloor = 60.0f;
  floor.roomAir = 68.0f;
  state.branchSegments[0].piping.pipingCounts[0] = 300;
  CircuitInputs inputs;
  inputs.supplyTemperature = c.supply;
  RecalculateCircuit(state, inputs);

  const CircuitChecks checks = DesignChecks(state, inputs);
  ASSERT_EQ(checks.floors.size(), 1u);
  const FloorCheck& f = checks.floors[0];
  EXPECT_NEAR(f.area, 270.0, 1e-9);
  EXPECT_NEAR(f.outputPerArea, c.outputPerArea, 0.002);
  EXPECT_NEAR(f.surface, c.surface, 0.002);
  EXPECT_NEAR(f.feedForLimit, c.feedForLimit, 0.01);
  EXPECT_EQ(f.tooWarm, c.tooWarm);
  // With the 4.56 ft/s of 7.34 gpm in the branch's 3/4" copper.
  EXPECT_EQ(checks.attention(), c.tooWarm ? 2 : 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Supplies, FloorCheckTest,
    ::testing::Values(
        FloorCase{"At180", 180.0f, 90.3713, 45.2150, 145.46, true},
        FloorCase{"At110", 110.0f, 77.1737, 16.9598, 145.44, false}));
// clang-format on

TEST(FloorCheckTest, TheStartFloorAt180DegreesAndOnAMixingValve) {
  // Construction 0 (6" o.c.), 100 ft: 50 sq ft giving 5141.19 Btu/hr, 102.82 per sq ft.
  CircuitState state = LoadedCircuitState();
  state.emitters[0].type = EmitterType::RadiantFloor;
  const CircuitInputs inputs;
  RecalculateCircuit(state, inputs);
  CircuitChecks checks = DesignChecks(state, inputs);
  ASSERT_EQ(checks.floors.size(), 1u);
  EXPECT_NEAR(checks.floors[0].surface, 117.2134, 0.002);
  EXPECT_NEAR(checks.floors[0].feedForLimit, 98.884, 0.01);
  const CheckLine line = CheckLines(checks)[1];
  EXPECT_EQ(line.check, "Floor surface of the radiant floor");
  EXPECT_EQ(line.figure, "117.2\u00b0F at 102.8 Btu/hr per sq ft of 50 sq ft");
  EXPECT_EQ(line.limit, "at most 84\u00b0F");
  EXPECT_EQ(line.finding,
            "Too warm for an occupied floor. Feed it at 98.9\u00b0F or less (a mixing valve), or "
            "spread the tube over more floor.");

  // Fed at that temperature from a mixing valve, the floor is at the limit.
  state.emitters[0].mixedSupply = true;
  state.emitters[0].mixedSupplyTemperature = static_cast<float>(checks.floors[0].feedForLimit);
  RecalculateCircuit(state, inputs);
  checks = DesignChecks(state, inputs);
  EXPECT_NEAR(checks.floors[0].surface, FloorSurfaceLimit, 0.001);
  EXPECT_NEAR(checks.floors[0].feed, 98.884, 0.01);
}

TEST(BranchShareCheckTest, ABranchUnderATenthOfTheLargest) {
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 3;
  state.branchFlow = {6.0, 0.59, 0.61};
  CircuitChecks checks = DesignChecks(state, CircuitInputs{});
  ASSERT_TRUE(checks.sharesChecked);
  ASSERT_EQ(checks.starved.size(), 1u);
  EXPECT_EQ(checks.starved[0].branch, 1);
  EXPECT_EQ(checks.starved[0].largest, 0);
  const std::vector<CheckLine> lines = CheckLines(checks);
  const CheckLine& starved = lines[lines.size() - 2];
  EXPECT_EQ(starved.figure, "0.59 gpm, 10% of Branch 1's 6.00 gpm");
  EXPECT_TRUE(starved.attention);

  // One branch alone is not compared; the circulator's line comes last.
  state.branchOn = {true, false, false};
  checks = DesignChecks(state, CircuitInputs{});
  EXPECT_FALSE(checks.sharesChecked);
  EXPECT_TRUE(checks.starved.empty());
  EXPECT_EQ(CheckLines(checks).back().where, "Circulator");
}

TEST(HighFlowCheckTest, FollowsTheCirculatorsNote) {
  CircuitState state = LoadedCircuitState();
  state.branchResistance[0] = 0.002;  // "Taco 007" at 23.9 gpm and 0.52 ft
  RecalculateCircuit(state, CircuitInputs{});
  CircuitChecks checks = DesignChecks(state, CircuitInputs{});
  EXPECT_TRUE(checks.highFlow);
  CheckLine line = CheckLines(checks).back();
  EXPECT_EQ(line.figure, "0.52 ft of 11.00 ft at no flow");
  EXPECT_TRUE(line.attention);

  state = LoadedCircuitState();
  RecalculateCircuit(state, CircuitInputs{});
  checks = DesignChecks(state, CircuitInputs{});
  EXPECT_FALSE(checks.highFlow);
  EXPECT_EQ(CheckLines(checks).back().finding, "OK");
  EXPECT_EQ(ChecksSummary(checks), "1 finding needs attention.");  // 4.56 ft/s in the branch
  state.branchResistance[0] = 2.0;                                 // 2.57 gpm, 1.60 ft/s
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_EQ(ChecksSummary(DesignChecks(state, CircuitInputs{})), "No finding needs attention.");
}

}  // namespace
}  // namespace vireloft::circuit
