/*
 * Checks the correction rules of the room-load input fields. Each table row types a text into one
 * field and runs fields::validate with the rule that ruleFor builds for that field. It then
 * compares the corrected text, the number of beeps and the title of the last message. The area and
 * underfloor rules read other fields through callbacks, so a row can replace those values with its
 * own Others. Every row is validated a second time to show that the shown text is stable. Three
 * single tests cover area limits read at check time, two corrections chained in one call, and the
 * exact message texts.
 */
#include "roomload/roomloadfields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "text/numbertext.h"

namespace vireloft::roomload {
namespace {

// One value per field the table exercises. The four area fields share AreaRule, the four R-value
// fields share RValueRule and the three floor fields share FloorsRule, each told apart by an
// index.
enum class Field {
  Indoor,
  Outdoor,
  Wall,
  Windows,
  Doors,
  Ceiling,
  RWall,
  RWindows,
  RDoors,
  RCeiling,
  FloorMeasure,
  Underfloor,
  FloorR,
  Volume,
  AirChange
};

// The other fields a test reads: Area(0..3) and the indoor temperature.
struct Others {
  // By default the wall is 500, windows 20, doors 10 and ceiling 50. In the rows, windows plus
  // doors (30) is the wall's lower bound, windows stop at 490 (500 - 10) and doors at 480 (500 -
  // 20).
  std::array<const char*, 4> areas = {"500", "20", "10", "50"};
  // The underfloor rule reads this as its upper bound: at 70, a typed 75 drops to 70 unless the
  // row raises it to 80.
  const char* indoor = "70";
};

// Builds a new rule on each call. The lambdas capture others by value and read it only when
// validate runs the rule; the areas are parsed with text::readNumber at that point.
fields::FieldRule ruleFor(Field field, const Others& others) {
  auto area = [others](int i) {
    return text::readNumber(others.areas[static_cast<std::size_t>(i)]);
  };
  auto indoor = [others] { return std::string(others.indoor); };
  switch (field) {
    case Field::Indoor: return IndoorTempRule();
    case Field::Outdoor: return OutdoorTempRule();
    case Field::Wall: return AreaRule(0, area);
    case Field::Windows: return AreaRule(1, area);
    case Field::Doors: return AreaRule(2, area);
    case Field::Ceiling: return AreaRule(3, area);
    case Field::RWall: return RValueRule(0);
    case Field::RWindows: return RValueRule(1);
    case Field::RDoors: return RValueRule(2);
    case Field::RCeiling: return RValueRule(3);
    case Field::FloorMeasure: return FloorsRule(0, indoor);
    case Field::Underfloor: return FloorsRule(1, indoor);
    case Field::FloorR: return FloorsRule(2, indoor);
    case Field::Volume: return RoomVolumeRule();
    case Field::AirChange: return AirChangeRule();
  }
  // Reached only for a value outside the enum; it yields a default-constructed rule.
  return {};
}

// One table row. typed is the entered text, shown the text the field must end with, beeps the
// count of Beep feedback and messageTitle the last message's title. others falls back to the
// defaults above when the row omits it.
struct FieldCase {
  const char* name;
  Field field;
  const char* typed;
  const char* shown;
  int beeps;
  const char* messageTitle;  // "" for none
  Others others = {};
};

// Expected message titles, used in the last column of the table.
const char* const A = "Wall Area too small";
const char* const B = "Area too large";
const char* const C = "Underfloor Temperature higher than inside temperature";

class RoomFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RoomFieldTest, CorrectsTheTextAsTheFieldTestSays) {
  const FieldCase& c = GetParam();
  const auto result = fields::validate(c.typed, ruleFor(c.field, c.others));
  EXPECT_EQ(result.text, c.shown);
  int beeps = 0;
  int beepsWithoutMessage = 0;
  std::string title;
  // Each Message must follow a Beep not yet matched, while a Beep may stand alone. For
  // wallTooLarge, 60000 is reset to 0 (B) and then raised to 30 (A): two beeps, and the kept title
  // is A.
  for (const auto& f : result.feedback) {
    if (f.kind == fields::Feedback::Kind::Beep) {
      ++beeps;
      ++beepsWithoutMessage;
    } else {
      EXPECT_GT(beepsWithoutMessage, 0) << "each correction beeps before its message";
      --beepsWithoutMessage;
      title = f.message.title;
    }
  }
  EXPECT_EQ(beeps, c.beeps);
  EXPECT_EQ(title, c.messageTitle);
  // A second validation (Enter, then leaving the field) changes nothing.
  const auto again = fields::validate(result.text, ruleFor(c.field, c.others));
  EXPECT_EQ(again.text, result.text);
  EXPECT_TRUE(again.feedback.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, RoomFieldTest,
    ::testing::Values(
        //        name                      field                typed     shown     beeps message
        FieldCase{"indoorLow",              Field::Indoor,       "30",     "45",     1, ""},
        FieldCase{"indoorHigh",             Field::Indoor,       "95",     "90",     1, ""},
        FieldCase{"indoorEmpty",            Field::Indoor,       "",       "45",     1, ""},
        FieldCase{"indoorAtLimit",          Field::Indoor,       "90",     "90",     0, ""},
        FieldCase{"indoorLeadingZero",      Field::Indoor,       "070",    "70",     0, ""},
        FieldCase{"outdoorLow",             Field::Outdoor,      "-70",    "-60",    1, ""},
        FieldCase{"outdoorEmpty",           Field::Outdoor,      "",       "45",     1, ""},
        FieldCase{"outdoorHigh",            Field::Outdoor,      "50",     "45",     1, ""},
        FieldCase{"outdoorNegative",        Field::Outdoor,      "-10",    "-10",    0, ""},
        FieldCase{"wallBelowOpenings",      Field::Wall,         "10",     "30",     1, A},
        FieldCase{"wallEmpty",              Field::Wall,         "",       "30",     1, A},
        FieldCase{"wallEqualToOpenings",    Field::Wall,         "30",     "30",     0, ""},
        FieldCase{"wallTooLarge",           Field::Wall,         "60000",  "30",     2, A},
        FieldCase{"wallTooLargeNoOpenings", Field::Wall,         "60000",  "0",      1, B,
                  {{"500", "0", "0", "50"}}},
        FieldCase{"wallAtLimit",            Field::Wall,         "50000",  "50000",  0, ""},
        FieldCase{"wallComparedAsFloat",    Field::Wall,         "0.3",    "0.3",    0, "",
                  {{"500", "0.1", "0.2", "50"}}},
        FieldCase{"windowsFillTheWall",     Field::Windows,      "490",    "490",    0, ""},
        FieldCase{"windowsTooLarge",        Field::Windows,      "495",    "0",      1, B},
        FieldCase{"windowsEmpty",           Field::Windows,      "",       "0",      1, ""},
        FieldCase{"windowsPastedNegative",  Field::Windows,      "-5",     "0",      1, ""},
        FieldCase{"doorsTooLarge",          Field::Doors,        "481",    "0",      1, B},
        FieldCase{"doorsPoint",             Field::Doors,        ".5",     "0.5",    0, ""},
        FieldCase{"ceilingTooLarge",        Field::Ceiling,      "50001",  "0",      1, B},
        FieldCase{"ceilingEmpty",           Field::Ceiling,      "",       "0",      1, ""},
        FieldCase{"wallRHigh",              Field::RWall,        "101",    "100",    1, ""},
        FieldCase{"windowRHigh",            Field::RWindows,     "12",     "10",     1, ""},
        FieldCase{"windowRZero",            Field::RWindows,     "0",      "0.1",    1, ""},
        FieldCase{"doorRHigh",              Field::RDoors,       "25",     "20",     1, ""},
        FieldCase{"doorREmpty",             Field::RDoors,       "",       "0.1",    1, ""},
        FieldCase{"ceilingRAtLimit",        Field::RCeiling,     "100",    "100",    0, ""},
        FieldCase{"rValueTenth",            Field::RWall,        ".1",     "0.1",    0, ""},
        FieldCase{"floorMeasureHigh",       Field::FloorMeasure, "60000",  "50000",  1, ""},
        FieldCase{"floorMeasureEmpty",      Field::FloorMeasure, "",       "0",      1, ""},
        FieldCase{"underfloorAboveIndoor",  Field::Underfloor,   "75",     "70",     1, C},
        FieldCase{"underfloorLow",          Field::Underfloor,   "-70",    "-60",    1, ""},
        FieldCase{"underfloorEmpty",        Field::Underfloor,   "",       "-60",    1, ""},
        FieldCase{"underfloorAtIndoor",     Field::Underfloor,   "70",     "70",     0, ""},
        FieldCase{"underfloorWarmRoom",     Field::Underfloor,   "75",     "75",     0, "",
                  {{"500", "20", "10", "50"}, "80"}},
        FieldCase{"floorRLow",              Field::FloorR,       "0.05",   "0.1",    1, ""},
        FieldCase{"floorRHigh",             Field::FloorR,       "150",    "100",    1, ""},
        FieldCase{"volumeHigh",             Field::Volume,       "600000", "500000", 1, ""},
        FieldCase{"volumeEmpty",            Field::Volume,       "",       "0",      1, ""},
        FieldCase{"volumePoint",            Field::Volume,       ".",      "0",      0, ""},
        FieldCase{"airChangeHigh",          Field::AirChange,    "12",     "10",     1, ""},
        FieldCase{"airChangePoint",         Field::AirChange,    ".2",     "0.2",    0, ""},
        FieldCase{"airChangeTwoPoints",     Field::AirChange,    "1.2.3",  "1.2",    0, ""}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(RoomFieldTest, AreaLimitsReadTheOtherFieldsWhenTheCheckRuns) {
  // The callback reads this array by reference, so edits made after the rule is built are seen on
  // the next validate.
  std::array<double, 4> areas = {500, 20, 10, 50};
  const auto rule = AreaRule(0, [&areas](int i) { return areas[static_cast<std::size_t>(i)]; });
  EXPECT_EQ(fields::validate("100", rule).text, "100");
  // Windows 200 plus doors 10 makes 210 the wall's lower bound, so the same 100 is now raised to
  // 210.
  areas[1] = 200;
  EXPECT_EQ(fields::validate("100", rule).text, "210");
}

TEST(RoomFieldTest, AWallResetFromTooLargeStillHoldsTheWindowsAndDoors) {
  // 99999 is reset to 0 (message B); 0 holds no door of 30, so the wall takes the sum (message A).
  std::array<double, 4> areas = {500, 0, 30, 50};
  const auto rule = AreaRule(0, [&areas](int i) { return areas[static_cast<std::size_t>(i)]; });
  // One validate applies both checks in order, and each correction brings its own message.
  const auto result = fields::validate("99999", rule);
  EXPECT_EQ(result.text, "30");
  std::vector<std::string> titles;
  for (const auto& f : result.feedback)
    if (f.kind == fields::Feedback::Kind::Message) titles.push_back(f.message.title);
  EXPECT_EQ(titles, (std::vector<std::string>{B, A}));
}

TEST(RoomFieldTest, MessagesCarryTheirExactTexts) {
  // Whole texts are compared, including the trailing space that the first two messages end with.
  EXPECT_EQ(WallAreaTooSmall.text,
            "Wall Area is less than Window and Door Areas, defaulted to the sum of Door and "
            "Window areas ");
  EXPECT_EQ(AreaTooLarge.text, "Area too large, defaulted to 0 ");
  EXPECT_EQ(UnderfloorTooWarm.text,
            "The UnderFloor Temperature has to be less than or equal to the inside room air "
            "temperature. Temperature is changed to inside room air temperature.");
  // DuplicateRoomNameText is a C string, so it is compared by content with EXPECT_STREQ.
  EXPECT_STREQ(DuplicateRoomNameText, "Duplicate room name");
}

}  // namespace
}  // namespace vireloft::roomload
