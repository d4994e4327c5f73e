/*
 * Checks the text shown for a baseboard zone. LengthText and OutletTemperatureText drop the
 * fraction of a value. MakeZoneDisplayTexts turns a system and its RecalculateDisplayedZone
 * results into the flow, tube, per-baseboard and total strings. Rows start from the default
 * system, change the displayed zone's room count, tube length and supply temperature, and compare
 * every string. Separate tests cover sizing that stops part way, a second zone with its own tube
 * and loads, and values below 1 shown without a leading zero.
 */
#include "baseboard/baseboardtexts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vireloft::baseboard {
namespace {

// One value is fed to both formatters. For example, 177.989 gives "Length= 177 ft" and "177°F".
struct SlotCase {
  float value;
  std::string_view length;  // as a length in ft
  std::string_view outlet;  // as a temperature in °F
};

class SlotTextTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotTextTest, LengthAndOutletLabels) {
  EXPECT_EQ(LengthText(GetParam().value), GetParam().length);
  EXPECT_EQ(OutletTemperatureText(GetParam().value), GetParam().outlet);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Labels, SlotTextTest,
    ::testing::Values(
        //       value       length             outlet
        SlotCase{9,          "Length= 9 ft",    "9\u00B0F"},
        SlotCase{0,          "Length= 0 ft",    "0\u00B0F"},
        SlotCase{102,        "Length= 102 ft",  "102\u00B0F"},
        SlotCase{177.989f,   "Length= 177 ft",  "177\u00B0F"},  // rounded down
        SlotCase{176.0297f,  "Length= 176 ft",  "176\u00B0F"},
        SlotCase{129.9999f,  "Length= 129 ft",  "129\u00B0F"},
        SlotCase{90,         "Length= 90 ft",   "90\u00B0F"}));
// clang-format on

// A system calculated from the defaults, changed as the row says, then shown.
struct DisplayCase {
  const char* name;
  float supply;  // °F
  int rooms;
  // Written into pipingCounts[0] of the first zone before recalculating.
  std::int16_t tubeLength;  // ft
  std::string_view flow;
  std::vector<std::string_view> lengths;
  std::vector<std::string_view> outlets;
  // Expected totals. supply90 expects an empty total length and ".0" as its temperature drop.
  std::string_view totalLength, temperatureDrop, circuitLoad, systemLoad, velocity;
};

// Names a failing row in gtest output.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class ZoneDisplayTextsTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ZoneDisplayTextsTest, EveryTextOfTheZone) {
  const DisplayCase& c = GetParam();
  BaseboardSystem system;
  system.zones[0].baseboardCount = c.rooms;
  system.zones[0].pipingCounts[0] = c.tubeLength;
  // The supply temperature is passed in as the first member of the loop supply; the other member
  // is 0.
  const ZoneResults results = RecalculateDisplayedZone(system, {c.supply, 0});
  const ZoneDisplayTexts texts = MakeZoneDisplayTexts(system, results);

  EXPECT_EQ(texts.flow, c.flow);
  EXPECT_EQ(texts.tube, "3/4\"    M Copper Tube");
  ASSERT_EQ(texts.baseboards.size(), c.lengths.size());
  for (std::size_t i = 0; i < c.lengths.size(); ++i) {
    // Rooms left at their defaults carry DefaultRoomName for their 1-based position.
    EXPECT_EQ(texts.baseboards[i].roomName, DefaultRoomName(static_cast<int>(i) + 1));
    EXPECT_EQ(texts.baseboards[i].length, c.lengths[i]) << "baseboard " << i + 1;
    EXPECT_EQ(texts.baseboards[i].outletTemperature, c.outlets[i]) << "baseboard " << i + 1;
  }
  EXPECT_EQ(texts.totalLength, c.totalLength);
  EXPECT_EQ(texts.temperatureDrop, c.temperatureDrop);
  EXPECT_EQ(texts.circuitLoad, c.circuitLoad);
  EXPECT_EQ(texts.systemLoad, c.systemLoad);
  EXPECT_EQ(texts.velocity, c.velocity);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneDisplayTextsTest,
    ::testing::Values(
        DisplayCase{"start", 180, 1, 150, "5.9 gpm",
                    {"Length= 9 ft"}, {"177°F"},
                    "9", "2.0", "5,000", "5,000", "3.7"},
        DisplayCase{"fourRooms", 180, 4, 150, "5.9 gpm",
                    {"Length= 9 ft", "Length= 9 ft", "Length= 9 ft", "Length= 9 ft"},
                    {"177°F", "176°F", "174°F", "172°F"},
                    "36", "7.7", "20,000", "20,000", "3.7"},
        DisplayCase{"supply90", 90, 1, 150, "5.3 gpm",
                    {"Length= 0 ft"}, {"90°F"},
                    "", ".0", "5,000", "5,000", "3.3"},
        DisplayCase{"supply140", 140, 4, 150, "5.7 gpm",
                    {"Length= 17 ft", "Length= 18 ft", "Length= 18 ft", "Length= 19 ft"},
                    {"137°F", "135°F", "133°F", "131°F"},
                    "72", "8.1", "20,000", "20,000", "3.5"},
        DisplayCase{"supply135", 135, 4, 150, "5.7 gpm",
                    {"Length= 19 ft", "Length= 20 ft", "Length= 21 ft", "Length= 22 ft"},
                    {"132°F", "130°F", "128°F", "126°F"},
                    "82", "8.3", "20,000", "20,000", "3.5"},
        DisplayCase{"tube100", 180, 1, 100, "7.3 gpm",
                    {"Length= 9 ft"}, {"178°F"},
                    "9", "1.7", "5,000", "5,000", "4.5"}),
    [](const ::testing::TestParamInfo<DisplayCase>& row) { return row.param.name; });
// clang-format on

TEST(ZoneDisplayTextsTest, SizingStoppedPartWayShowsZeroLengthsAtTheLastTemperature) {
  BaseboardSystem system;
  BaseboardZone& zone = system.zones[0];
  zone.baseboardCount = 4;
  // With 96°F water, the expected result is 27 ft for the first baseboard, 0 ft for the other
  // three, every outlet at 93°F and the overload warning set.
  zone.rooms[0].roomAirTemperature = 45;
  zone.rooms[1].roomAirTemperature = 90;
  const ZoneDisplayTexts texts =
      MakeZoneDisplayTexts(system, RecalculateDisplayedZone(system, {96, 0}));
  ASSERT_EQ(texts.baseboards.size(), 4u);
  EXPECT_EQ(texts.baseboards[0].length, "Length= 27 ft");
  for (int i = 1; i < 4; ++i) EXPECT_EQ(texts.baseboards[i].length, "Length= 0 ft");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(texts.baseboards[i].outletTemperature, "93°F");
  EXPECT_EQ(texts.totalLength, "27");
  EXPECT_EQ(texts.temperatureDrop, "2.2");
  EXPECT_TRUE(system.warnings.overload);
}

TEST(ZoneDisplayTextsTest, SecondZoneWithItsOwnRoomsAndTube) {
  BaseboardSystem system;
  system.zoneCount = 2;
  system.displayedZone = 2;
  BaseboardZone& zone = system.zones[1];
  zone.baseboardCount = 2;
  // Tube index 13 is expected to read as the 1" PEX tube.
  zone.tubeIndex = 13;
  zone.rooms[0].roomName = "Kitchen";
  // The circuit load is 1,234,567 plus 5,000 for the room left at its default, which gives
  // 1,239,567. The system load adds zone 1's 5,000, which gives 1,244,567.
  zone.rooms[1].designLoad = 1234567.0f;  // beyond the typed range: grouping of millions
  const ZoneDisplayTexts texts =
      MakeZoneDisplayTexts(system, RecalculateDisplayedZone(system, {180, 0}));
  EXPECT_EQ(texts.tube, "1\"        PEX Tube");
  ASSERT_EQ(texts.baseboards.size(), 2u);
  EXPECT_EQ(texts.baseboards[0].roomName, "Kitchen");
  EXPECT_EQ(texts.baseboards[1].roomName, "Room  2");
  EXPECT_EQ(texts.circuitLoad, "1,239,567");
  EXPECT_EQ(texts.systemLoad, "1,244,567");
}

TEST(ZoneDisplayTextsTest, SmallNumbersHaveNoLeadingZero) {
  BaseboardSystem system;
  // Results are built by hand, with no recalculation, so that only the number formatting is
  // tested.
  ZoneResults results;
  results.calculation.flow.flow = 0.5f;
  results.velocity = 0.77f;
  const ZoneDisplayTexts texts = MakeZoneDisplayTexts(system, results);
  // 0.5 is shown as ".5" and 0.77 as ".8": one decimal, with no leading zero. With no baseboards
  // and no load, the total length and the circuit load are empty.
  EXPECT_EQ(texts.flow, ".5 gpm");
  EXPECT_EQ(texts.velocity, ".8");
  EXPECT_EQ(texts.totalLength, "");
  EXPECT_EQ(texts.circuitLoad, "");
}

}  // namespace
}  // namespace vireloft::baseboard
