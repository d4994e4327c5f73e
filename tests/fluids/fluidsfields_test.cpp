/*
 * Feeds typed texts through fields::validate with TemperatureRule and checks the text the field
 * would then show and whether exactly one feedback item (a beep) results. Text that is empty, out
 * of range or overflowing becomes the nearer end of 32..250 and beeps. Text that is in range is
 * kept exactly as typed.
 */
#include "fluids/fluidsfields.h"

#include <gtest/gtest.h>

namespace vireloft::fluids {
namespace {

struct TemperatureCase {
  const char* typed;
  const char* shown;
  bool beeps;
};

void PrintTo(const TemperatureCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class TemperatureRuleTest : public ::testing::TestWithParam<TemperatureCase> {};

// For example, "0080" is in range and stays "0080" rather than becoming "80". "1e999" is read as
// too large, so it becomes "250" with a beep.
TEST_P(TemperatureRuleTest, ClampsToTheTableRangeAndOtherwiseKeepsTheText) {
  const TemperatureCase& c = GetParam();
  const fields::Validation v = fields::validate(c.typed, TemperatureRule());
  EXPECT_EQ(v.text, c.shown);
  EXPECT_EQ(v.feedback.size(), c.beeps ? 1u : 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Temperatures, TemperatureRuleTest,
    ::testing::Values(
        //              typed    shown   beeps
        TemperatureCase{"20",    "32",   true},
        TemperatureCase{"",      "32",   true},
        TemperatureCase{"31.99", "32",   true},
        TemperatureCase{"32",    "32",   false},
        TemperatureCase{"0080",  "0080", false},
        TemperatureCase{"250",   "250",  false},
        TemperatureCase{"250.1", "250",  true},
        TemperatureCase{"1e999", "250",  true}));
// clang-format on

}  // namespace
}  // namespace vireloft::fluids
