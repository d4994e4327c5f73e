/*
 * Builds the chart's texts from numbers, formatting every flow and head through formatNumber with
 * one shared "#0.00" pattern, and derives the printf format for axis ticks from the tick step.
 */
#include "text/curvetexts.h"

#include <algorithm>
#include <cmath>

#include "text/numbertext.h"

namespace vireloft::text {
namespace {

constexpr std::string_view CurvePattern = "#0.00";

}  // namespace

std::string OperatingPointText(double flow, double head) {
  return "Operating point: " + formatNumber(flow, CurvePattern) + " gpm at " +
         formatNumber(head, CurvePattern) + " ft";
}

std::string FlowShareText(std::string_view name, bool on, double flow) {
  std::string text(name);
  text += ": ";
  text += on ? formatNumber(flow, CurvePattern) + " gpm" : std::string("Off");
  return text;
}

std::string ChartSubjectText(std::string_view subject, std::string_view circulator) {
  if (subject.empty()) return std::string(circulator);
  std::string text(subject);
  text += ", circulator ";
  text += circulator;
  return text;
}

std::string AxisLabelFormat(double step) {
  // Decimals are minus the floor of log10(step), clamped to 0..6: 0.05 gives 2 and 2 gives 0. The
  // 1e-9 nudge stops a log10 that lands just under a whole number from adding a decimal.
  const int decimals =
      step > 0.0 ? std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6) : 0;
  return "%." + canonicalText(decimals) + "f";
}

}  // namespace vireloft::text
