#pragma once
// Texts of the pump and system curves chart that both simulators show, each number through the
// program's display patterns:
//   OperatingPointText(5.934, 9.4612)     == "Operating point: 5.93 gpm at 9.46 ft"
//   FlowShareText("Branch 1", true, 7.3)  == "Branch 1: 7.30 gpm"
//   FlowShareText("Branch 2", false, 0)   == "Branch 2: Off"
//   AxisLabelFormat(2) == "%.0f", AxisLabelFormat(0.05) == "%.2f"
//   ChartSubjectText("Zone 1", "Taco 007")  == "Zone 1, circulator Taco 007"

#include <string>
#include <string_view>

namespace vireloft::text {

// "Operating point: F gpm at H ft", F and H with "#0.00".
std::string OperatingPointText(double flow, double head);

// "<name>: F gpm" with "#0.00", or "<name>: Off" for a flow that is switched off.
std::string FlowShareText(std::string_view name, bool on, double flow);

// What a chart's picture is of: "<subject>, circulator <circulator>", or the circulator alone for
// a chart without a subject.
std::string ChartSubjectText(std::string_view subject, std::string_view circulator);

// The tick labels of an axis with ticks every `step` are drawn by the chart library from a printf
// format: as many decimals as the step needs, so that 0.40 and 0.45 read apart and 12 has none.
std::string AxisLabelFormat(double step);

}  // namespace vireloft::text
