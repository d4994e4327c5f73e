/*
 * Checks the rules that guard a typed field: the characters each class lets in, clamping to the
 * nearest limit with a beep, normalising to a canonical text, and checks that run in order on the
 * text left by the check before.
 */
#include "text/fieldrule.h"

#include <gtest/gtest.h>

namespace vireloft::fields {
namespace {

using Kind = Feedback::Kind;

// A bool adds as 0 or 1, so this counts the Beep items in the feedback.
int beepsIn(const Validation& v) {
  int n = 0;
  for (const auto& f : v.feedback) n += f.kind == Kind::Beep;
  return n;
}

// Decimal takes digits, the point and Backspace but no sign or comma; SignedDecimal adds the minus
// but still refuses 'e', and not even FreeText takes Enter.
TEST(TypedCharacterTest, EachClassTakesItsOwnCharacters) {
  struct Row {
    CharClass charClass;
    char32_t c;
    bool taken;
  };
  // clang-format off
  const Row rows[] = {
      {CharClass::Decimal,       U'7', true},
      {CharClass::Decimal,       U'.', true},
      {CharClass::Decimal,       U'a', false},
      {CharClass::Decimal,       U',', false},
      {CharClass::Decimal,       U'+', false},
      {CharClass::Decimal,       U'-', false},
      {CharClass::Decimal,       8,    true},   // Backspace
      {CharClass::Decimal,       13,   false},  // Enter
      {CharClass::WholeNumber,   U'.', false},
      {CharClass::WholeNumber,   U'5', true},
      {CharClass::SignedDecimal, U'-', true},
      {CharClass::SignedDecimal, U'.', true},
      {CharClass::SignedDecimal, U'e', false},
      {CharClass::FreeText,      U'x', true},
      {CharClass::FreeText,      13,   false},  // Enter
  };
  // clang-format on
  for (const Row& r : rows)
    EXPECT_EQ(acceptsTypedCharacter(r.charClass, r.c), r.taken)
        << static_cast<int>(r.charClass) << " " << static_cast<unsigned>(r.c);
}

TEST(ClampRuleTest, CorrectsToTheNearestLimitWithABeep) {
  struct Row {
    const char* typed;
    const char* shown;
    int beeps;
  };
  // A text inside the limits is kept exactly as typed, "0080" and all, while an empty text, "20"
  // or "12abc" (12, below 32) becomes a limit with one beep.
  const FieldRule rule = clampRule(32, 250);
  // clang-format off
  const Row rows[] = {
      // typed    shown    beeps
      {"20",      "32",    1},
      {"300",     "250",   1},
      {"32",      "32",    0},
      {"250",     "250",   0},
      {"",        "32",    1},
      {"0080",    "0080",  0},
      {"249.9",   "249.9", 0},
      {"12abc",   "32",    1},
      {"1e999",   "250",   1},
  };
  // clang-format on
  for (const Row& r : rows) {
    const Validation v = validate(r.typed, rule);
    EXPECT_EQ(v.text, r.shown) << r.typed;
    EXPECT_EQ(beepsIn(v), r.beeps) << r.typed;
  }
}

TEST(ClampRuleTest, NormalisingRewritesTheCanonicalForm) {
  // normalising() changes the rule in place; "12abc" then becomes 12, and the empty text becomes 0
  // with no feedback since 0 lies within 0 to 100.
  FieldRule rule = clampRule(0, 100);
  rule.normalising();
  EXPECT_EQ(validate("007", rule).text, "7");
  EXPECT_EQ(validate("5.", rule).text, "5");
  EXPECT_EQ(validate(".125", rule).text, "0.125");
  EXPECT_EQ(validate("12abc", rule).text, "12");
  EXPECT_EQ(validate("", rule).text, "0");
  EXPECT_TRUE(validate("", rule).feedback.empty());
  EXPECT_EQ(validate("250", rule).text, "100");
}

TEST(ClampRuleTest, ValidatingTwiceChangesNothingMore) {
  FieldRule rule = clampRule(30, 50);
  rule.normalising();
  // Each first result must be a fixed point: "60" becomes 50 and "1.2.3" reads 1.2 and becomes 30,
  // and validating either again changes nothing and gives no feedback.
  for (const char* typed : {"60", "20", "0035.50", "", "1.2.3"}) {
    const Validation once = validate(typed, rule);
    const Validation twice = validate(once.text, rule);
    EXPECT_EQ(twice.text, once.text) << typed;
    EXPECT_TRUE(twice.feedback.empty()) << typed;
  }
}

// The checks run in order on the corrected text, a beep followed by the check's message; limit and
// replacement are lambdas called at each validation, so setting others later changes the limit.
TEST(FieldRuleTest, ChecksSeeEarlierCorrectionsAndCarryTheirMessages) {
  double others = 30;
  Check tooSmall;
  tooSmall.test = Check::Test::Below;
  tooSmall.limit = [&] { return others; };
  tooSmall.emptyFails = true;
  tooSmall.singlePrecision = true;
  tooSmall.replacement = [&] { return std::string("30"); };
  tooSmall.message = Message{"Wall Area too small", "too small"};
  Check tooLarge = above(50000);
  tooLarge.replacement = [] { return std::string("0"); };
  tooLarge.message = Message{"Area too large", "Area too large, defaulted to 0 "};
  FieldRule rule;
  rule.checks = {tooSmall, tooLarge};

  Validation v = validate("10", rule);
  EXPECT_EQ(v.text, "30");
  ASSERT_EQ(v.feedback.size(), 2u);
  EXPECT_EQ(v.feedback[0].kind, Kind::Beep);
  EXPECT_EQ(v.feedback[1].message.title, "Wall Area too small");

  v = validate("60000", rule);
  EXPECT_EQ(v.text, "0");
  ASSERT_EQ(v.feedback.size(), 2u);
  EXPECT_EQ(v.feedback[1].message.text, "Area too large, defaulted to 0 ");

  others = 0;
  v = validate("", rule);  // empty fails even though 0 is not below 0
  EXPECT_EQ(v.text, "30");
}

TEST(FieldRuleTest, QuietRulesCorrectWithoutBeeping) {
  FieldRule rule = clampRule(1, 4);
  // quiet() keeps the correction, 7 to the limit 4, but drops every feedback item, beep included.
  rule.quiet();
  const Validation v = validate("7", rule);
  EXPECT_EQ(v.text, "4");
  EXPECT_TRUE(v.feedback.empty());
}

}  // namespace
}  // namespace vireloft::fields
