#include "circuit/emitters.h"

#include <algorithm>
#include <cmath>

#include "circuit/circuitstate.h"

namespace vireloft::circuit {

const std::array<FloorConstruction, FloorConstructionCount> FloorConstructions = {{
    {"1.5 ", "concrete/gyp. Slab, Tubing 6", 0.5006429f, -0.3110714f, 0.09428571f, -0.01f},
    {"1.5 ", "concrete/gyp. Slab, Tubing 9", 0.7275f, -0.6f, 0.3f, -0.06f},
    {"1.5 ", "concrete/gyp. Slab, Tubing 12", 0.9618571f, -0.7897619f, 0.3257143f, -0.04666667f},
    {"4 ", "concrete Slab, Tubing 6", 0.5640714f, -0.5517857f, 0.3171429f, -0.07f},
    {"4 ", "concrete Slab, Tubing 9", 0.7494857f, -0.6321429f, 0.3185714f, -0.064f},
    {"4 ", "concrete Slab, Tubing 12", 0.8816857f, -0.6554762f, 0.2965714f, -0.05466667f},
    {"4 ", "concrete Slab, Tubing 18", 1.035f, -0.62f, 0.24f, -0.04f},
    {"4 ", "concrete Slab, Tubing 24", 1.12472f, -0.6058667f, 0.226f, -0.03653333f},
    {"Top side tube & Plate, Tubing 8", "", 0.4988f, -0.2867333f, 0.1422f, -0.03426667f},
    {"Top side tube & Plate, Tubing 12", "", 0.7f, -0.3466667f, 0.1f, -0.01333333f},
    {"Bottom side tube & Plate, Tubing 8", "", 0.3468857f, -0.1514429f, 0.03237143f, -0.01333333f},
    {"Bottom side tube & Plate, Tubing 12", "", 0.3618571f, -0.0697619f, -0.07428571f, 0.0333333f},
}};

float FloorTubeSpacing(int index) {
  static constexpr std::array<float, FloorConstructionCount> Spacings = {6,  9,  12, 6,  9, 12,
                                                                         18, 24, 8,  12, 8, 12};
  return Spacings.at(static_cast<std::size_t>(index));
}

float EmitterFeedTemperature(const BranchEmitter& emitter, float supplyTemperature) {
  if (emitter.type != EmitterType::RadiantFloor || !emitter.mixedSupply) return supplyTemperature;
  return std::min(emitter.mixedSupplyTemperature, supplyTemperature);
}

std::string FloorConstructionText(int index) {
  const FloorConstruction& c = FloorConstructions.at(index);
  std::string text(c.first);
  text += '"';
  if (!c.second.empty()) {
    text += c.second;
    text += '"';
  }
  text += "o.c.";
  return text;
}

float FloorOutputCoefficient(const BranchEmitter& emitter) {
  const FloorConstruction& c = FloorConstructions.at(emitter.floorConstruction);
  const double r = emitter.finishFloorR;
  double u = c.a2 * (r * r);
  u += c.a3 * (r * r * r);
  u += c.a1 * r;
  u += c.a0;
  // A fit can turn negative inside the accepted R range ("Bottom side tube & Plate, Tubing 8"
  // beyond R 2.335): a floor then gives off nothing rather than cool the water below the room.
  return std::max(0.0f, static_cast<float>(u));
}

bool EmitterActive(const BranchEmitter& emitter, double flow, float supplyTemperature) {
  if (flow == 0.0 || emitter.type == EmitterType::None) return false;
  // The fin-tube law (Ts − Ta)^(−0.4172) has no value unless the water is warmer than the room.
  // A floor exchanges heat either way: water cooler than the room takes heat from it.
  if (emitter.type == EmitterType::FinTube) return supplyTemperature > emitter.roomAir;
  return supplyTemperature != emitter.roomAir;
}

EmitterResult EmitterOutput(const BranchEmitter& emitter, double flow, int tubeLength,
                            float supplyTemperature, float density, float specificHeat) {
  if (!EmitterActive(emitter, flow, supplyTemperature)) return {supplyTemperature, 0.0f, false};
  const double ts = supplyTemperature;
  const double ta = emitter.roomAir;
  const double capacityRate = density * (specificHeat * 8.01) * flow;  // Btu/(hr·°F)

  float outlet = 0.0f;
  if (emitter.type == EmitterType::FinTube) {
    const double s =
        std::pow(ts - ta, -0.4172) +
        std::pow(flow, -0.96) * (emitter.baseboardRating * 8.082e-7 * emitter.baseboardLength);
    outlet = static_cast<float>(std::pow(s, -2.397) + ta);
  } else {
    const double ua = FloorOutputCoefficient(emitter) * static_cast<double>(tubeLength) *
                      emitter.percentInFloor / 100.0;
    const float t = static_cast<float>(ua / capacityRate);
    outlet = static_cast<float>((ts - ta) * std::exp(-static_cast<double>(t)) + ta);
  }
  // The water leaves between its supply and the room air, so heat flows only from the warmer to
  // the cooler. The fin-tube law's two exponents are not exact reciprocals, so an element of next
  // to no rating or length would otherwise warm hot water (about -52 Btu/hr); and a floor whose
  // fit has run out (U = 0) exchanges nothing. Either gives off nothing.
  outlet = std::clamp(outlet, std::min(emitter.roomAir, supplyTemperature),
                      std::max(emitter.roomAir, supplyTemperature));
  const auto output = static_cast<float>(capacityRate * (ts - outlet));
  if (output == 0.0f || std::isnan(output)) return {supplyTemperature, 0.0f, false};
  return {outlet, output, true};
}

void ComputeEmitterOutputs(CircuitState& state, const CircuitInputs& inputs,
                           const LoopFluid& fluid) {
  const auto density = static_cast<float>(fluid.density);
  const auto specificHeat = static_cast<float>(fluid.specificHeat);
  const int branches = std::min<int>(state.numberOfBranches, BranchPositions);
  for (int i = 0; i < branches; ++i) {
    BranchEmitter& emitter = state.emitters[i];
    const int tubeLength = state.branchSegments[i].piping.pipingCounts[0];
    const EmitterResult result = EmitterOutput(
        emitter, state.branchFlow[i], tubeLength,
        EmitterFeedTemperature(emitter, inputs.supplyTemperature), density, specificHeat);
    emitter.outletTemperature = result.outletTemperature;
    emitter.output = result.output;
    emitter.active = result.active;
  }
}

}  // namespace vireloft::circuit
