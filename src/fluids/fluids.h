#pragma once
// Fluid Properties Calculator: the four properties of a heat-transfer fluid at a temperature.
//
// One calculation (FluidsCalculate) evaluates the fluid's polynomials at the temperature
// (models::EvaluateFluid, models/fluids.h): density, dynamic viscosity and specific heat, each
// stored in single precision, and the alpha value from the stored density and viscosity. The
// window and the report show the results through MakeFluidsTexts (fluidstexts.h).

#include <cstdint>

#include "models/fluids.h"

namespace vireloft::fluids {

// What the window reads from its controls; the defaults are the window's start.
struct FluidsInputs {
  std::int16_t fluid = 0;     // fluid index, 0..8
  float temperature = 80.0f;  // °F, 32..250
};

models::FluidProperties FluidsCalculate(const FluidsInputs& inputs);

}  // namespace vireloft::fluids
