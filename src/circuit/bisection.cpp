/*
 * Carries out the bisection described in bisection.h and records each residual evaluation in the
 * outcome it returns.
 */
#include "circuit/bisection.h"

#include <cmath>

namespace vireloft::circuit {

BisectionOutcome BisectFlow(double upper, const std::function<float(double)>& residual) {
  BisectionOutcome outcome;
  double lower = 0.0;
  double flow = upper;
  float last = 100.0f;
  // The test is negated so that a NaN residual never meets the tolerance, and the search then runs
  // to the evaluation limit.
  while (!(std::fabs(last) <= ResidualTolerance)) {
    if (outcome.evaluations == MaximumEvaluations) return {0.0, false, outcome.evaluations};
    ++outcome.evaluations;
    last = residual(flow);
    if (last < 0.0f) {
      upper = flow;
    } else {
      lower = flow;
    }
    flow = (lower + upper) / 2.0;
  }
  outcome.flow = flow;
  outcome.converged = true;
  return outcome;
}

}  // namespace vireloft::circuit
