#pragma once
// Fluid Properties Calculator: the four properties of a fluid at a temperature, as displayed.
//
// The temperature is read from its field by the reading rule and held in single precision; the
// properties come from EvaluateFluid and are written with one display pattern each.

#include <array>
#include <cstdint>
#include <string>

namespace vireloft::fluids {

constexpr double MinimumTemperature = 32.0;   // °F
constexpr double MaximumTemperature = 250.0;  // °F

// Density "###.0", dynamic viscosity "#.00000", specific heat "##.00", alpha "#.0000".
std::array<std::string, 4> FluidResultTexts(std::int16_t fluidIndex, float temperature);

}  // namespace vireloft::fluids
