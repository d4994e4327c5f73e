/*
 * Checks the circuit module's fluid-property functions and its state records with GoogleTest. The
 * fluid tests build inputs with inputsAt and compare CircuitDensity, CircuitAlpha and
 * CircuitSpecificHeat in three ways: against a table of reference values, against
 * models::EvaluateFluid taken 10 °F below the supply, and for being finite and positive across
 * 50–250 °F for each fluid. The record tests check a default CircuitState, and that Segment hands
 * back references into the branch and header arrays for both mutable and const states. They also
 * check that CommonResistance counts the common piping only once headerDefined is set.
 */
#include "circuit/circuitstate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "circuit/circuittexts.h"
#include "models/fluids.h"

namespace vireloft::circuit {
namespace {

// Leaves every other CircuitInputs member at its default, so each case varies only the supply
// temperature and the fluid index; the default fluid 0 is the one the table below marks as water.
CircuitInputs inputsAt(float supply, std::int16_t fluid = 0) {
  CircuitInputs inputs;
  inputs.supplyTemperature = supply;
  inputs.fluidIndex = fluid;
  return inputs;
}

// ---------------------------------------------------------------------------------------------
// Fluid properties at the supply temperature minus 10 °F

struct FluidCase {
  // Index into the fluid list; the table uses 0, 4 and 5, and the loops below walk every index up
  // to models::FluidCount.
  std::int16_t fluid;
  float supply;
  double density;       // lb/ft³
  // Checked to within 5e-6, as specific heat is; density is checked more loosely, to within 5e-4
  // lb/ft³.
  double alpha;         //
  double specificHeat;  // Btu/(lb·°F)
};

class CircuitFluidTest : public ::testing::TestWithParam<FluidCase> {};

// Each row gives the supply, not the evaluation temperature; the functions work 10 °F lower, so
// the 180 °F water row holds the properties at 170 °F.
TEST_P(CircuitFluidTest, EvaluatesTenDegreesBelowTheSupply) {
  const FluidCase& c = GetParam();
  const CircuitInputs inputs = inputsAt(c.supply, c.fluid);
  EXPECT_NEAR(CircuitDensity(inputs), c.density, 0.0005);
  EXPECT_NEAR(CircuitAlpha(inputs), c.alpha, 0.000005);
  EXPECT_NEAR(CircuitSpecificHeat(inputs), c.specificHeat, 0.000005);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ReferenceValues, CircuitFluidTest,
    ::testing::Values(
        //        fluid supply density  alpha     cp
        FluidCase{0,    180,   60.6943, 0.045130, 1.000568},  // water: the module's cubic
        FluidCase{0,    60,    62.3866, 0.061157, 1.001204},
        FluidCase{0,    250,   58.8753, 0.040793, 1.010792},
        FluidCase{4,    210,   63.9388, 0.052881, 0.870142},  // glycols: the shared polynomials
        FluidCase{5,    150,   62.3883, 0.053275, 0.973200}));
// clang-format on

TEST(CircuitFluidTest, GlycolsAgreeWithTheSharedCorrelationsAtTheLowerTemperature) {
  // Starts at 1, so fluid 0 (water, checked against the table) is skipped; every other fluid must
  // match the shared correlations exactly in float, and alpha to within a relative 1e-6.
  for (std::int16_t fluid = 1; fluid < models::FluidCount; ++fluid) {
    for (float supply : {50.0f, 130.0f, 250.0f}) {
      // The 10 °F offset is applied here by hand, so this comparison fails if the circuit
      // functions evaluate at any other temperature.
      const models::FluidProperties shared = models::EvaluateFluid(fluid, supply - 10.0f);
      const CircuitInputs inputs = inputsAt(supply, fluid);
      EXPECT_FLOAT_EQ(static_cast<float>(CircuitDensity(inputs)), shared.density);
      EXPECT_FLOAT_EQ(static_cast<float>(CircuitSpecificHeat(inputs)), shared.specificHeat);
      EXPECT_NEAR(CircuitAlpha(inputs), shared.alpha, shared.alpha * 1e-6);
    }
  }
}

// Covers every fluid, water included, at every whole degree from 50 to 250 °F, 201 supplies each.
TEST(CircuitFluidTest, EveryFluidHasFinitePositivePropertiesAcrossTheSupplyRange) {
  for (std::int16_t fluid = 0; fluid < models::FluidCount; ++fluid) {
    for (int supply = 50; supply <= 250; ++supply) {
      const CircuitInputs inputs = inputsAt(static_cast<float>(supply), fluid);
      // Alpha is tested for finiteness as well as sign, and the message names the fluid and supply
      // of the first failing pair.
      EXPECT_TRUE(std::isfinite(CircuitAlpha(inputs)) && CircuitAlpha(inputs) > 0.0f)
          << "fluid " << fluid << " at " << supply;
      EXPECT_GT(CircuitDensity(inputs), 0.0);
      EXPECT_GT(CircuitSpecificHeat(inputs), 0.0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Records

TEST(CircuitStateTest, EveryLabelStartsAsTheStoredResistance) {
  // A default-constructed state is expected to carry the stored resistance 0.2751 in every label,
  // branch and header slot; the stored style writes it with its leading zero.
  const CircuitState state;
  for (const ResistanceLabel& label : state.resistanceLabels)
    EXPECT_EQ(ResistanceLabelText(label), "0.2751");
  for (double r : state.branchResistance) EXPECT_EQ(r, StoredSegmentResistance);
  for (double r : state.headerResistance) EXPECT_EQ(r, StoredSegmentResistance);
}

TEST(CircuitStateTest, SegmentReachesBranchesHeadersAndTheCommonPiping) {
  CircuitState state;
  // Segment returns a reference, so the assignment lands in the state's own arrays; header index 2
  // keeping its default 0.2 shows that the branch write did not reach the header array.
  Segment(state, SegmentKind::Branch, 2).inputResistance = 1.5f;
  Segment(state, SegmentKind::Header, CommonPiping).inputResistance = 2.5f;
  EXPECT_EQ(state.branchSegments[2].inputResistance, 1.5f);
  EXPECT_EQ(state.headerSegments[2].inputResistance, 0.2f);
  EXPECT_EQ(state.headerSegments[CommonPiping].inputResistance, 2.5f);
  // Through a const reference the const overload must return the very same element, checked by
  // address rather than by value.
  const CircuitState& shown = state;
  EXPECT_EQ(&Segment(shown, SegmentKind::Header, CommonPiping),
            &state.headerSegments[CommonPiping]);
}

TEST(CircuitStateTest, TheCommonPipingCountsOnlyWithHeaderPiping) {
  CircuitState state;
  // The common resistance is set but headerDefined is still false, so CommonResistance gives 0;
  // setting the flag alone makes the same 0.3 count.
  state.headerResistance[CommonPiping] = 0.3;
  EXPECT_EQ(CommonResistance(state), 0.0);
  state.headerDefined = true;
  EXPECT_EQ(CommonResistance(state), 0.3);
}

}  // namespace
}  // namespace vireloft::circuit
