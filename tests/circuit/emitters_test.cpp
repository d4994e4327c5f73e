#include "circuit/emitters.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "circuit/circuit.h"

namespace vireloft::circuit {
namespace {

// Default branch: water at 180 °F (ρ 60.694, cp 1.00057 at 170 °F) carrying 7.33555 gpm.
constexpr float Density = 60.694306f;
constexpr float SpecificHeat = 1.000568f;
constexpr double DefaultFlow = 7.33555;

TEST(FloorConstructionTest, ListTextsAreBuiltFromTheirPieces) {
  const char* expected[FloorConstructionCount] = {
      "1.5 \"concrete/gyp. Slab, Tubing 6\"o.c.",  "1.5 \"concrete/gyp. Slab, Tubing 9\"o.c.",
      "1.5 \"concrete/gyp. Slab, Tubing 12\"o.c.", "4 \"concrete Slab, Tubing 6\"o.c.",
      "4 \"concrete Slab, Tubing 9\"o.c.",         "4 \"concrete Slab, Tubing 12\"o.c.",
      "4 \"concrete Slab, Tubing 18\"o.c.",        "4 \"concrete Slab, Tubing 24\"o.c.",
      "Top side tube & Plate, Tubing 8\"o.c.",     "Top side tube & Plate, Tubing 12\"o.c.",
      "Bottom side tube & Plate, Tubing 8\"o.c.",  "Bottom side tube & Plate, Tubing 12\"o.c.",
  };
  for (int i = 0; i < FloorConstructionCount; ++i)
    EXPECT_EQ(FloorConstructionText(i), expected[i]) << "construction " << i;
}

struct FloorCase {
  std::int16_t construction;
  std::array<double, 4> u;  // U at R = 0, 0.5, 1 and 2.5, Btu/(hr·ft·°F)
};

class FloorOutputCoefficientTest : public ::testing::TestWithParam<FloorCase> {};

// Four points fix the cubic, so every coefficient of the row is checked. Where a cubic turns
// negative (construction 10 beyond R 2.335) U stays 0.
TEST_P(FloorOutputCoefficientTest, FollowsTheConstructionsCubic) {
  const FloorCase& c = GetParam();
  const float r[4] = {0.0f, 0.5f, 1.0f, 2.5f};
  BranchEmitter emitter;
  emitter.floorConstruction = c.construction;
  for (int k = 0; k < 4; ++k) {
    emitter.finishFloorR = r[k];
    EXPECT_NEAR(FloorOutputCoefficient(emitter), c.u[k], 2e-7) << "R = " << r[k];
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Constructions, FloorOutputCoefficientTest,
    ::testing::Values(
        //        n    R = 0      R = 0.5    R = 1      R = 2.5
        FloorCase{0,  {0.5006429, 0.3674286, 0.2738572, 0.1560001}},
        FloorCase{1,  {0.7275000, 0.4950000, 0.3675000, 0.1650000}},
        FloorCase{2,  {0.9618571, 0.6425714, 0.4511428, 0.2940000}},
        FloorCase{3,  {0.5640714, 0.3587143, 0.2594286, 0.0730003}},
        FloorCase{4,  {0.7494857, 0.5050571, 0.3719142, 0.1601997}},
        FloorCase{5,  {0.8816857, 0.6212571, 0.4681142, 0.2423997}},
        FloorCase{6,  {1.0350000, 0.7800000, 0.6150000, 0.3600000}},
        FloorCase{7,  {1.1247200, 0.8737200, 0.7083200, 0.4517200}},
        FloorCase{8,  {0.4988000, 0.3867000, 0.3200000, 0.1353000}},
        FloorCase{9,  {0.7000000, 0.5500000, 0.4400000, 0.2500000}},
        FloorCase{10, {0.3468857, 0.2775904, 0.2144809, 0.0}},
        FloorCase{11, {0.3618571, 0.3125714, 0.2511428, 0.2439995}}));
// clang-format on

TEST(FloorOutputCoefficientTest, NeverTurnsNegativeAndKeepsTheFitWhereItIsPositive) {
  BranchEmitter emitter;
  emitter.floorConstruction = 10;  // "Bottom side tube & Plate, Tubing 8": its cubic ends at 2.3351
  const std::pair<float, double> cases[] = {{2.0f, 0.0668190},  {2.3f, 0.0075853},
                                            {2.33f, 0.0011072}, {2.34f, 0.0},
                                            {2.4f, 0.0},        {2.5f, 0.0}};
  for (const auto& [r, u] : cases) {
    emitter.finishFloorR = r;
    EXPECT_NEAR(FloorOutputCoefficient(emitter), u, 2e-7) << "R = " << r;
  }
  for (int c = 0; c < FloorConstructionCount; ++c) {
    emitter.floorConstruction = static_cast<std::int16_t>(c);
    for (int k = 0; k <= 250; ++k) {
      emitter.finishFloorR = static_cast<float>(k / 100.0);
      EXPECT_GE(FloorOutputCoefficient(emitter), 0.0f) << c << " at R " << k / 100.0;
    }
  }
}

TEST(FloorOutputCoefficientTest, DefaultFloorGivesTheReferenceValue) {
  EXPECT_NEAR(FloorOutputCoefficient(BranchEmitter{}), 0.47047, 0.000005);
}

struct EmitterCase {
  const char* name;
  EmitterType type;
  float supply;          // °F
  float roomAir;         // °F
  float percentInFloor;  // %
  double flow;           // gpm
  int tubeLength;        // ft
  double outlet;         // °F
  double output;         // Btu/hr
};

class EmitterOutputTest : public ::testing::TestWithParam<EmitterCase> {};

TEST_P(EmitterOutputTest, GivesOutletTemperatureAndOutput) {
  const EmitterCase& c = GetParam();
  BranchEmitter emitter;
  emitter.type = c.type;
  emitter.roomAir = c.roomAir;
  emitter.percentInFloor = c.percentInFloor;
  const EmitterResult result =
      EmitterOutput(emitter, c.flow, c.tubeLength, c.supply, Density, SpecificHeat);
  EXPECT_NEAR(result.outletTemperature, c.outlet, 0.005);
  EXPECT_NEAR(result.output, c.output, 0.5);
  EXPECT_EQ(result.active, c.output != 0.0);
  EXPECT_TRUE(std::isfinite(result.output));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Branches, EmitterOutputTest,
    ::testing::Values(
        //          name                 type                       Ts    Ta    %    flow         L    outlet   output
        EmitterCase{"FinTube",           EmitterType::FinTube,      180, 70,  100, DefaultFlow, 100, 179.358, 2291.4},
        EmitterCase{"Radiant",           EmitterType::RadiantFloor, 180, 70,  100, DefaultFlow, 100, 178.559, 5141.2},
        // The embedded length scales t = UA/W, and the output almost in proportion.
        EmitterCase{"Radiant30Percent",  EmitterType::RadiantFloor, 180, 70,  30,  DefaultFlow, 100, 179.566, 1549.5},
        // A floor fed below the room air takes heat from the room: the water warms towards it.
        EmitterCase{"RadiantBelowRoom",  EmitterType::RadiantFloor, 60,  70,  100, DefaultFlow, 100, 60.131,  -467.4},
        EmitterCase{"RadiantAtRoom",     EmitterType::RadiantFloor, 70,  70,  100, DefaultFlow, 100, 70,      0},
        // The fin-tube law has no value unless the supply is warmer than the room: no output.
        EmitterCase{"FinTubeAtRoom",     EmitterType::FinTube,      70,  70,  100, DefaultFlow, 100, 70,      0},
        EmitterCase{"FinTubeBelowRoom",  EmitterType::FinTube,      60,  70,  100, DefaultFlow, 100, 60,      0},
        EmitterCase{"NoFlow",            EmitterType::FinTube,      180, 70,  100, 0,           100, 180,     0},
        EmitterCase{"NoEmitter",         EmitterType::None,         180, 70,  100, DefaultFlow, 100, 180,     0}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(EmitterOutputTest, RadiantTimeConstantMatchesTheReference) {
  // t = U L / W = 0.47047 × 100 / (ρ cp 8.01 f) ≈ 0.013185
  const double capacityRate = Density * (SpecificHeat * 8.01) * DefaultFlow;
  EXPECT_NEAR(FloorOutputCoefficient(BranchEmitter{}) * 100.0 / capacityRate, 0.013185, 0.000001);
}

TEST(EmitterOutputTest, TheBottomSidePlateBeyondItsFitGivesOffNothing) {
  BranchEmitter emitter;
  emitter.type = EmitterType::RadiantFloor;
  emitter.floorConstruction = 10;
  emitter.finishFloorR = 2.5f;  // the cubic gives U = -0.0377: the water would leave warmer
  EmitterResult result = EmitterOutput(emitter, DefaultFlow, 100, 180, Density, SpecificHeat);
  EXPECT_FALSE(result.active);
  EXPECT_EQ(result.output, 0.0f);
  EXPECT_EQ(result.outletTemperature, 180.0f);
  // Inside the fit it gives what its cubic says: U 0.0075853, W 3568.29, t 0.00021257.
  emitter.finishFloorR = 2.3f;
  result = EmitterOutput(emitter, DefaultFlow, 100, 180, Density, SpecificHeat);
  EXPECT_TRUE(result.active);
  EXPECT_NEAR(result.outletTemperature, 179.9766, 0.0005);
  EXPECT_NEAR(result.output, 83.43, 0.5);
}

// Whole catalogue, near the edges: heat only flows from the warmer to the cooler. Water warmer
// than the room is never warmed and never leaves below the room; water cooler than the room (a
// floor only) is never cooled and never leaves above it.
void expectNoNegativeHeat(const BranchEmitter& emitter, const char* what) {
  const float roomAir = emitter.roomAir;
  for (float supply : {roomAir - 5.0f, roomAir - 0.01f, roomAir, roomAir + 0.01f, roomAir + 0.5f,
                       roomAir + 2.0f, 180.0f, 250.0f}) {
    for (double flow : {0.0001, 0.01, 0.5, DefaultFlow, 40.0}) {
      for (int length : {1, 100, 1000}) {
        const EmitterResult r = EmitterOutput(emitter, flow, length, supply, Density, SpecificHeat);
        const auto where = ::testing::Message() << what << ", " << supply << " °F, " << flow
                                                << " gpm, " << length << " ft";
        ASSERT_TRUE(std::isfinite(r.output) && std::isfinite(r.outletTemperature)) << where;
        if (supply >= roomAir) {
          EXPECT_GE(r.output, 0.0f) << where;
        }
        if (supply <= roomAir) {
          EXPECT_LE(r.output, 0.0f) << where;
        }
        EXPECT_EQ(r.active, r.output != 0.0f) << where;
        if (r.active) {
          EXPECT_LE(r.outletTemperature, std::max(supply, roomAir)) << where;
          EXPECT_GE(r.outletTemperature, std::min(supply, roomAir)) << where;
        } else {
          EXPECT_EQ(r.outletTemperature, supply) << where;
        }
      }
    }
  }
}

TEST(EmitterOutputTest, NoFloorConstructionGivesOffNegativeHeat) {
  BranchEmitter emitter;
  emitter.type = EmitterType::RadiantFloor;
  for (int c = 0; c < FloorConstructionCount; ++c) {
    emitter.floorConstruction = static_cast<std::int16_t>(c);
    for (float r : {0.0f, 0.1f, 1.0f, 2.0f, 2.33f, 2.34f, 2.5f}) {
      emitter.finishFloorR = r;
      for (float percent : {30.0f, 100.0f}) {
        emitter.percentInFloor = percent;
        for (float roomAir : {50.0f, 90.0f}) {
          emitter.roomAir = roomAir;
          expectNoNegativeHeat(emitter, FloorConstructionText(c).c_str());
        }
      }
    }
  }
}

TEST(EmitterOutputTest, NoFinTubeElementGivesOffNegativeHeat) {
  BranchEmitter emitter;
  emitter.type = EmitterType::FinTube;
  for (float rating : {0.0f, 1e-6f, 0.001f, 1.0f, 5.0f, 295.0f, 2000.0f}) {
    for (float length : {0.0f, 1e-6f, 0.001f, 1.0f, 10.0f, 1000.0f}) {
      emitter.baseboardRating = rating;
      emitter.baseboardLength = length;
      for (float roomAir : {50.0f, 70.0f, 90.0f}) {
        emitter.roomAir = roomAir;
        const std::string what = std::to_string(length) + " ft rated " + std::to_string(rating);
        expectNoNegativeHeat(emitter, what.c_str());
      }
    }
  }
}

TEST(EmitterOutputTest, AFinTubeElementOfNextToNoRatingGivesNothing) {
  // 10 ft rated 1 Btu/hr per ft: the law gives an outlet of 180.0124 °F, -44.4 Btu/hr.
  BranchEmitter emitter;
  emitter.type = EmitterType::FinTube;
  emitter.baseboardRating = 1.0f;
  EmitterResult result = EmitterOutput(emitter, DefaultFlow, 100, 180, Density, SpecificHeat);
  EXPECT_FALSE(result.active);
  EXPECT_EQ(result.output, 0.0f);
  EXPECT_EQ(result.outletTemperature, 180.0f);
  // Rated 10, the element cools the water by 0.0077 °F: 27.4 Btu/hr.
  emitter.baseboardRating = 10.0f;
  result = EmitterOutput(emitter, DefaultFlow, 100, 180, Density, SpecificHeat);
  EXPECT_TRUE(result.active);
  EXPECT_NEAR(result.output, 27.4, 0.5);
}

TEST(EmitterOutputTest, AFinTubeElementWithoutLengthOrRatingGivesNothing) {
  for (const auto& [length, rating] : {std::pair{0.0f, 295.0f}, std::pair{10.0f, 0.0f}}) {
    BranchEmitter emitter;
    emitter.type = EmitterType::FinTube;
    emitter.baseboardLength = length;
    emitter.baseboardRating = rating;
    const EmitterResult result =
        EmitterOutput(emitter, DefaultFlow, 100, 180, Density, SpecificHeat);
    EXPECT_FALSE(result.active) << length << " ft rated " << rating;
    EXPECT_EQ(result.output, 0.0f);
    EXPECT_EQ(result.outletTemperature, 180.0f);
  }
}

// Through the whole recalculation: the branch's stored tube length and the module's fluid values.
TEST(ComputeEmitterOutputsTest, UsesTheBranchFlowAndItsStoredTubeLength) {
  const float rho = static_cast<float>(CircuitDensity({}));
  const float cp = static_cast<float>(CircuitSpecificHeat({}));
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = 2;
  state.emitters[0].type = EmitterType::FinTube;
  state.emitters[1].type = EmitterType::RadiantFloor;
  RecalculateCircuit(state, CircuitInputs{});
  const double flow = state.branchFlow[1];
  EXPECT_EQ(state.emitters[0].output,
            EmitterOutput(state.emitters[0], state.branchFlow[0], 100, 180.0f, rho, cp).output);
  const EmitterResult radiant = EmitterOutput(state.emitters[1], flow, 100, 180.0f, rho, cp);
  EXPECT_EQ(state.emitters[1].output, radiant.output);
  EXPECT_EQ(state.emitters[1].outletTemperature, radiant.outletTemperature);

  // A typed branch resistance leaves the stored tube length in use for the floor.
  state.branchSegments[1].useResistanceInput = true;
  state.branchSegments[1].piping.pipingCounts[0] = 40;
  state.branchResistance[1] = state.branchSegments[1].piping.resistance = 0.2751;
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_EQ(state.emitters[1].output,
            EmitterOutput(state.emitters[1], flow, 40, 180.0f, rho, cp).output);
  EXPECT_LT(state.emitters[1].output, 0.5f * radiant.output);
}

TEST(ComputeEmitterOutputsTest, ABranchSwitchedOffGivesNothingUntilItIsBackOn) {
  CircuitState state = LoadedCircuitState();
  state.emitters[0].type = EmitterType::FinTube;
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_NEAR(state.emitters[0].output, 2291.4, 0.5);
  state.branchOn[0] = false;
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_EQ(state.emitters[0].output, 0.0f);
  EXPECT_EQ(state.emitters[0].type, EmitterType::FinTube);
  state.branchOn[0] = true;
  RecalculateCircuit(state, CircuitInputs{});
  EXPECT_NEAR(state.emitters[0].output, 2291.4, 0.5);
}

TEST(ComputeEmitterOutputsTest, FinTubeGivesNoNumberThatIsNotFiniteAtAnySupply) {
  CircuitState state = LoadedCircuitState();
  state.emitters[0].type = EmitterType::FinTube;
  for (float roomAir : {50.0f, 70.0f, 90.0f}) {
    state.emitters[0].roomAir = roomAir;
    for (int supply = 50; supply <= 250; supply += 5) {
      CircuitInputs inputs;
      inputs.supplyTemperature = static_cast<float>(supply);
      RecalculateCircuit(state, inputs);
      const BranchEmitter& e = state.emitters[0];
      EXPECT_TRUE(std::isfinite(e.output) && std::isfinite(e.outletTemperature))
          << supply << " °F into a " << roomAir << " °F room";
      if (supply <= roomAir) {
        EXPECT_EQ(e.output, 0.0f);
      } else {
        EXPECT_GT(e.output, 0.0f);
      }
    }
  }
}

TEST(FloorConstructionTest, TubeSpacingIsTheOneItsListTextNames) {
  const std::array<float, FloorConstructionCount> spacing = {6,  9,  12, 6,  9, 12,
                                                             18, 24, 8,  12, 8, 12};
  for (int i = 0; i < FloorConstructionCount; ++i) {
    EXPECT_EQ(FloorTubeSpacing(i), spacing[i]) << i;
    const std::string inches = std::to_string(static_cast<int>(spacing[i])) + "\"o.c.";
    EXPECT_NE(FloorConstructionText(i).find(inches), std::string::npos) << i;
  }
}

// A floor on a mixing valve at 110 °F is fed at 110 °F with the flow its branch gets from a 180 °F
// supply, the fluid still taken at 170 °F: 7.33549 gpm give 1869.52 Btu/hr, the floor's water
// leaving at 109.476 °F (worked out by hand from the radiant law). That is what a 110 °F supply
// gives the same floor at the same flow and fluid.
TEST(MixedSupplyTest, AFloorOnAMixingValveGivesWhatThatSupplyGivesAtTheSameFlow) {
  CircuitState state = LoadedCircuitState();
  state.emitters[0].type = EmitterType::RadiantFloor;
  const CircuitInputs inputs;  // 180 °F
  RecalculateCircuit(state, inputs);
  const double flow = state.branchFlow[0];
  EXPECT_NEAR(state.emitters[0].output, 5141.19, 0.5);

  state.emitters[0].mixedSupply = true;
  state.emitters[0].mixedSupplyTemperature = 110.0f;
  RecalculateCircuit(state, inputs);
  EXPECT_EQ(state.branchFlow[0], flow);
  EXPECT_NEAR(state.emitters[0].output, 1869.52, 0.3);
  EXPECT_NEAR(state.emitters[0].outletTemperature, 109.476, 0.001);

  CircuitState plain = state;
  plain.emitters[0].mixedSupply = false;
  CircuitInputs supply110 = inputs;
  supply110.supplyTemperature = 110.0f;
  ComputeEmitterOutputs(plain, supply110, CircuitLoopFluid(inputs));
  EXPECT_EQ(state.emitters[0].output, plain.emitters[0].output);
  EXPECT_EQ(state.emitters[0].outletTemperature, plain.emitters[0].outletTemperature);
}

TEST(MixedSupplyTest, TheValveCannotWarmTheSupplyAndActsOnlyOnFloors) {
  BranchEmitter floor;
  floor.type = EmitterType::RadiantFloor;
  floor.mixedSupply = true;
  floor.mixedSupplyTemperature = 110.0f;
  EXPECT_EQ(EmitterFeedTemperature(floor, 180.0f), 110.0f);
  EXPECT_EQ(EmitterFeedTemperature(floor, 100.0f), 100.0f);  // supply below the setting
  floor.mixedSupply = false;
  EXPECT_EQ(EmitterFeedTemperature(floor, 180.0f), 180.0f);
  BranchEmitter finTube = floor;
  finTube.type = EmitterType::FinTube;
  finTube.mixedSupply = true;
  EXPECT_EQ(EmitterFeedTemperature(finTube, 180.0f), 180.0f);
}

}  // namespace
}  // namespace vireloft::circuit
