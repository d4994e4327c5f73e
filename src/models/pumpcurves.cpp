/*
 * Builds the data for one pump and system curve chart. CirculatorChart samples the circulator's
 * curve, places the simulator's operating point on it, finds where the high-flow note starts and
 * frames everything on round axes. The caller then samples its system law inside that frame with
 * SampleSystemLaw or ResistanceCurve, so the frame must be built first.
 */
#include "models/pumpcurves.h"

#include <algorithm>
#include <cmath>

#include "models/circulators.h"
#include "models/tubing.h"

namespace vireloft::models {
namespace {

// Each step halves the bracket, so 60 steps shrink it by a factor of 2^60.
constexpr int BisectionSteps = 60;

}  // namespace

// Example: a top of 37 gives a decade of 1, since 37/8 = 4.6. Steps 1 and 2 need 37 and 19
// intervals; step 5 needs 8, so the axis is 0..40 by 5.
ChartAxis RoundAxis(double top) {
  if (!(top > 0.0) || !std::isfinite(top)) return {};
  const double decade = std::pow(10.0, std::floor(std::log10(top / MaximumIntervals)));
  for (const double multiple : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
    const double step = multiple * decade;
    // A top a rounding error above a whole number of steps still fits that number.
    const int intervals = std::max(1, static_cast<int>(std::ceil(top / step - 1e-9)));
    if (intervals <= MaximumIntervals) return {intervals * step, step, intervals};
  }
  return {};  // not reached: 10 times the decade always fits
}

Curve CirculatorCurve(std::int16_t index) {
  const Circulator& c = Circulators.at(index);
  const double end = c.zeroHeadFlow;
  std::vector<double> flows;
  flows.reserve(CurveSegments + 2);
  for (int i = 0; i <= CurveSegments; ++i) flows.push_back(end * i / CurveSegments);
  // A curve that rises first has its top inside the range: keep it as a point of its own.
  if (c.c1 > 0.0f && c.c2 < 0.0f) {
    const double top = -static_cast<double>(c.c1) / (2.0 * c.c2);
    if (top > 0.0 && top < end)
      flows.insert(std::upper_bound(flows.begin(), flows.end(), top), top);
  }
  Curve curve;
  curve.reserve(flows.size());
  for (const double f : flows) curve.push_back({f, CirculatorHead(index, static_cast<float>(f))});
  return curve;
}

double HighFlowStart(std::int16_t index) {
  const Circulator& c = Circulators.at(index);
  const double a = c.c2;
  const double b = c.c1;
  const double k = 0.9 * c.c0;  // the curve has lost nine tenths of its shut-off head
  // Example: c0 = 10 and c1 = −1 give 9 gpm, where the head is 1 ft. A flat or rising line never
  // loses nine tenths of its head, so the stored zero-head flow is returned instead.
  if (a == 0.0) return b < 0.0 ? -k / b : c.zeroHeadFlow;
  // With c2 < 0 the discriminant is positive and this root is the positive one. Example: c0 = 10,
  // c1 = 0, c2 = −0.1 give k = 9 and f ≈ 9.49 gpm.
  return (-b - std::sqrt(b * b - 4.0 * a * k)) / (2.0 * a);
}

ChartFrame FrameCurves(const Curve& pump, const CurvePoint& operatingPoint) {
  double flowTop = operatingPoint.flow;
  double headTop = operatingPoint.head;
  for (const CurvePoint& p : pump) {
    flowTop = std::max(flowTop, p.flow);
    headTop = std::max(headTop, p.head);
  }
  // Example: a highest head of 20 ft becomes 21.6, which RoundAxis turns into 0..25 by 5.
  return {RoundAxis(flowTop), RoundAxis(HeadRoom * headTop)};
}

PumpSystemCurves CirculatorChart(std::int16_t index, double operatingFlow) {
  PumpSystemCurves chart;
  chart.circulator = std::string(Circulators.at(index).name);
  chart.pump = CirculatorCurve(index);
  chart.operatingPoint = {operatingFlow, CirculatorHead(index, static_cast<float>(operatingFlow))};
  chart.highFlowStart = HighFlowStart(index);
  chart.frame = FrameCurves(chart.pump, chart.operatingPoint);
  return chart;
}

Curve SampleSystemLaw(const SystemLaw& law, double parameterLimit, const ChartFrame& frame,
                      const std::vector<double>& corners) {
  // The law's flow and head never decrease in p, so the inside points form one interval starting
  // at 0; that is what makes the bisection valid.
  const auto inside = [&](double p) {
    const CurvePoint point = law(p);
    return point.flow <= frame.flow.maximum && point.head <= frame.head.maximum;
  };
  if (!inside(0.0)) return {};
  double end = parameterLimit;
  if (!inside(end)) {
    double lower = 0.0;
    for (int i = 0; i < BisectionSteps; ++i) {
      const double middle = (lower + end) / 2.0;
      if (inside(middle)) {
        lower = middle;
      } else {
        end = middle;
      }
    }
    // lower is always inside the frame, so the last sample lies in the frame rather than just past
    // it.
    end = lower;
  }
  std::vector<double> parameters;
  parameters.reserve(CurveSegments + 1 + corners.size());
  for (int i = 0; i <= CurveSegments; ++i) parameters.push_back(end * i / CurveSegments);
  // Corners at 0 or at or beyond end are dropped: 0 is already sampled, and the others would fall
  // outside the frame.
  for (const double corner : corners)
    if (corner > 0.0 && corner < end) parameters.push_back(corner);
  std::sort(parameters.begin(), parameters.end());
  Curve curve;
  curve.reserve(parameters.size());
  for (const double p : parameters) curve.push_back(law(p));
  return curve;
}

Curve ResistanceCurve(double resistance, const ChartFrame& frame) {
  // The parameter is the flow itself, so the flow axis's maximum bounds it and no corners are
  // needed.
  return SampleSystemLaw(
      [resistance](double flow) {
        return CurvePoint{flow, HeadLoss(resistance, flow)};
      },
      frame.flow.maximum, frame);
}

}  // namespace vireloft::models
