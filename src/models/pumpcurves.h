#pragma once
// Pump and system curves, as the simulators chart them: flow (gpm) across, head (ft) up, both
// axes from 0.
//
// Pipeline of one chart (the simulator supplies the operating flow it found and its system law):
//  1. The circulator's curve is sampled from zero flow to its stored zero-head flow with
//     CirculatorHead itself, so that the chart and the simulators read the same curve; a curve
//     that rises first also gets its top as a point.
//  2. The operating point is the simulator's own flow with the circulator's head at that flow;
//     nothing here searches for it.
//  3. The frame holds the curve and the point on round axes (steps of 1, 2 or 5 times a power of
//     ten, at most eight of them), with some room above the highest head.
//  4. A system curve is the head the circulator has to supply at each of its flows. It is sampled
//     only inside the frame, from zero flow to where it leaves the frame, so that a steep curve
//     keeps its shape.
//  5. The high-flow region starts where the head falls to a tenth of the shut-off head, the flow
//     from which HighFlowWarning holds.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vireloft::models {

constexpr int CurveSegments = 96;    // straight pieces of a sampled curve
constexpr double HeadRoom = 1.08;    // the head axis reaches at least this much above the top
constexpr int MaximumIntervals = 8;  // tick intervals of a round axis, at most

struct CurvePoint {
  double flow = 0.0;  // gpm, >= 0
  double head = 0.0;  // ft
};
using Curve = std::vector<CurvePoint>;

// An axis from 0 to `maximum` with a tick every `step`.
struct ChartAxis {
  double maximum = 1.0;  // > 0, a whole number of steps
  double step = 0.2;     // 1, 2 or 5 times a power of ten
  int intervals = 5;     // maximum / step, 1..MaximumIntervals
};

// The round axis from 0 that covers `top`: the smallest step of 1, 2 or 5 times a power of ten
// that needs at most MaximumIntervals intervals, and the fewest such intervals. A top of 0 or
// less (or not a number) gives 0..1 by 0.2.
ChartAxis RoundAxis(double top);

struct ChartFrame {
  ChartAxis flow;  // gpm
  ChartAxis head;  // ft
};

// One flow of a circuit shown beside the chart: a branch or the bypass.
struct FlowShare {
  std::string name;   // "Branch 1", "Bypass"
  bool on = true;     // false: switched off, no flow
  double flow = 0.0;  // gpm, >= 0
};

// What a pump and system curve chart shows.
struct PumpSystemCurves {
  std::string subject;           // what the chart is of ("Zone 2", "Circuit"), for its picture
  std::string circulator;        // the circulator's list text, the chart's title
  Curve pump;                    // the circulator's curve, 0 .. zero-head flow
  Curve system;                  // the system curve, inside the frame
  CurvePoint operatingPoint;     // the simulator's flow and the circulator's head there
  double highFlowStart = 0.0;    // gpm: from here on the high-flow note shows
  ChartFrame frame;              // axes holding the curve and the operating point
  std::vector<FlowShare> flows;  // the circuit's branches and bypass; empty for a zone
};

// Circulator `index` (0..104) at CurveSegments + 1 equally spaced flows from 0 to its zero-head
// flow, plus the top of a curve that rises first, in order of flow.
Curve CirculatorCurve(std::int16_t index);

// The flow (gpm) at which the head of circulator `index` falls to a tenth of its shut-off head:
// the larger root of c2 f² + c1 f + 0.9 c0 = 0.
double HighFlowStart(std::int16_t index);

// The frame of `pump` and `operatingPoint`: the flow axis covers the curve and the point, the
// head axis HeadRoom times the highest head of either.
ChartFrame FrameCurves(const Curve& pump, const CurvePoint& operatingPoint);

// Everything but the system curve and the flows, for circulator `index` running at
// `operatingFlow` gpm.
PumpSystemCurves CirculatorChart(std::int16_t index, double operatingFlow);

// A system law as a curve in a parameter p >= 0 (a flow), both its flow and its head
// nondecreasing in p.
using SystemLaw = std::function<CurvePoint(double parameter)>;

// Samples `law` for p from 0 to where the curve leaves `frame` (found by bisection, p <=
// `parameterLimit`), at CurveSegments + 1 equal steps of p, plus the parameters in `corners`
// that lie in that range (where the law changes course), in order. Empty when the curve starts
// outside the frame.
Curve SampleSystemLaw(const SystemLaw& law, double parameterLimit, const ChartFrame& frame,
                      const std::vector<double>& corners = {});

// The system curve of piping of `resistance` (ft/gpm^1.75): head r·Q^1.75 at flow Q, inside
// `frame`. Zero resistance is the flow axis itself.
Curve ResistanceCurve(double resistance, const ChartFrame& frame);

}  // namespace vireloft::models
