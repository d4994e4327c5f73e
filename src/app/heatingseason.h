#pragma once
// The heating season: the building's loads from the design outdoor temperature up to the balance
// point, and the lowest supply water temperature at which each simulator's emitters, as designed,
// still heat their rooms at each outdoor temperature (its outdoor reset curve).
//
// Pipeline (CalculateSeason):
//  1. Outdoor temperatures: the estimator's design outdoor temperature, then every 1 °F up to the
//     balance point (SeasonOutdoorTemperatures).
//  2. Each room's heat loss at each of them: the estimator's own model (RoomPathLosses,
//     RoomTotalLoss) with the room's inputs and that outdoor temperature; the building's load is
//     their sum (a framed floor keeps its underfloor temperature, so a load is not a straight
//     line through the indoor temperature).
//  3. What each emitter must give there: a linked baseboard position or branch its room's load
//     (none below 0); one not linked its own design load (a position's design load, a branch's
//     output as the circuit shows it) times the building's load over its design load.
//  4. Each simulator's needed supply: the lowest supply (to 0.0001 °F, by bisection between the
//     warmest room air served and the simulators' highest supply of 250 °F) at which every
//     emitter gives at least its load, by the simulators' own models with the flows and fluid of
//     their design calculation:
//     - a baseboard zone: the series chain, each baseboard of its sized length giving its full
//       output (BaseboardHeatOutput) at the water entering it, which leaves cooler by that output;
//     - the circuit: each branch's emitter at its branch flow (circuit::EmitterOutput).
//     A simulator whose emitters cannot give the load even at 250 °F (or a zone that could not be
//     sized, or nothing flowing) is not met at that outdoor temperature.
//  5. The reset curve: the needed supply, raised to the minimum supply the heat source allows,
//     and the return temperature at it (a zone: the water leaving its last baseboard; the
//     circuit: the branch outlets mixed with the bypass flow).

#include <optional>
#include <vector>

#include "app/designsummary.h"
#include "app/links.h"
#include "baseboard/seriesloop.h"
#include "circuit/circuitstate.h"
#include "roomload/roomload.h"

namespace vireloft::app {

constexpr float DefaultBalancePoint = 65.0f;    // °F: heating stops above it
constexpr float HighestBalancePoint = 70.0f;    // °F
constexpr float DefaultMinimumSupply = 100.0f;  // °F: the heat source's lowest supply
constexpr float LowestMinimumSupply = 70.0f;    // °F
constexpr float HighestSeasonSupply = 250.0f;   // °F: both simulators' highest supply
constexpr double CondensingReturn = 130.0;      // °F: a condensing boiler condenses below it

struct SeasonSettings {
  float balancePoint = DefaultBalancePoint;    // °F, design outdoor + 1 .. 70
  float minimumSupply = DefaultMinimumSupply;  // °F, 70 .. 250
  bool operator==(const SeasonSettings&) const = default;
};

// The lowest balance point the design outdoor temperature allows: 1 °F above it.
float LowestBalancePoint(float designOutdoor);

// The outdoor temperatures of the season: `designOutdoor`, then 1 °F steps while not above
// `balancePoint` (the balance point taken as at least designOutdoor + 1 and at most 70).
std::vector<double> SeasonOutdoorTemperatures(double designOutdoor, double balancePoint);

// The estimator's heat loss of `room` (Btu/hr) with the outdoor temperature `outdoor`.
double RoomLoadAt(const roomload::RoomData& room, double outdoor);

// What the season is calculated from: the tools' results as their windows show them.
struct SeasonInputs {
  const roomload::RoomLoadState* rooms = nullptr;
  std::vector<ZoneState> zones;           // ZoneStates of the baseboard system
  baseboard::LoopSupply baseboardSupply;  // of those zones' calculation
  bool useHeatingEffectFactor = false;
  const circuit::CircuitState* circuit = nullptr;  // after its last recalculation
  circuit::CircuitInputs circuitInputs;            // of that recalculation
  std::vector<RoomLink> links;                     // links that hold
  SeasonSettings settings;
};

struct SupplyPoint {
  bool met = false;         // the emitters give their loads at some supply up to 250 °F
  double needed = 0.0;      // °F: the lowest such supply (when met)
  double reset = 0.0;       // °F: needed, at least the minimum supply (when met)
  double returnTemp = 0.0;  // °F: at the reset supply (when met)
};

struct SimulatorSeason {
  int zone = 0;                     // baseboard zone 1..2; 0 for the circuit
  double designSupply = 0.0;        // °F: the simulator's own supply temperature
  std::vector<SupplyPoint> points;  // one per outdoor temperature of the season
  bool isCircuit() const { return zone == 0; }
  // Whether the design outdoor temperature is met; otherwise the simulator has no curve.
  bool metAtDesign() const { return !points.empty() && points.front().met; }
};

struct Season {
  double designOutdoor = 0.0;                   // °F
  double minimumSupply = DefaultMinimumSupply;  // °F
  std::vector<double> outdoor;                  // °F, SeasonOutdoorTemperatures
  std::vector<double> buildingLoad;             // Btu/hr, per outdoor temperature
  std::vector<std::vector<double>> roomLoads;   // Btu/hr, [i][r - 1]: room r at outdoor[i]
  std::vector<SimulatorSeason> simulators;      // the zones with baseboards, then the circuit when
                                                // a branch has an emitter
};

Season CalculateSeason(const SeasonInputs& inputs);

// The reset ratio of a curve met at both ends: the needed supply's fall from the design outdoor
// temperature to the balance point per °F of outdoor rise. Empty with fewer than two points.
std::optional<double> ResetRatio(const Season& season, const SimulatorSeason& simulator);

// The lowest outdoor temperature from which, up to the balance point, a curve's points are all
// met and satisfy `holds`; empty when its last point does not.
template <typename Holds>
std::optional<double> FromOutdoorUp(const Season& season, const SimulatorSeason& simulator,
                                    Holds holds) {
  std::optional<double> from;
  for (std::size_t i = simulator.points.size(); i-- > 0;) {
    if (!simulator.points[i].met || !holds(simulator.points[i])) break;
    from = season.outdoor[i];
  }
  return from;
}

}  // namespace vireloft::app
