#pragma once
// The Design Summary: whether the emitters of the two simulators cover the rooms of the Room Heat
// Load Estimator, room by room and for the building, from the results the tool windows show.
//
// Pipeline (Summarize):
//  1. The baseboard zones: the displayed zone as the Series Baseboard Simulator calculated it; a
//     zone not displayed, which the window has not calculated since its inputs changed, is
//     calculated here from the same inputs (CalculateZone on a copy).
//  2. Each emitter's output at design conditions:
//     - a baseboard position: its length at the water temperature entering it, by the output
//       law the sizing uses (BaseboardHeatOutput); nothing when the zone could not be sized;
//     - a circuit branch: its emitter's output as the Hydronic Circuit Simulator shows it.
//  3. Each room: its design heat loss (the estimator's room total), the emitter its link names,
//     that emitter's output, its coverage (output / load) and its shortfall (load − output when
//     the output is smaller). A room needing no heat (load of 0 or less) is covered.
//  4. Totals: the building's design heat loss as the estimator shows it (a basement load
//     included when added), the loads of the rooms assigned and not assigned, the output of the
//     assigned emitters, and what the emitters cover: each room's output counted up to its own
//     load, so that one room's surplus never hides another's shortfall.
//  5. The operating point of each zone and of the circuit with its supply and return
//     temperatures: a zone returns at the water leaving its last baseboard, the circuit at the
//     mix of its branch outlets and its bypass flow.
//  6. The fluids of the two simulators and the tank sizer, to say when they differ.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/links.h"
#include "baseboard/seriesloop.h"
#include "circuit/circuitstate.h"
#include "roomload/roomload.h"

namespace vireloft::app {

// What the tool windows show, read when the summary is made.
struct SummaryInputs {
  const roomload::RoomLoadState* rooms = nullptr;         // the estimator's building
  const baseboard::BaseboardSystem* baseboard = nullptr;  // displayed zone calculated
  baseboard::LoopSupply baseboardSupply;                  // of that calculation
  float displayedZoneFlow = 0.0f;                         // gpm, of that calculation
  const circuit::CircuitState* circuit = nullptr;         // after its last recalculation
  circuit::CircuitInputs circuitInputs;                   // of that recalculation
  std::int16_t tankFluid = 0;                             // the tank sizer's fluid, 0..8
  std::vector<RoomLink> links;                            // links that hold
};

// A baseboard zone as the summary sees it: calculated for the present inputs.
struct ZoneState {
  int zone = 1;                   // 1..2
  baseboard::BaseboardZone data;  // lengths and node temperatures of the calculation
  float flow = 0.0f;              // gpm, operating flow
  bool sized = false;             // every baseboard sized
  // Btu/hr, >= 0: output of positions 1..baseboardCount at design conditions
  std::vector<double> outputs;
};

struct RoomLine {
  std::string key;                  // the room's key
  std::string name;                 // as typed
  float indoor = 0.0f;              // °F
  float load = 0.0f;                // Btu/hr: the room total the estimator shows
  std::optional<Emitter> servedBy;  // the emitter its link names
  double output = 0.0;              // Btu/hr: that emitter's output; 0 when none
  double coverage = 0.0;            // output / load when served and the load is positive
  double shortfall = 0.0;           // Btu/hr, >= 0: load − output when served and short
  bool needsHeat() const { return load > ShortfallTolerance; }
  bool isShort() const { return servedBy && shortfall >= ShortfallTolerance; }

  // Btu/hr: a shortfall below half a Btu/hr reads as none.
  static constexpr double ShortfallTolerance = 0.5;
};

struct OperatingPoint {
  double flow = 0.0;        // gpm
  double head = 0.0;        // ft
  double supply = 0.0;      // °F
  double returnTemp = 0.0;  // °F; the supply while nothing flows
  bool flowing = false;     // the circulator moves water
};

struct SystemSummary {
  std::vector<RoomLine> rooms;  // the estimator's rooms in list order
  double buildingLoad = 0.0;    // Btu/hr, as the estimator shows it
  double assignedLoad = 0.0;    // Btu/hr: loads of the rooms served
  int assignedRooms = 0;
  double unassignedLoad = 0.0;  // Btu/hr: loads of the rooms not served
  int unassignedRooms = 0;
  double assignedOutput = 0.0;             // Btu/hr: output of the emitters serving rooms
  double covered = 0.0;                    // Btu/hr: each served room's output up to its load
  std::vector<ZoneState> zones;            // zones 1..zoneCount
  std::vector<OperatingPoint> zonePoints;  // the same zones' operating points
  OperatingPoint circuitPoint;
  std::int16_t baseboardFluid = 0, circuitFluid = 0, tankFluid = 0;
  bool fluidsDiffer() const {
    return baseboardFluid != circuitFluid || baseboardFluid != tankFluid;
  }
  // Whether every room needing heat is served and covered.
  bool reconciles() const;
};

// The zones of the baseboard system as they are now (step 1): zones 1..zoneCount.
std::vector<ZoneState> ZoneStates(const baseboard::BaseboardSystem& system,
                                  const baseboard::LoopSupply& supply, float displayedZoneFlow);

// The output (Btu/hr) of an emitter at design conditions (step 2); 0 for one that does not exist.
double EmitterOutput(const Emitter& emitter, const std::vector<ZoneState>& zones,
                     const circuit::CircuitState& circuit);

// The water returning from the circuit to the circulator (°F): the flow-weighted mix of the
// branch outlets (the supply for a branch whose emitter gives nothing) and the bypass flow.
double CircuitReturnTemperature(const circuit::CircuitState& circuit, float supplyTemperature);

SystemSummary Summarize(const SummaryInputs& inputs);

}  // namespace vireloft::app
