#include "roomload/roomloadreport.h"

#include <gtest/gtest.h>

#include "support/reportlookup.h"

namespace vireloft::roomload {
namespace {

using testing::FindPart;
using testing::FindRow;
using testing::FindTableRow;
using Cells = std::vector<std::string>;

// Path losses worked out by hand: for the start room (70 F inside, 0 F outside) the wall loses
// (500 - 20 - 10) / 11 x 70 = 2,990.9 Btu/hr, the windows 20 / 5 x 70 = 280, the doors 140, the
// ceiling 50 / 16 x 70 = 218.75, the air 0.018 x 0.2 x 2000 x 70 = 504: 4,133.66 in all.
TEST(RoomLoadReportTest, StartRoomListsEveryPathWithItsLossAndShare) {
  const report::Section section = RoomLoadReport(InitialRoomLoadState(), false);
  EXPECT_EQ(section.title, "Room Heat Load Estimator");
  const report::Part* losses = FindPart(section, "Heat loss by room");
  ASSERT_NE(losses, nullptr);
  EXPECT_EQ(losses->columns, (Cells{"Loss path", "Room  1"}));
  const std::vector<Cells> expected = {
      {"Exposed wall", "2,991 Btu/hr (72 %)"},    {"Windows", "280 Btu/hr (7 %)"},
      {"Exposed doors", "140 Btu/hr (3 %)"},      {"Exposed ceilings", "219 Btu/hr (5 %)"},
      {"Exposed floor", "0.0 Btu/hr (0.0 %)"},    {"Air leakage", "504 Btu/hr (12 %)"},
      {"Total heat loss of room", "4,134 Btu/hr"}};
  EXPECT_EQ(losses->cells, expected);
  const report::Row* building = FindRow(section, "Total heat loss of building");
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(report::ValueText(*building), "4,134 Btu/hr");
  EXPECT_EQ(FindRow(section, "Basement load"), nullptr);
  EXPECT_EQ(FindRow(section, "Load from the basement program")->text, "Not added");
  EXPECT_EQ(report::ValueText(*FindRow(section, "Outdoor design temperature")), "0 \u00b0F");
}

TEST(RoomLoadReportTest, StartRoomInputsWithTheirUnits) {
  const report::Section section = RoomLoadReport(InitialRoomLoadState(), false);
  const report::Part* inputs = FindPart(section, "Room inputs");
  ASSERT_NE(inputs, nullptr);
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Indoor air temperature", "70 \u00b0F"},
      {"Exposed wall: gross area", "500 sq ft"},
      {"Exposed wall: R-value", "11 \u00b0F hr sq ft/Btu"},
      {"Windows: R-value", "5 \u00b0F hr sq ft/Btu"},
      {"Exposed floor", "None"},
      {"Room volume", "2000 cubic ft"},
      {"Air change rate", "0.2 air changes per hour"}};
  for (const auto& [label, cell] : cases) {
    const Cells* row = FindTableRow(*inputs, label);
    ASSERT_NE(row, nullptr) << label;
    EXPECT_EQ(*row, (Cells{label, cell}));
  }
  // Without a floor, no floor inputs.
  EXPECT_EQ(FindTableRow(*inputs, "Floor area or exposed perimeter"), nullptr);
  EXPECT_EQ(FindTableRow(*inputs, "Underfloor temperature"), nullptr);
}

// Three rooms, each floor of its own. Room 2: 65 F, 300 sq ft of wall with 40 of windows
// no doors, 200 of ceiling, a framed floor of 200 sq ft over 40 F, 1600 ft3
// at 0.5 changes: 1,300 + 1,300 + 0 + 433.3 + 20 x 25 = 500 + 936 = 4,469.3 Btu/hr. Room 3: the
// start room on a slab with 20 ft of edge at R-5: 70 x 20 / (1.21 + 1.07 + 0.2575) = 551.7, and
// 4,685.4 in all. The building: 4,133.66 + 4,469.33 + 4,685.38 = 13,288.
TEST(RoomLoadReportTest, ThreeRoomsEachWithItsPathsTotalAndInputs) {
  RoomLoadState state = InitialRoomLoadState();
  state.Rooms.front().Name = "Living";
  ASSERT_TRUE(AddRoom(state, "Room  2   "));
  RoomData& kitchen = state.Rooms[1];
  kitchen.Name = "Kitchen";
  kitchen.IndoorTemp = 65;
  kitchen.WallArea = 300;
  kitchen.WallRValue = 13;
  kitchen.WindowArea = 40;
  kitchen.WindowRValue = 2;
  kitchen.DoorArea = 0;
  kitchen.CeilingArea = 200;
  kitchen.CeilingRValue = 30;
  kitchen.FloorType = FloorFramed;
  kitchen.FloorMeasure = 200;
  kitchen.FloorRValue = 10;
  kitchen.UnderfloorTemp = 40;
  kitchen.Volume = 1600;
  kitchen.AirChanges = 0.5f;
  ASSERT_TRUE(AddRoom(state, "Room  3   "));
  RoomData& bath = state.Rooms[2];
  bath.Name = "Bath  ";
  bath.FloorType = FloorSlab;
  bath.FloorMeasure = 20;
  bath.FloorRValue = 5;
  for (int r = 1; r <= 3; ++r) CalculateRoomLoad(state, r, false);
  state.CurrentRoom = 3;

  const report::Section section = RoomLoadReport(state, false);
  const report::Part* losses = FindPart(section, "Heat loss by room");
  ASSERT_NE(losses, nullptr);
  EXPECT_EQ(losses->columns, (Cells{"Loss path", "Living", "Kitchen", "Bath"}));
  EXPECT_EQ(
      *FindTableRow(*losses, "Exposed wall"),
      (Cells{"Exposed wall", "2,991 Btu/hr (72 %)", "1,300 Btu/hr (29 %)", "2,991 Btu/hr (64 %)"}));
  EXPECT_EQ(*FindTableRow(*losses, "Exposed doors"),
            (Cells{"Exposed doors", "140 Btu/hr (3 %)", "0.0 Btu/hr (0.0 %)", "140 Btu/hr (3 %)"}));
  EXPECT_EQ(
      *FindTableRow(*losses, "Exposed floor"),
      (Cells{"Exposed floor", "0.0 Btu/hr (0.0 %)", "500 Btu/hr (11 %)", "552 Btu/hr (12 %)"}));
  EXPECT_EQ(*FindTableRow(*losses, "Total heat loss of room"),
            (Cells{"Total heat loss of room", "4,134 Btu/hr", "4,469 Btu/hr", "4,685 Btu/hr"}));
  EXPECT_EQ(report::ValueText(*FindRow(section, "Total heat loss of building")), "13,288 Btu/hr");
  EXPECT_EQ(FindRow(section, "Rooms")->text, "3");

  const report::Part* inputs = FindPart(section, "Room inputs");
  ASSERT_NE(inputs, nullptr);
  EXPECT_EQ(*FindTableRow(*inputs, "Exposed floor"),
            (Cells{"Exposed floor", "None", "Framed", "Slab-on-grade"}));
  EXPECT_EQ(*FindTableRow(*inputs, "Floor area or exposed perimeter"),
            (Cells{"Floor area or exposed perimeter", "", "200 sq ft", "20 ft"}));
  EXPECT_EQ(*FindTableRow(*inputs, "Underfloor temperature"),
            (Cells{"Underfloor temperature", "", "40 \u00b0F", ""}));

  const std::vector<RoomBarGraph> graphs = RoomBarGraphs(state);
  ASSERT_EQ(graphs.size(), 3u);
  EXPECT_EQ(graphs[1].roomName, "Kitchen");
  EXPECT_EQ(graphs[1].loss[FloorPath], "500 Btu/hr");
  EXPECT_EQ(graphs[1].barLength[DoorsPath], MinimumBarLength);
  EXPECT_NEAR(graphs[1].barLength[WallPath], FullBarLength * 1300 / 4469.33, 0.5);
}

TEST(RoomLoadReportTest, BasementLoadIsListedWhileItIsAdded) {
  const report::Section section = RoomLoadReport(InitialRoomLoadState(), true);
  EXPECT_EQ(FindRow(section, "Load from the basement program")->text, "Added");
  const report::Row* basement = FindRow(section, "Basement load");
  ASSERT_NE(basement, nullptr);
  EXPECT_EQ(report::ValueText(*basement), "");  // the empty box of a zero basement load
}

TEST(RoomLoadReportTest, ARoomWithoutANameIsCalledByItsNumber) {
  RoomLoadState state = InitialRoomLoadState();
  state.Rooms.front().Name = "   ";
  EXPECT_EQ(FindPart(RoomLoadReport(state, false), "Room inputs")->columns,
            (Cells{"Input", "Room 1"}));
}

}  // namespace
}  // namespace vireloft::roomload
