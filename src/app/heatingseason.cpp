#include "app/heatingseason.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "baseboard/baseboardcatalogue.h"
#include "circuit/emitters.h"

namespace vireloft::app {
namespace {

constexpr double SupplyTolerance = 1e-4;  // °F
constexpr double OutputTolerance = 0.01;  // Btu/hr: an output this much above its load is found

// One simulator's emitters as the search sees them.
class Emitters {
 public:
  virtual ~Emitters() = default;
  // The least margin output − load (Btu/hr) of the emitters with a load, at supply `ts`: at
  // least 0 when every emitter gives its load. It rises with the supply.
  virtual double margin(double ts) const = 0;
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

  double margin(double ts) const override {
    double least = std::numeric_limits<double>::infinity();
    double inlet = ts;
    for (std::size_t p = 0; p < loads_.size(); ++p) {
      const double out = output(p, inlet);
      if (loads_[p] > 0.0) least = std::min(least, out - loads_[p]);
      inlet = leaving(inlet, out);
    }
    returns_.emplace_back(ts, inlet);
    return least;
  }
  double returnAt(double ts) const override {
    // The chain was mostly worked out at that supply already during the search.
    for (const auto& [supply, water] : returns_)
      if (supply == ts) return water;
    double inlet = ts;
    for (std::size_t p = 0; p < loads_.size(); ++p) inlet = leaving(inlet, output(p, inlet));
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
  // The full output of baseboard p entered at `inlet`, by the law the sizing uses.
  double output(std::size_t p, double inlet) const {
    return baseboard::BaseboardHeatOutput(
        inlet, air(p), zone_.flow, zone_.data.lengths[p],
        baseboard::BaseboardRatedOutput(zone_.data.rooms[p].baseboardType), hef_, fluid_);
  }
  // The water leaving a baseboard entered at `inlet` that gives `out`: cooler by that output.
  double leaving(double inlet, double out) const {
    if (!(out > 0.0)) return inlet;
    return 2.0 * baseboard::MeanWaterTemperature(inlet, out, zone_.flow, fluid_) - inlet;
  }

  const ZoneState& zone_;
  models::FluidProperties fluid_;
  double hef_;
  std::vector<double> loads_;
  mutable std::vector<std::pair<double, double>> returns_;  // (supply, return) of each margin
};

class Branches final : public Emitters {
 public:
  Branches(const circuit::CircuitState& circuit, const circuit::LoopFluid& fluid,
           std::vector<double> loads)
      : circuit_(circuit),
        density_(static_cast<float>(fluid.density)),
        specificHeat_(static_cast<float>(fluid.specificHeat)),
        loads_(std::move(loads)) {}

  double margin(double ts) const override {
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t b = 0; b < loads_.size(); ++b)
      if (loads_[b] > 0.0) least = std::min(least, result(b, ts).output - loads_[b]);
    return least;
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

// The lowest supply in [lo, hi] with a margin of at least 0, given a margin below 0 at lo and
// of at least 0 at hi: regula falsi with the Illinois step (the end that stays has its margin
// halved), ending when the bracket is narrower than SupplyTolerance or a margin between 0 and
// OutputTolerance is found. Returns the end with the margin of at least 0.
double lowestCoveringSupply(const Emitters& emitters, double lo, double marginLo, double hi,
                            double marginHi) {
  int kept = 0;  // -1: lo kept last time, +1: hi kept
  for (int step = 0; step < 200 && hi - lo > SupplyTolerance; ++step) {
    double x = hi - marginHi * (hi - lo) / (marginHi - marginLo);
    if (!(x > lo && x < hi)) x = 0.5 * (lo + hi);
    const double m = emitters.margin(x);
    if (m >= 0.0) {
      hi = x;
      marginHi = m;
      if (m < OutputTolerance) break;
      if (kept == -1) marginLo *= 0.5;
      kept = -1;
    } else {
      lo = x;
      marginLo = m;
      if (kept == 1) marginHi *= 0.5;
      kept = 1;
    }
  }
  return hi;
}

// Steps 4 and 5 at one outdoor temperature. `warmer` is the supply found for the loads of the
// outdoor temperature before (no smaller than these): the search starts beside it.
SupplyPoint supplyPoint(const Emitters& emitters, bool workable, double minimumSupply,
                        const SupplyPoint* before, double drop) {
  SupplyPoint point;
  if (!workable) return point;
  const double lowest = emitters.lowestSupply();
  double needed = lowest;
  if (emitters.anyLoad()) {
    if (lowest >= HighestSeasonSupply) return point;
    double hi = HighestSeasonSupply;
    double marginHi = 0.0;
    if (before && before->met && before->needed > lowest) {
      hi = before->needed;
      marginHi = emitters.margin(hi);
    }
    if (hi != HighestSeasonSupply && marginHi < 0.0) hi = HighestSeasonSupply;
    if (hi == HighestSeasonSupply) {
      marginHi = emitters.margin(hi);
      if (marginHi < 0.0) return point;  // not even at the highest supply
    }
    // A bracket beside the supply before, widened to the room air when it is not one.
    double lo = std::max(lowest, hi - 1.2 * drop - 0.01);
    double marginLo = emitters.margin(lo);
    if (marginLo >= 0.0) {
      hi = lo;
      marginHi = marginLo;
      lo = lowest;
      marginLo = emitters.margin(lo);
    }
    needed = marginLo >= 0.0 ? lo : lowestCoveringSupply(emitters, lo, marginLo, hi, marginHi);
  }
  point.met = true;
  point.needed = needed;
  point.reset = std::max(needed, minimumSupply);
  point.returnTemp = emitters.returnAt(point.reset);
  return point;
}

// The fall of the needed supply between the last two points of a curve; 0 before there are two.
double lastDrop(const std::vector<SupplyPoint>& points) {
  const std::size_t n = points.size();
  if (n < 2 || !points[n - 1].met || !points[n - 2].met) return 0.0;
  return std::max(0.0, points[n - 2].needed - points[n - 1].needed);
}
const SupplyPoint* lastPoint(const std::vector<SupplyPoint>& points) {
  return points.empty() ? nullptr : &points.back();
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
                                       season.minimumSupply, lastPoint(sim.points),
                                       lastDrop(sim.points)));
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
                                       circuit.systemFlow > 0.0, season.minimumSupply,
                                       lastPoint(sim.points), lastDrop(sim.points)));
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
