#pragma once
// Storing what the piping dialog holds when the user accepts it.
//
// A segment is described either by a tube with a length and fitting counts (each stored rounded
// to a whole number, halves to the even neighbour; the resistance is computed for the current
// fluid at the supply temperature minus 10 °F), or by a typed resistance, used as it is and never
// recomputed. A shown balancing valve adds its resistance to a branch described by tubes and
// fittings, not to one with a typed resistance. For a branch the dialog also stores the heat
// emitter.

#include <array>
#include <cstdint>

#include "circuit/circuitstate.h"

namespace vireloft::circuit {

struct PipingEntry {
  std::int16_t tubeIndex = models::ThreeQuarterInchMCopper;  // 0..21: selected tube
  std::array<double, 11> pipingValues{100.0};  // [0] length, ft, 1..1000; [1..10] counts 0..100
  double typedResistance = 0.2;                // ft/gpm^1.75, 0.002..100
};

struct EmitterEntry {
  EmitterType type = EmitterType::None;
  double roomAir = 70.0;                // °F, 50..90
  double baseboardLength = 10.0;        // ft, 0..1000
  double baseboardRating = 295.0;       // Btu/hr per ft, 0..2000
  std::int16_t floorConstruction = 0;   // 0..11
  double finishFloorR = 0.1;            // °F·hr·ft²/Btu, 0..2.5
  double percentInFloor = 100.0;        // %, 30..100
  bool mixedSupply = false;             // a radiant floor fed from a mixing valve
  double mixedSupplyTemperature = 110;  // °F, 70..supply: the mixing valve's setting
};

// A mode option clicked in the dialog takes effect at once, even if the dialog is cancelled.
void SetSegmentMode(CircuitState& state, SegmentKind kind, int index, bool useResistanceInput);

// Accept: stores the tube and, by the segment's mode, the counts and computed resistance or the
// typed resistance; updates the resistance the network uses and the segment's label.
void AcceptSegment(CircuitState& state, const CircuitInputs& inputs, SegmentKind kind, int index,
                   const PipingEntry& entry);

// Accept for a branch: stores the emitter fields in single precision (the output is kept).
void AcceptEmitter(CircuitState& state, int branch, const EmitterEntry& entry);

}  // namespace vireloft::circuit
