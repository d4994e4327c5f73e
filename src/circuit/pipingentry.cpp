/*
 * Writes an accepted piping dialog into CircuitState. SetSegmentMode records the mode as soon as
 * it is clicked. AcceptSegment uses that stored mode to choose between typed and computed
 * resistance, then updates the branch or header resistance and its label. AcceptEmitter copies the
 * emitter fields of one branch.
 */
#include "circuit/pipingentry.h"

#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

// Labels for branches come first and headers follow; for example, header 3 uses label
// BranchPositions + 3.
int labelIndex(SegmentKind kind, int index) {
  return kind == SegmentKind::Branch ? index : BranchPositions + index;
}

}  // namespace

void SetSegmentMode(CircuitState& state, SegmentKind kind, int index, bool useResistanceInput) {
  Segment(state, kind, index).useResistanceInput = useResistanceInput;
}

void AcceptSegment(CircuitState& state, const CircuitInputs& inputs, SegmentKind kind, int index,
                   const PipingEntry& entry) {
  CircuitSegment& segment = Segment(state, kind, index);
  segment.piping.tubeIndex = entry.tubeIndex;
  double shown = 0.0;
  // The mode comes from the segment, as set through SetSegmentMode, not from the entry.
  if (segment.useResistanceInput) {
    segment.piping.resistance = entry.typedResistance;
    segment.inputResistance = static_cast<float>(entry.typedResistance);
    shown = segment.piping.resistance;
  } else {
    for (std::size_t k = 0; k < entry.pipingValues.size(); ++k)
      segment.piping.pipingCounts[k] = text::toInt16(entry.pipingValues[k]);
    segment.piping.resistance = models::SegmentResistance(segment.piping, CircuitAlpha(inputs));
    // When the balancing valves are shown, a branch described by tubes and fittings carries its
    // valve resistance as well. A typed resistance never does.
    shown = kind == SegmentKind::Branch && state.valvesShown
                ? state.valveResistance.at(index) + segment.piping.resistance
                : segment.piping.resistance;
  }
  if (kind == SegmentKind::Branch) {
    state.branchResistance[index] = shown;
  } else {
    state.headerResistance[index] = shown;
  }
  // The label always takes the Segment style, whichever style ShowBalancingValves or
  // HideBalancingValves set before.
  state.resistanceLabels[labelIndex(kind, index)] = {shown, LabelStyle::Segment};
}

void AcceptEmitter(CircuitState& state, int branch, const EmitterEntry& entry) {
  BranchEmitter& emitter = state.emitters.at(branch);
  emitter.type = entry.type;
  emitter.roomAir = static_cast<float>(entry.roomAir);
  emitter.baseboardLength = static_cast<float>(entry.baseboardLength);
  emitter.baseboardRating = static_cast<float>(entry.baseboardRating);
  emitter.floorConstruction = entry.floorConstruction;
  emitter.finishFloorR = static_cast<float>(entry.finishFloorR);
  emitter.percentInFloor = static_cast<float>(entry.percentInFloor);
  emitter.mixedSupply = entry.mixedSupply;
  emitter.mixedSupplyTemperature = static_cast<float>(entry.mixedSupplyTemperature);
}

}  // namespace vireloft::circuit
