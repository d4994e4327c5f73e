#pragma once
// The plain operating-point search: bisection of a residual head on [0, upper].
//
// The search starts at the upper end with a residual of 100. Each round first checks the last
// residual against the tolerance and, when met, returns the current flow, which is the midpoint
// formed after the evaluation that met it, not the evaluated point. Otherwise it evaluates the
// residual at the current flow, keeps the half whose ends differ in sign (a negative residual
// lowers the upper end) and moves to the midpoint. After MaximumEvaluations evaluations without
// meeting the tolerance the search gives up with a flow of 0.

#include <functional>

namespace vireloft::circuit {

constexpr double ResidualTolerance = 0.00015;  // ft of head
constexpr int MaximumEvaluations = 200;

struct BisectionOutcome {
  double flow = 0.0;  // gpm: the result, 0 when not converged
  bool converged = false;
  int evaluations = 0;  // residual evaluations made, 0..MaximumEvaluations
};

// `residual` gives the single-precision residual head (ft) at a flow (gpm).
BisectionOutcome BisectFlow(double upper, const std::function<float(double)>& residual);

}  // namespace vireloft::circuit
