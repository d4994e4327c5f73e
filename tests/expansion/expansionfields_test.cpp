/*
 * Checks that ExpansionFieldRule turns a Limits pair into a rule that fields::validate applies to
 * typed text. An out-of-range entry becomes the nearest limit with one feedback item, in-range
 * text is rewritten in canonical form without feedback, and every rule asks for the text to be
 * reselected.
 */
#include "expansion/expansionfields.h"

#include <gtest/gtest.h>

namespace vireloft::expansion {
namespace {

// One row: the limits, the text typed, the text expected back, and whether a beep is expected.
struct FieldCase {
  Limits limits;
  const char* typed;
  const char* shown;
  bool beeps;
};

// Prints the range and the typed text so a failing row can be identified.
void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << c.limits.lower << ".." << c.limits.upper << " \"" << c.typed << '"';
}

class ExpansionFieldRuleTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ExpansionFieldRuleTest, ClampsWithABeepAndWritesTheCanonicalText) {
  const FieldCase& c = GetParam();
  const fields::FieldRule rule = ExpansionFieldRule(c.limits);
  const fields::Validation v = fields::validate(c.typed, rule);
  EXPECT_EQ(v.text, c.shown);
  // Feedback holds the beep: one for a clamp such as 1e999 to 1000, none for a rewrite such as 007
  // to 7 or an empty entry read as 0.
  EXPECT_EQ(v.feedback.size(), c.beeps ? 1u : 0u);
  EXPECT_TRUE(rule.reselect);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, ExpansionFieldRuleTest,
    ::testing::Values(
        //        limits                     typed    shown   beeps
        FieldCase{MaximumTemperatureLimits, "35",    "100",  true},
        FieldCase{FillTemperatureLimits,    "35",    "40",   true},
        FieldCase{FillTemperatureLimits,    "90",    "90",   false},
        FieldCase{ReliefLimits,             "60",    "50",   true},
        FieldCase{ReliefLimits,             "20",    "30",   true},
        FieldCase{StaticPressureLimits,     "007",   "7",    false},
        FieldCase{StaticPressureLimits,     "",      "0",    false},
        FieldCase{PipeLengthLimits,         ".125",  "0.125", false},
        FieldCase{BoilerVolumeLimits,       "1e999", "1000", true}));
// clang-format on

}  // namespace
}  // namespace vireloft::expansion
