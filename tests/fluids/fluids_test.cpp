#include "fluids/fluids.h"

#include <gtest/gtest.h>

namespace vireloft::fluids {
namespace {

struct CalculationCase {
  FluidsInputs inputs;
  double density, viscosity, specificHeat, alpha;  // three significant digits
};

class FluidsCalculateTest : public ::testing::TestWithParam<CalculationCase> {};

// Within half a unit of the third significant digit.
void expectThreeDigits(double actual, double reference, const char* what) {
  EXPECT_NEAR(actual, reference, reference * 0.006) << what;
}

TEST_P(FluidsCalculateTest, GivesTheChosenFluidsPropertiesAtTheTemperature) {
  const CalculationCase& c = GetParam();
  const models::FluidProperties p = FluidsCalculate(c.inputs);
  expectThreeDigits(p.density, c.density, "density");
  expectThreeDigits(p.viscosity, c.viscosity, "viscosity");
  expectThreeDigits(p.specificHeat, c.specificHeat, "specific heat");
  expectThreeDigits(p.alpha, c.alpha, "alpha");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ReferenceTable, FluidsCalculateTest,
    ::testing::Values(
        //              fluid  T        density viscosity  cp     alpha
        CalculationCase{{},             62.2,   0.000579,  1.00,  0.0553},  // the start: water, 80 °F
        CalculationCase{{0,    140.0f}, 61.3,   0.000314,  1.00,  0.0476},
        CalculationCase{{4,    200.0f}, 63.9,   0.000500,  0.870, 0.0529},
        CalculationCase{{7,    140.0f}, 63.2,   0.000807,  0.923, 0.0598}));
// clang-format on

}  // namespace
}  // namespace vireloft::fluids
