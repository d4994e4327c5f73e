#include "models/fluids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vireloft::models {
namespace {

struct FluidCase {
  std::int16_t fluid;
  float temperature;
  double density, viscosity, specificHeat, alpha;  // three significant digits
};

class EvaluateFluidTest : public ::testing::TestWithParam<FluidCase> {};

// Within half a unit of the third significant digit.
void expectThreeDigits(double actual, double reference, const char* what) {
  EXPECT_NEAR(actual, reference, reference * 0.006) << what;
}

TEST_P(EvaluateFluidTest, MatchesTheReferenceTable) {
  const FluidCase& c = GetParam();
  const FluidProperties p = EvaluateFluid(c.fluid, c.temperature);
  expectThreeDigits(p.density, c.density, "density");
  expectThreeDigits(p.viscosity, c.viscosity, "viscosity");
  expectThreeDigits(p.specificHeat, c.specificHeat, "specific heat");
  expectThreeDigits(p.alpha, c.alpha, "alpha");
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
  for (int fluid = 0; fluid < FluidCount; ++fluid) {
    for (float t : {32.0f, 80.0f, 170.0f, 250.0f}) {
      const FluidProperties p = EvaluateFluid(static_cast<std::int16_t>(fluid), t);
      EXPECT_EQ(p.density, static_cast<float>(DensityPolynomial(fluid, t)));
      EXPECT_EQ(p.viscosity, static_cast<float>(ViscosityPolynomial(fluid, t)));
      EXPECT_EQ(p.specificHeat, static_cast<float>(SpecificHeatPolynomial(fluid, t)));
      EXPECT_EQ(p.alpha,
                static_cast<float>(std::pow(double(p.density) / double(p.viscosity), -0.25)));
    }
  }
}

TEST(EvaluateFluidTest, WaterHasASpecificHeatOfExactlyOne) {
  for (float t = 32; t <= 250; t += 7) EXPECT_EQ(EvaluateFluid(0, t).specificHeat, 1.0f);
}

TEST(EvaluateFluidTest, PropyleneGlycolSpecificHeatPassesOneAboveAbout236Degrees) {
  EXPECT_LT(EvaluateFluid(5, 230).specificHeat, 1.0f);
  EXPECT_GT(EvaluateFluid(5, 240).specificHeat, 1.0f);
  EXPECT_NEAR(EvaluateFluid(5, 250).specificHeat, 1.004, 0.0005);
}

TEST(EvaluateFluidTest, AnUnknownFluidGivesZeros) {
  for (std::int16_t fluid : {std::int16_t{-1}, std::int16_t{9}}) {
    const FluidProperties p = EvaluateFluid(fluid, 80);
    EXPECT_EQ(p.density, 0.0f);
    EXPECT_EQ(p.viscosity, 0.0f);
    EXPECT_EQ(p.specificHeat, 0.0f);
    EXPECT_EQ(p.alpha, 0.0f);
    EXPECT_EQ(FluidDensity(fluid, 80), 0.0f);
  }
}

TEST(FluidListTest, NamesAndFractionsAreInIndexOrder) {
  EXPECT_EQ(FluidNames[0], "Water");
  EXPECT_EQ(FluidNames[4], "50% Ethylene Glycol");
  EXPECT_EQ(FluidNames[5], "20% Propylene Glycol");
  EXPECT_EQ(FluidNames[8], "50% Propylene Glycol");
  const float fractions[] = {0, 0.2f, 0.3f, 0.4f, 0.5f, 0.2f, 0.3f, 0.4f, 0.5f};
  for (int i = 0; i < FluidCount; ++i)
    EXPECT_EQ(GlycolFraction(static_cast<std::int16_t>(i)), fractions[i]);
}

}  // namespace
}  // namespace vireloft::models
