#pragma once
// Hydronic circuit: a circulator feeding one to three parallel branch circuits between the
// points D and E, with optional header piping, balancing valves, a differential pressure bypass
// valve and a heat emitter in each branch.
//
// Pipeline of one recalculation (RecalculateCircuit): the branch and header resistances are
// combined into the network resistance (parallel branches combine as (Σ r^(−1/1.75))^(−1.75),
// headers add in series); the circulator's operating point is found by bisection against the
// network plus the common piping, or, when the bypass valve opens, against the network and the
// valve together; the network flow is split over the branches, marching outwards along the
// headers when they are defined; then the system resistance, the resistance D to E, the
// balancing-valve Cv values, the emitter outputs and the high-flow condition follow. Segment
// resistances are recomputed separately (RecomputeSegmentResistances) when the supply temperature
// or the fluid changes: the fluid is evaluated at the supply temperature minus 10 °F. Until then
// every segment keeps the stored resistance 0.2751.
//
// The window owns a CircuitState and hands its control values over as CircuitInputs.

#include <array>
#include <cstdint>
#include <string>

#include "circuit/emitters.h"
#include "models/tubing.h"

namespace vireloft::circuit {

constexpr int BranchPositions = 12;       // positions of the arrays and of the drawing
constexpr int MaximumBranches = 3;        // branches this edition lets the user set up
constexpr int SegmentSlots = 13;          // segment arrays: 0..11, plus 12 (the common piping)
constexpr int CommonPiping = 12;          // header index of the common piping
constexpr int ResistanceLabelCount = 25;  // 0..11 branches, 12..23 headers, 24 common piping

// The resistance every segment holds until it is first computed or accepted.
constexpr double StoredSegmentResistance = 0.2751;

enum class SegmentKind : std::int16_t { Branch = 1, Header = 2 };

struct CircuitSegment {
  models::PipingSegment piping{2, {100}, StoredSegmentResistance};  // 3/4" M copper, 100 ft
  bool useResistanceInput = false;  // true: the resistance was typed, not computed from tubes
  float inputResistance = 0.2f;     // ft/gpm^1.75, 0.002..100: the last typed resistance
};

// Values the window reads from its controls at the moment of each calculation.
struct CircuitInputs {
  float supplyTemperature = 180.0f;   // °F, 50..250: the supply field as typed
  std::int16_t fluidIndex = 0;        // 0..8: position in the fluid list
  std::int16_t circulatorIndex = 87;  // 0..104: position in the circulator list ("Taco 007")
  std::int16_t bypassIndex = 0;       // 0..9: position in the bypass valve list
  double threshold = 1.42;            // psi, within the selected valve's range: bypass threshold
};

using SegmentResistances = std::array<double, SegmentSlots>;

struct CircuitState {
  // Set-up
  std::int16_t numberOfBranches = 1;  // 1..3, branches in use
  std::array<bool, BranchPositions> branchOn = {true, true, true, true, true, true,
                                                true, true, true, true, true, true};  // zones
  bool headerDefined = false;  // header segments and the common piping count
  bool valvesShown = false;    // balancing valves shown and counted
  bool bypassOn = false;       // differential pressure bypass valve switched on

  // Piping: branch segment i (12 is never used), header segment i feeding branch i, and the
  // common piping at header index 12. The resistances are what the network uses (ft/gpm^1.75).
  std::array<CircuitSegment, SegmentSlots> branchSegments{};
  std::array<CircuitSegment, SegmentSlots> headerSegments{};
  SegmentResistances branchResistance = AllStored();     // > 0: segment, plus valve when shown
  SegmentResistances headerResistance = AllStored();     // > 0: [12] the common piping
  std::array<float, BranchPositions> valveResistance{};  // ft/gpm^1.75, 0..50 in steps of 0.1
  std::array<BranchEmitter, BranchPositions> emitters{};

  // Resistance label texts, rewritten by the events that change a resistance: 0..11 branches,
  // 12..23 header segments, 24 the common piping.
  std::array<std::string, ResistanceLabelCount> resistanceLabels = {
      "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751",
      "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751",
      "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751", "0.2751"};

  // Results: network and operating point
  bool allOff = false;              // no branch in use is on
  double networkResistance = 0.0;   // ft/gpm^1.75, a single-precision value; 0 when allOff
  bool operatingPointFound = true;  // false: the search did not converge and the flows are 0
  double networkFlow = 0.0;         // gpm, ≥ 0: through the branch network
  double bypassFlow = 0.0;          // gpm, ≥ 0: through the bypass valve
  double systemFlow = 0.0;          // gpm, ≥ 0: through the circulator

  // Results: pressures and flows
  double networkPressure = 0.0;       // psi, ≥ 0: across the network, D to E
  double pumpPressure = 0.0;          // psi, ≥ 0; when allOff the circulator head in ft
  double headAdded = 0.0;             // ft: head added by the circulator
  double differentialPressure = 0.0;  // psi: pressure gain across the circulator
  std::array<double, BranchPositions> branchFlow{};  // gpm, ≥ 0

  // Results: resistances shown, valves, warning
  double systemResistance = 0.0;  // ft/gpm^1.75, ≥ 0: kept from the last solve with flow
  float resistanceDE = 0.0f;      // ft/gpm^1.75, ≥ 0: network with the open bypass, D to E
  std::array<float, BranchPositions> valveCv{};  // gpm/psi^0.5, > 0: balancing valve Cv
  bool highFlow = false;                         // the circulator runs at low head and high flow

  static SegmentResistances AllStored() {
    SegmentResistances r{};
    r.fill(StoredSegmentResistance);
    return r;
  }
};

// The state as the window has it after loading: defaults, balancing valves hidden.
CircuitState LoadedCircuitState();

// The segment of `kind` at `index` (branch 0..11, header 0..12).
CircuitSegment& Segment(CircuitState& state, SegmentKind kind, int index);
const CircuitSegment& Segment(const CircuitState& state, SegmentKind kind, int index);

// Fluid properties at the supply temperature minus 10 °F. The specific heat of water is the
// module's own cubic (about 1.0006 at 170 °F); the glycols use their shared polynomials.
double CircuitDensity(const CircuitInputs& inputs);       // lb/ft³
float CircuitAlpha(const CircuitInputs& inputs);          // (ft²/s)^0.25
double CircuitSpecificHeat(const CircuitInputs& inputs);  // Btu/(lb·°F)

// Recomputes every segment described by tubes and fittings with the current alpha value and
// rewrites its resistance label; typed resistances are left alone.
void RecomputeSegmentResistances(CircuitState& state, const CircuitInputs& inputs);

// The equivalent resistance of the branch network without the bypass (single precision); sets
// allOff and returns 0 when no branch in use is on.
double NetworkResistance(CircuitState& state);

// Sets networkFlow, bypassFlow and systemFlow: the bypass valve's operating point when the
// valve is on and opens, otherwise the plain balance of the circulator against the network.
void SolveOperatingPoint(CircuitState& state, const CircuitInputs& inputs);

// Sets networkPressure, pumpPressure, headAdded, differentialPressure and every branch flow.
void DistributeBranchFlows(CircuitState& state, const CircuitInputs& inputs);

// Sets systemResistance (kept when the system flow is 0) and resistanceDE.
void ComputeShownResistances(CircuitState& state, const CircuitInputs& inputs);

// The whole calculation, in order: network, operating point, branch flows, shown resistances,
// balancing-valve Cv (when shown), emitter outputs, high-flow condition.
void RecalculateCircuit(CircuitState& state, const CircuitInputs& inputs);

}  // namespace vireloft::circuit
