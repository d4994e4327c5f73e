/*
 * Tests the conversion between the saved RoomLoadDesign and the RoomLoadState. The default design
 * must open as the window's start state, opening a design recalculates and lists every room, and
 * the state converts back to the same design. Reading JSON applies limit and consistency rules,
 * and each correction is reported as one line. read() wraps app::ReadSection and adds its
 * corrections to the caller's vector.
 */
#include "roomload/roomloaddesign.h"

#include <gtest/gtest.h>

#include <functional>

#include "roomload/roomloadtexts.h"
#include "support/designcheck.h"

namespace vireloft::roomload {
namespace {

RoomLoadDesign read(const std::string& json, std::vector<design::Correction>& corrections) {
  return app::ReadSection(json, &ReadRoomLoadDesign, corrections);
}

TEST(RoomLoadDesignTest, TheDefaultDesignIsTheWindowsStart) {
  RoomLoadState start = InitialRoomLoadState();
  // ListEntry is compared below, so the start state gets the entry that the first calculation
  // would give it.
  UpdateRoomListEntry(start, 1);  // as the window's first calculation lists it
  const RoomLoadState opened = RoomLoadStateOf(DefaultRoomLoadDesign());
  ASSERT_EQ(opened.RoomCount, 1);
  ASSERT_EQ(opened.Rooms.size(), 1u);
  const RoomData& a = opened.Rooms[0];
  const RoomData& b = start.Rooms[0];
  EXPECT_EQ(a.Key, b.Key);
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.ListEntry, b.ListEntry);
  EXPECT_EQ(a.TotalLoss, b.TotalLoss);
  EXPECT_EQ(a.DesignOutdoorTemp, b.DesignOutdoorTemp);
  EXPECT_EQ(opened.CurrentRoom, start.CurrentRoom);
  EXPECT_EQ(opened.BuildingLoad, start.BuildingLoad);
  EXPECT_EQ(opened.PathLoss, start.PathLoss);
  EXPECT_EQ(opened.RoomTotal, start.RoomTotal);
  EXPECT_EQ(opened.LastOutdoorTemp, start.LastOutdoorTemp);

  // Saving the start state must give a section equal to a default Design's, with no differences
  // listed.
  app::Design fromStart;
  fromStart.roomLoad = RoomLoadDesignOf(start, false);
  EXPECT_EQ(app::DesignDifferences(fromStart, app::Design{}), std::vector<std::string>{});
}

TEST(RoomLoadDesignTest, OpeningCalculatesAndListsEveryRoomAndShowsTheCurrentOne) {
  const RoomLoadDesign house = app::SampleDesign().roomLoad;
  const RoomLoadState state = RoomLoadStateOf(house);
  ASSERT_EQ(state.RoomCount, 3);
  EXPECT_EQ(state.CurrentRoom, 2);
  EXPECT_EQ(state.LastOutdoorTemp, -5.0f);
  // The expected building load is summed in double and compared with EXPECT_FLOAT_EQ, which allows
  // a few units in the last place.
  double building = 0;
  for (int r = 1; r <= 3; ++r) {
    const RoomData& room = state.Rooms[static_cast<std::size_t>(r - 1)];
    const float total = RoomTotalLoss(RoomPathLosses(room));
    EXPECT_EQ(room.TotalLoss, total) << "room " << r;
    EXPECT_GT(total, 1000.0f) << "room " << r;
    EXPECT_EQ(room.ListEntry, RoomListEntry(ListForm(room.Name), RoomTotalText(total)));
    building += total;
  }
  EXPECT_FLOAT_EQ(state.BuildingLoad, static_cast<float>(building));
  // The path losses and total held in the state belong to the current room, room 2, which is at
  // index 1.
  EXPECT_EQ(state.PathLoss, RoomPathLosses(state.Rooms[1]));
  EXPECT_EQ(state.RoomTotal, state.Rooms[1].TotalLoss);

  // And the state gives its design back.
  app::Design again = app::SampleDesign();
  // AddBasementLoad is handed back in, since it is not compared from the state.
  again.roomLoad = RoomLoadDesignOf(state, house.AddBasementLoad);
  EXPECT_EQ(app::DesignDifferences(again, app::SampleDesign()), std::vector<std::string>{});
}

// Each case gives the JSON that is read, the correction lines it must report in order, and a check
// on the resulting design.
struct RuleCase {
  const char* name;
  const char* json;  // the "roomLoad" part of a file
  std::vector<std::string> corrections;
  std::function<void(const RoomLoadDesign&)> check;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

const RuleCase RuleCases[] = {
    {"OutdoorTemperatureBelowLimit",
     R"({"DesignOutdoorTemp": -70, "Rooms": [{}, {}]})",
     {"design outdoor temperature: -70 -> -60"},
     [](const RoomLoadDesign& d) {
       // -70 is raised to the -60 limit, and the corrected value reaches every room.
       EXPECT_EQ(d.DesignOutdoorTemp, -60.0f);
       for (const RoomData& room : d.Rooms) EXPECT_EQ(room.DesignOutdoorTemp, -60.0f);
     }},
    {"WallSmallerThanItsOpenings",
     R"({"Rooms": [{"WallArea": 25, "WindowArea": 20.5, "DoorArea": 10}]})",
     {"room 1 \"Room  1\", wall area: 25 -> 30.5"},
     [](const RoomLoadDesign& d) { EXPECT_EQ(d.Rooms[0].WallArea, 30.5f); }},
    {"WallOverTheLimitStillHoldsItsOpenings",  // reset to 0, then to the windows plus doors
     R"({"Rooms": [{"WallArea": 60000, "WindowArea": 20, "DoorArea": 10}]})",
     {"room 1 \"Room  1\", wall area: 60000 -> 30"},
     [](const RoomLoadDesign& d) {
       // 60000 is over the limit and reset to 0, then raised to the windows plus doors, 20 + 10 =
       // 30. Only one line is reported, from the first to the final value.
       EXPECT_EQ(d.Rooms[0].WallArea, 30.0f);
       EXPECT_EQ(d.Rooms[0].WindowArea, 20.0f);
       EXPECT_EQ(d.Rooms[0].DoorArea, 10.0f);
     }},
    {"DoorsBeyondTheWallLessTheWindows",
     R"({"Rooms": [{"WallArea": 100, "WindowArea": 20, "DoorArea": 90}]})",
     {"room 1 \"Room  1\", wall area: 100 -> 110"},
     [](const RoomLoadDesign& d) { EXPECT_EQ(d.Rooms[0].WallArea, 110.0f); }},
    {"NegativeAreasAndOverLimits",
     R"({"Rooms": [{"CeilingArea": -5, "Volume": 600000, "AirChanges": -1, "WindowRValue": 12,
                    "WallRValue": 0, "FloorMeasure": 50001, "FloorRValue": 101}]})",
     {"room 1 \"Room  1\", volume: 600000 -> 500000", "room 1 \"Room  1\", air changes: -1 -> 0",
      "room 1 \"Room  1\", wall R-value: 0 -> 0.1", "room 1 \"Room  1\", window R-value: 12 -> 10",
      "room 1 \"Room  1\", ceiling area: -5 -> 0",
      "room 1 \"Room  1\", floor area or exposed perimeter: 50001 -> 50000",
      "room 1 \"Room  1\", floor R-value: 101 -> 100"},
     [](const RoomLoadDesign& d) {
       // Corrections are reported in a fixed field order, not the order of the JSON keys.
       EXPECT_EQ(d.Rooms[0].Volume, 500000.0f);
       EXPECT_EQ(d.Rooms[0].WallRValue, 0.1f);
       EXPECT_EQ(d.Rooms[0].WindowRValue, 10.0f);
     }},
    {"UnderfloorFollowsTheCorrectedIndoorTemperature",
     R"({"Rooms": [{"IndoorTemp": 30, "FloorType": 1, "UnderfloorTemp": 50}]})",
     {"room 1 \"Room  1\", indoor temperature: 30 -> 45",
      "room 1 \"Room  1\", underfloor temperature: 50 -> 45"},
     [](const RoomLoadDesign& d) { EXPECT_EQ(d.Rooms[0].UnderfloorTemp, 45.0f); }},
    {"FloorTypeNotAnOption",
     R"({"Rooms": [{"FloorType": 4}, {"FloorType": 1.5}]})",
     {"room 1 \"Room  1\", floor type: 4 (no such entry) -> 0",
      "room 2 \"Room  2\", floor type: 1.5 (no such entry) -> 0"},
     [](const RoomLoadDesign& d) { EXPECT_EQ(d.Rooms[1].FloorType, FloorNone); }},
    {"NamesCutAtSixteenCharacters",
     R"({"Rooms": [{"Name": "Wohnzimmer mit Küche"}, {"Key": "Room  2   and more"}]})",
     {"room 1, name: \"Wohnzimmer mit Küche\" -> \"Wohnzimmer mit K\"",
      "room 2, key: \"Room  2   and more\" -> \"Room  2   and mo\""},
     [](const RoomLoadDesign& d) { EXPECT_EQ(d.Rooms[0].Name, "Wohnzimmer mit K"); }},
    {"AnEmptyRoomListOpensOneRoom",
     R"({"Rooms": []})",
     {"rooms: none -> 1 room with the start values"},
     [](const RoomLoadDesign& d) {
       ASSERT_EQ(d.Rooms.size(), 1u);
       EXPECT_EQ(d.Rooms[0].Name, "Room  1   ");
     }},
    {"RoomShownOutsideTheList",
     R"({"Rooms": [{}, {}], "CurrentRoom": 3})",
     {"room shown: 3 (no such entry) -> 1"},
     [](const RoomLoadDesign& d) { EXPECT_EQ(d.CurrentRoom, 1); }},
    {"MissingRoomsTakeTheStartValuesOfTheirPlace",
     R"({"Rooms": [{}, {}, {}], "CurrentRoom": 3})",
     {},
     [](const RoomLoadDesign& d) {
       EXPECT_EQ(d.Rooms[2].Key, "Room  3   ");
       EXPECT_EQ(d.Rooms[2].Name, "Room  3   ");
       EXPECT_EQ(d.Rooms[2].WallArea, 500.0f);
       EXPECT_EQ(d.CurrentRoom, 3);
     }},
};

class RoomLoadRuleTest : public testing::TestWithParam<RuleCase> {};

// Both the correction lines and the fields they produced are checked.
TEST_P(RoomLoadRuleTest, ReadsAsTheFieldsWouldTakeIt) {
  const RuleCase& c = GetParam();
  std::vector<design::Correction> corrections;
  const RoomLoadDesign design = read(c.json, corrections);
  EXPECT_EQ(app::CorrectionLines(corrections), c.corrections);
  c.check(design);
}

INSTANTIATE_TEST_SUITE_P(Rules, RoomLoadRuleTest, testing::ValuesIn(RuleCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vireloft::roomload
