/*
 * Checks the design summary that Summarize builds for a three-room house: each room's load,
 * output, coverage and shortfall, the building totals, the operating points of the baseboard zones
 * and the circuit, and the texts made from them. The House fixture calculates the room loads,
 * copies them into the baseboard positions, sizes zone 1, recalculates the circuit, and links each
 * room to an emitter. summary() then gathers that state into SummaryInputs. Most tests build their
 * own House, change links, rooms or zones on it, and then summarize. Two standalone cases check
 * the circuit's mixed return temperature and the whole-percent coverage text.
 */
#include "app/designsummary.h"

#include <gtest/gtest.h>

#include "app/summarytexts.h"
#include "circuit/circuit.h"

namespace vireloft::app {
namespace {

// The house of the tests: three rooms at 0 °F outside (worked out by hand):
//   Room 1 the default room                       4,133.66 Btu/hr at 70 °F
//   Room 2 the default room with 400 ft² of wall  3,497.30 Btu/hr at 70 °F
//   Room 3 the default room at 68 °F inside       4,015.55 Btu/hr
// Rooms 1 and 2 in baseboard zone 1 (supply 180 °F, 5.9266 gpm: 7 and 6 ft, water leaving at
// 178.435 and 177.120 °F), room 3 on circuit branch 1, a fin-tube element of 10 ft rated 295
// (100 ft of 3/4" copper computed at 170 °F: 0.27961, 7.2772 gpm, 2,350.44 Btu/hr).
struct House {
  roomload::RoomLoadState rooms = roomload::InitialRoomLoadState();
  baseboard::BaseboardSystem baseboard;
  // Results of the zone the window shows; its flow becomes displayedZoneFlow, so it must be
  // recalculated whenever the baseboard system or the supply changes.
  baseboard::ZoneResults zone;
  circuit::CircuitState circuit = circuit::LoadedCircuitState();
  circuit::CircuitInputs circuitInputs;
  // Room names are given as the rooms' keys, padded with blanks to ten characters, because that is
  // how links find rooms.
  std::vector<RoomLink> links = {{"Room  1   ", Emitter::Baseboard(1, 1)},
                                 {"Room  2   ", Emitter::Baseboard(1, 2)},
                                 {"Room  3   ", Emitter::Branch(1)}};

  // The steps run in order: loads are calculated before LinkedPosition copies each room's load and
  // indoor temperature into a position, positions are filled before the zone is sized, and
  // resistances are recomputed before the circuit is recalculated.
  House() {
    roomload::AddRoom(rooms, "Room  2   ");
    roomload::RoomAt(rooms, 2)->WallArea = 400;
    roomload::AddRoom(rooms, "Room  3   ");
    roomload::RoomAt(rooms, 3)->IndoorTemp = 68;
    for (int r = 1; r <= 3; ++r) roomload::CalculateRoomLoad(rooms, r, false);
    baseboard.zones[0].baseboardCount = 2;
    // Positions count from 0 and rooms from 1, so position p takes room p + 1.
    for (int p = 0; p < 2; ++p)
      baseboard.zones[0].rooms[p] =
          LinkedPosition(baseboard.zones[0].rooms[p], *roomload::RoomAt(rooms, p + 1));
    zone = baseboard::RecalculateDisplayedZone(baseboard, supply());
    circuit.emitters[0].type = circuit::EmitterType::FinTube;
    // Branch 1 takes room 3's indoor temperature, 68 °F, as its room air.
    circuit.emitters[0].roomAir = LinkedBranchRoomAir(*roomload::RoomAt(rooms, 3));
    circuit::RecomputeSegmentResistances(circuit, circuitInputs);
    circuit::RecalculateCircuit(circuit, circuitInputs);
  }
  static baseboard::LoopSupply supply() { return {180, 0}; }

  // Tests that edit links or rooms do so on the House before calling this, because the inputs
  // point at the fixture's own rooms, baseboard system and circuit.
  SystemSummary summary() const {
    SummaryInputs in;
    in.rooms = &rooms;
    in.baseboard = &baseboard;
    in.baseboardSupply = supply();
    in.displayedZoneFlow = zone.calculation.flow.flow;
    in.circuit = &circuit;
    in.circuitInputs = circuitInputs;
    in.links = links;
    return Summarize(in);
  }
};

// Outputs: 4273.05 / 4133.66 gives 1.0337 for room 1, and 2350.44 / 4015.55 gives 0.5853 for room
// 3.
TEST(SummaryTest, TheThreeRoomHouseRoomByRoom) {
  const SystemSummary s = House().summary();
  ASSERT_EQ(s.rooms.size(), 3u);
  const double loads[] = {4133.66, 3497.30, 4015.55};
  const double outputs[] = {4273.05, 3590.77, 2350.44};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(s.rooms[i].load, loads[i], 0.01);
    EXPECT_NEAR(s.rooms[i].output, outputs[i], 0.5);
    EXPECT_NEAR(s.rooms[i].coverage, outputs[i] / loads[i], 2e-4);
  }
  EXPECT_EQ(s.rooms[0].servedBy, Emitter::Baseboard(1, 1));
  EXPECT_EQ(s.rooms[2].servedBy, Emitter::Branch(1));
  EXPECT_EQ(s.rooms[0].shortfall, 0.0);
  // 4015.55 − 2350.44 = 1665.11, within the tolerance of the hand value.
  EXPECT_NEAR(s.rooms[2].shortfall, 1665.12, 0.5);
  EXPECT_TRUE(s.rooms[2].isShort());
  EXPECT_FALSE(s.reconciles());

  // 4133.66 + 3497.30 + 4015.55 = 11,646.51, all of it assigned because every room has a link.
  EXPECT_NEAR(s.buildingLoad, 11646.51, 0.01);
  EXPECT_NEAR(s.assignedLoad, 11646.51, 0.01);
  EXPECT_EQ(s.assignedRooms, 3);
  EXPECT_EQ(s.unassignedLoad, 0.0);
  // 4273.05 + 3590.77 + 2350.44 = 10,214.26; the surpluses of rooms 1 and 2 are still counted
  // here.
  EXPECT_NEAR(s.assignedOutput, 10214.26, 1.0);
  // Rooms 1 and 2 count up to their loads only: their surplus does not hide room 3's shortfall.
  EXPECT_NEAR(s.covered, 4133.66 + 3497.30 + 2350.44, 0.5);
}

TEST(SummaryTest, OperatingPointsWithTheirSupplyAndReturn) {
  const SystemSummary s = House().summary();
  ASSERT_EQ(s.zonePoints.size(), 1u);
  // The zone's point has the flow the zone was sized with and the pump head at that flow: 11 −
  // 1.1853 − 0.3513 = 9.4634.
  EXPECT_NEAR(s.zonePoints[0].flow, 5.9266, 1e-4);
  EXPECT_NEAR(s.zonePoints[0].head, 9.4634, 1e-3);  // 11 - 0.2 Q - 0.01 Q²
  EXPECT_EQ(s.zonePoints[0].supply, 180.0);
  // The zone's return is the water leaving its last baseboard in series, 177.120 °F.
  EXPECT_NEAR(s.zonePoints[0].returnTemp, 177.120, 2e-3);
  EXPECT_NEAR(s.circuitPoint.flow, 7.2772, 1e-3);
  EXPECT_NEAR(s.circuitPoint.head, 9.0155, 1e-4);         // r f^1.75, as the window shows it
  EXPECT_NEAR(s.circuitPoint.returnTemp, 179.336, 2e-3);  // the one branch's outlet
  EXPECT_FALSE(s.fluidsDiffer());
}

TEST(SummaryTest, TheTextsOfTheHouse) {
  const SystemSummary s = House().summary();
  // Coverage is cut down to a whole percent: 1.0337 shows as 103 % and 1.0267 as 102 %.
  EXPECT_EQ(MakeRoomTexts(s.rooms[0]).coverage, "103 %");
  EXPECT_EQ(MakeRoomTexts(s.rooms[1]).coverage, "102 %");
  const RoomTexts third = MakeRoomTexts(s.rooms[2]);
  // Trailing blanks of the key are dropped in the shown name.
  EXPECT_EQ(third.name, "Room  3");
  EXPECT_EQ(third.indoor, "68 \u00b0F");
  EXPECT_EQ(third.load, "4,016 Btu/hr");
  EXPECT_EQ(third.output, "2,350 Btu/hr");
  // 0.5853 is cut down to 58 %, and the 1,665.11 shortfall is rounded to the nearest Btu/hr.
  EXPECT_EQ(third.coverage, "58 %, short by 1,665 Btu/hr");
  EXPECT_TRUE(third.isShort);

  const TotalsTexts totals = MakeTotalsTexts(s);
  EXPECT_EQ(totals.building.joined(), "Building design heat loss: 11,647 Btu/hr");
  EXPECT_EQ(totals.assigned.joined(), "Loads assigned: 11,647 Btu/hr (3 rooms)");
  EXPECT_EQ(totals.unassigned.joined(), "Loads not assigned: 0 Btu/hr (0 rooms)");
  EXPECT_EQ(totals.output.joined(), "Output of the assigned emitters: 10,214 Btu/hr");
  ASSERT_EQ(totals.zones.size(), 1u);
  EXPECT_EQ(totals.zones[0].joined(),
            "Series Baseboard Simulator, zone 1: 5.93 gpm at 9.46 ft, supply 180.0 \u00b0F, "
            "return 177.1 \u00b0F");
  EXPECT_EQ(totals.circuit.joined(),
            "Hydronic Circuit Simulator: 7.28 gpm at 9.02 ft, supply 180.0 \u00b0F, return "
            "179.3 \u00b0F");
  // 9,981 is the covered total, 4133.66 + 3497.30 + 2350.44; 9,981.40 / 11,646.51 = 0.857, which
  // shows as 85 %.
  EXPECT_EQ(totals.reconciliation,
            "Emitters cover 9,981 of 11,647 Btu/hr (85 %): Room  3 short by 1,665 Btu/hr");
  EXPECT_FALSE(totals.reconciles);
  // Every simulator uses the same fluid, so there is no fluid line.
  EXPECT_EQ(totals.fluids, "");
}

TEST(SummaryTest, ARoomNotAssignedIsNamedAndItsLoadCountsApart) {
  House house;
  // With room 3's link dropped, room 3 still counts in the building load but not in the assigned
  // load or output.
  house.links.pop_back();  // room 3 not assigned
  const SystemSummary s = house.summary();
  EXPECT_FALSE(s.rooms[2].servedBy);
  EXPECT_EQ(s.rooms[2].output, 0.0);
  EXPECT_EQ(s.assignedRooms, 2);
  EXPECT_NEAR(s.unassignedLoad, 4015.55, 0.01);
  // A room with no emitter shows blank output and coverage, not 0 %.
  EXPECT_EQ(MakeRoomTexts(s.rooms[2]).output, "");
  EXPECT_EQ(MakeRoomTexts(s.rooms[2]).coverage, "");
  EXPECT_EQ(ReconciliationText(s),
            "Emitters cover 7,631 of 11,647 Btu/hr (65 %): Room  3 not assigned");
  EXPECT_EQ(MakeTotalsTexts(s).unassigned.joined(), "Loads not assigned: 4,016 Btu/hr (1 room)");
}

TEST(SummaryTest, AHouseWhoseEmittersCoverEveryRoomReconciles) {
  House house;
  house.links.pop_back();
  // With room 3 erased, only the two over-covered rooms remain, so every room is covered.
  roomload::EraseRoom(house.rooms, 3, false);
  const SystemSummary s = house.summary();
  EXPECT_TRUE(s.reconciles());
  // 4,133.66 + 3,497.30 = 7,630.96
  EXPECT_EQ(ReconciliationText(s),
            "Emitters cover 7,631 of 7,631 Btu/hr (100 %): every room is covered.");
}

TEST(SummaryTest, AZoneTheWindowDoesNotShowIsCalculatedForTheSummary) {
  House house;
  // Zone 2 is given two positions by hand, but only the displayed zone is sized by
  // RecalculateDisplayedZone.
  house.baseboard.zoneCount = 2;
  house.baseboard.zones[1].baseboardCount = 2;
  house.baseboard.zones[1].rooms[0] = {"Bed 1", 3000, 3, 65};
  house.baseboard.zones[1].rooms[1] = {"Bed 2", 2000, 3, 68};
  house.zone = baseboard::RecalculateDisplayedZone(house.baseboard, House::supply());
  ASSERT_EQ(house.baseboard.zones[1].lengths[0], 0.0f);  // never calculated by the "window"
  const SystemSummary s = house.summary();
  ASSERT_EQ(s.zones.size(), 2u);
  // Summarize sizes zone 2 itself, to 5 and 4 ft, without writing back into the system.
  EXPECT_EQ(s.zones[1].data.lengths[0], 5.0f);
  EXPECT_EQ(s.zones[1].data.lengths[1], 4.0f);
  ASSERT_EQ(s.zones[1].outputs.size(), 2u);
  EXPECT_NEAR(s.zones[1].outputs[0], 3269.04, 0.5);
  EXPECT_NEAR(s.zones[1].outputs[1], 2479.03, 0.5);
  EXPECT_NEAR(s.zonePoints[1].returnTemp, 177.909, 2e-3);
  EXPECT_NEAR(EmitterOutput(Emitter::Baseboard(2, 2), s.zones, house.circuit), 2479.03, 0.5);
  // Zone 2 has only two positions, so position 3 gives nothing.
  EXPECT_EQ(EmitterOutput(Emitter::Baseboard(2, 3), s.zones, house.circuit), 0.0);
  // The displayed zone is the window's, untouched.
  EXPECT_EQ(s.zones[0].data.lengths[0], 7.0f);
}

TEST(SummaryTest, AZoneThatCannotBeSizedGivesNothing) {
  House house;
  // At a 90 °F supply zone 1 cannot be sized, so its baseboards give no output.
  baseboard::LoopSupply cold{90, 0};
  house.zone = baseboard::RecalculateDisplayedZone(house.baseboard, cold);
  SummaryInputs in;
  in.rooms = &house.rooms;
  in.baseboard = &house.baseboard;
  in.baseboardSupply = cold;
  in.displayedZoneFlow = house.zone.calculation.flow.flow;
  in.circuit = &house.circuit;
  in.circuitInputs = house.circuitInputs;
  in.links = house.links;
  const SystemSummary s = Summarize(in);
  EXPECT_FALSE(s.zones[0].sized);
  EXPECT_EQ(s.rooms[0].output, 0.0);
  // Room 1's output is 0, so it reads 0 % and its whole 4,133.66 load shows as short.
  EXPECT_EQ(MakeRoomTexts(s.rooms[0]).coverage, "0 %, short by 4,134 Btu/hr");
}

TEST(SummaryTest, TheCircuitReturnsTheMixOfItsBranchesAndItsBypass) {
  circuit::CircuitState state;
  state.numberOfBranches = 2;
  state.systemFlow = 6;
  state.bypassFlow = 1;
  state.branchFlow[0] = 3;
  state.branchFlow[1] = 2;
  state.emitters[0].active = true;
  state.emitters[0].outletTemperature = 170;
  state.emitters[1].active = false;  // gives nothing: returns at the supply
  // (3 x 170 + 2 x 180 + 1 x 180) / 6 = 175
  EXPECT_DOUBLE_EQ(CircuitReturnTemperature(state, 180), 175.0);
  // With no system flow, the return falls back to the supply.
  state.systemFlow = 0;
  EXPECT_DOUBLE_EQ(CircuitReturnTemperature(state, 180), 180.0);
}

TEST(SummaryTest, DifferentFluidsAreSaidInOneLine) {
  House house;
  SummaryInputs in;
  in.rooms = &house.rooms;
  in.baseboard = &house.baseboard;
  in.baseboardSupply = House::supply();
  in.displayedZoneFlow = house.zone.calculation.flow.flow;
  in.circuit = &house.circuit;
  in.circuitInputs = house.circuitInputs;
  // Only the tank's fluid is set apart from the House's; links are left empty because the fluid
  // line does not depend on them.
  in.tankFluid = 6;
  const SystemSummary s = Summarize(in);
  EXPECT_TRUE(s.fluidsDiffer());
  EXPECT_EQ(MakeTotalsTexts(s).fluids,
            "Different fluids: the Series Baseboard Simulator uses Water, the Hydronic Circuit "
            "Simulator Water and the Expansion Tank Sizer 30% Propylene Glycol.");
}

// The load is a float, as RoomLine holds it, so each case exercises the same float-to-double
// arithmetic as real rooms.
struct CoverageCase {
  const char* name;
  float load;
  double output;
  std::string text;
};

// Lets gtest name each case by its name rather than by its bytes.
void PrintTo(const CoverageCase& c, std::ostream* out) { *out << c.name; }

class CoverageTextTest : public ::testing::TestWithParam<CoverageCase> {};

// Whole percent cut down; a room short by half a Btu/hr or more never reads 100 %, a room
// covered never below it.
TEST_P(CoverageTextTest, WholePercentCutDownAndTheShortfall) {
  const CoverageCase& c = GetParam();
  RoomLine room;
  room.load = c.load;
  room.servedBy = Emitter::Branch(1);
  room.output = c.output;
  room.coverage = c.output / c.load;
  // The shortfall is never negative: an over-covered room has none.
  room.shortfall = std::max(0.0, c.load - c.output);
  EXPECT_EQ(CoverageText(room), c.text);
}

// 4196 / 4000 = 1.049 gives 104 %; a 0.4 Btu/hr shortfall still reads 100 %, while a 0.5 one reads
// 99 % and rounds to 1; a load of 0 gives no text.
INSTANTIATE_TEST_SUITE_P(
    Rooms, CoverageTextTest,
    ::testing::Values(CoverageCase{"Over", 4000, 4196, "104 %"},
                      CoverageCase{"Exact", 4000, 4000, "100 %"},
                      CoverageCase{"AFractionShort", 4000, 3999.6, "100 %"},
                      CoverageCase{"HalfABtuShort", 4000, 3999.5, "99 %, short by 1 Btu/hr"},
                      CoverageCase{"Short", 6200, 5890, "95 %, short by 310 Btu/hr"},
                      CoverageCase{"Nothing", 4000, 0, "0 %, short by 4,000 Btu/hr"},
                      CoverageCase{"NoHeatNeeded", 0, 500, ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vireloft::app
