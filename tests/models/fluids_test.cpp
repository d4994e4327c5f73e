/*
 * Checks the fluid property functions against a short reference table and against their own
 * polynomials. EvaluateFluid returns density, viscosity, specific heat and alpha for a fluid index
 * and a temperature, and FluidDensity must give exactly the same density. Alpha is checked in
 * three forms: two take a float viscosity and one keeps the viscosity's double value. The loop
 * evaluation is checked for its ten-degree offset and for water's own specific heat polynomial.
 * Indices outside the table must give zeros, and names and glycol fractions must follow index
 * order.
 */
#include "models/fluids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vireloft::models {
namespace {

struct FluidCase {
  std::int16_t fluid;
  float temperature;
  // Reference values have three significant digits and are compared with a relative band, so a
  // viscosity of 0.000314 is judged as strictly as a density of 61.3.
  double density, viscosity, specificHeat, alpha;  // three significant digits
};

class EvaluateFluidTest : public ::testing::TestWithParam<FluidCase> {};

// Within half a unit of the third significant digit.
void expectThreeDigits(double actual, double reference, const char* what) {
  // The band 0.006 × reference covers half a unit in the third digit for a leading digit of 1
  // (0.005 / 1.00); larger leading digits get a looser check, ±0.375 for 62.5.
  EXPECT_NEAR(actual, reference, reference * 0.006) << what;
}

TEST_P(EvaluateFluidTest, MatchesTheReferenceTable) {
  const FluidCase& c = GetParam();
  const FluidProperties p = EvaluateFluid(c.fluid, c.temperature);
  expectThreeDigits(p.density, c.density, "density");
  expectThreeDigits(p.viscosity, c.viscosity, "viscosity");
  expectThreeDigits(p.specificHeat, c.specificHeat, "specific heat");
  expectThreeDigits(p.alpha, c.alpha, "alpha");
  // Exact equality: FluidDensity must return the same float as the density field, not merely a
  // close one.
  EXPECT_EQ(FluidDensity(c.fluid, c.temperature), p.density);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ReferenceTable, EvaluateFluidTest,
    ::testing::Values(
        //        fluid  T     density viscosity  cp     alpha
        FluidCase{0,    32,  62.5,   0.00114,   1,     0.0653},
        FluidCase{0,    140, 61.3,   0.000314,  1,     0.0476},
        FluidCase{0,    250, 58.6,   0.000160,  1,     0.0406},
        FluidCase{1,    80,  63.9,   0.000898,  0.925, 0.0612},
        FluidCase{4,    200, 63.9,   0.000500,  0.870, 0.0529},
        FluidCase{5,    250, 59.6,   0.000219,  1.00,  0.0438},
        FluidCase{7,    140, 63.2,   0.000807,  0.923, 0.0598},
        FluidCase{8,    32,  65.6,   0.00953,   0.839, 0.110}));
// clang-format on

TEST(EvaluateFluidTest, EveryValueIsTheSinglePrecisionRoundingOfItsPolynomial) {
  // Exact equality with each polynomial's double value cast to float: every property must be
  // rounded to single precision once, at the end.
  for (int fluid = 0; fluid < FluidCount; ++fluid) {
    for (float t : {32.0f, 80.0f, 170.0f, 250.0f}) {
      const FluidProperties p = EvaluateFluid(static_cast<std::int16_t>(fluid), t);
      EXPECT_EQ(p.density, static_cast<float>(DensityPolynomial(fluid, t)));
      EXPECT_EQ(p.viscosity, static_cast<float>(ViscosityPolynomial(fluid, t)));
      EXPECT_EQ(p.specificHeat, static_cast<float>(SpecificHeatPolynomial(fluid, t)));
      // Alpha is rebuilt from the already rounded float density and viscosity; (density /
      // viscosity)^−0.25 equals (viscosity / density)^0.25.
      EXPECT_EQ(p.alpha,
                static_cast<float>(std::pow(double(p.density) / double(p.viscosity), -0.25)));
    }
  }
}

TEST(EvaluateFluidTest, WaterHasASpecificHeatOfExactlyOne) {
  // Temperatures 32, 39, … 249 °F; integer steps in float are exact, so the loop does not drift.
  for (float t = 32; t <= 250; t += 7) EXPECT_EQ(EvaluateFluid(0, t).specificHeat, 1.0f);
}

TEST(EvaluateFluidTest, PropyleneGlycolSpecificHeatPassesOneAboveAbout236Degrees) {
  // Between 230 and 240 °F the value crosses 1.0; at 250 °F it is about 1.004.
  EXPECT_LT(EvaluateFluid(5, 230).specificHeat, 1.0f);
  EXPECT_GT(EvaluateFluid(5, 240).specificHeat, 1.0f);
  EXPECT_NEAR(EvaluateFluid(5, 250).specificHeat, 1.004, 0.0005);
}

TEST(EvaluateFluidTest, AnUnknownFluidGivesZeros) {
  // −1 lies below the first index and 9 past index 8, the last named fluid.
  for (std::int16_t fluid : {std::int16_t{-1}, std::int16_t{9}}) {
    const FluidProperties p = EvaluateFluid(fluid, 80);
    EXPECT_EQ(p.density, 0.0f);
    EXPECT_EQ(p.viscosity, 0.0f);
    EXPECT_EQ(p.specificHeat, 0.0f);
    EXPECT_EQ(p.alpha, 0.0f);
    EXPECT_EQ(FluidDensity(fluid, 80), 0.0f);
  }
}

struct AlphaCase {
  const char* name;
  // The function under test is held as a pointer, so both float forms run on the same rows.
  float (*alpha)(float, float);
  float density, viscosity;  // lb/ft³, lb/(ft·s)
  double expected;           // (viscosity / density)^0.25
};

TEST(AlphaTest, StoredValueFormsAgreeWithTheReference) {
  const AlphaCase rows[] = {
      {"Alpha", Alpha, 62.4f, 0.0003f, 0.04682568833},
      {"AlphaByReciprocalRoot", AlphaByReciprocalRoot, 62.4f, 0.0003f, 0.04682568833},
      {"Alpha", Alpha, 65.6f, 0.00953f, 0.1097860784},
      {"AlphaByReciprocalRoot", AlphaByReciprocalRoot, 65.6f, 0.00953f, 0.1097860784},
      {"Alpha", Alpha, 62.4f, 0.0f, 0.0},  // no viscosity: no value, 0
      {"AlphaByReciprocalRoot", AlphaByReciprocalRoot, 62.4f, 0.0f, 0.0},
  };
  for (const AlphaCase& r : rows)
    EXPECT_NEAR(r.alpha(r.density, r.viscosity), r.expected, 1e-7) << r.name << " " << r.viscosity;
}

TEST(AlphaTest, TheCircuitFormKeepsTheViscositysDoubleDigits) {
  // Water at 40.6 °F: the viscosity polynomial's double value and its single-precision rounding
  // give alpha values one float step apart.
  const float density = 62.4430389f;
  // Rounding this viscosity to float moves alpha by one float step; EXPECT_NE proves the two forms
  // differ.
  const double viscosity = 0.0010006290050936068;
  EXPECT_FLOAT_EQ(AlphaOfUnroundedViscosity(density, viscosity), 0.0632699132f);
  EXPECT_EQ(Alpha(density, static_cast<float>(viscosity)), 0.06326992065f);
  EXPECT_NE(AlphaOfUnroundedViscosity(density, viscosity),
            Alpha(density, static_cast<float>(viscosity)));
  EXPECT_EQ(AlphaOfUnroundedViscosity(density, 0.0), 0.0f);
}

TEST(LoopFluidTest, IsEvaluatedTenDegreesBelowTheSupplyInSinglePrecision) {
  // The offset is done in float: 180.3f − 10 must equal the literal 170.3f, and 0.1f gives −9.9f
  // without any clamping.
  EXPECT_EQ(LoopFluidTemperature(180.0f), 170.0f);
  EXPECT_EQ(LoopFluidTemperature(50.0f), 40.0f);
  EXPECT_EQ(LoopFluidTemperature(180.3f), 170.3f);
  EXPECT_EQ(LoopFluidTemperature(0.1f), -9.9f);
}

TEST(LoopFluidTest, WaterTakesTheCubicSpecificHeatAndTheGlycolsTheirOwn) {
  struct Row {
    int fluid;
    double temperature, specificHeat;  // °F, Btu/(lb·°F)
  };
  // Water follows a cubic here (1.0028 at 40 °F, 0.9971 at 100 °F), unlike the exact 1.0
  // EvaluateFluid gives it.
  const Row rows[] = {
      {0, 40, 1.0028334},  {0, 100, 0.9971323}, {0, 170, 1.0005675},
      {0, 240, 1.0107918}, {4, 200, 0.8701424},
  };
  for (const Row& r : rows)
    EXPECT_NEAR(LoopSpecificHeatPolynomial(r.fluid, r.temperature), r.specificHeat, 5e-8)
        << r.fluid << " at " << r.temperature;
  // From index 1 on, the loop form must equal the plain specific heat polynomial.
  for (int fluid = 1; fluid < FluidCount; ++fluid)
    EXPECT_EQ(LoopSpecificHeatPolynomial(fluid, 150), SpecificHeatPolynomial(fluid, 150));
}

TEST(FluidListTest, NamesAndFractionsAreInIndexOrder) {
  EXPECT_EQ(FluidNames[0], "Water");
  EXPECT_EQ(FluidNames[4], "50% Ethylene Glycol");
  EXPECT_EQ(FluidNames[5], "20% Propylene Glycol");
  EXPECT_EQ(FluidNames[8], "50% Propylene Glycol");
  // Indices 1–4 and 5–8 run through the same fractions 0.2 to 0.5.
  const float fractions[] = {0, 0.2f, 0.3f, 0.4f, 0.5f, 0.2f, 0.3f, 0.4f, 0.5f};
  for (int i = 0; i < FluidCount; ++i)
    EXPECT_EQ(GlycolFraction(static_cast<std::int16_t>(i)), fractions[i]);
}

}  // namespace
}  // namespace vireloft::models
