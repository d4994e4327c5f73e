/*
 * Checks that MakeFluidsTexts formats the properties from EvaluateFluid in fixed patterns. Density
 * has one decimal, viscosity five, specific heat two and alpha four, and a value below 1 drops its
 * leading zero (".00058", ".84"). A fluid index of -1 gives all-zero texts in the same patterns.
 */
#include "fluids/fluidstexts.h"

#include <gtest/gtest.h>

namespace vireloft::fluids {
namespace {

struct ShownCase {
  std::int16_t fluid;
  float temperature;
  const char* density;
  const char* viscosity;
  const char* specificHeat;
  const char* alpha;
};

class FluidsTextsTest : public ::testing::TestWithParam<ShownCase> {};

// Each row runs the model first and then the formatter, so a row fails if either step differs from
// the table.
TEST_P(FluidsTextsTest, ShowsEachPropertyInItsPattern) {
  const ShownCase& c = GetParam();
  const FluidsTexts texts = MakeFluidsTexts(models::EvaluateFluid(c.fluid, c.temperature));
  EXPECT_EQ(texts.density, c.density);
  EXPECT_EQ(texts.viscosity, c.viscosity);
  EXPECT_EQ(texts.specificHeat, c.specificHeat);
  EXPECT_EQ(texts.alpha, c.alpha);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fluids, FluidsTextsTest,
    ::testing::Values(
        //        fluid  T      density  viscosity  cp      alpha
        ShownCase{0,    80,    "62.1",  ".00058",  "1.00", ".0553"},
        ShownCase{0,    32,    "62.5",  ".00114",  "1.00", ".0653"},
        ShownCase{0,    250,   "58.6",  ".00016",  "1.00", ".0406"},
        ShownCase{5,    250,   "59.6",  ".00022",  "1.00", ".0438"},
        ShownCase{8,    32,    "65.6",  ".00953",  ".84",  ".1098"},
        ShownCase{-1,   80,    ".0",    ".00000",  ".00",  ".0000"}));
// clang-format on

}  // namespace
}  // namespace vireloft::fluids
