/*
 * Pins down the texts shown with the pump curves: an operating point and a branch's flow, each in
 * two decimals, and the printf format picked for axis labels from the step between ticks.
 */
#include "text/curvetexts.h"

#include <gtest/gtest.h>

namespace vireloft::text {
namespace {

struct OperatingCase {
  double flow;  // gpm
  double head;  // ft
  const char* text;
};

class OperatingPointTextTest : public ::testing::TestWithParam<OperatingCase> {};

// Each value is rounded to two places and keeps a digit before the point, so 0.456 gpm shows as
// 0.46, 0.004 ft as 0.00, and 54.125 as 54.13.
TEST_P(OperatingPointTextTest, TwoDecimalsEachWithALeadingDigit) {
  EXPECT_EQ(OperatingPointText(GetParam().flow, GetParam().head), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Points, OperatingPointTextTest,
    ::testing::Values(
        OperatingCase{5.9347,  9.46235, "Operating point: 5.93 gpm at 9.46 ft"},
        OperatingCase{0.0,     11.0,    "Operating point: 0.00 gpm at 11.00 ft"},
        OperatingCase{0.456,   0.004,   "Operating point: 0.46 gpm at 0.00 ft"},
        OperatingCase{16.0837, 5.1964,  "Operating point: 16.08 gpm at 5.20 ft"},
        OperatingCase{123.456, 54.125,  "Operating point: 123.46 gpm at 54.13 ft"}));
// clang-format on

TEST(FlowShareTextTest, FlowOrOff) {
  EXPECT_EQ(FlowShareText("Branch 1", true, 7.3355), "Branch 1: 7.34 gpm");
  EXPECT_EQ(FlowShareText("Bypass", true, 0.0), "Bypass: 0.00 gpm");
  // A branch that is off shows Off whatever its flow, while a flow of zero that is on still shows
  // 0.00 gpm.
  EXPECT_EQ(FlowShareText("Branch 2", false, 0.0), "Branch 2: Off");
}

// The decimals follow the step's first significant place, so 0.05 needs two and 0.0002 four, and a
// step of one or more needs none.
TEST(AxisLabelFormatTest, AsManyDecimalsAsTheStepNeeds) {
  EXPECT_EQ(AxisLabelFormat(50.0), "%.0f");
  EXPECT_EQ(AxisLabelFormat(10.0), "%.0f");
  EXPECT_EQ(AxisLabelFormat(1.0), "%.0f");
  EXPECT_EQ(AxisLabelFormat(0.5), "%.1f");
  EXPECT_EQ(AxisLabelFormat(0.2), "%.1f");
  EXPECT_EQ(AxisLabelFormat(0.1), "%.1f");
  EXPECT_EQ(AxisLabelFormat(0.05), "%.2f");
  EXPECT_EQ(AxisLabelFormat(0.0002), "%.4f");
}

}  // namespace
}  // namespace vireloft::text
