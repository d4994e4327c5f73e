// The calculations behind each window's input, timed with Google Benchmark: what one accepted
// input costs before any widget is touched (calculation, then the displayed texts). The set-ups
// are those of the window benchmark: three rooms, four baseboards, three branches with headers
// and balancing valves.
//
//   vireloft_calc_bench [--benchmark_out=calculations.json --benchmark_out_format=json]

#include <benchmark/benchmark.h>

#include "app/designsummary.h"
#include "app/heatingseason.h"
#include "app/seasontexts.h"
#include "baseboard/baseboardtexts.h"
#include "baseboard/seriesloop.h"
#include "circuit/circuit.h"
#include "circuit/circuittexts.h"
#include "circuit/valves.h"
#include "expansion/expansiontank.h"
#include "expansion/expansiontexts.h"
#include "fluids/fluidstexts.h"
#include "models/fluids.h"
#include "roomload/roomload.h"
#include "roomload/roomloadtexts.h"

namespace {

using namespace vireloft;

// Two values taken in turn, so that no run repeats the previous one.
template <typename T>
T alternate(benchmark::State& state, T a, T b) {
  return state.iterations() % 2 == 0 ? a : b;
}

void FluidsTemperature(benchmark::State& state) {
  for (auto _ : state) {
    const float temperature = alternate(state, 80.0f, 90.0f);
    benchmark::DoNotOptimize(fluids::MakeFluidsTexts(models::EvaluateFluid(2, temperature)));
  }
}
BENCHMARK(FluidsTemperature);

void ExpansionTemperature(benchmark::State& state) {
  expansion::TankInputs in;
  in.tubeLength = {120, 80, 40, 10};
  for (auto _ : state) {
    in.maximumTemperature = alternate(state, 180.0f, 190.0f);
    const expansion::TankResults results = expansion::ExpansionCalculate(in);
    benchmark::DoNotOptimize(expansion::MakeExpansionTexts(results));
  }
}
BENCHMARK(ExpansionTemperature);

roomload::RoomLoadState threeRooms() {
  roomload::RoomLoadState s = roomload::InitialRoomLoadState();
  roomload::AddRoom(s, roomload::NextRoomName(s));
  roomload::AddRoom(s, roomload::NextRoomName(s));
  s.CurrentRoom = 1;
  return s;
}

// One room's input: that room, its list entry and its texts.
void RoomLoadIndoorTemperature(benchmark::State& state) {
  roomload::RoomLoadState s = threeRooms();
  for (auto _ : state) {
    roomload::RoomAt(s, 1)->IndoorTemp = alternate(state, 70.0f, 72.0f);
    roomload::CalculateRoomLoad(s, 1, false);
    roomload::UpdateRoomListEntry(s, 1);
    benchmark::DoNotOptimize(roomload::ResultTexts(s, 1));
  }
}
BENCHMARK(RoomLoadIndoorTemperature);

// The outdoor temperature: every room again, the current one's texts.
void RoomLoadOutdoorTemperature(benchmark::State& state) {
  roomload::RoomLoadState s = threeRooms();
  for (auto _ : state) {
    roomload::SetOutdoorTemp(s, alternate(state, 0.0f, -5.0f));
    for (int r = 1; r <= s.RoomCount; ++r) {
      roomload::CalculateRoomLoad(s, r, false);
      roomload::UpdateRoomListEntry(s, r);
    }
    benchmark::DoNotOptimize(roomload::ResultTexts(s, 1));
  }
}
BENCHMARK(RoomLoadOutdoorTemperature);

void BaseboardSupplyTemperature(benchmark::State& state) {
  baseboard::BaseboardSystem system;
  system.zones[0].baseboardCount = 4;
  baseboard::LoopSupply supply;
  for (auto _ : state) {
    supply.temperature = alternate(state, 180.0f, 170.0f);
    const baseboard::ZoneResults results = baseboard::RecalculateDisplayedZone(system, supply);
    benchmark::DoNotOptimize(baseboard::MakeZoneDisplayTexts(system, results));
  }
}
BENCHMARK(BaseboardSupplyTemperature);

circuit::CircuitState threeBranches() {
  circuit::CircuitState s = circuit::LoadedCircuitState();
  s.numberOfBranches = 3;
  s.headerDefined = true;
  circuit::ShowBalancingValves(s);
  return s;
}

// The circulator list: the network and its texts.
void CircuitCirculator(benchmark::State& state) {
  circuit::CircuitState s = threeBranches();
  circuit::CircuitInputs in;
  for (auto _ : state) {
    in.circulatorIndex = alternate<std::int16_t>(state, 20, 21);
    circuit::RecalculateCircuit(s, in);
    benchmark::DoNotOptimize(circuit::CircuitDisplayTexts(s));
  }
}
BENCHMARK(CircuitCirculator);

// The supply temperature: every segment's resistance first, then the network.
void CircuitSupplyTemperature(benchmark::State& state) {
  circuit::CircuitState s = threeBranches();
  circuit::CircuitInputs in;
  for (auto _ : state) {
    in.supplyTemperature = alternate(state, 180.0f, 170.0f);
    circuit::RecomputeSegmentResistances(s, in);
    circuit::RecalculateCircuit(s, in);
    benchmark::DoNotOptimize(circuit::CircuitDisplayTexts(s));
  }
}
BENCHMARK(CircuitSupplyTemperature);

// The Heating Season window's recomputation: three rooms linked to zone 1, zone 2 and branch 1;
// two zones of four baseboards (zone 2 calculated on a copy, as the window does for the zone
// not displayed); three fin-tube branches; every 1 °F from 0 to 65 °F; the table and sentences.
void HeatingSeason(benchmark::State& state) {
  const roomload::RoomLoadState rooms = threeRooms();
  baseboard::BaseboardSystem system;
  system.zoneCount = 2;
  for (int z = 0; z < 2; ++z) system.zones[static_cast<std::size_t>(z)].baseboardCount = 4;
  const baseboard::LoopSupply supply;
  const baseboard::ZoneResults zone = baseboard::RecalculateDisplayedZone(system, supply);
  circuit::CircuitState circuit = threeBranches();
  for (int b = 0; b < 3; ++b)
    circuit.emitters[static_cast<std::size_t>(b)].type = circuit::EmitterType::FinTube;
  app::SeasonInputs in;
  circuit::RecomputeSegmentResistances(circuit, in.circuitInputs);
  circuit::RecalculateCircuit(circuit, in.circuitInputs);
  in.rooms = &rooms;
  in.baseboardSupply = supply;
  in.circuit = &circuit;
  in.links = {{rooms.Rooms[0].Key, app::Emitter::Baseboard(1, 1)},
              {rooms.Rooms[1].Key, app::Emitter::Baseboard(2, 1)},
              {rooms.Rooms[2].Key, app::Emitter::Branch(1)}};
  for (auto _ : state) {
    in.settings.minimumSupply = alternate(state, 100.0f, 110.0f);
    in.zones = app::ZoneStates(system, supply, zone.calculation.flow.flow);
    const app::Season season = app::CalculateSeason(in);
    benchmark::DoNotOptimize(app::MakeSeasonTable(season));
    benchmark::DoNotOptimize(app::SeasonSentences(season));
  }
}
BENCHMARK(HeatingSeason)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
