#pragma once
// Fluid Properties Calculator: the rule of its one typed input, the temperature.
//
// A temperature below 32 °F becomes "32", one above 250 °F becomes "250", each with a beep; the
// text is otherwise left as typed ("0080" stays) and not selected again.

#include "text/fieldrule.h"

namespace vireloft::fluids {

constexpr double MinimumTemperature = 32.0;   // °F
constexpr double MaximumTemperature = 250.0;  // °F

fields::FieldRule TemperatureRule();

}  // namespace vireloft::fluids
