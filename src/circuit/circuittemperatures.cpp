/*
 * Derives each branch's return temperature and drop, the flow-weighted mixed return and the total
 * emitter output from the last recalculation's flows and outputs, for at most MaximumBranches
 * branches. A branch that is off or carries no flow stays out of the mix and keeps zero
 * temperatures.
 */
#include "circuit/circuittemperatures.h"

#include <algorithm>

#include "circuit/emitters.h"

namespace vireloft::circuit {

CircuitTemperatures TemperaturesOf(const CircuitState& state, const CircuitInputs& inputs) {
  CircuitTemperatures t;
  const double supply = inputs.supplyTemperature;
  const int branches = std::clamp<int>(state.numberOfBranches, 0, MaximumBranches);
  double flows = 0.0;
  double weighted = 0.0;
  for (int i = 0; i < branches; ++i) {
    const BranchEmitter& emitter = state.emitters[i];
    // Output is summed before the flow check, so an active emitter counts even on a branch without
    // flow.
    if (emitter.active) t.totalOutput += emitter.output;
    BranchTemperature& b = t.branches[i];
    b.shown = state.branchOn[i];
    const double flow = state.branchFlow[i];
    b.flowing = b.shown && flow > 0.0;
    if (!b.flowing) continue;
    b.returnTemperature = supply;
    if (emitter.active) {
      // Feed equal to supply means the emitter's own outlet is the return. A mixed feed returns
      // supply less output over capacity rate: density 60, cp 1, flow 1 gpm gives W = 480.6, so
      // 5000 Btu/hr from 180 °F returns about 169.6 °F.
      if (EmitterFeedTemperature(emitter, inputs.supplyTemperature) == inputs.supplyTemperature) {
        b.returnTemperature = emitter.outletTemperature;
      } else {
        // The capacity rate as the emitter model forms it, from the single-precision fluid.
        const LoopFluid fluid = CircuitLoopFluid(inputs);
        const double capacityRate = static_cast<float>(fluid.density) *
                                    (static_cast<float>(fluid.specificHeat) * 8.01) * flow;
        b.returnTemperature = supply - emitter.output / capacityRate;
      }
    }
    b.drop = supply - b.returnTemperature;
    flows += flow;
    weighted += flow * b.returnTemperature;
  }
  t.mixed = flows > 0.0;
  if (t.mixed) t.mixedReturn = weighted / flows;
  return t;
}

}  // namespace vireloft::circuit
