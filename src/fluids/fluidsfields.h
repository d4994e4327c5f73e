#pragma once
// Fluid Properties Calculator: its inputs and the rule of its one typed input, the temperature.
//
// A temperature below 32 °F becomes "32", one above 250 °F becomes "250", each with a beep; the
// text is otherwise left as typed ("0080" stays) and not selected again.

#include <cstdint>

#include "text/fieldrule.h"

namespace vireloft::fluids {

// What the window reads from its controls; the defaults are the window's start.
struct FluidsInputs {
  std::int16_t fluid = 0;     // fluid index, 0..8
  float temperature = 80.0f;  // °F, 32..250
};

constexpr double MinimumTemperature = 32.0;   // °F
constexpr double MaximumTemperature = 250.0;  // °F

fields::FieldRule TemperatureRule();

}  // namespace vireloft::fluids
