#include "app/heatingseason.h"

#include <gtest/gtest.h>

#include "baseboard/baseboardcatalogue.h"
#include "circuit/circuit.h"

namespace vireloft::app {
namespace {

constexpr const char* Room1 = "Room  1   ";

// A design for the season: the estimator's rooms, the baseboard system sized at 180 °F, the
// circuit recalculated, and the links.
struct Design {
  roomload::RoomLoadState rooms = roomload::InitialRoomLoadState();
  baseboard::BaseboardSystem baseboard;
  baseboard::ZoneResults zone;
  circuit::CircuitState circuit = circuit::LoadedCircuitState();
  circuit::CircuitInputs circuitInputs;
  std::vector<RoomLink> links;
  SeasonSettings settings;

  static baseboard::LoopSupply supply() { return {180, 0}; }

  void sizeBaseboards() { zone = baseboard::RecalculateDisplayedZone(baseboard, supply()); }
  void recalculateCircuit() {
    circuit::RecomputeSegmentResistances(circuit, circuitInputs);
    circuit::RecalculateCircuit(circuit, circuitInputs);
  }
  Season season() const {
    SeasonInputs in;
    in.rooms = &rooms;
    in.zones = ZoneStates(baseboard, supply(), zone.calculation.flow.flow);
    in.baseboardSupply = supply();
    in.circuit = &circuit;
    in.circuitInputs = circuitInputs;
    in.links = links;
    in.settings = settings;
    return CalculateSeason(in);
  }
};

// The default room alone, on the one baseboard of zone 1 linked to it.
Design OneRoomZone() {
  Design d;
  d.baseboard.zones[0].rooms[0] =
      LinkedPosition(d.baseboard.zones[0].rooms[0], *roomload::RoomAt(d.rooms, 1));
  d.links = {{Room1, Emitter::Baseboard(1, 1)}};
  d.sizeBaseboards();
  return d;
}

// Three rooms: rooms 1 and 2 on zone 1, room 3 on a fin-tube element on circuit branch 1.
Design ThreeRoomHouse() {
  Design d;
  roomload::AddRoom(d.rooms, "Room  2   ");
  roomload::RoomAt(d.rooms, 2)->WallArea = 400;
  roomload::AddRoom(d.rooms, "Room  3   ");
  roomload::RoomAt(d.rooms, 3)->IndoorTemp = 68;
  for (int r = 1; r <= 3; ++r) roomload::CalculateRoomLoad(d.rooms, r, false);
  d.baseboard.zones[0].baseboardCount = 2;
  for (int p = 0; p < 2; ++p)
    d.baseboard.zones[0].rooms[p] =
        LinkedPosition(d.baseboard.zones[0].rooms[p], *roomload::RoomAt(d.rooms, p + 1));
  d.sizeBaseboards();
  d.circuit.emitters[0].type = circuit::EmitterType::FinTube;
  d.circuit.emitters[0].roomAir = LinkedBranchRoomAir(*roomload::RoomAt(d.rooms, 3));
  d.circuit.emitters[0].baseboardLength = 30;
  d.recalculateCircuit();
  d.links = {{Room1, Emitter::Baseboard(1, 1)},
             {"Room  2   ", Emitter::Baseboard(1, 2)},
             {"Room  3   ", Emitter::Branch(1)}};
  return d;
}

TEST(HeatingSeasonTest, OutdoorTemperaturesInWholeDegreesUpToTheBalancePoint) {
  const std::vector<double> full = SeasonOutdoorTemperatures(0, 65);
  ASSERT_EQ(full.size(), 66u);
  EXPECT_EQ(full.front(), 0.0);
  EXPECT_EQ(full.back(), 65.0);
  EXPECT_EQ(SeasonOutdoorTemperatures(-5.5, 3),
            (std::vector<double>{-5.5, -4.5, -3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5}));
  // A balance point left below the design temperature + 1 by a new design temperature.
  EXPECT_EQ(SeasonOutdoorTemperatures(45, 40), (std::vector<double>{45, 46}));
  EXPECT_EQ(SeasonOutdoorTemperatures(-10, 90).back(), 70.0);
}

// Worked by hand: the default room loses 59.0523 Btu/hr per °F below 70 °F inside (470 ft² of
// net wall at R-11, 20 ft² of window and 10 ft² of door at R-5, 50 ft² of ceiling at R-16,
// 0.2 air changes of 2000 ft³); a framed floor of 100 ft² at R-2 over 40 °F adds 1500 Btu/hr
// whatever the outdoor temperature.
TEST(HeatingSeasonTest, RoomLoadsAreTheEstimatorsModelAtEachOutdoorTemperature) {
  roomload::RoomData room = roomload::InitialRoomLoadState().Rooms.front();
  roomload::RoomData framed = room;
  framed.FloorType = roomload::FloorFramed;
  framed.FloorMeasure = 100;
  framed.FloorRValue = 2;
  framed.UnderfloorTemp = 40;
  struct Case {
    double outdoor, plain, withFramedFloor;
  };
  for (const Case& c : {Case{0, 4133.6592, 5633.6592}, Case{10, 3543.1365, 5043.1367},
                        Case{37, 1948.7250, 3448.7251}, Case{65, 295.2614, 1795.2614}}) {
    EXPECT_NEAR(RoomLoadAt(room, c.outdoor), c.plain, 0.001) << c.outdoor;
    EXPECT_NEAR(RoomLoadAt(framed, c.outdoor), c.withFramedFloor, 0.001) << c.outdoor;
  }
}

TEST(HeatingSeasonTest, BuildingLoadIsTheSumOfTheRoomsAtEachOutdoorTemperature) {
  const Design d = ThreeRoomHouse();
  const Season s = d.season();
  ASSERT_EQ(s.outdoor.size(), 66u);
  EXPECT_EQ(s.designOutdoor, 0.0);
  // By hand: rooms 1 and 2 (400 ft² of wall: 370 ft² net) at 70 °F, room 3 at 68 °F.
  for (const std::size_t i : {std::size_t{0}, std::size_t{30}, std::size_t{65}}) {
    const double t = s.outdoor[i];
    const double perDegree2 = 370.0 / 11 + 4 + 2 + 3.125 + 7.2;
    const double expected = 59.05227 * (70 - t) + perDegree2 * (70 - t) + 59.05227 * (68 - t);
    EXPECT_NEAR(s.buildingLoad[i], expected, 0.01) << t;
    ASSERT_EQ(s.roomLoads[i].size(), 3u);
    EXPECT_NEAR(s.roomLoads[i][2], 59.05227 * (68 - t), 0.005) << t;
  }
}

// The independent search: bisection on the supply for the output law of the baseboard sized.
double SupplyGiving(double load, const Design& d) {
  const baseboard::BaseboardZone& zone = d.baseboard.zones[0];
  const models::FluidProperties fluid = baseboard::LoopFluidProperties(0, 180);
  const auto output = [&](double ts) {
    return baseboard::BaseboardHeatOutput(
        ts, 70, d.zone.calculation.flow.flow, zone.lengths[0],
        baseboard::BaseboardRatedOutput(zone.rooms[0].baseboardType), 1.0, fluid);
  };
  double lo = 75, hi = 250;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (output(mid) < load ? lo : hi) = mid;
  }
  return hi;
}

TEST(HeatingSeasonTest, OneRoomZoneNeedsTheSupplyAtWhichItsBaseboardGivesTheRoomsLoad) {
  const Design d = OneRoomZone();
  ASSERT_GE(d.baseboard.zones[0].lengths[0], 1.0f);
  const Season s = d.season();
  ASSERT_EQ(s.simulators.size(), 1u);
  const SimulatorSeason& zone = s.simulators[0];
  EXPECT_EQ(zone.zone, 1);
  EXPECT_EQ(zone.designSupply, 180.0);
  const models::FluidProperties fluid = baseboard::LoopFluidProperties(0, 180);
  for (const std::size_t i : {std::size_t{0}, std::size_t{20}, std::size_t{50}}) {
    const SupplyPoint& p = zone.points[i];
    ASSERT_TRUE(p.met);
    const double load = s.roomLoads[i][0];
    EXPECT_NEAR(p.needed, SupplyGiving(load, d), 2e-4) << s.outdoor[i];
    const double output = baseboard::BaseboardHeatOutput(
        p.needed, 70, d.zone.calculation.flow.flow, d.baseboard.zones[0].lengths[0],
        baseboard::BaseboardRatedOutput(d.baseboard.zones[0].rooms[0].baseboardType), 1.0, fluid);
    EXPECT_NEAR(output, load, 0.5) << s.outdoor[i];
  }
  // Sized in whole feet at 180 °F: the design day needs no more.
  EXPECT_LE(zone.points.front().needed, 180.0);
  const std::optional<double> ratio = ResetRatio(s, zone);
  ASSERT_TRUE(ratio);
  EXPECT_NEAR(*ratio, (zone.points.front().needed - zone.points.back().needed) / 65.0, 1e-12);
}

TEST(HeatingSeasonTest, NeededSupplyFallsAsTheOutdoorTemperatureRises) {
  const Season s = ThreeRoomHouse().season();
  ASSERT_EQ(s.simulators.size(), 2u);
  for (const SimulatorSeason& sim : s.simulators) {
    ASSERT_TRUE(sim.metAtDesign()) << sim.zone;
    for (std::size_t i = 1; i < sim.points.size(); ++i) {
      ASSERT_TRUE(sim.points[i].met);
      EXPECT_LT(sim.points[i].needed, sim.points[i - 1].needed) << sim.zone << " " << i;
    }
    EXPECT_GT(sim.points.front().needed - sim.points.back().needed, 40.0) << sim.zone;
  }
}

TEST(HeatingSeasonTest, ResetCurveKeepsToTheMinimumSupplyAndReturnsCooler) {
  Design d = ThreeRoomHouse();
  d.settings.minimumSupply = 120;
  const Season s = d.season();
  for (const SimulatorSeason& sim : s.simulators)
    for (const SupplyPoint& p : sim.points) {
      EXPECT_EQ(p.reset, std::max(p.needed, 120.0));
      EXPECT_LT(p.returnTemp, p.reset);
      EXPECT_GT(p.returnTemp, 68.0);
    }
  // Near the balance point the house needs little: the minimum supply holds.
  EXPECT_EQ(s.simulators[0].points.back().reset, 120.0);
  const auto cool = FromOutdoorUp(
      s, s.simulators[0], [](const SupplyPoint& p) { return p.returnTemp < CondensingReturn; });
  ASSERT_TRUE(cool);
  EXPECT_LT(*cool, 65.0);
}

// A branch not linked gives the building's share: at the design temperature its own output,
// which the circuit's own supply gives exactly.
TEST(HeatingSeasonTest, BranchNotLinkedNeedsTheCircuitsSupplyAtTheDesignTemperature) {
  Design d = ThreeRoomHouse();
  d.links.pop_back();
  const Season s = d.season();
  ASSERT_EQ(s.simulators.size(), 2u);
  const SimulatorSeason& circuit = s.simulators[1];
  EXPECT_TRUE(circuit.isCircuit());
  ASSERT_TRUE(circuit.metAtDesign());
  EXPECT_NEAR(circuit.points.front().needed, 180.0, 1e-3);
}

TEST(HeatingSeasonTest, DesignTheEmittersCannotMeetIsReportedNotDrawn) {
  Design d = OneRoomZone();
  // The room loses far more than the baseboard sized for it gives even at 250 °F.
  roomload::RoomAt(d.rooms, 1)->WallRValue = 0.5f;
  const Season s = d.season();
  ASSERT_EQ(s.simulators.size(), 1u);
  EXPECT_FALSE(s.simulators[0].metAtDesign());
  EXPECT_FALSE(ResetRatio(s, s.simulators[0]));
  // A zone that could not be sized has no curve either.
  Design unsized = OneRoomZone();
  unsized.baseboard.zones[0].rooms[0].designLoad = 200000;
  unsized.baseboard.zones[0].pipingCounts[0] = 5000;
  unsized.sizeBaseboards();
  EXPECT_FALSE(unsized.season().simulators[0].metAtDesign());
}

}  // namespace
}  // namespace vireloft::app
