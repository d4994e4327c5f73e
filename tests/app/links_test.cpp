/*
 * Checks how rooms are linked to emitters. The tests cover which emitters exist for given zone,
 * position and branch counts, which links survive a change of rooms or counts, how a room's load
 * and temperature are stored into a baseboard position or a branch's room air, and how links are
 * looked up by room or by emitter. EmitterCounts built by Counts feed EmittersOf, Exists and
 * HeldLinks, and the Room helper makes the room data that LinkedPosition and LinkedBranchRoomAir
 * read.
 */
#include "app/links.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vireloft::app {
namespace {

// Only two zones' position counts are set, enough for every case here.
EmitterCounts Counts(int zones, int zone1, int zone2, int branches) {
  EmitterCounts counts;
  counts.zones = zones;
  counts.positions = {zone1, zone2};
  counts.branches = branches;
  return counts;
}

TEST(EmittersTest, TheEmittersThatExistAreTheZonesPositionsThenTheBranches) {
  const std::vector<Emitter> emitters = EmittersOf(Counts(2, 2, 1, 3));
  const std::vector<Emitter> expected = {Emitter::Baseboard(1, 1), Emitter::Baseboard(1, 2),
                                         Emitter::Baseboard(2, 1), Emitter::Branch(1),
                                         Emitter::Branch(2),       Emitter::Branch(3)};
  EXPECT_EQ(emitters, expected);
  // One zone: the second zone's positions do not exist, whatever it holds.
  EXPECT_EQ(EmittersOf(Counts(1, 4, 4, 1)).size(), 5u);
  EXPECT_FALSE(Exists(Emitter::Baseboard(2, 1), Counts(1, 4, 4, 1)));
  // Positions count from 1, so position 0 never exists.
  EXPECT_FALSE(Exists(Emitter::Baseboard(1, 0), Counts(1, 4, 4, 1)));
  EXPECT_FALSE(Exists(Emitter::Branch(2), Counts(1, 4, 4, 1)));
}

TEST(EmittersTest, TheCountsComeFromTheSystemAndTheCircuit) {
  baseboard::BaseboardSystem system;
  system.zoneCount = 2;
  system.zones[0].baseboardCount = 3;
  system.zones[1].baseboardCount = 4;
  // The second argument gives the number of branches; the zone count and positions come from the
  // system.
  const EmitterCounts counts = CountsOf(system, 2);
  EXPECT_EQ(counts.zones, 2);
  EXPECT_EQ(counts.positions[0], 3);
  EXPECT_EQ(counts.positions[1], 4);
  EXPECT_EQ(counts.branches, 2);
}

struct HeldCase {
  const char* name;
  std::vector<RoomLink> links;
  std::vector<RoomLink> held;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class HeldLinksTest : public ::testing::TestWithParam<HeldCase> {};

// Rooms "Room  1   " and "Room  3   "; zone 1 with 2 positions, zone 2 with 1; 2 branches.
TEST_P(HeldLinksTest, ALinkHoldsWhileItsRoomAndItsEmitterExist) {
  const HeldCase& c = GetParam();
  // The rooms are named by their keys; "Room  2   " is left out on purpose.
  EXPECT_EQ(HeldLinks(c.links, {"Room  1   ", "Room  3   "}, Counts(2, 2, 1, 2)), c.held);
}

const RoomLink R1Z1P2{"Room  1   ", Emitter::Baseboard(1, 2)};
const RoomLink R3B2{"Room  3   ", Emitter::Branch(2)};

// A link is dropped if its room is gone or its emitter is beyond the counts; when a room or an
// emitter appears twice, only the first link is kept.
INSTANTIATE_TEST_SUITE_P(
    Links, HeldLinksTest,
    ::testing::Values(
        HeldCase{"BothHold", {R1Z1P2, R3B2}, {R1Z1P2, R3B2}},
        HeldCase{"ErasedRoom", {{"Room  2   ", Emitter::Branch(1)}, R3B2}, {R3B2}},
        HeldCase{"PositionBeyondItsZone", {{"Room  1   ", Emitter::Baseboard(2, 2)}}, {}},
        HeldCase{"ZoneBeyondTheZones", {{"Room  1   ", Emitter::Baseboard(3, 1)}}, {}},
        HeldCase{"BranchBeyondTheBranches", {{"Room  1   ", Emitter::Branch(3)}}, {}},
        HeldCase{"ASecondLinkOfARoom", {R1Z1P2, {"Room  1   ", Emitter::Branch(1)}}, {R1Z1P2}},
        HeldCase{"ASecondLinkOfAnEmitter", {R3B2, {"Room  1   ", Emitter::Branch(2)}}, {R3B2}}),
    [](const auto& row) { return std::string(row.param.name); });

// The key is the same in every case; only the name, load and indoor temperature vary, so
// LinkedPosition is shown to read the name.
roomload::RoomData Room(const char* name, float load, float indoor) {
  roomload::RoomData room;
  room.Key = "Room  1   ";
  room.Name = name;
  room.TotalLoss = load;
  room.IndoorTemp = indoor;
  return room;
}

struct PositionCase {
  const char* name;
  roomload::RoomData room;
  std::string roomName;  // as the position takes them
  float designLoad;
  std::int16_t roomAir;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class LinkedPositionTest : public ::testing::TestWithParam<PositionCase> {};

// As typed in the baseboard data dialog and accepted: a load of 100..200000 Btu/hr, a room air
// temperature of 45..90 °F rounded to a whole degree, halves to the even one.
TEST_P(LinkedPositionTest, TheRoomsValuesAsTheDialogWouldStoreThem) {
  const PositionCase& c = GetParam();
  baseboard::BaseboardRoom position;
  // An arbitrary type that LinkedPosition must leave as it is.
  position.baseboardType = 17;
  const baseboard::BaseboardRoom linked = LinkedPosition(position, c.room);
  EXPECT_EQ(linked.roomName, c.roomName);
  EXPECT_EQ(linked.designLoad, c.designLoad);
  EXPECT_EQ(linked.roomAirTemperature, c.roomAir);
  EXPECT_EQ(linked.baseboardType, 17);  // the position's own
}

// Loads below 100, including negative ones, become 100, and loads above 200,000 become 200,000;
// 70.5 rounds to 70 and 71.5 to 72; leading and inner blanks stay, trailing ones are dropped.
INSTANTIATE_TEST_SUITE_P(
    Rooms, LinkedPositionTest,
    ::testing::Values(
        PositionCase{"DefaultRoom", Room("Room  1   ", 4133.6592f, 70), "Room  1", 4133.6592f, 70},
        PositionCase{"TypedName", Room("Living room", 9876.5f, 68), "Living room", 9876.5f, 68},
        PositionCase{"TinyLoad", Room("Hall", 50, 70), "Hall", 100, 70},
        PositionCase{"NoHeatNeeded", Room("Store", -120, 45), "Store", 100, 45},
        PositionCase{"HugeLoad", Room("Hall", 250000, 70), "Hall", 200000, 70},
        PositionCase{"HalfDegreeDown", Room("Den", 3000, 70.5f), "Den", 3000, 70},
        PositionCase{"HalfDegreeUp", Room("Den", 3000, 71.5f), "Den", 3000, 72},
        PositionCase{"BlanksInside", Room(" Bed  2 ", 3000, 65), " Bed  2", 3000, 65}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LinkedBranchTest, TheRoomAirIsTheIndoorTemperatureWithinWhatTheDialogAccepts) {
  EXPECT_EQ(LinkedBranchRoomAir(Room("Den", 0, 68)), 68.0f);
  // Unlike a position's room air, a branch keeps the half degree.
  EXPECT_EQ(LinkedBranchRoomAir(Room("Den", 0, 70.5f)), 70.5f);
  EXPECT_EQ(LinkedBranchRoomAir(Room("Den", 0, 45)), 50.0f);  // the dialog's lowest
  EXPECT_EQ(LinkedBranchRoomAir(Room("Den", 0, 90)), 90.0f);
}

TEST(LinksTest, LinksAreFoundByRoomAndByEmitter) {
  const std::vector<RoomLink> links = {R1Z1P2, R3B2};
  EXPECT_EQ(LinkOfRoom(links, "Room  3   "), &links[1]);
  EXPECT_EQ(LinkOfRoom(links, "Room  2   "), nullptr);
  EXPECT_EQ(LinkOfEmitter(links, Emitter::Baseboard(1, 2)), &links[0]);
  EXPECT_EQ(LinkOfEmitter(links, Emitter::Baseboard(2, 1)), nullptr);
  // Only trailing blanks are dropped, so a name of blanks alone becomes empty.
  EXPECT_EQ(ShownRoomName("Room  1   "), "Room  1");
  EXPECT_EQ(ShownRoomName("   "), "");
}

}  // namespace
}  // namespace vireloft::app
