#pragma once
// Expansion Tank Sizer: the rules of its typed inputs.
//
// Every field clamps to its limits with a beep, selects its text again and rewrites it in
// canonical form ("007" -> "7", "" -> the lower limit). The two temperatures have their own
// limits: SYSTEMP(0) the maximum fluid temperature, SYSTEMP(1) the fill temperature.

#include "text/fieldrule.h"

namespace vireloft::expansion {

struct Limits {
  double lower;
  double upper;
};
constexpr Limits StaticPressureLimits{0, 10};         // psi
constexpr Limits DistanceTopLimits{0, 100};           // ft
constexpr Limits ReliefLimits{30, 50};                // psi
constexpr Limits MaximumTemperatureLimits{100, 250};  // °F
constexpr Limits FillTemperatureLimits{40, 90};       // °F
constexpr Limits PipeLengthLimits{0, 10000};          // ft
constexpr Limits BoilerVolumeLimits{0, 1000};         // gal

fields::FieldRule ExpansionFieldRule(Limits limits);

}  // namespace vireloft::expansion
