/*
 * Checks that ReadFluidsDesign, run through app::ReadSection on the "fluids" part of a JSON file,
 * gives the expected fluid index and temperature and reports each change it makes as one
 * correction line. The cases cover the defaults (fluid 0 at 80), values that are kept as written,
 * temperatures clamped into 32..250, and fluid indices that are out of range or not whole, which
 * fall back to 0.
 */
#include "fluids/fluidsdesign.h"

#include <gtest/gtest.h>

#include "support/designcheck.h"

namespace vireloft::fluids {
namespace {

struct RuleCase {
  const char* json;  // the "fluids" part of a file
  std::vector<std::string> corrections;
  FluidsDesign expected;
};

// Lets gtest name a failing case by its JSON text rather than by the struct's raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.json; }

// An empty object gives fluid 0 at 80 with no corrections. Both 9 and 2.5 are rejected as "no such
// entry", so 8 is the highest index accepted here. 1e-30 is below 32, so it is raised to 32.
const RuleCase RuleCases[] = {
    {"{}", {}, {0, 80}},
    {R"({"fluid": 8, "temperature": 212.5})", {}, {8, 212.5f}},
    {R"({"temperature": 20})", {"temperature: 20 -> 32"}, {0, 32}},
    {R"({"temperature": 300})", {"temperature: 300 -> 250"}, {0, 250}},
    {R"({"fluid": 9})", {"fluid: 9 (no such entry) -> 0"}, {0, 80}},
    {R"({"fluid": 2.5})", {"fluid: 2.5 (no such entry) -> 0"}, {0, 80}},
    {R"({"temperature": 1e-30})", {"temperature: 1e-30 -> 32"}, {0, 32}},
};

class FluidsRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(FluidsRuleTest, ReadsAsTheFieldWouldTakeIt) {
  const RuleCase& c = GetParam();
  std::vector<design::Correction> corrections;
  const FluidsDesign design = app::ReadSection(c.json, &ReadFluidsDesign, corrections);
  EXPECT_EQ(app::CorrectionLines(corrections), c.corrections);
  EXPECT_EQ(design.fluid, c.expected.fluid);
  EXPECT_EQ(design.temperature, c.expected.temperature);
}

INSTANTIATE_TEST_SUITE_P(Rules, FluidsRuleTest, testing::ValuesIn(RuleCases));

}  // namespace
}  // namespace vireloft::fluids
