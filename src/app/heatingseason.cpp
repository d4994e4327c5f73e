#include "app/heatingseason.h"

#include <algorithm>
#include <cmath>

#include "baseboard/baseboardcatalogue.h"
#include "circuit/emitters.h"

namespace vireloft::app {
namespace {

constexpr double SupplyTolerance = 1e-4;  // °F

// One simulator's emitters as the search sees them.
class Emitters {
 public:
  virtual ~Emitters() = default;
  // Whether every emitter gives at least its load at supply `ts`.
  virtual bool covers(double ts) const = 0;
  // The return temperature at supply `ts`.
  virtual double returnAt(double ts) const = 0;
  // The warmest room air of an emitter with a load: no supply at or below it heats.
  virtual double lowestSupply() const = 0;
  virtual bool anyLoad() const = 0;
};

class Zone final : public Emitters {
 public:
  Zone(const ZoneState& zone, const models::FluidProperties& fluid, double hef,
       std::vector<double> loads)
      : zone_(zone), fluid_(fluid), hef_(hef), loads_(std::move(loads)) {}

  bool covers(double ts) const override {
    double inlet = ts;
    for (std::size_t p = 0; p < loads_.size(); ++p) {
      if (loads_[p] > 0.0 && !baseboard::BaseboardCovers(loads_[p], inlet, air(p), zone_.flow,
                                                         length(p), rated(p), hef_, fluid_))
        return false;
      if (p + 1 < loads_.size()) inlet = leaving(p, inlet);
    }
    return true;
  }
  double returnAt(double ts) const override {
    double inlet = ts;
    for (std::size_t p = 0; p < loads_.size(); ++p) inlet = leaving(p, inlet);
    return inlet;
  }
  double lowestSupply() const override {
    double lowest = 0.0;
    for (std::size_t p = 0; p < loads_.size(); ++p)
      if (loads_[p] > 0.0) lowest = std::max(lowest, air(p));
    return lowest;
  }
  bool anyLoad() const override {
    return std::any_of(loads_.begin(), loads_.end(), [](double load) { return load > 0.0; });
  }

 private:
  double air(std::size_t p) const { return zone_.data.rooms[p].roomAirTemperature; }
  double length(std::size_t p) const { return zone_.data.lengths[p]; }
  double rated(std::size_t p) const {
    return baseboard::BaseboardRatedOutput(zone_.data.rooms[p].baseboardType);
  }
  // The water leaving baseboard p entered at `inlet`: cooler by its full output.
  double leaving(std::size_t p, double inlet) const {
    const double output = baseboard::BaseboardHeatOutput(inlet, air(p), zone_.flow, length(p),
                                                         rated(p), hef_, fluid_);
    if (!(output > 0.0)) return inlet;
    return 2.0 * baseboard::MeanWaterTemperature(inlet, output, zone_.flow, fluid_) - inlet;
  }

  const ZoneState& zone_;
  models::FluidProperties fluid_;
  double hef_;
  std::vector<double> loads_;
};

class Branches final : public Emitters {
 public:
  Branches(const circuit::CircuitState& circuit, const circuit::LoopFluid& fluid,
           std::vector<double> loads)
      : circuit_(circuit),
        density_(static_cast<float>(fluid.density)),
        specificHeat_(static_cast<float>(fluid.specificHeat)),
        loads_(std::move(loads)) {}

  bool covers(double ts) const override {
    for (std::size_t b = 0; b < loads_.size(); ++b)
      if (loads_[b] > 0.0 && !(result(b, ts).output >= loads_[b])) return false;
    return true;
  }
  double returnAt(double ts) const override {
    if (!(circuit_.systemFlow > 0.0)) return ts;
    double heat = circuit_.bypassFlow * ts;
    double flow = circuit_.bypassFlow;
    for (std::size_t b = 0; b < loads_.size(); ++b) {
      const circuit::EmitterResult r = result(b, ts);
      heat += circuit_.branchFlow[b] * (r.active ? double{r.outletTemperature} : ts);
      flow += circuit_.branchFlow[b];
    }
    return flow > 0.0 ? heat / flow : ts;
  }
  double lowestSupply() const override {
    double lowest = 0.0;
    for (std::size_t b = 0; b < loads_.size(); ++b)
      if (loads_[b] > 0.0) lowest = std::max<double>(lowest, circuit_.emitters[b].roomAir);
    return lowest;
  }
  bool anyLoad() const override {
    return std::any_of(loads_.begin(), loads_.end(), [](double load) { return load > 0.0; });
  }

 private:
  circuit::EmitterResult result(std::size_t b, double ts) const {
    return circuit::EmitterOutput(circuit_.emitters[b], circuit_.branchFlow[b],
                                  circuit_.branchSegments[b].piping.pipingCounts[0],
                                  static_cast<float>(ts), density_, specificHeat_);
  }

  const circuit::CircuitState& circuit_;
  float density_, specificHeat_;
  std::vector<double> loads_;
};

// Steps 4 and 5 at one outdoor temperature.
SupplyPoint supplyPoint(const Emitters& emitters, bool workable, double minimumSupply) {
  SupplyPoint point;
  if (!workable) return point;
  double lo = emitters.lowestSupply();
  double hi = HighestSeasonSupply;
  if (!emitters.anyLoad()) {
    hi = lo;
  } else {
    if (lo >= hi || !emitters.covers(hi)) return point;
    while (hi - lo > SupplyTolerance) {
      const double mid = 0.5 * (lo + hi);
      (emitters.covers(mid) ? hi : lo) = mid;
    }
  }
  point.met = true;
  point.needed = hi;
  point.reset = std::max(hi, minimumSupply);
  point.returnTemp = emitters.returnAt(point.reset);
  return point;
}

// The load of an emitter at one outdoor temperature (step 3).
double emitterLoad(const Emitter& emitter, double ownDesignLoad, const Season& season,
                   std::size_t i, const roomload::RoomLoadState& rooms,
                   const std::vector<RoomLink>& links, double ratio) {
  if (const RoomLink* link = LinkOfEmitter(links, emitter)) {
    const std::vector<std::string> keys = RoomKeys(rooms);
    const auto at = std::find(keys.begin(), keys.end(), link->room);
    if (at != keys.end())
      return std::max(0.0, season.roomLoads[i][static_cast<std::size_t>(at - keys.begin())]);
  }
  return std::max(0.0, ownDesignLoad * ratio);
}

}  // namespace

float LowestBalancePoint(float designOutdoor) { return designOutdoor + 1.0f; }

std::vector<double> SeasonOutdoorTemperatures(double designOutdoor, double balancePoint) {
  const double top = std::clamp(balancePoint, designOutdoor + 1.0,
                                std::max<double>(designOutdoor + 1.0, HighestBalancePoint));
  std::vector<double> outdoor;
  for (int step = 0; designOutdoor + step <= top + 1e-9; ++step)
    outdoor.push_back(designOutdoor + step);
  return outdoor;
}

double RoomLoadAt(const roomload::RoomData& room, double outdoor) {
  roomload::RoomData copy = room;
  copy.DesignOutdoorTemp = static_cast<float>(outdoor);
  return roomload::RoomTotalLoss(roomload::RoomPathLosses(copy));
}

Season CalculateSeason(const SeasonInputs& in) {
  Season season;
  const roomload::RoomLoadState& rooms = *in.rooms;
  const int roomCount = std::min<int>(rooms.RoomCount, static_cast<int>(rooms.Rooms.size()));
  season.designOutdoor = roomCount > 0 ? rooms.Rooms.front().DesignOutdoorTemp : 0.0;
  season.minimumSupply = in.settings.minimumSupply;
  season.outdoor = SeasonOutdoorTemperatures(season.designOutdoor, in.settings.balancePoint);
  for (const double t : season.outdoor) {
    std::vector<double> loads;
    double building = 0.0;
    for (int r = 0; r < roomCount; ++r) {
      loads.push_back(RoomLoadAt(rooms.Rooms[static_cast<std::size_t>(r)], t));
      building += loads.back();
    }
    season.roomLoads.push_back(std::move(loads));
    season.buildingLoad.push_back(building);
  }
  const double designBuilding = season.buildingLoad.empty() ? 0.0 : season.buildingLoad.front();
  const auto ratioAt = [&](std::size_t i) {
    return designBuilding > 0.0 ? season.buildingLoad[i] / designBuilding : 0.0;
  };

  const models::FluidProperties zoneFluid =
      baseboard::LoopFluidProperties(in.baseboardSupply.fluidIndex, in.baseboardSupply.temperature);
  const double hef = baseboard::HeatingEffectFactor(in.useHeatingEffectFactor);
  for (const ZoneState& zone : in.zones) {
    const int count = std::clamp(zone.data.baseboardCount, 0, baseboard::MaxBaseboards);
    if (count == 0) continue;
    SimulatorSeason sim;
    sim.zone = zone.zone;
    sim.designSupply = in.baseboardSupply.temperature;
    const bool workable = zone.sized && zone.flow > 0.0f;
    for (std::size_t i = 0; i < season.outdoor.size(); ++i) {
      std::vector<double> loads;
      for (int p = 1; p <= count; ++p)
        loads.push_back(emitterLoad(Emitter::Baseboard(zone.zone, p),
                                    zone.data.rooms[static_cast<std::size_t>(p - 1)].designLoad,
                                    season, i, rooms, in.links, ratioAt(i)));
      sim.points.push_back(supplyPoint(Zone(zone, zoneFluid, hef, std::move(loads)), workable,
                                       season.minimumSupply));
    }
    season.simulators.push_back(std::move(sim));
  }

  const circuit::CircuitState& circuit = *in.circuit;
  const int branches = std::min<int>(circuit.numberOfBranches, circuit::BranchPositions);
  bool anyEmitter = false;
  for (int b = 0; b < branches; ++b)
    anyEmitter |= circuit.emitters[static_cast<std::size_t>(b)].type != circuit::EmitterType::None;
  if (anyEmitter) {
    SimulatorSeason sim;
    sim.designSupply = in.circuitInputs.supplyTemperature;
    const circuit::LoopFluid fluid = circuit::CircuitLoopFluid(in.circuitInputs);
    for (std::size_t i = 0; i < season.outdoor.size(); ++i) {
      std::vector<double> loads;
      for (int b = 0; b < branches; ++b) {
        const circuit::BranchEmitter& emitter = circuit.emitters[static_cast<std::size_t>(b)];
        const double own = emitter.active ? emitter.output : 0.0;
        loads.push_back(
            emitter.type == circuit::EmitterType::None
                ? 0.0
                : emitterLoad(Emitter::Branch(b + 1), own, season, i, rooms, in.links, ratioAt(i)));
      }
      sim.points.push_back(supplyPoint(Branches(circuit, fluid, std::move(loads)),
                                       circuit.systemFlow > 0.0, season.minimumSupply));
    }
    season.simulators.push_back(std::move(sim));
  }
  return season;
}

std::optional<double> ResetRatio(const Season& season, const SimulatorSeason& simulator) {
  if (simulator.points.size() < 2 || !simulator.points.front().met || !simulator.points.back().met)
    return std::nullopt;
  const double rise = season.outdoor.back() - season.outdoor.front();
  return (simulator.points.front().needed - simulator.points.back().needed) / rise;
}

}  // namespace vireloft::app
