/*
 * Implements the helpers that only read the circuit records: a segment lookup that picks the
 * branch or header array by kind, the common piping's resistance as the network counts it, and the
 * loop fluid's density, alpha and specific heat, each taken at models::LoopFluidTemperature of the
 * typed supply temperature. CircuitLoopFluid bundles density and specific heat so a recalculation
 * evaluates them once.
 */
#include "circuit/circuitstate.h"

#include "models/fluids.h"

namespace vireloft::circuit {

CircuitSegment& Segment(CircuitState& state, SegmentKind kind, int index) {
  // Any kind other than Branch selects the header array; .at() throws std::out_of_range outside
  // 0..12.
  return kind == SegmentKind::Branch ? state.branchSegments.at(index)
                                     : state.headerSegments.at(index);
}

const CircuitSegment& Segment(const CircuitState& state, SegmentKind kind, int index) {
  return kind == SegmentKind::Branch ? state.branchSegments.at(index)
                                     : state.headerSegments.at(index);
}

double CommonResistance(const CircuitState& state) {
  return state.headerDefined ? state.headerResistance[CommonPiping] : 0.0;
}

double CircuitDensity(const CircuitInputs& inputs) {
  return models::DensityPolynomial(inputs.fluidIndex,
                                   models::LoopFluidTemperature(inputs.supplyTemperature));
}

float CircuitAlpha(const CircuitInputs& inputs) {
  const double t = models::LoopFluidTemperature(inputs.supplyTemperature);
  // Alpha is formed from the density narrowed to float, while CircuitDensity returns the double.
  const float density = static_cast<float>(models::DensityPolynomial(inputs.fluidIndex, t));
  return models::AlphaOfUnroundedViscosity(density,
                                           models::ViscosityPolynomial(inputs.fluidIndex, t));
}

double CircuitSpecificHeat(const CircuitInputs& inputs) {
  return models::LoopSpecificHeatPolynomial(inputs.fluidIndex,
                                            models::LoopFluidTemperature(inputs.supplyTemperature));
}

LoopFluid CircuitLoopFluid(const CircuitInputs& inputs) {
  return {CircuitDensity(inputs), CircuitSpecificHeat(inputs)};
}

}  // namespace vireloft::circuit
