/*
 * Checks the heat-load report section that RoomLoadReport builds from a RoomLoadState. Covered are
 * the per-room loss and share tables, the input table, the building rows, the worked formulas and
 * the design conditions, plus the per-room graphs from RoomBarGraphs. Tables are found by title
 * with FindPart, table rows by their first cell with FindTableRow and single rows by label with
 * FindRow. Every assertion therefore depends on exact labels and formatted texts. threeRooms sets
 * up the multi-room state and runs CalculateRoomLoad on each room before any report is built. The
 * second argument of RoomLoadReport decides whether the basement rows appear.
 */
#include "roomload/roomloadreport.h"

#include <gtest/gtest.h>

#include "support/reportlookup.h"

namespace vireloft::roomload {
namespace {

using testing::FindPart;
using testing::FindRow;
using testing::FindTableRow;
using Cells = std::vector<std::string>;

// Unit text of every R-value cell in the input and condition tables.
const std::string RValue = "\u00b0F\u00b7ft\u00b2\u00b7hr/Btu";

// Path losses worked out by hand: for the start room (70 F inside, 0 F outside) the wall loses
// (500 - 20 - 10) / 11 x 70 = 2,990.9 Btu/hr, the windows 20 / 5 x 70 = 280, the doors 140, the
// ceiling 50 / 16 x 70 = 218.75, the air 0.018 x 0.2 x 2000 x 70 = 504: 4,133.66 in all. The
// shares: 72.4, 6.8, 3.4, 5.3, 0 and 12.2 %.
TEST(RoomLoadReportTest, StartRoomListsEveryPathWithItsLossAndShare) {
  // With false the basement load is not added, so no "Basement load" row is expected below.
  const report::Section section = RoomLoadReport(InitialRoomLoadState(), false);
  EXPECT_EQ(section.title, "Room Heat Load Estimator");
  const report::Part* losses = FindPart(section, "Heat loss by room");
  ASSERT_NE(losses, nullptr);
  // Each room gets a column headed by its name; the start room's padded default name appears
  // trimmed, as "Room  1".
  EXPECT_EQ(losses->columns, (Cells{"Loss path", "Unit", "Room  1"}));
  // Losses are rounded to whole Btu/hr with thousands commas: 2,990.9 shows as 2,991 and 218.75 as
  // 219.
  const std::vector<Cells> expected = {{"Exposed wall", "Btu/hr", "2,991"},
                                       {"Windows", "Btu/hr", "280"},
                                       {"Exposed doors", "Btu/hr", "140"},
                                       {"Exposed ceilings", "Btu/hr", "219"},
                                       {"Exposed floor", "Btu/hr", "0"},
                                       {"Air leakage", "Btu/hr", "504"},
                                       {"Total heat loss of room", "Btu/hr", "4,134"}};
  EXPECT_EQ(losses->cells, expected);
  const report::Part* shares = FindPart(section, "Share of each room's heat loss");
  ASSERT_NE(shares, nullptr);
  // Shares keep one decimal: 2,990.9 / 4,133.66 gives 72.4.
  EXPECT_EQ(*FindTableRow(*shares, "Exposed wall"), (Cells{"Exposed wall", "%", "72.4"}));
  EXPECT_EQ(*FindTableRow(*shares, "Windows"), (Cells{"Windows", "%", "6.8"}));
  EXPECT_EQ(*FindTableRow(*shares, "Air leakage"), (Cells{"Air leakage", "%", "12.2"}));

  const report::Row* building = FindRow(section, "Total heat loss of building");
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(building->text, "4,134");
  EXPECT_EQ(building->unit, "Btu/hr");
  // FindRow returns null for a missing label, which is how the absent basement row is detected.
  EXPECT_EQ(FindRow(section, "Basement load"), nullptr);
  // This row is present whether or not the basement is added; only its text changes.
  EXPECT_EQ(FindRow(section, "Load from the basement program")->text, "Not added");
  // ValueText joins the value and unit with a blank.
  EXPECT_EQ(report::ValueText(*FindRow(section, "Outdoor design temperature")), "0 \u00b0F");
}

TEST(RoomLoadReportTest, StartRoomInputsWithTheirUnitsInAColumn) {
  const report::Section section = RoomLoadReport(InitialRoomLoadState(), false);
  const report::Part* inputs = FindPart(section, "Room inputs");
  ASSERT_NE(inputs, nullptr);
  // Each expected row is label, unit and value. The floor-type row has an empty unit cell, and
  // values use thousands commas like the losses.
  const std::vector<Cells> cases = {{"Indoor air temperature", "\u00b0F", "70"},
                                    {"Exposed wall: gross area", "ft\u00b2", "500"},
                                    {"Exposed wall: R-value", RValue, "11"},
                                    {"Windows: R-value", RValue, "5"},
                                    {"Exposed floor", "", "None"},
                                    {"Room volume", "ft\u00b3", "2,000"},
                                    {"Air change rate", "1/hr", "0.2"}};
  for (const Cells& expected : cases) {
    // Streaming the label names the missing row if the lookup fails.
    const Cells* row = FindTableRow(*inputs, expected.front());
    ASSERT_NE(row, nullptr) << expected.front();
    EXPECT_EQ(*row, expected);
  }
  // Without a floor, no floor inputs.
  EXPECT_EQ(FindTableRow(*inputs, "Floor area"), nullptr);
  EXPECT_EQ(FindTableRow(*inputs, "Exposed slab edge"), nullptr);
  EXPECT_EQ(FindTableRow(*inputs, "Underfloor temperature"), nullptr);
}

// Three rooms, each floor of its own. Room 2: 65 F, 300 sq ft of wall with 40 of windows
// no doors, 200 of ceiling, a framed floor of 200 sq ft over 40 F, 1600 ft3
// at 0.5 changes: 1,300 + 1,300 + 0 + 433.3 + 20 x 25 = 500 + 936 = 4,469.3 Btu/hr. Room 3: the
// start room on a slab with 20 ft of edge at R-5: 70 x 20 / (1.21 + 1.07 + 0.2575) = 551.7, and
// 4,685.4 in all. The building: 4,133.66 + 4,469.33 + 4,685.38 = 13,288.
RoomLoadState threeRooms() {
  // Starting from the default room means Bath keeps the default walls, openings, ceiling and air,
  // and differs from Living only in its slab floor.
  RoomLoadState state = InitialRoomLoadState();
  state.Rooms.front().Name = "Living";
  // AddRoom reports success; the padded text is the new room's default name.
  EXPECT_TRUE(AddRoom(state, "Room  2   "));
  // Index 1 holds room 2, while CalculateRoomLoad below takes room numbers from 1.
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
  EXPECT_TRUE(AddRoom(state, "Room  3   "));
  RoomData& bath = state.Rooms[2];
  // The trailing blanks are trimmed in the column head, which reads "Bath".
  bath.Name = "Bath  ";
  bath.FloorType = FloorSlab;
  bath.FloorMeasure = 20;
  bath.FloorRValue = 5;
  // Each room's load is worked out only after all inputs are set, so the report shows the values
  // computed by hand above.
  for (int r = 1; r <= 3; ++r) CalculateRoomLoad(state, r, false);
  // CurrentRoom is 3, yet the workings tested below still use the first room, Living.
  state.CurrentRoom = 3;
  return state;
}

TEST(RoomLoadReportTest, ThreeRoomsEachWithItsPathsTotalAndInputs) {
  const RoomLoadState state = threeRooms();
  const report::Section section = RoomLoadReport(state, false);
  const report::Part* losses = FindPart(section, "Heat loss by room");
  ASSERT_NE(losses, nullptr);
  EXPECT_EQ(losses->columns, (Cells{"Loss path", "Unit", "Living", "Kitchen", "Bath"}));
  EXPECT_EQ(*FindTableRow(*losses, "Exposed wall"),
            (Cells{"Exposed wall", "Btu/hr", "2,991", "1,300", "2,991"}));
  // Living has no floor, so 0. The Kitchen's framed floor gives 200 / 10 x 25 = 500, and Bath's
  // slab 551.7 rounds to 552.
  EXPECT_EQ(*FindTableRow(*losses, "Exposed floor"),
            (Cells{"Exposed floor", "Btu/hr", "0", "500", "552"}));
  EXPECT_EQ(*FindTableRow(*losses, "Total heat loss of room"),
            (Cells{"Total heat loss of room", "Btu/hr", "4,134", "4,469", "4,685"}));
  EXPECT_EQ(FindRow(section, "Total heat loss of building")->text, "13,288");
  // "Rooms" gives the room count as text.
  EXPECT_EQ(FindRow(section, "Rooms")->text, "3");

  const report::Part* inputs = FindPart(section, "Room inputs");
  ASSERT_NE(inputs, nullptr);
  EXPECT_EQ(*FindTableRow(*inputs, "Exposed floor"),
            (Cells{"Exposed floor", "", "None", "Framed", "Slab-on-grade"}));
  // A floor input is filled only for rooms whose floor type uses it: area and underfloor
  // temperature for the framed Kitchen, slab edge for Bath, and blank cells elsewhere.
  EXPECT_EQ(*FindTableRow(*inputs, "Floor area"), (Cells{"Floor area", "ft\u00b2", "", "200", ""}));
  EXPECT_EQ(*FindTableRow(*inputs, "Exposed slab edge"),
            (Cells{"Exposed slab edge", "ft", "", "", "20"}));
  EXPECT_EQ(*FindTableRow(*inputs, "Underfloor temperature"),
            (Cells{"Underfloor temperature", "\u00b0F", "", "40", ""}));

  // One graph per room, in room order.
  const std::vector<RoomBarGraph> graphs = RoomBarGraphs(state);
  ASSERT_EQ(graphs.size(), 3u);
  EXPECT_EQ(graphs[1].roomName, "Kitchen");
  EXPECT_EQ(graphs[1].loss[FloorPath], "500 Btu/hr");
  // The Kitchen has no doors, so its door bar gets MinimumBarLength instead of zero.
  EXPECT_EQ(graphs[1].barLength[DoorsPath], MinimumBarLength);
  // Other bars scale with the path's part of the room total: FullBarLength x 1,300 / 4,469.33,
  // within half a unit.
  EXPECT_NEAR(graphs[1].barLength[WallPath], FullBarLength * 1300 / 4469.33, 0.5);
  EXPECT_EQ(graphs[1].surfaces.front(), "Exposed wall 300 ft\u00b2");
  EXPECT_EQ(graphs[1].temperatures,
            (std::vector<std::string>{"Inside 65 \u00b0F", "Outside 0 \u00b0F",
                                      "Below the floor 40 \u00b0F"}));
  // The fifth surface is the floor; for a slab it gives the edge length in feet, not an area.
  EXPECT_EQ(graphs[2].surfaces[4], "Slab edge 20 ft");
}

// The formulas with the first room's numbers, as worked above by hand.
TEST(RoomLoadReportTest, TheFormulasAreWorkedWithTheFirstRoomsNumbers) {
  const report::Section section = RoomLoadReport(threeRooms(), false);
  // The three workings are the surface formula, the air formula and the totals.
  ASSERT_EQ(section.workings.size(), 3u);
  const report::Working& surface = section.workings[0];
  EXPECT_EQ(surface.symbols, "q = A \u00f7 R \u00d7 \u0394T");
  // The wall's area is shown as the gross area less windows and doors: 500 - 20 - 10 = 470.
  EXPECT_EQ(
      surface.example,
      (std::vector<std::string>{
          "Living, exposed wall: A = 500 \u2212 20 \u2212 10 = 470 ft\u00b2, R = 11 " + RValue,
          "\u0394T = 70 \u2212 0 = 70 \u00b0F", "q = 470 \u00f7 11 \u00d7 70 = 2,991 Btu/hr"}));
  // The air working multiplies 0.018 by the change rate, volume and temperature difference, giving
  // 504.
  EXPECT_EQ(section.workings[1].example.back(),
            "q = 0.018 \u00d7 0.2 \u00d7 2,000 \u00d7 70 = 504 Btu/hr");
  // Totals add the rounded figures: the room sums its six path losses, and the building adds the
  // three room totals, 4,134 + 4,469 + 4,685 = 13,288.
  EXPECT_EQ(
      section.workings[2].example,
      (std::vector<std::string>{"Living: Q = 2,991 + 280 + 140 + 219 + 0 + 504 = 4,134 Btu/hr",
                                "Building: 4,134 + 4,469 + 4,685 = 13,288 Btu/hr"}));
}

// The conditions: the shared outdoor temperature, and each room's temperature, R-values and air
// changes.
TEST(RoomLoadReportTest, TheDesignConditionsOfEveryRoom) {
  const report::Section section = RoomLoadReport(threeRooms(), false);
  // The first part holds the shared outdoor temperature; the second is a table with one column per
  // room.
  ASSERT_EQ(section.conditions.size(), 2u);
  EXPECT_EQ(report::ValueText(section.conditions[0].rows.at(0)), "0 \u00b0F");
  const report::Part& rooms = section.conditions[1];
  EXPECT_EQ(*FindTableRow(rooms, "Indoor design temperature"),
            (Cells{"Indoor design temperature", "\u00b0F", "70", "65", "70"}));
  EXPECT_EQ(*FindTableRow(rooms, "Wall R-value"),
            (Cells{"Wall R-value", RValue, "11", "13", "11"}));
  EXPECT_EQ(*FindTableRow(rooms, "Air changes"),
            (Cells{"Air changes", "1/hr", "0.2", "0.5", "0.2"}));
  // Only the presence of assumptions and model text is checked, not their wording.
  EXPECT_FALSE(section.assumptions.empty());
  EXPECT_FALSE(section.model.empty());
}

TEST(RoomLoadReportTest, BasementLoadIsListedWhileItIsAdded) {
  // With true the basement load is added, and its row appears.
  const report::Section section = RoomLoadReport(InitialRoomLoadState(), true);
  EXPECT_EQ(FindRow(section, "Load from the basement program")->text, "Added");
  const report::Row* basement = FindRow(section, "Basement load");
  ASSERT_NE(basement, nullptr);
  // The start state carries a basement load of 0.
  EXPECT_EQ(report::ValueText(*basement), "0 Btu/hr");
}

TEST(RoomLoadReportTest, ARoomWithoutANameIsCalledByItsNumber) {
  RoomLoadState state = InitialRoomLoadState();
  // A name of only blanks falls back to "Room 1" with a single blank, unlike the padded default
  // name.
  state.Rooms.front().Name = "   ";
  EXPECT_EQ(FindPart(RoomLoadReport(state, false), "Room inputs")->columns,
            (Cells{"Input", "Unit", "Room 1"}));
}

}  // namespace
}  // namespace vireloft::roomload
