/*
 * Checks BisectFlow, which looks for the flow at which a residual meets its tolerance, below a
 * given upper flow. The tests check where the search stops, which flow it returns and how many
 * evaluations it counts. They also check that it gives up with zero flow after MaximumEvaluations
 * when no evaluation can meet the tolerance.
 */
#include "circuit/bisection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vireloft::circuit {
namespace {

TEST(BisectFlowTest, ReturnsTheMidpointFormedAfterTheEvaluationThatMetTheTolerance) {
  // 10 − f from 16: evaluated at 16, 8, 12 and 10, where the residual is 0; the bracket is then
  // [10, 12] and the search returns its midpoint.
  int calls = 0;
  const BisectionOutcome outcome = BisectFlow(16.0, [&](double f) {
    ++calls;
    return static_cast<float>(10.0 - f);
  });
  EXPECT_TRUE(outcome.converged);
  EXPECT_DOUBLE_EQ(outcome.flow, 11.0);
  EXPECT_EQ(outcome.evaluations, 4);
  EXPECT_EQ(calls, 4);
}

TEST(BisectFlowTest, ANegativeResidualLowersTheUpperEnd) {
  // This is the default circuit's balance: the circulator's 11 − 0.2 f − 0.01 f² less the branch
  // loss 0.2751 f^1.75, which cross near 7.3355 gpm.
  const BisectionOutcome outcome = BisectFlow(30.0, [](double f) {
    return static_cast<float>(11.0 - 0.2 * f - 0.01 * f * f - 0.2751 * std::pow(f, 1.75));
  });
  EXPECT_TRUE(outcome.converged);
  EXPECT_NEAR(outcome.flow, 7.3355, 0.0005);
  EXPECT_LT(outcome.evaluations, 40);
}

struct NonConvergingCase {
  const char* name;
  // A plain function pointer, so the captureless lambdas in the instantiation convert to it.
  float (*residual)(double);
};

class BisectFlowFailureTest : public ::testing::TestWithParam<NonConvergingCase> {};

TEST_P(BisectFlowFailureTest, GivesZeroFlowAfter200Evaluations) {
  int calls = 0;
  const BisectionOutcome outcome = BisectFlow(20.0, [&](double f) {
    ++calls;
    return GetParam().residual(f);
  });
  EXPECT_FALSE(outcome.converged);
  EXPECT_EQ(outcome.flow, 0.0);
  EXPECT_EQ(outcome.evaluations, MaximumEvaluations);
  // Together with the previous check, this pins MaximumEvaluations at 200.
  EXPECT_EQ(calls, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Residuals, BisectFlowFailureTest,
    ::testing::Values(
        // A jump across zero that no flow can bring within the tolerance.
        NonConvergingCase{"Step", [](double f) { return f < 5.0 ? 1.0f : -1.0f; }},
        NonConvergingCase{"NotANumber",
                          [](double) { return std::numeric_limits<float>::quiet_NaN(); }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vireloft::circuit
