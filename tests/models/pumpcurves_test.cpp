#include "models/pumpcurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "models/circulators.h"

namespace vireloft::models {
namespace {

// ---------------------------------------------------------------------------------------------
// Round axes

struct AxisCase {
  double top;
  double maximum;
  double step;
  int intervals;
};

class RoundAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(RoundAxisTest, CoversTheTopWithRoundSteps) {
  const AxisCase& c = GetParam();
  const ChartAxis axis = RoundAxis(c.top);
  EXPECT_NEAR(axis.maximum, c.maximum, 1e-12);
  EXPECT_NEAR(axis.step, c.step, 1e-12);
  EXPECT_EQ(axis.intervals, c.intervals);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tops, RoundAxisTest,
    ::testing::Values(
        //       top       maximum  step    intervals
        AxisCase{11.88,    12.0,    2.0,    6},   // "Taco 007" shut-off head with room
        AxisCase{24.64,    25.0,    5.0,    5},   // its zero-head flow
        AxisCase{214.35,   250.0,   50.0,   5},   // the largest zero-head flow of the catalogue
        AxisCase{5.9,      6.0,     1.0,    6},
        AxisCase{8.0,      8.0,     1.0,    8},   // exactly eight steps of 1
        AxisCase{8.0001,   10.0,    2.0,    5},   // just past them
        AxisCase{100.0,    100.0,   20.0,   5},
        AxisCase{0.37,     0.4,     0.05,   8},
        AxisCase{0.001,    0.001,   0.0002, 5},
        AxisCase{0.0,      1.0,     0.2,    5},   // nothing to cover
        AxisCase{-3.0,     1.0,     0.2,    5},
        AxisCase{NAN,      1.0,     0.2,    5}));
// clang-format on

// ---------------------------------------------------------------------------------------------
// The circulator's curve

TEST(CirculatorCurveTest, FallingCurveRunsFromShutOffToZeroHead) {
  // "Taco 007": H = 11 − 0.2 f − 0.01 f², zero-head flow 24.64 gpm.
  const Curve curve = CirculatorCurve(87);
  ASSERT_EQ(curve.size(), static_cast<std::size_t>(CurveSegments + 1));
  EXPECT_EQ(curve.front().flow, 0.0);
  EXPECT_NEAR(curve.front().head, 11.0, 1e-6);
  EXPECT_NEAR(curve[CurveSegments / 2].flow, 12.32, 1e-5);
  EXPECT_NEAR(curve[CurveSegments / 2].head, 7.018176, 1e-4);  // 11 − 2.464 − 1.517824
  EXPECT_NEAR(curve.back().flow, 24.64, 1e-5);
  EXPECT_NEAR(curve.back().head, 0.0, 2e-3);
  for (std::size_t i = 1; i < curve.size(); ++i) {
    EXPECT_GT(curve[i].flow, curve[i - 1].flow);
    EXPECT_LT(curve[i].head, curve[i - 1].head);
  }
}

TEST(CirculatorCurveTest, StraightCurveIsALine) {
  // "Bell&Gossett NFR-9F/LW": H = 8 − 0.6667 f, zero head at 12 gpm.
  const Curve curve = CirculatorCurve(20);
  ASSERT_EQ(curve.size(), static_cast<std::size_t>(CurveSegments + 1));
  for (const CurvePoint& p : curve) EXPECT_NEAR(p.head, 8.0 - 0.6667 * p.flow, 1e-5);
  EXPECT_NEAR(curve[CurveSegments / 2].head, 3.9998, 1e-5);  // at 6 gpm
  EXPECT_NEAR(curve.back().flow, 12.0, 1e-5);
}

TEST(CirculatorCurveTest, RisingCurveKeepsItsTopAndItsWholeRange) {
  // "Armstrong S-25": H = 8 + 0.1338 f − 0.0117 f², top at 0.1338 / 0.0234 = 5.717949 gpm with
  // 8 + 0.1338² / 0.0468 = 8.382531 ft, zero head at 32.48 gpm.
  const Curve curve = CirculatorCurve(2);
  ASSERT_EQ(curve.size(), static_cast<std::size_t>(CurveSegments + 2));
  const auto top = std::max_element(curve.begin(), curve.end(),
                                    [](auto& a, auto& b) { return a.head < b.head; });
  EXPECT_NEAR(top->flow, 5.717949, 1e-5);
  EXPECT_NEAR(top->head, 8.382531, 1e-4);
  EXPECT_NEAR(curve.front().head, 8.0, 1e-6);
  EXPECT_NEAR(curve.back().flow, 32.48, 1e-5);
  EXPECT_NEAR(curve.back().head, 0.0, 5e-3);  // the stored flow has two decimals
  EXPECT_TRUE(
      std::is_sorted(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.flow < b.flow; }));
}

TEST(CirculatorCurveTest, EveryCurveOfTheCatalogueIsSampledOverItsRange) {
  for (std::int16_t i = 0; i < CirculatorCount; ++i) {
    const Curve curve = CirculatorCurve(i);
    EXPECT_EQ(curve.front().flow, 0.0) << i;
    EXPECT_NEAR(curve.back().flow, Circulators[i].zeroHeadFlow, 1e-5) << i;
    for (const CurvePoint& p : curve) EXPECT_GE(p.head, -0.02) << i;  // no dive below zero
  }
}

// ---------------------------------------------------------------------------------------------
// High-flow region

struct HighFlowCase {
  std::int16_t index;
  double start;  // gpm, the larger root of c2 f² + c1 f + 0.9 c0
};

class HighFlowStartTest : public ::testing::TestWithParam<HighFlowCase> {};

TEST_P(HighFlowStartTest, StartsWhereTheHeadIsATenthOfShutOff) {
  EXPECT_NEAR(HighFlowStart(GetParam().index), GetParam().start, 1e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Curves, HighFlowStartTest,
    ::testing::Values(
        HighFlowCase{87, 23.015148},   // "Taco 007": (0.2 − √0.436) / −0.02
        HighFlowCase{20, 10.799460},   // straight: 7.2 / 0.6667
        HighFlowCase{95, 36.742346},   // c1 = 0: √(6.75 / 0.005)
        HighFlowCase{2,  31.175355},   // rising first
        HighFlowCase{75, 5.574412},    // "Taco 003-IFC", the smallest range
        HighFlowCase{74, 200.612806}));  // "Grundfos UMC 80-80 spd3", the largest
// clang-format on

TEST(HighFlowStartTest, AgreesWithTheWarningForEveryCirculator) {
  for (std::int16_t i = 0; i < CirculatorCount; ++i) {
    const double start = HighFlowStart(i);
    EXPECT_GT(start, 0.0) << i;
    EXPECT_LT(start, Circulators[i].zeroHeadFlow) << i;
    EXPECT_FALSE(HighFlowWarning(i, static_cast<float>(start - 0.01))) << i;
    EXPECT_TRUE(HighFlowWarning(i, static_cast<float>(start + 0.01))) << i;
  }
}

// ---------------------------------------------------------------------------------------------
// Frame and chart

TEST(CirculatorChartTest, FramesTheCurveAndTheSimulatorsPoint) {
  // The default zone's flow: "Taco 007" at 5.93 gpm gives 11 − 1.186 − 0.351649 ft.
  const PumpSystemCurves chart = CirculatorChart(87, 5.93);
  EXPECT_EQ(chart.circulator, "Taco 007");
  EXPECT_EQ(chart.operatingPoint.flow, 5.93);
  EXPECT_NEAR(chart.operatingPoint.head, 9.462351, 1e-5);
  EXPECT_NEAR(chart.highFlowStart, 23.015148, 1e-4);
  EXPECT_EQ(chart.frame.flow.maximum, 25.0);
  EXPECT_EQ(chart.frame.head.maximum, 12.0);
  EXPECT_TRUE(chart.system.empty());
  EXPECT_TRUE(chart.flows.empty());
}

TEST(CirculatorChartTest, APointBeyondTheCurveWidensTheFrame) {
  // A flow past the zero-head flow (the search brackets up to 1.2 times it).
  const ChartFrame frame = FrameCurves(CirculatorCurve(87), {29.0, -3.209});
  EXPECT_EQ(frame.flow.maximum, 30.0);
  EXPECT_EQ(frame.head.maximum, 12.0);
}

TEST(CirculatorChartTest, ARisingCurvesTopSetsTheHeadAxis) {
  // "Armstrong H-65": 54 + 0.0558 f − 0.0063 f² peaks at 54.123557 ft; with room 58.45 ft.
  const PumpSystemCurves chart = CirculatorChart(16, 10.0);
  EXPECT_EQ(chart.frame.head.maximum, 60.0);
  EXPECT_EQ(chart.frame.head.step, 10.0);
  EXPECT_EQ(chart.frame.flow.maximum, 100.0);
}

// ---------------------------------------------------------------------------------------------
// System curves

TEST(ResistanceCurveTest, RisesUntilItLeavesTheFrame) {
  // The default zone's k = 0.41942 in a 25 gpm by 12 ft frame: 12 ft is reached at
  // (12 / 0.41942)^(1 / 1.75) = 6.796793 gpm.
  const ChartFrame frame{RoundAxis(24.64), RoundAxis(11.88)};
  const Curve curve = ResistanceCurve(0.41942, frame);
  ASSERT_EQ(curve.size(), static_cast<std::size_t>(CurveSegments + 1));
  EXPECT_EQ(curve.front().flow, 0.0);
  EXPECT_EQ(curve.front().head, 0.0);
  EXPECT_NEAR(curve.back().flow, 6.796793, 1e-5);
  EXPECT_NEAR(curve.back().head, 12.0, 1e-5);
  for (const CurvePoint& p : curve) EXPECT_NEAR(p.head, 0.41942 * std::pow(p.flow, 1.75), 1e-9);
}

TEST(ResistanceCurveTest, LowResistanceRunsToTheEndOfTheFlowAxis) {
  // 0.01 · 25^1.75 = 2.795085 ft stays below 12 ft.
  const ChartFrame frame{RoundAxis(24.64), RoundAxis(11.88)};
  const Curve curve = ResistanceCurve(0.01, frame);
  EXPECT_EQ(curve.back().flow, 25.0);
  EXPECT_NEAR(curve.back().head, 2.795085, 1e-5);
  for (const CurvePoint& p : ResistanceCurve(0.0, frame)) EXPECT_EQ(p.head, 0.0);
}

TEST(SampleSystemLawTest, KeepsItsCornersAndStopsAtTheFrame) {
  // A law that bends at p = 1: flow p, head p below it and 1 + 3 (p − 1) above it; in a 10 by 7
  // frame it leaves through the top at p = 3.
  const ChartFrame frame{{10.0, 2.0, 5}, {7.0, 1.0, 7}};
  const SystemLaw law = [](double p) {
    return CurvePoint{p, p <= 1.0 ? p : 1.0 + 3.0 * (p - 1.0)};
  };
  const Curve curve = SampleSystemLaw(law, 10.0, frame, {1.0, 5.0});
  ASSERT_EQ(curve.size(), static_cast<std::size_t>(CurveSegments + 2));  // 5 is outside
  EXPECT_NEAR(curve.back().flow, 3.0, 1e-9);
  EXPECT_NEAR(curve.back().head, 7.0, 1e-9);
  EXPECT_TRUE(std::any_of(curve.begin(), curve.end(),
                          [](const CurvePoint& p) { return p.flow == 1.0 && p.head == 1.0; }));
  EXPECT_TRUE(
      std::is_sorted(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.flow < b.flow; }));
}

TEST(SampleSystemLawTest, ALawStartingAboveTheFrameHasNoCurve) {
  const ChartFrame frame{{10.0, 2.0, 5}, {5.0, 1.0, 5}};
  EXPECT_TRUE(SampleSystemLaw(
                  [](double p) {
                    return CurvePoint{p, 6.0 + p};
                  },
                  10.0, frame)
                  .empty());
}

}  // namespace
}  // namespace vireloft::models
