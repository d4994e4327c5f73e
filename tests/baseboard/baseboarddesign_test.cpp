/*
 * Tests turning a baseboard system into a design and reading a design back with corrections. The
 * first test recalculates the sample system, builds its design and expects every result cleared,
 * storage the window cannot reach reset, and the rest equal to the sample. The rule table feeds
 * the "baseboard" part of a file through ReadBaseboardDesign. Each row expects its correction
 * lines in order and then checks the values that were read.
 */
#include "baseboard/baseboarddesign.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/designcheck.h"

namespace vireloft::baseboard {
namespace {

// Runs ReadBaseboardDesign through app::ReadSection. Each value the reader changes is appended to
// corrections.
BaseboardDesign read(const std::string& json, std::vector<design::Correction>& corrections) {
  return app::ReadSection(json, &ReadBaseboardDesign, corrections);
}

TEST(BaseboardDesignTest, TheDesignOfASystemKeepsItsSetUpAndDropsItsResults) {
  const BaseboardDesign sample = app::SampleDesign().baseboard;
  BaseboardSystem system = sample.system;
  // The recalculation fills in loads, lengths and node temperatures, so the asserts below can show
  // that the design clears them.
  RecalculateDisplayedZone(system, sample.supply);
  ASSERT_GT(system.systemLoad, 0.0f);
  ASSERT_GT(system.zones[1].lengths[0], 0.0f);
  system.zones[5].baseboardCount = 4;  // storage the window never reaches

  const BaseboardDesign design = BaseboardDesignOf(system, sample.supply);
  EXPECT_EQ(design.system.systemLoad, 0.0f);
  EXPECT_EQ(design.system.zones[1].zoneLoad, 0.0f);
  EXPECT_EQ(design.system.zones[1].lengths[0], 0.0f);
  EXPECT_EQ(design.system.zones[1].nodeTemperatures[0], 0.0f);
  // The altered count in zone 5 comes back as 1, so storage outside the window is not kept.
  EXPECT_EQ(design.system.zones[5].baseboardCount, 1);
  app::Design kept;
  kept.baseboard = design;
  app::Design expected;
  expected.baseboard = sample;
  // An empty list of differences means the design equals the sample in every compared field.
  EXPECT_EQ(app::DesignDifferences(kept, expected), std::vector<std::string>{});
}

// One reading rule: a name used as the test name, input JSON, the correction lines expected in
// order, and a check on the result.
struct RuleCase {
  const char* name;
  const char* json;  // the "baseboard" part of a file
  std::vector<std::string> corrections;
  std::function<void(const BaseboardDesign&)> check;
};

// gtest prints a failing case by its name instead of its raw fields.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

// The rows record how values are taken. The zone count is held to 1..2 and rounded half to even
// (1.5 becomes 2). The shown zone is checked against the zone count as read, so 2 becomes 1 when
// only the default count is given. Indices with no such entry fall back to a default.
const RuleCase RuleCases[] = {
    {"ZoneCountToTheRangeAndWhole",
     R"({"zoneCount": 3, "displayedZone": 2})",
     {"number of zones: 3 -> 2"},
     [](const BaseboardDesign& d) { EXPECT_EQ(d.system.zoneCount, 2); }},
    {"ZoneCountRoundedHalfToEven",
     R"({"zoneCount": 1.5})",
     {"number of zones: 1.5 -> 2"},
     [](const BaseboardDesign& d) { EXPECT_EQ(d.system.zoneCount, 2); }},
    {"NoZones",
     R"({"zoneCount": 0})",
     {"number of zones: 0 -> 1"},
     [](const BaseboardDesign& d) { EXPECT_EQ(d.system.zoneCount, 1); }},
    {"DisplayedZoneAgainstTheZoneCountAsRead",
     R"({"displayedZone": 2})",
     {"zone shown: 2 -> 1"},
     [](const BaseboardDesign& d) { EXPECT_EQ(d.system.displayedZone, 1); }},
    {"DisplayedZoneBelowOne",
     R"({"zoneCount": 2, "displayedZone": 0})",
     {"zone shown: 0 -> 1"},
     [](const BaseboardDesign& d) { EXPECT_EQ(d.system.displayedZone, 1); }},
    {"SupplyTemperatureLimits",
     R"({"supply": {"temperature": 300, "fluidIndex": 9}})",
     {"supply temperature: 300 -> 250", "fluid: 9 (no such entry) -> 0"},
     [](const BaseboardDesign& d) {
       EXPECT_EQ(d.supply.temperature, 250.0f);
       EXPECT_EQ(d.supply.fluidIndex, 0);
     }},
    {"ZoneSetUpLimits",
     R"({"zones": [{"baseboardCount": 7, "circulatorIndex": -1, "tubeIndex": 22,
                    "pipingCounts": [6000, 150, 2.5, 3.5, -1]}]})",
     {"zone 1, rooms in the zone: 7 -> 4", "zone 1, circulator: -1 (no such entry) -> 87",
      "zone 1, tube: 22 (no such entry) -> 2", "zone 1, tube length: 6000 -> 5000",
      "zone 1, number of 90 Deg. Elbows: 150 -> 100", "zone 1, number of 45 Deg. Elbows: 2.5 -> 2",
      "zone 1, number of Straight Tees: 3.5 -> 4", "zone 1, number of Side port Tees: -1 -> 0"},
     [](const BaseboardDesign& d) {
       // Half-to-even rounding is visible here: 2.5 elbows become 2 and 3.5 tees become 4. A
       // circulator of -1 falls back to DefaultCirculator, and counts not in the file stay 0.
       const BaseboardZone& zone = d.system.zones[0];
       EXPECT_EQ(zone.baseboardCount, 4);
       EXPECT_EQ(zone.circulatorIndex, models::DefaultCirculator);
       EXPECT_EQ(zone.pipingCounts,
                 (std::array<std::int16_t, 11>{5000, 100, 2, 4, 0, 0, 0, 0, 0, 0, 0}));
     }},
    {"TubeLengthBelowOneFoot",
     R"({"zones": [{}, {"pipingCounts": [0]}]})",
     {"zone 2, tube length: 0 -> 1"},
     [](const BaseboardDesign& d) { EXPECT_EQ(d.system.zones[1].pipingCounts[0], 1); }},
    {"RoomDataLimits",
     R"({"zones": [{"rooms": [{"designLoad": 50, "roomAirTemperature": 30, "baseboardType": 52},
                              {"designLoad": 250000, "roomAirTemperature": 70.5},
                              {"designLoad": 4321.5, "roomAirTemperature": 71.5}]}]})",
     {"zone 1, position 1 \"Room  1\", baseboard type: 52 (no such entry) -> 3",
      "zone 1, position 1 \"Room  1\", load: 50 -> 100",
      "zone 1, position 1 \"Room  1\", room air: 30 -> 45",
      "zone 1, position 2 \"Room  2\", load: 250000 -> 200000",
      "zone 1, position 2 \"Room  2\", room air: 70.5 -> 70",
      "zone 1, position 3 \"Room  3\", room air: 71.5 -> 72"},
     [](const BaseboardDesign& d) {
       // Type 52 is one past the last of 52 entries and becomes the default 3. For one room, the
       // corrections come in the order type, load, room air. Room 4 is not in the file and keeps
       // its default name.
       const BaseboardZone& zone = d.system.zones[0];
       EXPECT_EQ(zone.rooms[0].baseboardType, DefaultBaseboardType);
       EXPECT_EQ(zone.rooms[1].roomAirTemperature, 70);
       EXPECT_EQ(zone.rooms[2].designLoad, 4321.5f);
       EXPECT_EQ(zone.rooms[2].roomAirTemperature, 72);
       EXPECT_EQ(zone.rooms[3].roomName, "Room  4");
     }},
    {"ListsLongerThanTheWindowHolds",
     R"({"zones": [{"rooms": [{}, {}, {}, {}, {"roomName": "Fifth"}],
                    "pipingCounts": [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9]}, {}, {}]})",
     {"zones: 3 entries -> 2 entries", "zone 1, piping counts: 12 entries -> 11 entries",
      "zone 1, rooms: 5 entries -> 4 entries"},
     [](const BaseboardDesign& d) {
       // The list is cut to four rooms, so the fifth slot keeps its default name rather than
       // "Fifth". A third zone beyond the two read keeps the default tube length of 150.
       EXPECT_EQ(d.system.zones[0].rooms[4].roomName, "Room  5");
       EXPECT_EQ(d.system.zones[2].pipingCounts[0], 150);
     }},
    {"RoomNameCut",
     R"({"zones": [{"rooms": [{"roomName": "Master bedroom suite"}]}]})",
     {"zone 1, position 1, name: \"Master bedroom suite\" -> \"Master bedroom s\""},
     [](const BaseboardDesign& d) {
       // Names are cut to 16 characters, the same limit as the dialog's name field.
       EXPECT_EQ(d.system.zones[0].rooms[0].roomName, "Master bedroom s");
     }},
};

class BaseboardRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(BaseboardRuleTest, ReadsAsTheFieldsWouldTakeIt) {
  const RuleCase& c = GetParam();
  std::vector<design::Correction> corrections;
  const BaseboardDesign design = read(c.json, corrections);
  EXPECT_EQ(app::CorrectionLines(corrections), c.corrections);
  c.check(design);
}

// Each instance is named after its row, so a failure names the rule that broke.
INSTANTIATE_TEST_SUITE_P(Rules, BaseboardRuleTest, testing::ValuesIn(RuleCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vireloft::baseboard
