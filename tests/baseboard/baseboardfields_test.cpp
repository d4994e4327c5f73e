/*
 * Checks the baseboard input rules by passing typed text to fields::validate and comparing the
 * corrected text and its feedback with a table of rows. It also checks each field's control
 * profile, the order of the piping checks, that a second validation changes nothing, and how
 * accepted piping counts and room air temperatures are rounded and limited for storage. ruleFor
 * turns each row's Field into the rule under test. The zone-number rule is given a callable that
 * returns the row's zone count, so its upper limit comes from the row.
 */
#include "baseboard/baseboardfields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/fieldprofilecheck.h"

namespace vireloft::baseboard {
namespace {

using vireloft::testing::ExpectProfile;
using vireloft::testing::ProfileCase;

// One entry per rule under test. LoadAccept and RoomAirAccept name standalone rules returned by
// functions, not the rule of a field profile.
enum class Field {
  Zones,
  ZoneNumber,
  Baseboards,
  Supply,
  TubeLength,
  Fitting,
  DesignLoad,
  RoomAir,
  LoadAccept,
  RoomAirAccept
};

// Builds a new rule on each call. The zone-number field takes a callable rather than a number, so
// its limit is whatever the callable returns when validate runs.
fields::FieldRule ruleFor(Field field, int zoneCount) {
  switch (field) {
    case Field::Zones: return ZonesField().rule;
    case Field::ZoneNumber: return ZoneNumberField([zoneCount] { return zoneCount; }).rule;
    case Field::Baseboards: return BaseboardCountField().rule;
    case Field::Supply: return SupplyTemperatureField().rule;
    // Index 0 is the tube length. The rows expect it held between 1 and 5000, with a beep when the
    // text is corrected.
    case Field::TubeLength: return PipingField(0).rule;
    // Index 4 is a fitting count. The rows expect it capped at 100 with a beep, and empty text
    // accepted as it is.
    case Field::Fitting: return PipingField(4).rule;
    case Field::DesignLoad: return DesignLoadField().rule;
    case Field::RoomAir: return RoomAirField().rule;
    case Field::LoadAccept: return DesignLoadAcceptRule();
    case Field::RoomAirAccept: return RoomAirAcceptRule();
  }
  // Reached only for a value outside the enumerators; it yields a default-constructed rule.
  return {};
}

// typed is fed to validate and shown is the text expected back. beep means at least one feedback
// entry is expected.
struct FieldCase {
  const char* name;
  Field field;
  const char* typed;
  const char* shown;
  bool beep;
  // Read only by ZoneNumber rows, as the callable's return value. ZoneNumberOneZone sets it to 1,
  // so "2" is cut to "1".
  int zoneCount = 2;  // for the displayed-zone field
};

// Lets gtest print a failing parameter by its row name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.name; }

class BaseboardFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(BaseboardFieldTest, CorrectsTheTextAsTheFieldsTestSays) {
  const FieldCase& c = GetParam();
  const fields::Validation v = fields::validate(c.typed, ruleFor(c.field, c.zoneCount));
  EXPECT_EQ(v.text, c.shown);
  // Compares only whether any feedback exists, not how many entries there are.
  EXPECT_EQ(!v.feedback.empty(), c.beep);
  // Any feedback that is produced must be a beep; no other kind is allowed here.
  for (const fields::Feedback& f : v.feedback) EXPECT_EQ(f.kind, fields::Feedback::Kind::Beep);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseboardFieldTest,
    ::testing::Values(
        //        name                    field               typed      shown     beep
        FieldCase{"ZonesAbove",           Field::Zones,       "3",       "2",      false},
        FieldCase{"ZonesZero",            Field::Zones,       "0",       "1",      false},
        FieldCase{"ZonesEmpty",           Field::Zones,       "",        "1",      false},
        FieldCase{"ZonesWholeNumber",     Field::Zones,       "02",      "2",      false},
        FieldCase{"ZonesPastedFraction",  Field::Zones,       "1.6",     "2",      false},
        FieldCase{"ZonesHalfToEven",      Field::Zones,       "1.5",     "2",      false},
        FieldCase{"ZoneNumberAbove",      Field::ZoneNumber,  "5",       "2",      false},
        FieldCase{"ZoneNumberZero",       Field::ZoneNumber,  "0",       "1",      false},
        FieldCase{"ZoneNumberOneZone",    Field::ZoneNumber,  "2",       "1",      false, 1},
        FieldCase{"ZoneNumberInRange",    Field::ZoneNumber,  "2",       "2",      false},
        FieldCase{"ZoneNumberAsTyped",    Field::ZoneNumber,  "01",      "01",     false},
        FieldCase{"BaseboardsAbove",      Field::Baseboards,  "7",       "4",      false},
        FieldCase{"BaseboardsZero",       Field::Baseboards,  "0",       "1",      false},
        FieldCase{"BaseboardsEmpty",      Field::Baseboards,  "",        "1",      false},
        FieldCase{"BaseboardsFour",       Field::Baseboards,  "4",       "4",      false},
        FieldCase{"SupplyAbove",          Field::Supply,      "300",     "250",    false},
        FieldCase{"SupplyBelow",          Field::Supply,      "50",      "90",     false},
        FieldCase{"SupplyNoNumber",       Field::Supply,      ".",       "90",     false},
        FieldCase{"SupplyLowerEnd",       Field::Supply,      "90",      "90",     false},
        FieldCase{"SupplyNotRewritten",   Field::Supply,      "0180",    "0180",   false},
        FieldCase{"SupplyFraction",       Field::Supply,      "140.5",   "140.5",  false},
        FieldCase{"LengthAbove",          Field::TubeLength,  "6000",    "5000",   true},
        FieldCase{"LengthZero",           Field::TubeLength,  "0",       "1",      true},
        FieldCase{"LengthEmpty",          Field::TubeLength,  "",        "1",      true},
        FieldCase{"LengthEnds",           Field::TubeLength,  "5000",    "5000",   false},
        FieldCase{"LengthAsTyped",        Field::TubeLength,  "150.50",  "150.50", false},
        FieldCase{"FittingAbove",         Field::Fitting,     "150",     "100",    true},
        FieldCase{"FittingEmptyIsZero",   Field::Fitting,     "",        "",       false},
        FieldCase{"FittingHalf",          Field::Fitting,     "2.5",     "2.5",    false},
        FieldCase{"LoadBelow",            Field::DesignLoad,  "50",      "100",    false},
        FieldCase{"LoadAbove",            Field::DesignLoad,  "250000",  "200000", false},
        FieldCase{"LoadEmpty",            Field::DesignLoad,  "",        "100",    false},
        FieldCase{"LoadFraction",         Field::DesignLoad,  "4500.5",  "4500.5", false},
        FieldCase{"RoomAirBelow",         Field::RoomAir,     "30",      "45",     false},
        FieldCase{"RoomAirAbove",         Field::RoomAir,     "95",      "90",     false},
        FieldCase{"RoomAirFraction",      Field::RoomAir,     "70.5",    "70.5",   false},
        FieldCase{"LoadAcceptAbove",      Field::LoadAccept,  "250000",  "5000",   false},
        FieldCase{"LoadAcceptNegative",   Field::LoadAccept,  "-5",      "5000",   false},
        FieldCase{"LoadAcceptWide",       Field::LoadAccept,  "50",      "50",     false},
        FieldCase{"LoadAcceptEmpty",      Field::LoadAccept,  "",        "",       false},
        FieldCase{"RoomAirAcceptBelow",   Field::RoomAirAccept, "30",    "70",     false},
        FieldCase{"RoomAirAcceptAbove",   Field::RoomAirAccept, "101",   "70",     false},
        FieldCase{"RoomAirAcceptWide",    Field::RoomAirAccept, "95",    "95",     false}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(BaseboardFieldTest, TheDisplayedZoneLimitIsReadWhenTheTestRuns) {
  // zones is changed after the rule is built. The rule reads it by reference on each validate, so
  // "2" becomes "1" while zones is 1 and stays "2" once zones is 2.
  int zones = 1;
  const fields::FieldRule rule = ZoneNumberField([&zones] { return zones; }).rule;
  EXPECT_EQ(fields::validate("2", rule).text, "1");
  zones = 2;
  EXPECT_EQ(fields::validate("2", rule).text, "2");
}

// ExpectProfile compares each field's control name, index, default text, character class, typing
// limit, focus selection and reselect flag. Only the piping fields carry their own index; the
// others use -1.
TEST(BaseboardFieldTest, ProfilesDescribeTheControls) {
  using enum fields::CharClass;
  // Needed only to build the zone-number field; it fixes the zone count at 1.
  const auto oneZone = [] { return 1; };
  // clang-format off
  const ProfileCase rows[] = {
      // profile, name, index, text, character class, typing limit, focus selection, reselect
      {ZonesField(),             "zonestxt",       -1, "10",     WholeNumber, 2,  10, true},
      {ZoneNumberField(oneZone), "Zonenumbertxt",  -1, "1",      WholeNumber, 2,  10, true},
      {BaseboardCountField(),    "NUMBERBB",       -1, "1",      WholeNumber, 2,  10, true},
      {SupplyTemperatureField(), "Inlettemp",      -1, "180",    Decimal,     3,  10, true},
      {PipingField(0),           "Pipingtxt",      0,  "100",    Decimal,     0,  10, false},
      {PipingField(10),          "Pipingtxt",      10, "0",      Decimal,     0,  10, false},
      {RoomNameField(),          "roomnametxt",    -1, "Room 1", FreeText,    16, 10, false},
      {DesignLoadField(),        "loadtxt",        -1, "5000",   Decimal,     0,  10, false},
      {RoomAirField(),           "Roomairtemptxt", -1, "68",     Decimal,     0,  10, false},
  };
  // clang-format on
  for (const ProfileCase& r : rows) ExpectProfile(r);
}

// For every piping index from 0 to PipingFieldCount - 1, the rule must hold exactly two checks,
// Above first and Below second. The ASSERT stops the loop before indexing a shorter list.
TEST(BaseboardFieldTest, PipingFieldsTestTheUpperLimitFirst) {
  for (int i = 0; i < PipingFieldCount; ++i) {
    const fields::FieldRule rule = PipingField(i).rule;
    ASSERT_EQ(rule.checks.size(), 2u);
    EXPECT_EQ(rule.checks[0].test, fields::Check::Test::Above) << i;
    EXPECT_EQ(rule.checks[1].test, fields::Check::Test::Below) << i;
  }
}

// The room-name rule leaves both empty text and ordinary text unchanged.
TEST(BaseboardFieldTest, TheRoomNameIsNotTested) {
  EXPECT_EQ(fields::validate("", RoomNameField().rule).text, "");
  EXPECT_EQ(fields::validate("Den 2", RoomNameField().rule).text, "Den 2");
}

// The text one validation produces must pass a second validation unchanged and without feedback.
// For example, Zones turns "3" into "2", and "2" then stays "2" silently. Inputs include empty,
// fractional, negative and over-range text.
TEST(BaseboardFieldTest, ValidatingTwiceChangesNothing) {
  const fields::FieldRule rules[] = {
      ZonesField().rule,   BaseboardCountField().rule, SupplyTemperatureField().rule,
      PipingField(0).rule, DesignLoadField().rule,     DesignLoadAcceptRule()};
  for (const fields::FieldRule& rule : rules) {
    for (const char* typed : {"", "0", "3", "1.6", "300", "250000", "-5"}) {
      const fields::Validation once = fields::validate(typed, rule);
      const fields::Validation twice = fields::validate(once.text, rule);
      EXPECT_EQ(twice.text, once.text) << typed;
      EXPECT_TRUE(twice.feedback.empty()) << typed;
    }
  }
}

// An index of -1 selects StoredRoomAirTemperature; any other index goes to StoredPipingCount.
struct StoredCase {
  const char* name;
  int index;     // Pipingtxt(index); -1 for the room air temperature
  double value;  // as read from the field
  int stored;
};

TEST(BaseboardFieldTest, AcceptedCountsAndTemperaturesAreWholeNumbersHalvesToEven) {
  const StoredCase rows[] = {
      // name                    index  value    stored
      {"TwoAndAHalfElbows", 3, 2.5, 2},
      {"ThreeAndAHalfElbows", 3, 3.5, 4},
      {"AlmostThree", 1, 2.51, 3},
      {"LengthHalfToEven", 0, 150.5, 150},
      {"LengthOddHalf", 0, 151.5, 152},
      {"LengthUnseenByItsTest", 0, 70000, 5000},
      {"FittingsUnseenByTheirTest", 10, -3, 0},
      {"LengthBelowOneUnseen", 0, 0.2, 1},
      {"RoomAirHalfDown", -1, 70.5, 70},
      {"RoomAirHalfUp", -1, 71.5, 72},
      {"RoomAirWhole", -1, 45, 45},
  };
  for (const StoredCase& r : rows) {
    // Chooses the conversion by index, as set out in StoredCase.
    const int stored =
        r.index < 0 ? StoredRoomAirTemperature(r.value) : StoredPipingCount(r.index, r.value);
    EXPECT_EQ(stored, r.stored) << r.name;
  }
}

}  // namespace
}  // namespace vireloft::baseboard
