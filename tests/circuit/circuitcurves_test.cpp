#include "circuit/circuitcurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "circuit/circuit.h"

namespace vireloft::circuit {
namespace {

// "Taco 007" (11 − 0.2 Q − 0.01 Q²), water supplied at 180 °F (60.6943 lb/ft³ at 170 °F), every
// segment at the stored 0.2751 ft/gpm^1.75, bypass valve 0 (k = 0.301 psi/gpm).
constexpr double Rho = 60.6943;
constexpr double Segment = 0.2751;

double pumpHead(double q) { return 11.0 - 0.2 * q - 0.01 * q * q; }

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

models::PumpSystemCurves chartOf(CircuitState& state, const CircuitInputs& inputs = {}) {
  RecalculateCircuit(state, inputs);
  return CircuitCurves(state, inputs);
}

// ---------------------------------------------------------------------------------------------
// Without the bypass: the network and the common piping

struct NetworkCase {
  const char* what;
  int branches;
  bool header;
  double resistance;  // ft/gpm^1.75 the circulator sees, worked out by hand
  double flow;        // gpm, the balance of the circulator against it
};

class CircuitCurvesTest : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(CircuitCurvesTest, SystemCurveIsTheNetworkLawThroughTheSolvedPoint) {
  const NetworkCase& c = GetParam();
  CircuitState state = LoadedCircuitState();
  state.numberOfBranches = static_cast<std::int16_t>(c.branches);
  state.headerDefined = c.header;
  const models::PumpSystemCurves chart = chartOf(state);

  EXPECT_EQ(chart.operatingPoint.flow, state.systemFlow);
  EXPECT_NEAR(chart.operatingPoint.flow, c.flow, 0.003) << c.what;
  EXPECT_NEAR(chart.operatingPoint.head, pumpHead(state.systemFlow), 1e-5) << c.what;
  ASSERT_FALSE(chart.system.empty());
  for (const models::CurvePoint& p : chart.system)
    EXPECT_NEAR(p.head, c.resistance * std::pow(p.flow, 1.75), 1e-5 * std::max(1.0, p.head))
        << c.what;
  EXPECT_NEAR(headAt(chart.system, state.systemFlow), chart.operatingPoint.head, 0.01) << c.what;

  ASSERT_EQ(chart.flows.size(), static_cast<std::size_t>(c.branches));
  for (int i = 0; i < c.branches; ++i) {
    EXPECT_EQ(chart.flows[i].name, "Branch " + std::to_string(i + 1));
    EXPECT_TRUE(chart.flows[i].on);
    EXPECT_EQ(chart.flows[i].flow, state.branchFlow[i]);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Networks, CircuitCurvesTest,
    ::testing::Values(
        //          what                     branches header resistance            flow
        NetworkCase{"one branch",            1,       false, Segment,              7.335493},
        // Three equal branches in parallel: 0.2751 / 3^1.75.
        NetworkCase{"three branches",        3,       false, 0.040228,             16.083692},
        // One branch with its header segment, then the common piping: three segments in series.
        NetworkCase{"header and common run", 1,       true,  3.0 * Segment,        4.158745}));
// clang-format on

TEST(CircuitCurvesTest, EveryBranchOffWithTheBypassShutIsAClosedCircuit) {
  CircuitState state = LoadedCircuitState();
  state.branchOn[0] = false;
  const models::PumpSystemCurves chart = chartOf(state);
  EXPECT_EQ(chart.operatingPoint.flow, 0.0);
  EXPECT_NEAR(chart.operatingPoint.head, 11.0, 1e-6);  // the shut-off head
  // The curve stands on zero flow: the piping takes any head and passes nothing.
  ASSERT_EQ(chart.system.size(), 2u);
  EXPECT_EQ(chart.system[0].flow, 0.0);
  EXPECT_EQ(chart.system[0].head, 0.0);
  EXPECT_EQ(chart.system[1].flow, 0.0);
  EXPECT_EQ(chart.system[1].head, chart.frame.head.maximum);
  ASSERT_EQ(chart.flows.size(), 1u);
  EXPECT_FALSE(chart.flows[0].on);
  EXPECT_EQ(chart.flows[0].flow, 0.0);
}

// ---------------------------------------------------------------------------------------------
// With the bypass valve

TEST(CircuitCurvesTest, OpenBypassBendsTheCurveWhereTheValveOpens) {
  CircuitState state = LoadedCircuitState();
  state.bypassOn = true;
  const models::PumpSystemCurves chart = chartOf(state);  // valve 0 at 1.42 psi

  // The valve opens where the branch's pressure reaches 1.42 psi: 1.42 · 144 / ρ = 3.369032 ft
  // at (3.369032 / 0.2751)^(1 / 1.75) = 4.185261 gpm. Below it the curve is the branch's law.
  const double opening = 4.185261;
  EXPECT_NEAR(headAt(chart.system, opening), 3.369032, 2e-3);
  for (const models::CurvePoint& p : chart.system) {
    if (p.flow >= opening - 1e-3) continue;
    EXPECT_NEAR(p.head, Segment * std::pow(p.flow, 1.75), 1e-6);
  }
  // Beyond it the bypass takes (pn − 1.42) / 0.301: at a branch flow of 6.47 gpm the branch
  // holds 3.043381 psi, the bypass 5.393293 gpm, the circulator 11.863293 gpm against
  // 0.2751 · 6.47^1.75 = 7.220597 ft.
  EXPECT_NEAR(headAt(chart.system, 11.863293), 7.220597, 0.01);

  // The operating point is the circulator's flow, branch and bypass together.
  EXPECT_EQ(chart.operatingPoint.flow, state.systemFlow);
  EXPECT_NEAR(chart.operatingPoint.flow, 11.87, 0.01);
  EXPECT_NEAR(headAt(chart.system, state.systemFlow), chart.operatingPoint.head, 0.01);
  ASSERT_EQ(chart.flows.size(), 2u);
  EXPECT_EQ(chart.flows[0].name, "Branch 1");
  EXPECT_NEAR(chart.flows[0].flow, 6.47, 0.01);
  EXPECT_EQ(chart.flows[1].name, "Bypass");
  EXPECT_EQ(chart.flows[1].flow, state.bypassFlow);
  EXPECT_NEAR(chart.flows[0].flow + chart.flows[1].flow, chart.operatingPoint.flow, 1e-3);
}

TEST(CircuitCurvesTest, ABypassSetAboveTheCirculatorLeavesTheCurvePlain) {
  CircuitState state = LoadedCircuitState();
  state.bypassOn = true;
  CircuitInputs inputs;
  inputs.threshold = 8.52;  // opens at 20.21 ft, above the 12 ft frame: it stays shut
  const models::PumpSystemCurves chart = chartOf(state, inputs);
  EXPECT_NEAR(chart.operatingPoint.flow, 7.335493, 0.003);
  for (const models::CurvePoint& p : chart.system)
    EXPECT_NEAR(p.head, Segment * std::pow(p.flow, 1.75), 1e-5 * std::max(1.0, p.head));
  ASSERT_EQ(chart.flows.size(), 2u);
  EXPECT_EQ(chart.flows[1].flow, 0.0);
}

TEST(CircuitCurvesTest, EveryBranchOffSendsTheWholeFlowThroughTheBypass) {
  CircuitState state = LoadedCircuitState();
  state.bypassOn = true;
  state.branchOn[0] = false;
  const models::PumpSystemCurves chart = chartOf(state);
  // The valve holds 1.42 psi (3.369032 ft) at no flow, then (1.42 + 0.301 q) · 144 / ρ; the
  // circulator meets it at 7.699244 gpm and 8.867368 ft.
  ASSERT_GE(chart.system.size(), 3u);
  EXPECT_EQ(chart.system[0].flow, 0.0);
  EXPECT_EQ(chart.system[0].head, 0.0);
  EXPECT_EQ(chart.system[1].flow, 0.0);
  EXPECT_NEAR(chart.system[1].head, 3.369032, 1e-4);
  EXPECT_NEAR(headAt(chart.system, 5.0), (1.42 + 0.301 * 5.0) * 144.0 / Rho, 1e-3);
  EXPECT_NEAR(chart.operatingPoint.flow, 7.699244, 0.002);
  EXPECT_NEAR(chart.operatingPoint.head, 8.867368, 0.002);
  EXPECT_NEAR(headAt(chart.system, chart.operatingPoint.flow), chart.operatingPoint.head, 0.01);
  ASSERT_EQ(chart.flows.size(), 2u);
  EXPECT_FALSE(chart.flows[0].on);
  EXPECT_EQ(chart.flows[1].flow, chart.operatingPoint.flow);
}

}  // namespace
}  // namespace vireloft::circuit
