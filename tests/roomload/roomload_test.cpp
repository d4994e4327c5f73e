/*
 * Tests the room heat-loss model. It covers the default room data, the loss through each path for
 * every floor type, and totals summed in double and rounded once. It also covers adding, erasing
 * and shifting rooms, copying the outdoor temperature into every room, and splitting a room's
 * losses into shares and bar lengths. Rooms are numbered from 1, while Rooms is indexed from 0.
 */
#include "roomload/roomload.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vireloft::roomload {
namespace {

// Losses are compared to a hundredth of a Btu/hr and bar lengths to a twentieth of a twip.
constexpr double LossTolerance = 0.01;  // Btu/hr
constexpr double BarTolerance = 0.05;   // twips

// LoadDefaultRoomdata fills an existing record by 1-based number, so Rooms must be sized before
// the call.
RoomData defaultRoom() {
  RoomLoadState state;
  state.Rooms.resize(1);
  state.RoomCount = 1;
  LoadDefaultRoomdata(state, "Room  1   ", 1);
  return state.Rooms[0];
}

TEST(LoadDefaultRoomdataTest, FillsTheDefaultsAndCopiesRoomOnesOutdoorTemperature) {
  RoomLoadState state;
  state.Rooms.resize(2);
  state.RoomCount = 2;
  // Room 1's outdoor temperature is set to -10 to show that room 2 copies it. The preset TotalLoss
  // shows which fields are left alone.
  state.Rooms[0].DesignOutdoorTemp = -10;
  state.Rooms[1].TotalLoss = 123;
  LoadDefaultRoomdata(state, "Den", 2);
  const RoomData& r = state.Rooms[1];
  EXPECT_EQ(r.Name, "Den");
  EXPECT_EQ(r.IndoorTemp, 70);
  EXPECT_EQ(r.DesignOutdoorTemp, -10);
  EXPECT_EQ(r.AirChanges, 0.2f);
  EXPECT_EQ(r.Volume, 2000);
  EXPECT_EQ(r.WallArea, 500);
  EXPECT_EQ(r.WallRValue, 11);
  EXPECT_EQ(r.WindowArea, 20);
  EXPECT_EQ(r.WindowRValue, 5);
  EXPECT_EQ(r.DoorArea, 10);
  EXPECT_EQ(r.DoorRValue, 5);
  EXPECT_EQ(r.CeilingArea, 50);
  EXPECT_EQ(r.CeilingRValue, 16);
  EXPECT_EQ(r.FloorMeasure, 50);
  EXPECT_EQ(r.FloorRValue, 0.1f);
  EXPECT_EQ(r.UnderfloorTemp, 0);
  EXPECT_EQ(r.FloorType, FloorNone);
  EXPECT_EQ(r.TotalLoss, 123);  // not touched
  // Defaulting room 1 itself sets its outdoor temperature to 0 rather than keeping -10.
  LoadDefaultRoomdata(state, "Room  1   ", 1);
  EXPECT_EQ(state.Rooms[0].DesignOutdoorTemp, 0);
}

struct RoomCase {
  const char* name;
  std::int16_t floorType;
  float indoor, outdoor, underfloor;
  double wall, windows, doors, ceiling, floor, air, total;  // Btu/hr
};

class RoomPathLossesTest : public ::testing::TestWithParam<RoomCase> {};

// Default room at 70 indoors and 0 outdoors: the net wall gives 470 / 11 x 70 = 2990.91, windows
// 20 / 5 x 70 = 280, doors 10 / 5 x 70 = 140, ceiling 50 / 16 x 70 = 218.75 and air 0.018 x 0.2 x
// 2000 x 70 = 504. These add up to 4133.66.
TEST_P(RoomPathLossesTest, MatchesTheWorkedExamples) {
  const RoomCase& c = GetParam();
  // Only the floor type and the three temperatures vary between cases. On a slab, 70 x 50 / (1.21
  // + 0.0214 + 0.000103) = 2842.06. A framed floor uses indoor minus underfloor: 50 / 0.1 x (45 -
  // 60) = -7500. Floor type 7 loses nothing, like FloorNone.
  RoomData room = defaultRoom();
  room.FloorType = c.floorType;
  room.IndoorTemp = c.indoor;
  room.DesignOutdoorTemp = c.outdoor;
  room.UnderfloorTemp = c.underfloor;
  const auto loss = RoomPathLosses(room);
  EXPECT_NEAR(loss[WallPath], c.wall, LossTolerance);
  EXPECT_NEAR(loss[WindowsPath], c.windows, LossTolerance);
  EXPECT_NEAR(loss[DoorsPath], c.doors, LossTolerance);
  EXPECT_NEAR(loss[CeilingPath], c.ceiling, LossTolerance);
  EXPECT_NEAR(loss[FloorPath], c.floor, LossTolerance);
  EXPECT_NEAR(loss[AirLeakagePath], c.air, LossTolerance);
  EXPECT_NEAR(RoomTotalLoss(loss), c.total, LossTolerance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RoomPathLossesTest,
    ::testing::Values(
        //       name                 floor          in  out under  wall     win  door ceiling  floor     air  total
        RoomCase{"defaultRoom",       FloorNone,     70, 0,  0,   2990.91, 280, 140, 218.75, 0,        504, 4133.66},
        RoomCase{"slabOnGrade",       FloorSlab,     70, 0,  0,   2990.91, 280, 140, 218.75, 2842.06,  504, 6975.71},
        RoomCase{"basement",          FloorBasement, 70, 0,  0,   2990.91, 280, 140, 218.75, 83.73,    504, 4217.39},
        RoomCase{"framed",            FloorFramed,   70, 0,  0,   2990.91, 280, 140, 218.75, 35000,    504, 39133.66},
        RoomCase{"framedWarmBelow",   FloorFramed,   45, 0,  60,  1922.73, 180, 90,  140.63, -7500,    324, -4842.65},
        RoomCase{"equalTemperatures", FloorNone,     45, 45, 0,   0,       0,   0,   0,      0,        0,   0},
        RoomCase{"equalTempsFramed",  FloorFramed,   45, 45, 40,  0,       0,   0,   0,      2500,     0,   2500},
        RoomCase{"unknownFloorType",  7,             70, 0,  0,   2990.91, 280, 140, 218.75, 0,        504, 4133.66}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(RoomPathLossesTest, EveryLossIsTheFloatOfItsDoubleFormula) {
  // Exact equality holds because each loss is worked out in double and rounded to float once.
  RoomData room = defaultRoom();
  room.FloorType = FloorSlab;
  room.FloorRValue = 4.3f;
  const auto loss = RoomPathLosses(room);
  const double re = room.FloorRValue;
  EXPECT_EQ(loss[WallPath], static_cast<float>(470.0 / 11.0 * 70.0));
  EXPECT_EQ(loss[FloorPath],
            static_cast<float>(70.0 * 50.0 / (1.21 + 0.214 * re + 0.0103 * re * re)));
  EXPECT_EQ(loss[AirLeakagePath], static_cast<float>(0.018 * double(0.2f) * 2000.0 * 70.0));
}

TEST(RoomPathLossesTest, AWallHoldingLessThanItsWindowsAndDoorsLosesNothing) {
  // A door of 30 sq ft in a wall of 0 (an R-value of 0.1 would make the wall gain 21,000 Btu/hr).
  RoomData room = defaultRoom();
  room.WallArea = 0;
  room.WallRValue = 0.1f;
  room.WindowArea = 0;
  room.DoorArea = 30;
  const auto loss = RoomPathLosses(room);
  // The net wall of 0 - 0 - 30 is below zero and loses nothing instead of going negative.
  EXPECT_EQ(loss[WallPath], 0.0f);
  EXPECT_NEAR(loss[DoorsPath], 420.0, LossTolerance);                       // 30 / 5 x 70
  EXPECT_NEAR(RoomTotalLoss(loss), 420.0 + 218.75 + 504.0, LossTolerance);  // doors, ceiling, air
}

TEST(RoomTotalLossTest, SumsInDoublePrecisionAndRoundsOnce) {
  // Summed in float the small losses would vanish beside the large one.
  const std::array<float, PathCount> loss = {1e8f, 3.0f, 3.0f, 3.0f, 0.0f, -1e8f};
  // The two 1e8 losses cancel in double, leaving the three 3s.
  EXPECT_EQ(RoomTotalLoss(loss), 9.0f);
}

// Room 1 keeps its default total of 4133.66 and room 2 on a slab gives 6975.71. The building load
// is their sum, and the current room's figures are left in RoomTotal and PathLoss.
TEST(CalculateRoomLoadTest, StoresTheTotalAndTheBuildingSum) {
  RoomLoadState state = InitialRoomLoadState();
  ASSERT_TRUE(AddRoom(state, "Room  2   "));
  state.Rooms[1].FloorType = FloorSlab;
  CalculateRoomLoad(state, 2, false);
  EXPECT_NEAR(state.RoomTotal, 6975.71, LossTolerance);
  EXPECT_EQ(state.Rooms[1].TotalLoss, state.RoomTotal);
  EXPECT_NEAR(state.PathLoss[FloorPath], 2842.06, LossTolerance);
  EXPECT_NEAR(state.BuildingLoad, 4133.66 + 6975.71, 0.02);
  // Room numbers beyond RoomCount are ignored.
  CalculateRoomLoad(state, 5, false);  // no such room: nothing changes
  EXPECT_NEAR(state.RoomTotal, 6975.71, LossTolerance);
}

TEST(SumBuildingLoadTest, TheBasementOptionAddsTheBasementLoadWhichIsZero) {
  RoomLoadState state = InitialRoomLoadState();
  const float without = state.BuildingLoad;
  // BasementLoad starts at 0, so the option adds nothing.
  SumBuildingLoad(state, true);
  EXPECT_EQ(state.BuildingLoad, without);
  state.BasementLoad = 1000;
  SumBuildingLoad(state, true);
  EXPECT_NEAR(state.BuildingLoad, without + 1000.0, LossTolerance);
  // The sum is rebuilt each call, so turning the option off removes the basement load again.
  SumBuildingLoad(state, false);
  EXPECT_EQ(state.BuildingLoad, without);
}

TEST(InitialRoomLoadStateTest, HoldsOneCalculatedDefaultRoom) {
  const RoomLoadState state = InitialRoomLoadState();
  EXPECT_EQ(state.RoomCount, 1);
  EXPECT_EQ(state.CurrentRoom, 1);
  EXPECT_EQ(state.LastOutdoorTemp, 0);
  ASSERT_EQ(state.Rooms.size(), 1u);
  EXPECT_EQ(state.Rooms[0].Name, "Room  1   ");
  EXPECT_NEAR(state.Rooms[0].TotalLoss, 4133.66, LossTolerance);
  EXPECT_NEAR(state.BuildingLoad, 4133.66, LossTolerance);
}

TEST(AddRoomTest, ThreeRoomsAtMostEachWithTheDefaults) {
  RoomLoadState state = InitialRoomLoadState();
  EXPECT_TRUE(AddRoom(state, "Room  2   "));
  EXPECT_TRUE(AddRoom(state, "Room  3   "));
  // A fourth room is refused; the count stays at three and the current room is the last one added.
  EXPECT_FALSE(AddRoom(state, "Room  4   "));
  EXPECT_EQ(state.RoomCount, 3);
  EXPECT_EQ(state.CurrentRoom, 3);
  ASSERT_EQ(state.Rooms.size(), 3u);
  EXPECT_EQ(state.Rooms[2].Name, "Room  3   ");
  for (int r = 1; r <= 3; ++r) CalculateRoomLoad(state, r, false);
  EXPECT_NEAR(state.BuildingLoad, 3 * 4133.66, 0.05);
}

TEST(EraseRoomTest, ErasingRoomTwoOfThreeMovesRoomThreeUpWithAllItsFields) {
  RoomLoadState state = InitialRoomLoadState();
  AddRoom(state, "Room  2   ");
  AddRoom(state, "Room  3   ");
  RoomData& third = state.Rooms[2];
  third.Name = "Attic";
  third.FloorType = FloorBasement;
  third.WallArea = 321;
  third.UnderfloorTemp = 12;
  for (int r = 1; r <= 3; ++r) CalculateRoomLoad(state, r, false);
  const RoomData formerThird = state.Rooms[2];

  // Room 3 moves wholesale into the freed record and the current room becomes 1. The building load
  // is summed again in double and rounded to float.
  ASSERT_TRUE(EraseRoom(state, 2, false));
  EXPECT_EQ(state.RoomCount, 2);
  EXPECT_EQ(state.CurrentRoom, 1);
  ASSERT_EQ(state.Rooms.size(), 2u);
  const RoomData& moved = state.Rooms[1];
  EXPECT_EQ(moved.Name, "Attic");
  EXPECT_EQ(moved.FloorType, FloorBasement);
  EXPECT_EQ(moved.WallArea, 321);
  EXPECT_EQ(moved.UnderfloorTemp, 12);
  EXPECT_EQ(moved.TotalLoss, formerThird.TotalLoss);
  EXPECT_EQ(state.BuildingLoad,
            static_cast<float>(double(state.Rooms[0].TotalLoss) + moved.TotalLoss));
}

TEST(EraseRoomTest, TheOnlyRoomOrAMissingRoomIsNotErased) {
  RoomLoadState state = InitialRoomLoadState();
  // The only room cannot be erased, and neither can number 0 or a number past the count.
  EXPECT_FALSE(EraseRoom(state, 1, false));
  AddRoom(state, "Room  2   ");
  EXPECT_FALSE(EraseRoom(state, 3, false));
  EXPECT_FALSE(EraseRoom(state, 0, false));
  EXPECT_EQ(state.RoomCount, 2);
}

TEST(ShiftRoomsDownTest, ClosesTheGapAndLeavesTheLastRecordToTheCaller) {
  RoomLoadState state;
  state.Rooms.resize(3);
  state.RoomCount = 3;
  for (int i = 0; i < 3; ++i) state.Rooms[i].Name = std::string(1, char('A' + i));
  // Removing room 1 shifts every later record down by one. The last record stays as a duplicate,
  // and RoomCount and the vector size are not changed.
  ShiftRoomsDown(state, 1);
  EXPECT_EQ(state.Rooms[0].Name, "B");
  EXPECT_EQ(state.Rooms[1].Name, "C");
  EXPECT_EQ(state.Rooms[2].Name, "C");
}

TEST(SetOutdoorTempTest, CopiesANewValueIntoEveryRoomOnce) {
  RoomLoadState state = InitialRoomLoadState();
  AddRoom(state, "Room  2   ");
  // The value is copied into every room and true is returned only when it differs from
  // LastOutdoorTemp.
  EXPECT_TRUE(SetOutdoorTemp(state, -10));
  EXPECT_EQ(state.Rooms[0].DesignOutdoorTemp, -10);
  EXPECT_EQ(state.Rooms[1].DesignOutdoorTemp, -10);
  EXPECT_EQ(state.LastOutdoorTemp, -10);
  state.Rooms[1].DesignOutdoorTemp = 5;
  // Repeating the same value returns false and leaves room 2's own value in place.
  EXPECT_FALSE(SetOutdoorTemp(state, -10));
  EXPECT_EQ(state.Rooms[1].DesignOutdoorTemp, 5);
  AddRoom(state, "Room  3   ");
  EXPECT_EQ(state.Rooms[2].DesignOutdoorTemp, -10);  // a new room starts with room 1's value
}

struct BreakdownCase {
  const char* name;
  std::array<float, PathCount> loss;
  float total;
  std::array<bool, PathCount> negligible;
  std::array<double, PathCount> percent;  // 100 x share, of the paths shown
  std::array<double, PathCount> bar;      // twips
};

class BreakDownLossesTest : public ::testing::TestWithParam<BreakdownCase> {};

// Percentages are checked only for shown paths, while every bar length is checked.
TEST_P(BreakDownLossesTest, SharesNegligibleFlagsAndBars) {
  const BreakdownCase& c = GetParam();
  const auto shares = BreakDownLosses(c.loss, c.total);
  for (std::size_t i = 0; i < PathCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shares[i].negligible, c.negligible[i]);
    if (!c.negligible[i]) {
      EXPECT_NEAR(100.0 * shares[i].share, c.percent[i], 0.05);
    }
    EXPECT_NEAR(shares[i].barLength, c.bar[i], BarTolerance);
  }
}

// N marks a negligible path and S a shown one in the tables below.
constexpr bool N = true, S = false;  // negligible, shown

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, BreakDownLossesTest,
    ::testing::Values(
        //            name               wall       windows door ceiling  floor  air    total
        BreakdownCase{"defaultRoom",     {2990.91f, 280,    140, 218.75f, 0,     504},  4133.66f,
                      {S, S, S, S, N, S}, {72.36, 6.77, 3.39, 5.29, 0, 12.19},
                      {1921.0, 179.8, 89.9, 140.5, 15, 323.7}},
        BreakdownCase{"framedFloor",     {2990.91f, 280,    140, 218.75f, 35000, 504},  39133.66f,
                      {S, N, N, N, S, S}, {7.64, 0, 0, 0, 89.44, 1.29},
                      {202.92, 15, 15, 15, 2374.56, 34.19}},
        BreakdownCase{"windowsAtOnePercentAreNegligible",
                                         {10,       10,     0,   0,       0,     980},  1000,
                      {S, N, N, N, N, S}, {1, 0, 0, 0, 0, 98},
                      {26.55, 26.55, 15, 15, 15, 2601.9}},
        BreakdownCase{"zeroTotal",       {0,        0,      0,   0,       0,     0},    0,
                      {N, N, N, N, N, N}, {}, {15, 15, 15, 15, 15, 15}},
        BreakdownCase{"oneBtuTotal",     {0.5f,     0.5f,   0,   0,       0,     0},    1,
                      {N, N, N, N, N, N}, {}, {15, 15, 15, 15, 15, 15}},
        BreakdownCase{"negativeTotal",   {10,       0,      0,   0,       -500,  0},    -490,
                      {N, N, N, N, N, N}, {}, {15, 15, 15, 15, 15, 15}},
        // A negative path makes the others exceed the total; their bars stop at full scale.
        BreakdownCase{"negativeWallPath", {-190.91f, 280,   140, 0,       0,     0},    229.09f,
                      {N, S, S, N, N, N}, {0, 122.22, 61.11, 0, 0, 0},
                      {15, 2655, 1622.5, 15, 15, 15}}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(BreakDownLossesTest, AWindowsShareJustAboveOnePercentIsShown) {
  // The windows share is compared with 0.01 as a float: just above it is shown.
  const std::array<float, PathCount> loss = {0, 10.01f, 0, 0, 0, 989.99f};
  // 10.01 / 1000 is above 0.01, so the windows are shown and their bar grows past 26.55.
  const auto shares = BreakDownLosses(loss, 1000);
  EXPECT_FALSE(shares[WindowsPath].negligible);
  EXPECT_GT(shares[WindowsPath].barLength, 26.55);
}

}  // namespace
}  // namespace vireloft::roomload
