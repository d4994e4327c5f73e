/*
 * Turns what the tool windows show into a room-by-room coverage summary. ZoneStates gives each
 * baseboard zone a calculated state with per-position outputs, and EmitterOutput looks up a linked
 * emitter's output there or in the circuit's branches. Summarize ties each estimator room to its
 * link and adds up loads, outputs and covered heat. It reads the rooms, baseboard and circuit
 * through the pointers of SummaryInputs, so these must be set first.
 */
#include "app/designsummary.h"

#include <algorithm>

#include "baseboard/baseboardcatalogue.h"
#include "models/circulators.h"

namespace vireloft::app {
namespace {

// Clamps the count to 0..MaxBaseboards so a stray count never indexes past the zone's arrays; a
// count of -1 gives no positions.
int activeBaseboards(const baseboard::BaseboardZone& zone) {
  return std::clamp(zone.baseboardCount, 0, baseboard::MaxBaseboards);
}

// Output of every position of a calculated zone at the water entering it.
std::vector<double> positionOutputs(const baseboard::BaseboardZone& zone, float flow,
                                    const baseboard::LoopSupply& supply, bool useHeatingEffect) {
  const models::FluidProperties fluid =
      baseboard::LoopFluidProperties(supply.fluidIndex, supply.temperature);
  const double hef = baseboard::HeatingEffectFactor(useHeatingEffect);
  std::vector<double> outputs;
  // Each position is entered at its own node temperature, so outputs has one entry per active
  // position, in position order.
  for (int i = 0; i < activeBaseboards(zone); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const baseboard::BaseboardRoom& room = zone.rooms[k];
    outputs.push_back(baseboard::BaseboardHeatOutput(
        zone.nodeTemperatures[k], room.roomAirTemperature, flow, zone.lengths[k],
        baseboard::BaseboardRatedOutput(room.baseboardType), hef, fluid));
  }
  return outputs;
}

OperatingPoint zonePoint(const ZoneState& zone, float supply) {
  OperatingPoint point;
  point.flow = zone.flow;
  point.head = models::CirculatorHead(zone.data.circulatorIndex, zone.flow);
  point.supply = supply;
  // Node n follows position n, so the node at the active count is the water leaving the last
  // baseboard; with 3 baseboards that is node 3.
  point.returnTemp = zone.data.nodeTemperatures[static_cast<std::size_t>(
      std::clamp(activeBaseboards(zone.data), 0, baseboard::MaxBaseboards))];
  point.flowing = zone.flow > 0.0f;
  return point;
}

}  // namespace

bool SystemSummary::reconciles() const {
  return std::none_of(rooms.begin(), rooms.end(), [](const RoomLine& room) {
    return room.needsHeat() && (!room.servedBy || room.isShort());
  });
}

std::vector<ZoneState> ZoneStates(const baseboard::BaseboardSystem& system,
                                  const baseboard::LoopSupply& supply, float displayedZoneFlow) {
  std::vector<ZoneState> zones;
  // The zone count is kept to 1..LinkedZones, so at least one zone is listed.
  const int count = std::clamp(system.zoneCount, 1, LinkedZones);
  for (int z = 1; z <= count; ++z) {
    ZoneState state;
    state.zone = z;
    if (z == system.displayedZone) {
      state.data = system.zones[static_cast<std::size_t>(z - 1)];
      state.flow = displayedZoneFlow;
    } else {
      // Not calculated by the window for its present inputs: calculated on a copy.
      baseboard::BaseboardSystem copy = system;
      // CalculateZone writes into the copy, which leaves `system` unchanged; only that zone's data
      // and flow are kept.
      const baseboard::ZoneCalculation calculation = baseboard::CalculateZone(copy, z, supply);
      state.data = copy.zones[static_cast<std::size_t>(z - 1)];
      state.flow = calculation.flow.flow;
    }
    const int n = activeBaseboards(state.data);
    // A zone with no active positions is never sized; otherwise every active length must be at
    // least 1.
    state.sized = n > 0 && std::all_of(state.data.lengths.begin(), state.data.lengths.begin() + n,
                                       [](float length) { return length >= 1.0f; });
    state.outputs = positionOutputs(state.data, state.flow, supply, system.useHeatingEffectFactor);
    zones.push_back(std::move(state));
  }
  return zones;
}

double EmitterOutput(const Emitter& emitter, const std::vector<ZoneState>& zones,
                     const circuit::CircuitState& circuit) {
  if (emitter.isBaseboard()) {
    // Positions are 1-based; a zone number or position outside the calculated outputs gives 0.
    for (const ZoneState& zone : zones)
      if (zone.zone == emitter.zone && emitter.position >= 1 &&
          emitter.position <= static_cast<int>(zone.outputs.size()))
        return zone.outputs[static_cast<std::size_t>(emitter.position - 1)];
    return 0.0;
  }
  const int b = emitter.branch - 1;
  // Branches are 1-based and limited to numberOfBranches, capped at BranchPositions; an inactive
  // emitter gives 0.
  if (b < 0 || b >= std::min<int>(circuit.numberOfBranches, circuit::BranchPositions)) return 0.0;
  const circuit::BranchEmitter& branch = circuit.emitters[static_cast<std::size_t>(b)];
  return branch.active ? branch.output : 0.0;
}

double CircuitReturnTemperature(const circuit::CircuitState& circuit, float supplyTemperature) {
  if (!(circuit.systemFlow > 0.0)) return supplyTemperature;
  double heat = circuit.bypassFlow * supplyTemperature;
  double flow = circuit.bypassFlow;
  const int branches = std::min<int>(circuit.numberOfBranches, circuit::BranchPositions);
  for (int i = 0; i < branches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const circuit::BranchEmitter& emitter = circuit.emitters[k];
    // Example: bypass 2 gpm at 180 °F and one branch of 4 gpm leaving at 165 °F give (360 + 660) /
    // 6 = 170 °F.
    const double outlet = emitter.active ? emitter.outletTemperature : supplyTemperature;
    heat += circuit.branchFlow[k] * outlet;
    flow += circuit.branchFlow[k];
  }
  return flow > 0.0 ? heat / flow : supplyTemperature;
}

SystemSummary Summarize(const SummaryInputs& in) {
  SystemSummary summary;
  summary.zones = ZoneStates(*in.baseboard, in.baseboardSupply, in.displayedZoneFlow);
  for (const ZoneState& zone : summary.zones)
    summary.zonePoints.push_back(zonePoint(zone, in.baseboardSupply.temperature));

  const circuit::CircuitState& circuit = *in.circuit;
  summary.circuitPoint.flow = circuit.systemFlow;
  summary.circuitPoint.head = circuit.headAdded;
  summary.circuitPoint.supply = in.circuitInputs.supplyTemperature;
  summary.circuitPoint.returnTemp =
      CircuitReturnTemperature(circuit, in.circuitInputs.supplyTemperature);
  summary.circuitPoint.flowing = circuit.systemFlow > 0.0;

  summary.buildingLoad = in.rooms->BuildingLoad;
  for (int r = 1; r <= in.rooms->RoomCount; ++r) {
    const roomload::RoomData* room = roomload::RoomAt(*in.rooms, r);
    if (!room) continue;
    RoomLine line;
    line.key = room->Key;
    line.name = room->Name;
    line.indoor = room->IndoorTemp;
    line.load = room->TotalLoss;
    if (const RoomLink* link = LinkOfRoom(in.links, room->Key)) {
      line.servedBy = link->emitter;
      line.output = EmitterOutput(link->emitter, summary.zones, circuit);
      // Example: a load of 1000 with an output of 800 gives coverage 0.8 and shortfall 200; a load
      // of 0 or less leaves both at 0.
      if (line.load > 0.0f) {
        line.coverage = line.output / line.load;
        line.shortfall = std::max(0.0, line.load - line.output);
      }
      summary.assignedLoad += line.load;
      ++summary.assignedRooms;
      summary.assignedOutput += line.output;
      // A room given 1500 for a 1000 load adds only 1000, so its surplus never offsets another
      // room's shortfall.
      if (line.load > 0.0f) summary.covered += std::clamp(line.output, 0.0, double{line.load});
    } else {
      summary.unassignedLoad += line.load;
      ++summary.unassignedRooms;
    }
    summary.rooms.push_back(std::move(line));
  }
  summary.baseboardFluid = in.baseboardSupply.fluidIndex;
  summary.circuitFluid = in.circuitInputs.fluidIndex;
  summary.tankFluid = in.tankFluid;
  return summary;
}

}  // namespace vireloft::app
