#include "baseboard/baseboardcurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vireloft::baseboard {
namespace {

// The default zone: "Taco 007" (11 − 0.2 Q − 0.01 Q²), 150 ft of 3/4 in M copper by the detail
// method, water supplied at 180 °F, for which k = 0.41942 ft/gpm^1.75.
constexpr double DefaultK = 0.41942;
constexpr double HeadAtPoint = 0.05;  // ft: the system curve's head at the solved flow

// Head of a sampled curve at `flow`, between its points.
double headAt(const models::Curve& curve, double flow) {
  const auto next =
      std::lower_bound(curve.begin(), curve.end(), flow,
                       [](const models::CurvePoint& p, double f) { return p.flow < f; });
  if (next == curve.begin()) return next->head;
  if (next == curve.end()) return curve.back().head;
  const models::CurvePoint& a = *(next - 1);
  const models::CurvePoint& b = *next;
  return a.head + (b.head - a.head) * (flow - a.flow) / (b.flow - a.flow);
}

struct Recalculated {
  BaseboardSystem system;
  ZoneResults results;
};

Recalculated recalculate(const BaseboardZone& zone, const LoopSupply& supply = {}) {
  Recalculated r;
  r.system.zones[0] = zone;
  r.results = RecalculateDisplayedZone(r.system, supply);
  return r;
}

struct ZoneCase {
  const char* what;
  bool detailMethod;
  std::int16_t length;  // ft of tube
  double k;             // ft/gpm^1.75, worked out from the default zone's
};

class ZoneCurvesTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneCurvesTest, SystemCurveIsThePipingLawThroughTheSolvedPoint) {
  const ZoneCase& c = GetParam();
  BaseboardZone zone;
  zone.detailMethod = c.detailMethod;
  zone.pipingCounts[0] = c.length;
  const Recalculated r = recalculate(zone);
  const models::PumpSystemCurves chart = ZoneCurves(r.system.zones[0], LoopSupply{}, r.results);

  // The point is the simulator's own flow, not a second search.
  const double flow = r.results.calculation.flow.flow;
  EXPECT_EQ(chart.operatingPoint.flow, flow);
  EXPECT_NEAR(chart.operatingPoint.head, 11.0 - 0.2 * flow - 0.01 * flow * flow, 1e-5);
  ASSERT_FALSE(chart.system.empty());
  EXPECT_EQ(chart.system.front().flow, 0.0);
  for (const models::CurvePoint& p : chart.system)
    EXPECT_NEAR(p.head, c.k * std::pow(p.flow, 1.75), 2e-5 * std::max(1.0, p.head)) << c.what;
  // The system curve and the circulator's curve meet at the point, as closely as the search
  // has it: it returns the midpoint formed after the evaluation that met its 0.001 ft, a few
  // thousandths of a gpm (0.02 ft of head in the default zone) from where the curves cross.
  EXPECT_NEAR(headAt(chart.system, flow), chart.operatingPoint.head, HeadAtPoint) << c.what;
  EXPECT_NEAR(headAt(chart.pump, flow), chart.operatingPoint.head, 0.01) << c.what;
  EXPECT_TRUE(chart.flows.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Piping, ZoneCurvesTest,
    ::testing::Values(
        //       what                  detail length k
        ZoneCase{"default zone",       true,  150,   DefaultK},
        ZoneCase{"twice the tube",     true,  300,   2.0 * DefaultK},
        // IBR: 150 ft count as −0.000171273·150² + 1.35166·150 + 29.25214 = 228.147498 ft.
        ZoneCase{"IBR approximation",  false, 150,   DefaultK * 228.147498 / 150.0}));
// clang-format on

TEST(ZoneCurvesTest, DefaultZoneRunsNearSixGallonsAMinute) {
  const Recalculated r = recalculate(BaseboardZone{});
  const models::PumpSystemCurves chart = ZoneCurves(r.system.zones[0], LoopSupply{}, r.results);
  EXPECT_NEAR(chart.operatingPoint.flow, 5.93, 0.005);
  EXPECT_NEAR(chart.operatingPoint.head, 9.46, 0.01);
  EXPECT_EQ(chart.circulator, "Taco 007");
  EXPECT_EQ(chart.frame.flow.maximum, 25.0);
  EXPECT_EQ(chart.frame.head.maximum, 12.0);
  // The curve leaves the 12 ft frame at (12 / 0.41942)^(1 / 1.75) = 6.796793 gpm.
  EXPECT_NEAR(chart.system.back().flow, 6.7968, 2e-4);
}

TEST(ZoneCurvesTest, AZoneWithoutPipingTermRunsAlongTheFlowAxis) {
  BaseboardZone zone;
  zone.pipingCounts[0] = 0;  // no tube and no fitting: nothing to lose head in
  const Recalculated r = recalculate(zone);
  const models::PumpSystemCurves chart = ZoneCurves(r.system.zones[0], LoopSupply{}, r.results);
  for (const models::CurvePoint& p : chart.system) EXPECT_EQ(p.head, 0.0);
  EXPECT_EQ(chart.system.back().flow, chart.frame.flow.maximum);
  EXPECT_NEAR(chart.operatingPoint.flow, 24.64, 0.01);  // the end of the circulator's curve
}

TEST(ZoneCurvesTest, AnotherCirculatorGivesItsOwnCurveAndFrame) {
  BaseboardZone zone;
  zone.circulatorIndex = 2;  // "Armstrong S-25": rises to 8.382531 ft before it falls
  const Recalculated r = recalculate(zone);
  const models::PumpSystemCurves chart = ZoneCurves(r.system.zones[0], LoopSupply{}, r.results);
  EXPECT_EQ(chart.circulator, "Armstrong S-25");
  EXPECT_NEAR(chart.pump.back().flow, 32.48, 1e-5);
  EXPECT_EQ(chart.frame.flow.maximum, 35.0);
  EXPECT_EQ(chart.frame.head.maximum, 10.0);  // 1.08 · 8.382531 = 9.05 ft
  const double flow = r.results.calculation.flow.flow;
  EXPECT_NEAR(headAt(chart.system, flow), chart.operatingPoint.head, HeadAtPoint);
}

}  // namespace
}  // namespace vireloft::baseboard
