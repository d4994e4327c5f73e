/*
 * Tests the input fields of the circuit: each profile function returns a FieldProfile whose rule
 * fields::validate applies to typed text. Validation returns the corrected text and a list of
 * feedback items, and here every item is expected to be a beep. A parameter table pins
 * typed-to-shown corrections per field, and another checks each profile's name, index, start text
 * and typing settings through ExpectProfile. Further tests cover rules that read a current value
 * through a callable when validation runs, such as the supply temperature or the selected bypass
 * valve. They also cover the order of a rule's checks and that validating the output again changes
 * nothing.
 */
#include "circuit/circuitfields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/fieldprofilecheck.h"

namespace vireloft::circuit {
namespace {

using vireloft::testing::ExpectProfile;
using vireloft::testing::ProfileCase;

// The bool comparison adds 1 for each beep and 0 for any other kind of feedback.
int beepsIn(const fields::Validation& v) {
  int n = 0;
  for (const fields::Feedback& f : v.feedback) n += f.kind == fields::Feedback::Kind::Beep;
  return n;
}

// ValidatingTwiceChangesNothing walks these values by integer from 0 to PercentInFloor, so
// PercentInFloor must stay last and every value must map to a profile.
enum class Field {
  Supply,
  Branches,
  TubeLength,
  Fitting,
  Resistance,
  RoomAir,
  BaseboardLength,
  Rating,
  FinishFloorR,
  PercentInFloor
};

// TubeLength and Fitting come from the same function with different indexes, and the index changes
// the rule: index 0 turns empty input into 1 with a beep, while index 7 turns it into 0 silently.
fields::FieldProfile profileFor(Field field) {
  switch (field) {
    case Field::Supply: return SupplyTemperatureField();
    case Field::Branches: return BranchCountField();
    case Field::TubeLength: return PipingField(0);
    case Field::Fitting: return PipingField(7);
    case Field::Resistance: return EqResistanceField();
    case Field::RoomAir: return RoomAirField();
    case Field::BaseboardLength: return BaseboardLengthField();
    case Field::Rating: return BaseboardRatingField();
    case Field::FinishFloorR: return FinishFloorRField();
    case Field::PercentInFloor: return PercentInFloorField();
  }
  // Reached only by a value outside the enumerators, giving a default-constructed profile.
  return {};
}

struct FieldCase {
  const char* name;
  Field field;
  const char* typed;
  const char* shown;
  int beeps;
};

// Lets gtest print a row by its name when a parameterised test fails.
std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.name; }

class CircuitFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CircuitFieldTest, CorrectsTheTextAsTheFieldsTestSays) {
  const FieldCase& c = GetParam();
  // Only the profile's rule takes part; its name and start text are checked in
  // ProfilesDescribeTheControls.
  const fields::Validation v = fields::validate(c.typed, profileFor(c.field).rule);
  EXPECT_EQ(v.text, c.shown);
  EXPECT_EQ(beepsIn(v), c.beeps);
  // With the size equal to the beep count, a message of any other kind fails the test. The table
  // also shows that the branch count is corrected silently and kept as typed ("02"), and that the
  // finish-floor R value is shown with two decimals and no leading zero, 0.125 rounding to ".13".
  EXPECT_EQ(v.feedback.size(), static_cast<std::size_t>(c.beeps));  // no message anywhere
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, CircuitFieldTest,
    ::testing::Values(
        //        name                     field                   typed     shown     beeps
        FieldCase{"SupplyAbove",           Field::Supply,          "300",    "250",    1},
        FieldCase{"SupplyBelow",           Field::Supply,          "40",     "50",     1},
        FieldCase{"SupplyEmpty",           Field::Supply,          "",       "50",     1},
        FieldCase{"SupplyCanonical",       Field::Supply,          "0180",   "180",    0},
        FieldCase{"SupplyEnds",            Field::Supply,          "250",    "250",    0},
        FieldCase{"BranchesAbove",         Field::Branches,        "5",      "3",      0},
        FieldCase{"BranchesZero",          Field::Branches,        "0",      "1",      0},
        FieldCase{"BranchesEmpty",         Field::Branches,        "",       "1",      0},
        FieldCase{"BranchesAsTyped",       Field::Branches,        "02",     "02",     0},
        FieldCase{"LengthAbove",           Field::TubeLength,      "1500",   "1000",   1},
        FieldCase{"LengthZero",            Field::TubeLength,      "0",      "1",      1},
        FieldCase{"LengthEmpty",           Field::TubeLength,      "",       "1",      1},
        FieldCase{"LengthCanonical",       Field::TubeLength,      "0150.0", "150",    0},
        FieldCase{"FittingAbove",          Field::Fitting,         "150",    "100",    1},
        FieldCase{"FittingEmpty",          Field::Fitting,         "",       "0",      0},
        FieldCase{"FittingHalf",           Field::Fitting,         "2.5",    "2.5",    0},
        FieldCase{"ResistanceBelow",       Field::Resistance,      "0.001",  "0.002",  1},
        FieldCase{"ResistanceAbove",       Field::Resistance,      "200",    "100",    1},
        FieldCase{"ResistanceEmpty",       Field::Resistance,      "",       "0.002",  1},
        FieldCase{"ResistanceLeadingZero", Field::Resistance,      ".5",     "0.5",    0},
        FieldCase{"RoomAirBelow",          Field::RoomAir,         "40",     "50",     1},
        FieldCase{"RoomAirAbove",          Field::RoomAir,         "95",     "90",     1},
        FieldCase{"RoomAirCanonical",      Field::RoomAir,         "070",    "70",     0},
        FieldCase{"LengthOfBaseboardAbove", Field::BaseboardLength, "1001",  "1000",   1},
        FieldCase{"LengthOfBaseboardEmpty", Field::BaseboardLength, "",      "0",      0},
        FieldCase{"RatingAbove",           Field::Rating,          "2500",   "2000",   1},
        FieldCase{"RatingInRange",         Field::Rating,          "0295",   "295",    0},
        FieldCase{"RatingEmpty",           Field::Rating,          "",       "0",      0},
        FieldCase{"FinishRAbove",          Field::FinishFloorR,    "2.7",    "2.50",   1},
        FieldCase{"FinishRWhole",          Field::FinishFloorR,    "1",      "1.00",   0},
        FieldCase{"FinishRTenth",          Field::FinishFloorR,    "0.1",    ".10",    0},
        FieldCase{"FinishRRounded",        Field::FinishFloorR,    "0.125",  ".13",    0},
        FieldCase{"FinishREmpty",          Field::FinishFloorR,    "",       ".00",    0},
        FieldCase{"PercentBelow",          Field::PercentInFloor,  "20",     "30",     1},
        FieldCase{"PercentAbove",          Field::PercentInFloor,  "150",    "100",    1},
        FieldCase{"PercentEmpty",          Field::PercentInFloor,  "",       "30",     1},
        FieldCase{"PercentAsTyped",        Field::PercentInFloor,  "50.0",   "50.0",   0}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(CircuitFieldTest, ProfilesDescribeTheControls) {
  using enum fields::CharClass;
  // The threshold profile needs a callable giving the selected valve; returning 0 picks the valve
  // whose range starts at 1.42, the start text below.
  const auto noCirculator = [] { return std::int16_t{0}; };
  // clang-format off
  const ProfileCase rows[] = {
      // profile, name, index, text, character class, typing limit, focus selection, reselect
      {SupplyTemperatureField(),     "Inlettemp",            -1, "180",  WholeNumber, 0, 10, true},
      {BranchCountField(),           "NumberofBranchestxt",  -1, "1",    WholeNumber, 0, 10, false},
      {ThresholdField(noCirculator), "Threshold",            -1, "1.42", Decimal,     0, 10, true},
      {PipingField(0),               "Pipingtxt",            0,  "100",  Decimal,     0, 10, false},
      {PipingField(10),              "Pipingtxt",            10, "0",    Decimal,     0, 10, false},
      {EqResistanceField(),          "EqResistance",         -1, ".008", Decimal,     0, 10, false},
      {RoomAirField(),               "RoomairTxt",           -1, "70",   WholeNumber, 0, 10, false},
      {BaseboardLengthField(),       "BBlengthtxt",          -1, "70",   WholeNumber, 0, 10, false},
      {BaseboardRatingField(),       "BetaTxt",              -1, "70",   WholeNumber, 0, 10, false},
      {FinishFloorRField(),          "FinishedFloorRValue",  -1, ".1",   Decimal,     0, 4,  false},
      {PercentInFloorField(),        "PercentLengthInfloor", -1, "100",  Decimal,     0, 4,  false},
      {MixedSupplyTemperatureField([] { return 180.0; }),
                                     "MixedSupplyTemp",      -1, "110",  WholeNumber, 0, 10, false},
      {TargetFlowField(2),           "TargetFlow",           2,  "",     Decimal,     0, 10, false},
  };
  // clang-format on
  for (const ProfileCase& r : rows) ExpectProfile(r);
}

// supply is captured by reference, so changing it between validations changes the upper limit the
// rule applies. The lower limit stays at 70, and empty input becomes 70 with a beep.
TEST(CircuitFieldTest, AMixingValveLiesBetween70DegreesAndTheSupplyAsItStands) {
  double supply = 180.0;
  const fields::FieldRule rule = MixedSupplyTemperatureRule([&supply] { return supply; });
  struct Row {
    double supply;
    const char* typed;
    const char* shown;
    int beeps;
  };
  // clang-format off
  for (const Row& r : {Row{180, "110",  "110", 0},
                       Row{180, "0105", "105", 0},
                       Row{180, "60",   "70",  1},
                       Row{180, "190",  "180", 1},
                       Row{120, "130",  "120", 1},
                       Row{180, "",     "70",  1}}) {
    // clang-format on
    supply = r.supply;
    const fields::Validation v = fields::validate(r.typed, rule);
    EXPECT_EQ(v.text, r.shown) << r.typed << " at " << r.supply;
    EXPECT_EQ(beepsIn(v), r.beeps) << r.typed << " at " << r.supply;
  }
}

TEST(CircuitFieldTest, ATargetFlowLiesBetweenATenthAnd40Gpm) {
  // The limits are 0.1 and 40. "2.50" comes back as "2.5" because the shown text drops trailing
  // zeros.
  const fields::FieldRule rule = TargetFlowField(0).rule;
  EXPECT_EQ(fields::validate("0.05", rule).text, "0.1");
  EXPECT_EQ(fields::validate("45", rule).text, "40");
  EXPECT_EQ(fields::validate("2.50", rule).text, "2.5");
  EXPECT_EQ(beepsIn(fields::validate("45", rule)), 1);
  EXPECT_EQ(beepsIn(fields::validate("2.5", rule)), 0);
}

// Checks run in the listed order, and the test fixes the upper-limit check as the first.
TEST(CircuitFieldTest, TheRatingTestsItsUpperLimitFirst) {
  const fields::FieldRule rule = BaseboardRatingField().rule;
  ASSERT_EQ(rule.checks.size(), 2u);
  EXPECT_EQ(rule.checks[0].test, fields::Check::Test::Above);
  EXPECT_EQ(rule.checks[1].test, fields::Check::Test::Below);
}

TEST(CircuitFieldTest, ValidatingTwiceChangesNothing) {
  // Every field is tried with empty, small, large and non-numeric input. The corrected text must
  // already be in range and in canonical form, so a second pass gives the same text with no
  // feedback.
  for (int f = 0; f <= static_cast<int>(Field::PercentInFloor); ++f) {
    const fields::FieldRule rule = profileFor(static_cast<Field>(f)).rule;
    for (const char* typed : {"", "0", "0.001", "2.7", "40", "300", "2500", "12abc"}) {
      const fields::Validation once = fields::validate(typed, rule);
      const fields::Validation twice = fields::validate(once.text, rule);
      EXPECT_EQ(twice.text, once.text) << f << " " << typed;
      EXPECT_TRUE(twice.feedback.empty()) << f << " " << typed;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Bypass threshold

struct ThresholdCase {
  // Index of the selected bypass valve; it selects the threshold range the rule clamps to.
  std::int16_t valve;
  const char* typed;
  const char* text;
  bool beep;
};

class ThresholdRuleTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdRuleTest, PullsTheValueIntoTheValvesRange) {
  const ThresholdCase& c = GetParam();
  // The valve is copied into the lambda, so each row's rule is fixed to that row's valve.
  const fields::Validation v =
      fields::validate(c.typed, ThresholdRule([valve = c.valve] { return valve; }));
  EXPECT_EQ(v.text, c.text);
  // A beeping row expects exactly one beep.
  EXPECT_EQ(beepsIn(v), c.beep ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, ThresholdRuleTest,
    ::testing::Values(
        //            valve typed    text    beep
        ThresholdCase{2,    "8",     "7.3",  true},   // "Danfosss AVDO 15 (1/2)"
        ThresholdCase{2,    "0.5",   "0.8",  true},
        ThresholdCase{2,    "",      "0.8",  true},
        ThresholdCase{0,    "1",     "1.42", true},
        ThresholdCase{0,    "8.53",  "8.52", true},
        ThresholdCase{6,    "2.999", "3",    true},
        ThresholdCase{0,    "1.42",  "1.42", false},  // the ends are inside
        ThresholdCase{0,    "8.52",  "8.52", false},
        ThresholdCase{7,    "0.73",  "0.73", false},  // 0.73 is below 0.73f in double precision
        ThresholdCase{5,    "5.000", "5",    false},  // canonical form
        ThresholdCase{1,    "2.50",  "2.5",  false},
        ThresholdCase{1,    ".5",    "1.42", true}));
// clang-format on

TEST(ThresholdRuleTest, ReadsTheSelectedValveWhenTheTestRuns) {
  // Captured by reference, so the rule sees each change to selected at the next validation.
  std::int16_t selected = 0;
  const fields::FieldRule rule = ThresholdRule([&selected] { return selected; });
  EXPECT_TRUE(rule.reselect);
  // Valve 0 reaches 8.52, so 8 stands; valve 2 tops out at 7.3.
  EXPECT_EQ(fields::validate("8", rule).text, "8");
  selected = 2;  // a narrower range: the threshold is pulled in with a beep
  const fields::Validation v = fields::validate("8", rule);
  EXPECT_EQ(v.text, "7.3");
  EXPECT_EQ(beepsIn(v), 1);
  // The pulled-in value passes cleanly, so it does not beep a second time.
  EXPECT_EQ(fields::validate(v.text, rule).feedback.size(), 0u);
}

TEST(ThresholdRuleTest, AValveOutsideTheListCountsAsTheNearestOne) {
  // Index -1 takes the range that starts at 1.42, and index 12 takes the range that ends at 7.3.
  EXPECT_EQ(fields::validate("0.1", ThresholdRule([] { return std::int16_t{-1}; })).text, "1.42");
  EXPECT_EQ(fields::validate("20", ThresholdRule([] { return std::int16_t{12}; })).text, "7.3");
}

}  // namespace
}  // namespace vireloft::circuit
