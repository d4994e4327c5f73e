#pragma once
// The records of the hydronic circuit: its constants, the piping segments, the branch emitters,
// the inputs the window reads from its controls and the circuit state with its results.
//
// Every part of the circuit calculation (network, valves, emitters, piping entry, texts) builds
// on these records; this header includes none of them. Beside the records it holds the few
// functions that only read them: the segment accessor, the common piping as the network sees it
// and the loop fluid of the inputs, evaluated at the supply temperature minus 10 °F.

#include <array>
#include <cstdint>

#include "models/circulators.h"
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
  models::PipingSegment piping{
      models::ThreeQuarterInchMCopper, {100}, StoredSegmentResistance};  // 100 ft of 3/4"
  bool useResistanceInput = false;  // true: the resistance was typed, not computed from tubes
  float inputResistance = 0.2f;     // ft/gpm^1.75, 0.002..100: the last typed resistance
};

enum class EmitterType : std::int16_t { None = 0, FinTube = 1, RadiantFloor = 2 };

struct BranchEmitter {
  EmitterType type = EmitterType::None;   // none, fin-tube baseboard or radiant floor circuit
  float roomAir = 70.0f;                  // °F, 50..90: room air temperature
  float baseboardLength = 10.0f;          // ft, 0..1000: fin-tube element length
  float baseboardRating = 295.0f;         // Btu/hr per ft at 200 °F and 1 gpm, 0..2000
  std::int16_t floorConstruction = 0;     // 0..11: position in FloorConstructions
  float finishFloorR = 0.1f;              // °F·hr·ft²/Btu, 0..2.5: finish flooring R-value
  float percentInFloor = 100.0f;          // %, 30..100: share of the branch tube in the floor
  bool mixedSupply = false;               // a radiant floor fed from a mixing valve, not the supply
  float mixedSupplyTemperature = 110.0f;  // °F, 70..supply: the mixing valve's setting
  float outletTemperature = 0.0f;         // °F: water leaving the emitter (result; the supply
                                          // temperature when the emitter gives no output)
  float output = 0.0f;                    // Btu/hr: heat output (result)
  bool active = false;  // result: the output applies; otherwise the window shows "0.0"
};

// Values the window reads from its controls at the moment of each calculation.
struct CircuitInputs {
  float supplyTemperature = 180.0f;  // °F, 50..250: the supply field as typed
  std::int16_t fluidIndex = 0;       // 0..8: position in the fluid list
  std::int16_t circulatorIndex = models::DefaultCirculator;  // 0..104: the circulator list
  std::int16_t bypassIndex = 0;  // 0..9: position in the bypass valve list
  double threshold = 1.42;       // psi, within the selected valve's range: bypass threshold
};

using SegmentResistances = std::array<double, SegmentSlots>;

// How a resistance label shows its resistance: by the event that last wrote it. The texts
// (ResistanceLabelText) turn a label into the text the window shows.
enum class LabelStyle : std::int16_t {
  Stored,          // never written since loading: the stored resistance as it is, "0.2751"
  Segment,         // a piping change, a recompute or a slider move
  BalancedBranch,  // a branch label on showing the balancing valves
  PlainBranch,     // a branch label on hiding them
};

struct ResistanceLabel {
  double resistance = StoredSegmentResistance;  // ft/gpm^1.75, > 0: as it was written
  LabelStyle style = LabelStyle::Stored;
};

using ResistanceLabels = std::array<ResistanceLabel, ResistanceLabelCount>;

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

  // Resistance labels, rewritten by the events that change a resistance: 0..11 branches,
  // 12..23 header segments, 24 the common piping. Each starts as the stored resistance.
  ResistanceLabels resistanceLabels{};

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

// The segment of `kind` at `index` (branch 0..11, header 0..12).
CircuitSegment& Segment(CircuitState& state, SegmentKind kind, int index);
const CircuitSegment& Segment(const CircuitState& state, SegmentKind kind, int index);

// The common piping's resistance as the network sees it: counted only when header piping is
// defined, otherwise 0.
double CommonResistance(const CircuitState& state);

// Fluid properties at the supply temperature minus 10 °F (models::LoopFluidTemperature). The
// specific heat of water is the loop cubic (about 1.0006 at 170 °F); the glycols use their
// shared polynomials. The density is the polynomial's double value, alpha uses the unrounded
// viscosity (models::AlphaOfUnroundedViscosity).
double CircuitDensity(const CircuitInputs& inputs);       // lb/ft³
float CircuitAlpha(const CircuitInputs& inputs);          // (ft²/s)^0.25
double CircuitSpecificHeat(const CircuitInputs& inputs);  // Btu/(lb·°F)

// The loop fluid as one recalculation uses it, evaluated once for all its steps.
struct LoopFluid {
  double density = 0.0;       // lb/ft³, > 0: CircuitDensity
  double specificHeat = 0.0;  // Btu/(lb·°F), > 0: CircuitSpecificHeat
};
LoopFluid CircuitLoopFluid(const CircuitInputs& inputs);

}  // namespace vireloft::circuit
