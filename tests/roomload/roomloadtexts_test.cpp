/*
 * Checks the text helpers behind the room list and the result fields. They cover default names,
 * the ten-character list form, the next free room number, list entries with a right-aligned load,
 * duplicate-name checks and formatted result texts. A list entry is the ten-character name, a bar
 * and a load column at least ten wide. Later tests drive the same helpers through a RoomLoadState
 * as rooms are added, renamed and erased. Each room keeps a Key that holds on to its default
 * number.
 */
#include "roomload/roomloadtexts.h"

#include <gtest/gtest.h>

namespace vireloft::roomload {
namespace {

TEST(RoomNamesTest, DefaultNamesHaveABlankForTheSignAndTenCharacters) {
  // The form is "Room", two blanks, the number, then blanks up to ten characters: 1 leaves three
  // trailing blanks, 12 leaves two.
  EXPECT_EQ(DefaultRoomName(1), "Room  1   ");
  EXPECT_EQ(DefaultRoomName(2), "Room  2   ");
  EXPECT_EQ(DefaultRoomName(4), "Room  4   ");
  EXPECT_EQ(DefaultRoomName(12), "Room  12  ");
}

struct ListFormCase {
  const char* name;
  const char* listForm;
};

class ListFormTest : public ::testing::TestWithParam<ListFormCase> {};

TEST_P(ListFormTest, CutsOrPadsToTenCharacters) {
  // Names are cut or padded by characters, so "Küche" gets five blanks although "ü" takes more
  // than one byte.
  EXPECT_EQ(ListForm(GetParam().name), GetParam().listForm);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, ListFormTest,
    ::testing::Values(
        //           typed name              list form
        ListFormCase{"",                     "          "},
        ListFormCase{"Den",                  "Den       "},
        ListFormCase{"Living Room",          "Living Roo"},
        ListFormCase{"Master bedroom 16",    "Master bed"},
        ListFormCase{"Küche",                "Küche     "},  // characters, not bytes
        ListFormCase{"Wohnzimmer für Gäste", "Wohnzimmer"}));
// clang-format on

TEST(FindFirstChrTest, FirstNonBlankAmongTheFirstNine) {
  // The result is a 1-based position.
  EXPECT_EQ(FindFirstChr("Room  1   "), 1);
  EXPECT_EQ(FindFirstChr("   Den"), 4);
  // When none of the first nine characters is non-blank the result is 10, whatever the tenth
  // holds; the empty text also gives 10.
  EXPECT_EQ(FindFirstChr("         x"), 10);
  EXPECT_EQ(FindFirstChr(""), 10);
}

struct NextRoomCase {
  std::vector<std::string> keys;
  int next;
};

class NextRoomNumberTest : public ::testing::TestWithParam<NextRoomCase> {};

TEST_P(NextRoomNumberTest, SmallestFreeNumberFromTwo) {
  // Numbers start at 2 and fill the first gap among the keys.
  EXPECT_EQ(NextRoomNumber(GetParam().keys), GetParam().next);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, NextRoomNumberTest,
    ::testing::Values(
        //            keys of the entries             next
        NextRoomCase{{"Room  1   "},                  2},
        NextRoomCase{{"Room  1   ", "Room  2   "},    3},
        NextRoomCase{{"Room  1   ", "Room  3   "},    2},  // room 2 was erased
        NextRoomCase{{"Room  2   "},                  3},  // "Room  1" never comes back
        NextRoomCase{{"Room  2   ", "Room  3   "},    4}));
// clang-format on

TEST(RoomListEntryTest, NameColumnBarAndRightAlignedLoad) {
  // After the bar the load is right-aligned in ten characters, making a 21-character entry. Given
  // an existing entry, its name part is kept and its old load replaced.
  EXPECT_EQ(RoomListEntry("Room  1   ", "4,134"), "Room  1   |     4,134");
  EXPECT_EQ(RoomListEntry("Room  1   |     4,134", "12,401"), "Room  1   |    12,401");
  EXPECT_EQ(RoomListEntry("Room  1   |     4,134", "0").size(), 21u);
  // A load of exactly ten characters fills the column with no padding.
  EXPECT_EQ(RoomListEntry("Room  2   |     4,134", "99,999,999"), "Room  2   |99,999,999");
}

TEST(RoomListEntryTest, AnOverlongLoadIsKeptWhole) {
  // A load longer than ten characters is not cut, so the entry grows past 21.
  EXPECT_EQ(RoomListEntry("Room  1   |     4,134", "238,500,000"), "Room  1   |238,500,000");
  EXPECT_EQ(RoomListEntry("Room  1   |     4,134", "-100,000,000"), "Room  1   |-100,000,000");
}

TEST(RoomListEntryTest, ARenameKeepsTheLoadColumn) {
  // The new name's ten-character list form replaces the name part, and the load column after the
  // bar stays as it was.
  EXPECT_EQ(RenamedRoomListEntry("Kitchen", "Room  2   |     4,134"), "Kitchen   |     4,134");
  EXPECT_EQ(RenamedRoomListEntry("Living Room Left", "Room  1   |     4,134"),
            "Living Roo|     4,134");
  EXPECT_EQ(RenamedRoomListEntry("Den", "Room  1   |238,500,000"), "Den       |238,500,000");
}

TEST(RoomListEntryTest, NamesThatDifferOnlyAfterTheTenthCharacterAreDuplicates) {
  // Only the first ten characters of the name count, and the comparison is case-sensitive, so
  // "room  1" is not a duplicate.
  EXPECT_TRUE(DuplicatesRoomName("Room  1", "Room  1   |     4,134"));
  EXPECT_TRUE(DuplicatesRoomName("Bedroom Northwest", "Bedroom No|     4,134"));
  EXPECT_FALSE(DuplicatesRoomName("Room  2", "Room  1   |     4,134"));
  EXPECT_FALSE(DuplicatesRoomName("room  1", "Room  1   |     4,134"));
}

// The building's own list: entries and keys live with the rooms.
TEST(BuildingRoomListTest, EntriesFollowTheRoomsThroughAddRenameAndErase) {
  RoomLoadState state = InitialRoomLoadState();
  // Room numbers here start at 1; the call writes the room's current load into its entry.
  UpdateRoomListEntry(state, 1);
  EXPECT_EQ(state.Rooms[0].ListEntry, "Room  1   |     4,134");

  ASSERT_TRUE(AddRoom(state, NextRoomName(state)));
  EXPECT_EQ(state.Rooms[1].Key, "Room  2   ");
  // A newly added room's entry has no load column until UpdateRoomListEntry runs for it.
  EXPECT_EQ(state.Rooms[1].ListEntry, "Room  2   ");
  CalculateRoomLoad(state, 2, false);
  UpdateRoomListEntry(state, 2);
  EXPECT_EQ(state.Rooms[1].ListEntry, "Room  2   |     4,134");

  // A rename keeps the key (so "Room  2" stays taken) and the load column.
  RenameRoom(state, 2, "Kitchen");
  EXPECT_EQ(state.Rooms[1].Name, "Kitchen");
  EXPECT_EQ(state.Rooms[1].ListEntry, "Kitchen   |     4,134");
  // The renamed room keeps the key "Room  2   ", so the next default name skips to 3.
  EXPECT_EQ(NextRoomName(state), "Room  3   ");

  // Erasing room 1 moves the kitchen up with its key; "Room  2" is still taken.
  ASSERT_TRUE(EraseRoom(state, 1, false));
  // The key moves with the room, so the free-number search still sees 2 as taken.
  EXPECT_EQ(state.Rooms[0].Key, "Room  2   ");
  EXPECT_EQ(NextRoomName(state), "Room  3   ");
}

TEST(BuildingRoomListTest, ADuplicateIsCountedOncePerOtherRoomThatHasTheName) {
  RoomLoadState state = InitialRoomLoadState();
  AddRoom(state, NextRoomName(state));
  AddRoom(state, NextRoomName(state));
  RenameRoom(state, 2, "Den");
  RenameRoom(state, 3, "Den");
  // Every other room whose name matches counts once, so room 1 sees both Dens.
  EXPECT_EQ(DuplicateRoomNames(state, 1, "Den"), 2);
  EXPECT_EQ(DuplicateRoomNames(state, 2, "Den"), 1);  // its own entry does not count
  EXPECT_EQ(DuplicateRoomNames(state, 1, "Hall"), 0);
}

TEST(InputTextTest, ShortestTextOfTheStoredValue) {
  // The value is printed with as few digits as give it back, with no trailing zeros.
  EXPECT_EQ(InputText(70), "70");
  EXPECT_EQ(InputText(0.2f), "0.2");
  EXPECT_EQ(InputText(-12.5f), "-12.5");
  EXPECT_EQ(InputText(0), "0");
}

TEST(ResultTextsTest, TheDefaultRoom) {
  const RoomLoadState state = InitialRoomLoadState();
  const RoomResultTexts t = ResultTexts(state, 1);
  EXPECT_EQ(t.roomTotal, "4,134");
  EXPECT_EQ(t.buildingTotal, "4,134");
  // In this default room the percents are whole numbers, while a zero share shows as "0.0" and a
  // zero loss as "0.0 Btu/hr".
  const std::array<std::string, PathCount> percent = {"72", "7", "3", "5", "0.0", "12"};
  const std::array<std::string, PathCount> loss = {"2,991 Btu/hr", "280 Btu/hr", "140 Btu/hr",
                                                   "219 Btu/hr",   "0.0 Btu/hr", "504 Btu/hr"};
  // The empty floor path gets a bar of 15; the others scale with their loss.
  const std::array<double, PathCount> bar = {1921.0, 179.8, 89.9, 140.5, 15, 323.7};
  for (std::size_t i = 0; i < PathCount; ++i) {
    EXPECT_EQ(t.percent[i], percent[i]) << i;
    EXPECT_EQ(t.loss[i], loss[i]) << i;
    EXPECT_NEAR(t.barLength[i], bar[i], 0.05) << i;
  }
  // With no basement added, the basement text stays empty.
  EXPECT_EQ(t.basementLoad, "");
}

TEST(ResultTextsTest, AZeroTotalShowsEveryPathNegligible) {
  RoomLoadState state = InitialRoomLoadState();
  // Equal indoor and outdoor temperatures make every path loss zero, so the total is zero.
  state.Rooms[0].IndoorTemp = 45;
  state.Rooms[0].DesignOutdoorTemp = 45;
  CalculateRoomLoad(state, 1, false);
  const RoomResultTexts t = ResultTexts(state, 1);
  EXPECT_EQ(t.roomTotal, "0");
  for (std::size_t i = 0; i < PathCount; ++i) {
    EXPECT_EQ(t.percent[i], "0.0");
    EXPECT_EQ(t.loss[i], "0.0 Btu/hr");
    EXPECT_EQ(t.barLength[i], MinimumBarLength);
  }
}

TEST(ResultTextsTest, ExtremeLoadsStayFormatted) {
  RoomLoadState state = InitialRoomLoadState();
  RoomData& r = state.Rooms[0];
  r.IndoorTemp = 90;
  r.DesignOutdoorTemp = -60;
  // Every surface is at its limit: each of wall, ceiling and framed floor loses 50,000 / 0.1 x 150
  // = 75,000,000. Air adds 0.018 x 10 x 500,000 x 150 = 13,500,000, for 238,500,000 in all, and
  // air's 5.66 % rounds to "6".
  r.WallArea = r.CeilingArea = r.FloorMeasure = 50000;
  r.WindowArea = r.DoorArea = 0;
  r.WallRValue = r.CeilingRValue = r.FloorRValue = 0.1f;
  r.FloorType = FloorFramed;
  r.UnderfloorTemp = -60;
  r.Volume = 500000;
  r.AirChanges = 10;
  CalculateRoomLoad(state, 1, false);
  const RoomResultTexts t = ResultTexts(state, 1);
  EXPECT_EQ(t.roomTotal, "238,500,000");
  EXPECT_EQ(t.loss[WallPath], "75,000,000 Btu/hr");
  EXPECT_EQ(t.percent[AirLeakagePath], "6");
}

}  // namespace
}  // namespace vireloft::roomload
