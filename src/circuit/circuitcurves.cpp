#include "circuit/circuitcurves.h"

#include <algorithm>
#include <cmath>

#include "circuit/valves.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::circuit {
namespace {

using models::CurvePoint;
using models::HeadLoss;
using models::PressureDrop;
using models::PressureHead;
using models::ResistanceExponent;

// Resistances below this count as no network (every branch off), as the valve's test has it.
constexpr double NoNetwork = 0.0001;

}  // namespace

models::Curve CircuitSystemCurve(const CircuitState& state, const CircuitInputs& inputs,
                                 const models::ChartFrame& frame) {
  const double rn = state.networkResistance;
  const double rc = CommonResistance(state);
  const double top = frame.head.maximum;
  if (!state.bypassOn) {
    if (state.allOff) return {{0.0, 0.0}, {0.0, top}};  // closed: no flow at any head
    return models::ResistanceCurve(rn + rc, frame);
  }

  const double rho = CircuitDensity(inputs);
  const double t = inputs.threshold;
  const double k = BypassValves.at(inputs.bypassIndex).slope;
  if (state.allOff || rn < NoNetwork) {
    // The valve alone: shut below its threshold, then t + k·Q.
    models::Curve curve{{0.0, 0.0}};
    const models::Curve open = models::SampleSystemLaw(
        [&](double q) {
          return CurvePoint{q, HeadLoss(rc, q) + PressureHead(t + k * q, rho)};
        },
        frame.flow.maximum, frame);
    if (open.empty()) {
      curve.push_back({0.0, top});
    } else {
      curve.insert(curve.end(), open.begin(), open.end());
    }
    return curve;
  }

  // Along the network flow x: the bypass opens where the network's pressure reaches t.
  const auto law = [&](double x) {
    const double bypass = std::max(0.0, (PressureDrop(rn, x, rho) - t) / k);
    const double q = x + bypass;
    return CurvePoint{q, HeadLoss(rc, q) + HeadLoss(rn, x)};
  };
  const double opening = std::pow(PressureHead(t, rho) / rn, 1.0 / ResistanceExponent);
  return models::SampleSystemLaw(law, frame.flow.maximum, frame, {opening});
}

models::PumpSystemCurves CircuitCurves(const CircuitState& state, const CircuitInputs& inputs) {
  models::PumpSystemCurves chart =
      models::CirculatorChart(inputs.circulatorIndex, state.systemFlow);
  chart.system = CircuitSystemCurve(state, inputs, chart.frame);
  chart.subject = "Circuit";
  const int branches = std::clamp<int>(state.numberOfBranches, 0, BranchPositions);
  for (int i = 0; i < branches; ++i)
    chart.flows.push_back(
        {"Branch " + text::canonicalText(i + 1), state.branchOn[i], state.branchFlow[i]});
  if (state.bypassOn) chart.flows.push_back({"Bypass", true, state.bypassFlow});
  return chart;
}

}  // namespace vireloft::circuit
