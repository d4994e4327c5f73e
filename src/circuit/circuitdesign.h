#pragma once
// Hydronic Circuit Simulator: its part of a design file, the circuit's set-up.
//
// Kept: the control values (CircuitInputs: supply temperature, fluid, circulator, bypass valve
// and threshold), the number of branches, the header, valve and bypass options, the resistance
// label setting, the temperatures shown on the drawing, and of each of the three branches its
// on/off toggle, piping, header segment, balancing slider (with a valve resistance between its
// steps where balancing to target flows set one) and heat emitter (a radiant floor with its
// mixing valve), and the common piping. A segment keeps its mode, tube,
// length and fitting counts, the resistance last typed and, in resistance mode, the resistance
// it holds (typed, or kept from the tubes when the mode was chosen without accepting a typed
// one). Not kept: the resistances computed from tubes, the flows, pressures, Cv values and
// emitter outputs, and the branch positions the window never reaches (4..12).
//
// Reading runs the window's and the piping dialog's field rules (circuitfields.h): the threshold
// is pulled into the range of the bypass valve as read; counts are rounded halves to even, as the
// dialog stores them; a slider position is a whole number 0..500 and a valve resistance lies
// within half a step of it; a mixing valve's setting lies between 70 °F and the supply as read.
// CircuitStateOf turns a design into the state the window holds: segment resistances computed for
// the design's fluid and supply temperature, the typed ones used as they are, and the balancing
// valves added as showing them adds them. The key names in the file are the records' field names
// (docs/design-file.md).

#include <array>
#include <cstdint>
#include <optional>

#include "circuit/circuitstate.h"
#include "design/designreader.h"

namespace vireloft::circuit {

struct CircuitDesign {
  CircuitInputs inputs;               // the window's control values
  std::int16_t numberOfBranches = 1;  // 1..MaximumBranches
  bool headerDefined = false;         // "Define \"header\" piping"
  bool valvesShown = false;           // "Show balancing valves"
  bool bypassOn = false;              // bypass valve "On"
  bool showResistance = false;        // "Show Resistance Of Each" checked
  bool showTemperatures = false;      // "Show Temperatures" checked
  std::array<bool, MaximumBranches> branchOn = {true, true, true};  // zone toggles
  // Piping of branch i and of the header segment feeding it, and the common piping. A segment in
  // tubes-and-fittings mode keeps StoredSegmentResistance as its resistance: it is computed
  // again when the design is opened.
  std::array<CircuitSegment, MaximumBranches> branchSegments{};
  std::array<CircuitSegment, MaximumBranches> headerSegments{};
  CircuitSegment commonPiping{};
  std::array<std::int16_t, MaximumBranches> balanceSliders{};  // 0..500: valve resistance / 10
  // A valve resistance between the slider's steps, as balancing to target flows sets it
  // (ft/gpm^1.75, within half a step of the slider's); empty: the slider's, balanceSlider / 10.
  std::array<std::optional<float>, MaximumBranches> valveResistances{};
  std::array<BranchEmitter, MaximumBranches> emitters{};  // inputs only, results at 0
};

// The design of a circuit: the window's state, its control values and the resistance label
// setting (the temperatures setting stays off: the window sets it). A default CircuitDesign is
// the window's start.
CircuitDesign CircuitDesignOf(const CircuitState& state, const CircuitInputs& inputs,
                              bool showResistance);

// The state of a design before its first recalculation: set up as the user would have set it,
// every tubes-and-fittings segment computed for the design's fluid at its supply temperature,
// valve resistances slider / 10 (or the resistance kept between steps), shown valves added to
// every branch and the labels written.
// The window then recalculates (RecalculateCircuit) as after any input.
CircuitState CircuitStateOf(const CircuitDesign& design);

// The valve resistance of branch `i` of a design: the one kept between steps, or slider / 10.
float DesignValveResistance(const CircuitDesign& design, int i);

void to_json(design::OrderedJson& json, const CircuitDesign& design);
// The design in `value` ("circuit" of a design file), every value through its field's rule.
CircuitDesign ReadCircuitDesign(const design::Value& value, design::Reader& reader);

}  // namespace vireloft::circuit
