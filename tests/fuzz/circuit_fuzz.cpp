// The Hydronic Circuit Simulator: a sequence of edits of the window and its piping dialog (typed
// texts through the field rules, list choices, toggles, sliders, modes and emitters), each
// followed by the recalculation and the texts the window would show.

#include "circuit/circuit.h"
#include "circuit/circuitfields.h"
#include "circuit/circuittexts.h"
#include "circuit/emitters.h"
#include "circuit/pipingentry.h"
#include "circuit/valves.h"
#include "fuzz/fuzzdriver.h"
#include "fuzz/fuzzinput.h"
#include "models/circulators.h"
#include "models/fluids.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace {

using namespace vireloft;
using namespace vireloft::circuit;

// Takes the next line cut to 8 characters, the way the field limits typing. It passes the line
// through the field's rule and reads the number from the text the rule leaves, so every value
// reaches the state the way a typed entry would.
double typed(fuzz::FuzzInput& in, const fields::FieldRule& rule) {
  return text::readNumber(fields::validate(in.text(8), rule).text);
}

// Builds the texts the window would show and fails the run if any of them contains "nan" or "inf"
// in any letter case. This covers each circuit result, each entry of the per-branch lists and each
// resistance label.
void check(const CircuitState& state) {
  const CircuitTexts t = CircuitDisplayTexts(state);
  for (const std::string* s : {&t.systemFlow, &t.headAdded, &t.differentialPressure, &t.bypassFlow,
                               &t.resistanceDE, &t.systemResistance})
    fuzz::CheckDisplayText(*s, "a circuit result");
  for (const auto* list : {&t.branchFlows, &t.emitterOutputs, &t.valveCv})
    for (const std::string& s : *list) fuzz::CheckDisplayText(s, "a branch result");
  for (const std::string& s : t.resistanceLabels) fuzz::CheckDisplayText(s, "a resistance");
}

// The first flag picks a branch or the header, and the index range follows it: 0 ..
// MaximumBranches - 1 for a branch, 0 .. CommonPiping for the header. The segment mode is set
// before any values are typed.
void pipingDialog(fuzz::FuzzInput& in, CircuitState& state, const CircuitInputs& inputs) {
  const bool branch = in.flag();
  const SegmentKind kind = branch ? SegmentKind::Branch : SegmentKind::Header;
  const int index = branch ? in.choice(MaximumBranches) : in.choice(CommonPiping + 1);
  SetSegmentMode(state, kind, index, in.flag());
  PipingEntry entry;
  entry.tubeIndex = static_cast<std::int16_t>(in.choice(models::TubeCount));
  for (int k = 0; k < PipingFieldCount; ++k) entry.pipingValues[k] = typed(in, PipingField(k).rule);
  entry.typedResistance = typed(in, EqResistanceField().rule);
  // Only a branch gets an emitter entry. It is accepted before the segment's piping entry.
  if (branch) {
    EmitterEntry e;
    // Three emitter types, 0 .. 2.
    e.type = static_cast<EmitterType>(in.choice(3));
    e.roomAir = typed(in, RoomAirField().rule);
    e.baseboardLength = typed(in, BaseboardLengthField().rule);
    e.baseboardRating = typed(in, BaseboardRatingField().rule);
    e.floorConstruction = static_cast<std::int16_t>(in.choice(FloorConstructionCount));
    e.finishFloorR = typed(in, FinishFloorRField().rule);
    e.percentInFloor = typed(in, PercentInFloorField().rule);
    AcceptEmitter(state, index, e);
  }
  AcceptSegment(state, inputs, kind, index, entry);
}

// Runs 16 edits from one input. Each edit reads a choice out of 9: cases 0 to 6 are single edits,
// and choices 7 and 8 both open the piping dialog, so the dialog comes up twice as often as any
// other edit. After every edit the branch count is checked, then the circuit is recalculated and
// its texts checked.
void circuitWindow(std::string_view data) {
  fuzz::FuzzInput in(data);
  CircuitState state = LoadedCircuitState();
  CircuitInputs inputs;
  for (int step = 0; step < 16; ++step) {
    switch (in.choice(9)) {
      case 0:
        inputs.supplyTemperature = static_cast<float>(typed(in, SupplyTemperatureField().rule));
        // Supply temperature and fluid both change the segment resistances, so those are
        // recomputed before the recalculation at the end of the step; the circulator choice in
        // case 2 does not recompute them.
        RecomputeSegmentResistances(state, inputs);
        break;
      case 1:
        inputs.fluidIndex = static_cast<std::int16_t>(in.choice(models::FluidCount));
        RecomputeSegmentResistances(state, inputs);
        break;
      case 2:
        inputs.circulatorIndex = static_cast<std::int16_t>(in.choice(models::CirculatorCount));
        break;
      case 3:
        // The typed count is rounded half-even and narrowed to int16. The check after the switch
        // fails the run if the field rule lets through a count outside 1 .. MaximumBranches.
        state.numberOfBranches =
            text::toInt16(text::roundHalfEven(typed(in, BranchCountField().rule)));
        break;
      case 4:
        state.branchOn[in.choice(MaximumBranches)] = in.flag();
        state.headerDefined = in.flag();
        break;
      case 5:
        if (in.flag()) {
          state.valvesShown = true;
          ShowBalancingValves(state);
        } else {
          state.valvesShown = false;
          HideBalancingValves(state);
        }
        // The slider position is taken from 0 .. SliderMaximum inclusive, and it is set after the
        // valves are shown or hidden.
        SetValveResistance(state, in.choice(MaximumBranches), in.choice(SliderMaximum + 1));
        break;
      case 6:
        state.bypassOn = in.flag();
        inputs.bypassIndex = static_cast<std::int16_t>(in.choice(BypassValveCount));
        // The rule reads inputs.bypassIndex through a reference, so it sees the index chosen on
        // the line above.
        inputs.threshold = typed(in, ThresholdRule([&inputs] { return inputs.bypassIndex; }));
        break;
      default: pipingDialog(in, state, inputs); break;
    }
    if (state.numberOfBranches < 1 || state.numberOfBranches > MaximumBranches)
      fuzz::Fail("the branch count left 1..3");
    RecalculateCircuit(state, inputs);
    check(state);
  }
}

}  // namespace

VIRELOFT_FUZZ_MAIN("circuit", circuitWindow)
