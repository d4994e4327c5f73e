#pragma once
// Design checks of the circuit: what a designer must look at, each with its figure, worked out
// from the flows and emitter outputs of the last recalculation; nothing is solved again.
//
// - Water velocity (models::TubeVelocity, from the tube's bore) in every branch that is on and,
//   with header piping defined, in every header segment of a branch in use (carrying the flow of
//   the branches beyond it) and in the common piping (carrying the system flow). Above
//   MaximumVelocity, 4 ft/s as the Series Baseboard Simulator warns, the water is noisy and wears
//   the tube. In a large tube (LargeTubeSize, 1 in nominal and up: mains and headers) water
//   slower than AirRemovalVelocity, 2 ft/s, no longer carries air bubbles along to the air
//   separator; a tube without flow is not held to it.
// - The surface of a radiant floor that gives off heat. Its output per square foot of floor
//   (the tube in the floor, length × share, times the construction's tube spacing) gives the
//   floor's average surface temperature by the floor heating characteristic
//   q = 8.92 (θF − θi)^1.1 W/m², in our units q = K Δt^1.1 Btu/(hr·ft²) with Δt in °F and
//   K = 8.92 / 3.154591 / 1.8^1.1 ≈ 1.4812 (FloorCharacteristic). The limit is 84 °F for an
//   occupied floor. The radiant model's output is proportional to its feed less the room air at
//   a given flow, so the feed that just meets the limit is θi + (feed − θi) Qmax / Q.
// - A branch that is on with less than LowFlowShare (a tenth) of the flow of the branch that
//   gets the most.
// - The circulator's high-flow condition, when its note shows.

#include <vector>

#include "circuit/circuitstate.h"

namespace vireloft::circuit {

constexpr double MaximumVelocity = 4.0;     // ft/s
constexpr double AirRemovalVelocity = 2.0;  // ft/s, in tubes of LargeTubeSize and up
constexpr double LargeTubeSize = 1.0;       // in, nominal
constexpr double FloorSurfaceLimit = 84.0;  // °F, an occupied floor's average surface
constexpr double LowFlowShare = 0.1;        // of the largest branch flow

// K of q = K Δt^1.1 (q in Btu/(hr·ft²), Δt in °F): 8.92 W/m² per K^1.1 in our units.
double FloorCharacteristic();
// The average surface temperature (°F) of a floor giving off `outputPerArea` Btu/(hr·ft²) to a
// room at `roomAir` °F; the room air for no output.
double FloorSurfaceTemperature(double outputPerArea, double roomAir);
// The output per square foot (Btu/(hr·ft²)) of a floor whose surface is at `surface` °F; 0 when
// the surface is not warmer than the room.
double FloorOutputPerArea(double surface, double roomAir);

enum class CheckedPiping { Branch, Header, Common };

struct VelocityCheck {
  CheckedPiping piping = CheckedPiping::Branch;
  int index = 0;          // branch or header segment 0..2; CommonPiping for the common piping
  int tubeIndex = 0;      // 0..21
  double flow = 0.0;      // gpm
  double velocity = 0.0;  // ft/s
  bool large = false;     // held to AirRemovalVelocity too
  bool tooFast = false;
  bool tooSlow = false;
};

struct FloorCheck {
  int branch = 0;
  double roomAir = 0.0;        // °F
  double feed = 0.0;           // °F: the water the floor is fed with
  double area = 0.0;           // ft²: tube in the floor times its spacing
  double outputPerArea = 0.0;  // Btu/(hr·ft²)
  double surface = 0.0;        // °F: the average floor surface
  bool tooWarm = false;        // surface above FloorSurfaceLimit
  bool limitReachable = true;  // the room air is below the limit, so a feed can meet it
  double feedForLimit = 0.0;   // °F: the feed at which the surface is at the limit
};

struct BranchShareCheck {
  int branch = 0;
  double flow = 0.0;         // gpm
  int largest = 0;           // the branch that gets the most
  double largestFlow = 0.0;  // gpm
};

struct CircuitChecks {
  std::vector<VelocityCheck> velocities;  // branches, then header segments, then common piping
  std::vector<FloorCheck> floors;         // radiant floors giving off heat
  bool sharesChecked = false;             // two or more branches are on
  double leastShare = 1.0;                // the least branch flow over the largest, 0..1
  std::vector<BranchShareCheck> starved;  // branches under a tenth of the largest flow
  bool highFlow = false;                  // the circulator's high-flow note shows
  double head = 0.0;                      // ft: the head the circulator adds
  double shutOffHead = 0.0;               // ft: the circulator's head at zero flow

  // How many findings ask for attention.
  int attention() const;
};

CircuitChecks DesignChecks(const CircuitState& state, const CircuitInputs& inputs);

}  // namespace vireloft::circuit
