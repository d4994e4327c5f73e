#pragma once
// Circulator catalogue: 105 pump curves H(f) = c0 + c1 f + c2 f² (ft of head, f in gpm).
//
// The list texts are shown in both simulators' circulator lists, so a list position is a
// catalogue index. zeroHeadFlow is the stored positive root of the curve (two decimals); the
// operating-point searches bracket the flow between 0 and 1.2 x zeroHeadFlow. The catalogue is
// constant data, available before any calculation runs.

#include <array>
#include <cstdint>
#include <string_view>

namespace vireloft::models {

constexpr int CirculatorCount = 105;
constexpr std::int16_t DefaultCirculator = 87;  // "Taco 007", selected when a simulator starts

struct Circulator {
  std::string_view name;  // list text, exactly as shown in the circulator lists
  float c0;               // shut-off head, ft, 4.5..54
  float c1;               // linear coefficient, ft/gpm, -1.4..0.1454
  float c2;               // quadratic coefficient, ft/gpm², -0.3..0
  float zeroHeadFlow;     // flow where the curve reaches zero head, gpm, 5.9..214.35
};

extern const std::array<Circulator, CirculatorCount> Circulators;

// Head added by circulator `index` at `flow` gpm. Negative beyond zeroHeadFlow (no clamp).
float CirculatorHead(std::int16_t index, float flow);

// Whether the circulator runs at low head and high flow: the head at `flow` is at most a tenth
// of the shut-off head. The simulator windows show their high-flow note while this holds.
bool HighFlowWarning(std::int16_t index, float flow);

}  // namespace vireloft::models
