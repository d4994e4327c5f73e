#include "models/circulators.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vireloft::models {
namespace {

struct NameCase {
  std::int16_t index;
  std::string_view name;
};

class CirculatorNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CirculatorNameTest, ListTextIsExact) {
  EXPECT_EQ(Circulators[GetParam().index].name, GetParam().name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CirculatorNameTest,
    ::testing::Values(
        NameCase{0,   "Armstrong Astro 30/30B"},
        NameCase{17,  "Bell&Gossett LR-20BF"},
        NameCase{20,  "Bell&Gossett NFR-9F/LW"},
        NameCase{33,  "Bell&Gossett LD3&2.5 inch"},
        NameCase{42,  "Grundfos UPS15-58FC spd.2"},
        NameCase{43,  "Grundfos UPS15-58 spd.3)"},
        NameCase{44,  "Grundfos UPS15-58FC spd.3"},
        NameCase{49,  "Grundfos UP 26-64F"},
        NameCase{75,  "Taco 003-IFC"},
        NameCase{87,  "Taco 007"},
        NameCase{100, "Taco 121 / 122"},
        NameCase{104, "Taco 138"}));
// clang-format on

TEST(CirculatorNameTest, TheDefaultIsTaco007) {
  EXPECT_EQ(Circulators[DefaultCirculator].name, "Taco 007");
}

struct HeadCase {
  std::int16_t index;
  float flow;        // gpm
  double head;       // ft
  double tolerance;  // ft
  bool highFlow;
};

class CirculatorHeadTest : public ::testing::TestWithParam<HeadCase> {};

TEST_P(CirculatorHeadTest, HeadAndHighFlowDecision) {
  const HeadCase& c = GetParam();
  EXPECT_NEAR(CirculatorHead(c.index, c.flow), c.head, c.tolerance);
  EXPECT_EQ(HighFlowWarning(c.index, c.flow), c.highFlow);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Curves, CirculatorHeadTest,
    ::testing::Values(
        //       index flow     head     tol     high flow
        HeadCase{87,   0.0f,    11.0,    1e-6,   false},  // "Taco 007": shut-off head
        HeadCase{87,   10.0f,   8.0,     1e-5,   false},
        HeadCase{87,   20.0f,   3.0,     1e-5,   false},
        HeadCase{87,   23.0f,   1.11,    1e-5,   false},  // just above the 1.1 ft threshold
        HeadCase{87,   23.1f,   1.0439,  1e-4,   true},   // just below it
        HeadCase{87,   24.64f,  0.0,     2e-3,   true},   // at the zero-head flow
        HeadCase{87,   28.0f,   -2.44,   1e-5,   true},   // beyond it the head is negative
        HeadCase{20,   0.0f,    8.0,     1e-6,   false},  // straight line: c2 = 0
        HeadCase{20,   6.0f,    4.0,     1e-3,   false},
        HeadCase{20,   12.0f,   0.0,     1e-3,   true},
        HeadCase{2,    5.0f,    8.3765,  1e-5,   false},  // rising first: c1 > 0
        HeadCase{2,    0.0f,    8.0,     1e-6,   false},
        HeadCase{95,   10.0f,   7.0,     1e-5,   false}));  // c1 = 0

TEST(CirculatorCatalogueTest, EveryCurveCrossesZeroHeadAtItsStoredFlow) {
  // The stored flow is the positive root rounded to two decimals.
  for (int i = 0; i < CirculatorCount; ++i) {
    const auto index = static_cast<std::int16_t>(i);
    // clang-format on
    const float root = Circulators[i].zeroHeadFlow;
    EXPECT_GT(CirculatorHead(index, root - 0.006f), 0.0f) << Circulators[i].name;
    EXPECT_LT(CirculatorHead(index, root + 0.006f), 0.0f) << Circulators[i].name;
  }
}

TEST(CirculatorHeadTest, OneStepBelowTheThresholdFlowTheWarningIsOff) {
  const float atThreshold = 23.0151482f;  // "Taco 007": head exactly 0.1 × 11 ft
  ASSERT_EQ(CirculatorHead(87, atThreshold), static_cast<float>(0.1 * 11.0));
  EXPECT_TRUE(HighFlowWarning(87, atThreshold));
  EXPECT_FALSE(HighFlowWarning(87, std::nextafter(atThreshold, 0.0f)));
}

TEST(CirculatorCatalogueTest, TwoNamesShareOneCurve) {
  const Circulator& a = Circulators[47];
  const Circulator& b = Circulators[48];
  EXPECT_EQ(a.name, "Grundfos UPS15-42F spd3");
  EXPECT_EQ(b.name, "Grundfos UP15-42F");
  EXPECT_EQ(a.c0, b.c0);
  EXPECT_EQ(a.c1, b.c1);
  EXPECT_EQ(a.c2, b.c2);
  EXPECT_EQ(a.zeroHeadFlow, b.zeroHeadFlow);
}

TEST(CirculatorCatalogueTest, HighFlowThresholdIsATenthOfTheShutOffHead) {
  // Find the first flow (in 0.01 gpm steps) where each curve trips the warning: the head there
  // is at most 0.1 c0 and one step earlier above it.
  for (int i = 0; i < CirculatorCount; ++i) {
    const auto index = static_cast<std::int16_t>(i);
    const Circulator& c = Circulators[i];
    float flow = 0.0f;
    while (!HighFlowWarning(index, flow)) flow += 0.01f;
    EXPECT_LE(CirculatorHead(index, flow), 0.1f * c.c0 + 1e-5f) << c.name;
    EXPECT_GT(CirculatorHead(index, flow - 0.01f), 0.1f * c.c0 - 1e-5f) << c.name;
    EXPECT_LT(flow, c.zeroHeadFlow) << c.name;
  }
}

}  // namespace
}  // namespace vireloft::models
