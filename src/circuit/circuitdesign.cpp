/*
 * Converts the circuit window's state to and from the design record and its JSON form.
 * CircuitDesignOf drops what is recomputed later (tube resistances, emitter results) and splits
 * each valve resistance into a slider step plus an optional exact value. to_json writes that
 * record, and ReadCircuitDesign reads it back through each field's rule, reading first the values
 * that later rules depend on. CircuitStateOf rebuilds a window state from a record, computing tube
 * resistances for the design's fluid before putting back typed ones and the balancing valves. The
 * helpers in the unnamed namespace handle one segment or emitter each and serve the branch, header
 * and common piping alike.
 */
#include "circuit/circuitdesign.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "circuit/circuit.h"
#include "circuit/circuitfields.h"
#include "circuit/emitters.h"
#include "circuit/valves.h"
#include "models/fluids.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

using design::OrderedJson;

// The label the reader reports for piping count k: index 0 is the tube length, every other index
// the count of the fitting of that index, e.g. "branch 1 piping, number of " followed by the
// fitting's name.
std::string pipingItem(const std::string& of, int k) {
  if (k == 0) return of + "tube length";
  return of + "number of " + std::string(models::FittingName(k));
}

// The segment as a design keeps it: a resistance computed from tubes is not kept.
CircuitSegment keptSegment(CircuitSegment segment) {
  // Replacing the computed value makes two designs of the same piping equal whatever fluid or
  // temperature the resistance was last computed for.
  if (!segment.useResistanceInput) segment.piping.resistance = StoredSegmentResistance;
  return segment;
}

// The emitter's inputs; its results at their start values.
BranchEmitter keptEmitter(const BranchEmitter& emitter) {
  // Starts from a default emitter so every result field holds its start value; only the inputs
  // listed below are carried over.
  BranchEmitter kept;
  kept.type = emitter.type;
  kept.roomAir = emitter.roomAir;
  kept.baseboardLength = emitter.baseboardLength;
  kept.baseboardRating = emitter.baseboardRating;
  kept.floorConstruction = emitter.floorConstruction;
  kept.finishFloorR = emitter.finishFloorR;
  kept.percentInFloor = emitter.percentInFloor;
  kept.mixedSupply = emitter.mixedSupply;
  kept.mixedSupplyTemperature = emitter.mixedSupplyTemperature;
  return kept;
}

OrderedJson segmentJson(const CircuitSegment& segment) {
  using design::number;
  OrderedJson piping = OrderedJson::object();
  piping["tubeIndex"] = number(segment.piping.tubeIndex);
  piping["pipingCounts"] = OrderedJson::array();
  for (std::int16_t count : segment.piping.pipingCounts)
    piping["pipingCounts"].push_back(number(count));
  // The held resistance is written only in resistance mode: in tubes-and-fittings mode it is
  // recomputed when the design is opened.
  if (segment.useResistanceInput) piping["resistance"] = number(segment.piping.resistance);
  OrderedJson json = OrderedJson::object();
  json["useResistanceInput"] = segment.useResistanceInput;
  json["piping"] = std::move(piping);
  json["inputResistance"] = number(segment.inputResistance);
  return json;
}

OrderedJson emitterJson(const BranchEmitter& emitter) {
  using design::number;
  OrderedJson json = OrderedJson::object();
  json["type"] = number(static_cast<int>(emitter.type));
  json["roomAir"] = number(emitter.roomAir);
  json["baseboardLength"] = number(emitter.baseboardLength);
  json["baseboardRating"] = number(emitter.baseboardRating);
  json["floorConstruction"] = number(emitter.floorConstruction);
  json["finishFloorR"] = number(emitter.finishFloorR);
  json["percentInFloor"] = number(emitter.percentInFloor);
  json["mixedSupply"] = emitter.mixedSupply;
  json["mixedSupplyTemperature"] = number(emitter.mixedSupplyTemperature);
  return json;
}

CircuitSegment readSegment(const design::Value& value, const std::string& label,
                           design::Reader& reader) {
  CircuitSegment segment;
  const std::string of = label + ", ";
  // Every default below comes from a default CircuitSegment, so a missing or rejected key leaves
  // the segment's start value.
  segment.useResistanceInput = reader.option(value["useResistanceInput"], false);
  const design::Value piping = value["piping"];
  segment.piping.tubeIndex = static_cast<std::int16_t>(reader.choice(
      piping["tubeIndex"], segment.piping.tubeIndex, 0, models::TubeCount - 1, of + "tube"));
  const design::Value counts = piping["pipingCounts"];
  const auto entries = reader.list(counts, PipingFieldCount, of + "piping counts");
  for (int k = 0; k < PipingFieldCount; ++k) {
    const auto n = static_cast<std::size_t>(k);
    // A list shorter than PipingFieldCount is padded with null values at the list's path, so the
    // reader falls back to the default count for each missing entry and reports it under that
    // path.
    const design::Value count =
        n < entries.size() ? entries[n] : design::Value(nullptr, counts.path());
    segment.piping.pipingCounts[n] = text::toInt16(reader.whole(
        count, segment.piping.pipingCounts[n], PipingField(k).rule, pipingItem(of, k)));
  }
  const fields::FieldRule resistance = EqResistanceField().rule;
  segment.inputResistance = reader.single(value["inputResistance"], segment.inputResistance,
                                          resistance, of + "typed resistance");
  // Read after inputResistance on purpose: a resistance-mode segment with no held resistance in
  // the file takes the typed one just read.
  if (segment.useResistanceInput)
    segment.piping.resistance =
        reader.real(piping["resistance"], segment.inputResistance, resistance, of + "resistance");
  return segment;
}

BranchEmitter readEmitter(const design::Value& value, const std::string& label, float supply,
                          design::Reader& reader) {
  BranchEmitter emitter;
  const std::string of = label + ", heat emitter, ";
  // The type is an index from 0 to RadiantFloor, defaulting to 0 when absent or out of range.
  emitter.type = static_cast<EmitterType>(
      reader.choice(value["type"], 0, 0, static_cast<int>(EmitterType::RadiantFloor), of + "type"));
  emitter.roomAir =
      reader.single(value["roomAir"], emitter.roomAir, RoomAirField().rule, of + "room air");
  emitter.baseboardLength = reader.single(value["baseboardLength"], emitter.baseboardLength,
                                          BaseboardLengthField().rule, of + "baseboard length");
  emitter.baseboardRating = reader.single(value["baseboardRating"], emitter.baseboardRating,
                                          BaseboardRatingField().rule, of + "baseboard output");
  emitter.floorConstruction = static_cast<std::int16_t>(reader.choice(
      value["floorConstruction"], 0, 0, FloorConstructionCount - 1, of + "floor construction"));
  emitter.finishFloorR = reader.single(value["finishFloorR"], emitter.finishFloorR,
                                       FinishFloorRField().rule, of + "finish floor R-value");
  emitter.percentInFloor = reader.single(value["percentInFloor"], emitter.percentInFloor,
                                         PercentInFloorField().rule, of + "tubing in the floor");
  emitter.mixedSupply = reader.option(value["mixedSupply"], emitter.mixedSupply);
  // The mixing valve's rule is bound to the supply temperature read for this design, so its upper
  // limit follows the file rather than the window.
  emitter.mixedSupplyTemperature = reader.single(
      value["mixedSupplyTemperature"], emitter.mixedSupplyTemperature,
      MixedSupplyTemperatureRule([supply] { return supply; }), of + "mixing valve setting");
  return emitter;
}

}  // namespace

CircuitDesign CircuitDesignOf(const CircuitState& state, const CircuitInputs& inputs,
                              bool showResistance) {
  CircuitDesign design;
  design.inputs = inputs;
  design.numberOfBranches = state.numberOfBranches;
  design.headerDefined = state.headerDefined;
  design.valvesShown = state.valvesShown;
  design.bypassOn = state.bypassOn;
  design.showResistance = showResistance;
  for (int i = 0; i < MaximumBranches; ++i) {
    design.branchOn[i] = state.branchOn[i];
    design.branchSegments[i] = keptSegment(state.branchSegments[i]);
    design.headerSegments[i] = keptSegment(state.headerSegments[i]);
    // The slider keeps the step nearest the valve resistance as SliderPosition gives it; the next
    // line keeps the exact value only when that step, as a float, differs from it. For example a
    // resistance of 12.34 at slider 123 keeps 12.34, while 12.3 at slider 123 keeps nothing.
    design.balanceSliders[i] = static_cast<std::int16_t>(SliderPosition(state.valveResistance[i]));
    if (state.valveResistance[i] != static_cast<float>(design.balanceSliders[i] / 10.0))
      design.valveResistances[i] = state.valveResistance[i];
    design.emitters[i] = keptEmitter(state.emitters[i]);
  }
  // The common piping lives in the state's header array at CommonPiping, past the branch entries.
  design.commonPiping = keptSegment(state.headerSegments[CommonPiping]);
  return design;
}

CircuitState CircuitStateOf(const CircuitDesign& design) {
  // Starting from the loaded state gives every field the design does not hold, such as the flows
  // and results, its value before a first recalculation.
  CircuitState state = LoadedCircuitState();
  // A count outside MinimumBranches..MaximumBranches is pulled to the nearer end, e.g. 0 becomes
  // MinimumBranches.
  state.numberOfBranches =
      std::clamp<std::int16_t>(design.numberOfBranches, MinimumBranches, MaximumBranches);
  state.headerDefined = design.headerDefined;
  state.bypassOn = design.bypassOn;
  for (int i = 0; i < MaximumBranches; ++i) {
    state.branchOn[i] = design.branchOn[i];
    state.branchSegments[i] = design.branchSegments[i];
    state.headerSegments[i] = design.headerSegments[i];
    // Passing the emitter through keptEmitter again resets any results a design built in code
    // might carry.
    state.emitters[i] = keptEmitter(design.emitters[i]);
    // The exact setter keeps a resistance between slider steps as it is rather than snapping it to
    // a step.
    SetExactValveResistance(state, i, DesignValveResistance(design, i));
  }
  state.headerSegments[CommonPiping] = design.commonPiping;
  // Tubes and fittings are computed for the design's fluid; typed resistances are used as typed.
  RecomputeSegmentResistances(state, design.inputs);
  // Runs after the recomputation so a typed resistance overwrites whatever was computed for that
  // segment, including the common piping at CommonPiping; its resistance label sits after the
  // BranchPositions branch labels.
  for (int i = 0; i <= CommonPiping; ++i) {
    const CircuitSegment& segment = state.headerSegments[i];
    if (!segment.useResistanceInput) continue;
    state.headerResistance[i] = segment.piping.resistance;
    state.resistanceLabels[BranchPositions + i] = {segment.piping.resistance, LabelStyle::Segment};
  }
  // Each branch holds its segment's resistance, typed or computed, plus the valve when shown.
  if (design.valvesShown) {
    // Showing or hiding the valves runs last so each branch's total is built from segment
    // resistances already final.
    ShowBalancingValves(state);
  } else {
    HideBalancingValves(state);
  }
  return state;
}

float DesignValveResistance(const CircuitDesign& design, int i) {
  // Both arrays are read with at(), so an index outside 0..MaximumBranches-1 throws
  // std::out_of_range.
  const std::size_t n = static_cast<std::size_t>(i);
  // Without a kept value the slider is clamped to 0..SliderMaximum and divided by ten: slider 123
  // gives 12.3, slider -5 gives 0.
  return design.valveResistances.at(n).value_or(
      static_cast<float>(std::clamp<int>(design.balanceSliders.at(n), 0, SliderMaximum) / 10.0));
}

void to_json(OrderedJson& json, const CircuitDesign& design) {
  using design::number;
  const CircuitInputs& inputs = design.inputs;
  json = OrderedJson::object();
  json["supplyTemperature"] = number(inputs.supplyTemperature);
  json["fluidIndex"] = number(inputs.fluidIndex);
  json["circulatorIndex"] = number(inputs.circulatorIndex);
  json["numberOfBranches"] = number(design.numberOfBranches);
  json["headerDefined"] = design.headerDefined;
  json["valvesShown"] = design.valvesShown;
  json["bypassOn"] = design.bypassOn;
  json["bypassIndex"] = number(inputs.bypassIndex);
  json["threshold"] = number(inputs.threshold);
  json["showResistance"] = design.showResistance;
  json["showTemperatures"] = design.showTemperatures;
  OrderedJson branches = OrderedJson::array();
  for (int i = 0; i < MaximumBranches; ++i) {
    OrderedJson branch = OrderedJson::object();
    branch["branchOn"] = design.branchOn[i];
    branch["branchSegment"] = segmentJson(design.branchSegments[i]);
    branch["headerSegment"] = segmentJson(design.headerSegments[i]);
    branch["balanceSlider"] = number(design.balanceSliders[i]);
    // Always written, even when it only repeats slider / 10, so a file holds each valve's
    // resistance in full.
    branch["valveResistance"] = number(DesignValveResistance(design, i));
    branch["emitter"] = emitterJson(design.emitters[i]);
    branches.push_back(std::move(branch));
  }
  json["branches"] = std::move(branches);
  json["commonPiping"] = segmentJson(design.commonPiping);
}

CircuitDesign ReadCircuitDesign(const design::Value& value, design::Reader& reader) {
  CircuitDesign design;
  CircuitInputs& inputs = design.inputs;
  inputs.supplyTemperature = reader.single(value["supplyTemperature"], inputs.supplyTemperature,
                                           SupplyTemperatureField().rule, "supply temperature");
  inputs.fluidIndex = static_cast<std::int16_t>(
      reader.choice(value["fluidIndex"], 0, 0, models::FluidCount - 1, "fluid"));
  inputs.circulatorIndex =
      static_cast<std::int16_t>(reader.choice(value["circulatorIndex"], models::DefaultCirculator,
                                              0, models::CirculatorCount - 1, "circulator"));
  design.numberOfBranches =
      text::toInt16(reader.whole(value["numberOfBranches"], design.numberOfBranches,
                                 BranchCountField().rule, "number of branches"));
  design.headerDefined = reader.option(value["headerDefined"], design.headerDefined);
  design.valvesShown = reader.option(value["valvesShown"], design.valvesShown);
  design.bypassOn = reader.option(value["bypassOn"], design.bypassOn);
  inputs.bypassIndex = static_cast<std::int16_t>(
      reader.choice(value["bypassIndex"], 0, 0, BypassValveCount - 1, "bypass valve"));
  const std::int16_t valve = inputs.bypassIndex;
  // The threshold's rule depends on the bypass valve, so the valve index is read first and the
  // threshold is pulled into that valve's range.
  inputs.threshold = reader.real(value["threshold"], inputs.threshold,
                                 ThresholdRule([valve] { return valve; }), "bypass threshold");
  design.showResistance = reader.option(value["showResistance"], design.showResistance);
  design.showTemperatures = reader.option(value["showTemperatures"], design.showTemperatures);

  // At most MaximumBranches entries are read; branches the file lacks keep their default record,
  // and an extra entry is not read.
  const auto branches = reader.list(value["branches"], MaximumBranches, "branches");
  for (std::size_t i = 0; i < branches.size(); ++i) {
    const design::Value& branch = branches[i];
    const std::string label = "branch " + std::to_string(i + 1);
    // A branch whose toggle is missing is read as on.
    design.branchOn[i] = reader.option(branch["branchOn"], true);
    design.branchSegments[i] = readSegment(branch["branchSegment"], label + " piping", reader);
    design.headerSegments[i] =
        readSegment(branch["headerSegment"], label + " header piping", reader);
    // The raw number is kept to tell whether the rule below changed it: clamping 600 to 500 or
    // rounding 12.5 makes them differ.
    const double typedSlider = reader.number(branch["balanceSlider"], 0);
    design.balanceSliders[i] =
        text::toInt16(reader.whole(branch["balanceSlider"], 0, fields::clampRule(0, SliderMaximum),
                                   label + ", balancing valve setting"));
    // The slider's own resistance unless a resistance between its steps is kept. A slider the
    // file had wrong sets the valve alone: a resistance kept beside it belonged to the wrong one.
    const double step = design.balanceSliders[i] / 10.0;
    // Only a slider the file had right keeps a valve resistance: with slider 123 and
    // valveResistance 12.34, 12.34 is kept; with slider 600, read as 500, the valve is 50.0 and
    // the file's resistance is ignored.
    if (typedSlider == design.balanceSliders[i]) {
      const float resistance =
          reader.single(branch["valveResistance"], static_cast<float>(step),
                        ValveResistanceRule(step), label + ", balancing valve resistance");
      // A resistance equal to the step is not kept, so the record stays the same as one with no
      // exact value.
      if (resistance != static_cast<float>(step)) design.valveResistances[i] = resistance;
    }
    // The emitter's mixing valve rule uses the supply temperature read at the top, which is why
    // that is read before any branch.
    design.emitters[i] = readEmitter(branch["emitter"], label, inputs.supplyTemperature, reader);
  }
  // The common piping is read last with its own label, through the same segment rules as each
  // branch and header segment.
  design.commonPiping = readSegment(value["commonPiping"], "common piping", reader);
  return design;
}

}  // namespace vireloft::circuit
