#pragma once
// Series baseboard loop: one zone is a circulator, a run of tube with its fittings and one to
// four baseboards in series, one per room.
//
// Calculation pipeline of one zone (RecalculateDisplayedZone runs it for the displayed zone):
//  1. The loop fluid is evaluated once, at the supply temperature less 10 °F (LoopFluidProperties;
//     water uses this module's cubic specific heat).
//  2. The piping becomes one system-curve coefficient k, head loss k·Q^1.75: the tube coefficient
//     times alpha times the equivalent length, either tube length plus fittings (detail method)
//     or the IBR approximation of the tube length (ZonePipingCoefficient).
//  3. The operating flow is the root of k·Q^1.75 − H(Q), with H the circulator's curve, found by
//     bisection between 0 and 1.2 × the curve's zero-head flow (SolveZoneFlow).
//  4. A capacity pre-check on the first room (ZoneCapacityOK); if it holds, every baseboard in
//     loop order gets the whole number of feet that covers its room's load at its mean water
//     temperature, and the water leaving it is computed from that length (SizeSeriesBaseboards).
//  5. Load totals, the velocity in the tube and the four warnings (overload, low return
//     temperature, high velocity, high flow), held as data for the window to show.
// The supply temperature and the fluid are one pair for the whole system, read by the window
// from its controls and passed in as LoopSupply.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "baseboard/baseboardcatalogue.h"
#include "models/circulators.h"
#include "models/fluids.h"
#include "models/tubing.h"

namespace vireloft::baseboard {

constexpr int MaxZones = 10;                    // storage; the window admits 1 or 2
constexpr int MaxBaseboards = 12;               // storage per zone; the window admits 1..4
constexpr float LowReturnTemperature = 130.0f;  // °F: below it the return warning shows
constexpr float HighVelocity = 4.0f;            // ft/s: above it the velocity warning shows

struct BaseboardRoom {
  std::string roomName = "Room  1";  // up to 16 characters when typed; "Room " + " <position>"
  float designLoad = 5000.0f;        // room design heat load, Btu/hr, 100..200000 when typed
  std::uint16_t baseboardType = DefaultBaseboardType;  // baseboard catalogue index, 0..51
  std::int16_t roomAirTemperature = 70;                // °F, 45..90 when typed
};

// The default name of the room at loop position `position` (1..12): "Room  1" .. "Room  12".
std::string DefaultRoomName(int position);

struct BaseboardZone {
  BaseboardZone();

  std::int32_t baseboardCount = 1;  // baseboards (= rooms) in the zone, 1..4
  std::int16_t circulatorIndex = models::DefaultCirculator;  // circulator catalogue index, 0..104
  bool detailMethod = true;  // true: detail method; false: IBR approximate method
  std::int16_t tubeIndex = models::ThreeQuarterInchMCopper;  // tube list index, 0..21
  std::array<std::int16_t, 11> pipingCounts{150};            // [0] tube length, ft, 1..5000;
                                                             // [1..10] fitting counts, 0..100
  std::array<BaseboardRoom, MaxBaseboards> rooms;            // [p - 1] is loop position p
  float zoneLoad = 0.0f;                       // sum of the rooms' design loads, Btu/hr
  std::array<float, MaxBaseboards> lengths{};  // [p - 1]: baseboard p, whole ft, >= 0
  std::array<float, MaxBaseboards + 1> nodeTemperatures{};  // °F: [0] supply, [p] leaving
                                                            // baseboard p
};

// Warning panels of the window: each flag stays as it is until a calculation decides it again.
struct BaseboardWarnings {
  bool overload = false;              // sizing suspended: water within 5 °F of a room's air
  bool lowReturnTemperature = false;  // return water below 130 °F
  bool highVelocity = false;          // velocity in the zone tube above 4 ft/s
  bool highFlow = false;              // circulator at low head and high flow
};

struct BaseboardSystem {
  std::array<BaseboardZone, MaxZones> zones;  // [z - 1] is zone z
  int zoneCount = 1;                          // zones in the system, 1..2
  std::int16_t displayedZone = 1;             // zone shown and calculated, 1..zoneCount
  bool useHeatingEffectFactor = false;        // heating effect factor 1.15 on every baseboard
  float systemLoad = 0.0f;     // design loads of all rooms of zones 1..zoneCount, Btu/hr
  BaseboardWarnings warnings;  // what the warning panels show
};

// The system-wide supply: what the window's supply temperature field and fluid list hold.
struct LoopSupply {
  float temperature = 180.0f;   // supply water temperature, °F, 90..250
  std::int16_t fluidIndex = 0;  // fluid list index, 0..8
};

// Tube velocity factor, ft/s per gpm; 0 outside 0..21.
float VelocityFactor(int tubeIndex);

// The loop fluid at the supply temperature less 10 °F, each property rounded to single
// precision, water's specific heat by the loop cubic and alpha by the reciprocal root
// (models::LoopSpecificHeatPolynomial, models::AlphaByReciprocalRoot). An index outside 0..8
// gives zeros.
models::FluidProperties LoopFluidProperties(std::int16_t fluidIndex, float supplyTemperature);

// IBR approximate equivalent length (ft) of `tubeLength` ft of tube, fittings included.
float IBREquivalentLength(double tubeLength);

// System-curve coefficient k (ft/gpm^1.75) of the zone's piping for fluid factor `alpha`;
// empty when the zone has no piping term (tube length below 1 ft and, for the detail method,
// no fitting counted).
std::optional<float> ZonePipingCoefficient(const BaseboardZone& zone, float alpha);

// One term coefficient · x^exponent of the residual whose root is the operating flow.
struct PolynomialTerm {
  float coefficient;  // ft of head per gpm^exponent
  float exponent;     // 0, 1, 1.75 or 2
};
using Polynomial = std::vector<PolynomialTerm>;

// Adds every later term with an equal exponent into the first one of that exponent and removes
// it, keeping the order of the rest.
void CombineLikeTerms(Polynomial& terms);
// Removes every term whose |coefficient| is below 1e-12.
void DropNegligibleTerms(Polynomial& terms);
// Sum of the terms at x, each power in double precision, the running sum rounded to single
// precision after every term; x^0 is 1, also at x = 0.
float EvaluatePolynomial(const Polynomial& terms, float x);

struct FlowSolution {
  float flow = 0.0f;       // operating flow, gpm, 0..1.2 × zero-head flow
  int evaluations = 0;     // residual evaluations made, 1..201
  bool converged = false;  // |residual| <= 0.001 ft reached; false: stopped after 201 evaluations
};

// Bisection on [0, 1.2 × zeroHeadFlow] for the root of `terms`; returns the midpoint computed
// after the last evaluation.
FlowSolution BisectFlow(const Polynomial& terms, float zeroHeadFlow);

// Residual system head − circulator head of the zone: (k, 1.75) when there is a piping term,
// then (−c0, 0), (−c1, 1), (−c2, 2), like terms combined and negligible ones dropped.
Polynomial ZoneResidual(const BaseboardZone& zone, float alpha);

// Operating flow of the zone with the loop fluid of `supply`.
FlowSolution SolveZoneFlow(const BaseboardZone& zone, const LoopSupply& supply);

// Sum of the design loads of rooms 1..baseboardCount, Btu/hr.
float ZoneDesignLoad(const BaseboardZone& zone);

// Capacity pre-check: (Ts − Ta1 − 25) · 500 · Q covers the zone load, with Ta1 the air
// temperature of the first room only.
bool ZoneCapacityOK(const BaseboardZone& zone, float flow, float supplyTemperature);

// Mean water temperature (°F) in a baseboard entered at `inletTemperature` °F that gives off
// `designLoad` Btu/hr at `flow` gpm of `fluid`: the inlet less half the temperature drop the load
// causes, Tin − load / (Q · 16.043 · ρ · cp). No value (NaN) without flow or heat capacity.
double MeanWaterTemperature(double inletTemperature, double designLoad, double flow,
                            const models::FluidProperties& fluid);

// Heat output (Btu/hr) of a baseboard of `length` ft entered at `inletTemperature` °F with
// `flow` gpm of `fluid`: the output O that the length gives per foot at the mean water
// temperature O itself causes, O = length · BaseboardOutputPerFoot(MeanWaterTemperature(inlet, O,
// flow, fluid), ...), by the law the sizing uses. A baseboard sized for a load gives at least that
// load at the inlet it was sized for. 0 without length, flow or heat capacity, and for water not
// more than 5 °F warmer than the room air.
double BaseboardHeatOutput(double inletTemperature, double roomAirTemperature, double flow,
                           double length, double ratedOutput, double hef,
                           const models::FluidProperties& fluid);

// Whether that baseboard gives at least `load` Btu/hr (> 0): the length times the output per
// foot at the mean water temperature the load causes is at least the load. Holds exactly when
// BaseboardHeatOutput is at least the load, without solving for the output.
bool BaseboardCovers(double load, double inletTemperature, double roomAirTemperature, double flow,
                     double length, double ratedOutput, double hef,
                     const models::FluidProperties& fluid);

enum class SizingOutcome {
  Sized,          // every baseboard sized
  CapacityShort,  // the pre-check failed: nothing sized, lengths 0, every node at supply
  WaterTooCool,   // the pre-check passed, but the mean water temperature of baseboard
                  // `stoppedAt` is not above its room air + 5 °F: it and the baseboards
                  // after it are not sized (length 0, water passes unchanged)
};

struct SizingResult {
  SizingOutcome outcome = SizingOutcome::Sized;
  int stoppedAt = 0;  // loop position 1..baseboardCount where sizing stopped; 0 when Sized
};

// Fills zoneLoad, lengths and nodeTemperatures of the zone at `flow` gpm and decides the
// overload and low-return-temperature warnings. Both suspended outcomes set the overload
// warning and leave the low-return-temperature warning as it was; a complete sizing clears the
// overload warning and sets the return warning when the return is below 130 °F.
SizingResult SizeSeriesBaseboards(BaseboardZone& zone, float flow, const LoopSupply& supply,
                                  bool useHeatingEffectFactor, BaseboardWarnings& warnings);

// Whether a return temperature (°F) sets the low-return-temperature warning.
bool ReturnTooCool(float returnTemperature);

// Mean velocity in the zone tube, ft/s.
float FlowVelocity(float flow, int tubeIndex);

struct ZoneCalculation {
  FlowSolution flow;    // the operating point
  SizingResult sizing;  // how far the baseboards were sized
};

// Zone `zoneNumber` (1..10) of the system: its flow, then its sizing.
ZoneCalculation CalculateZone(BaseboardSystem& system, int zoneNumber, const LoopSupply& supply);

// The system load over zones 1..zoneCount, stored in the system and returned.
float UpdateSystemLoad(BaseboardSystem& system);

struct ZoneResults {
  ZoneCalculation calculation;  // flow and sizing of the displayed zone
  float velocity = 0.0f;        // ft/s in the zone tube
};

// One recalculation of the displayed zone, in the window's order: CalculateZone, the load
// totals, the velocity warning, the high-flow warning. Results go into the zone and the system.
ZoneResults RecalculateDisplayedZone(BaseboardSystem& system, const LoopSupply& supply);

}  // namespace vireloft::baseboard
