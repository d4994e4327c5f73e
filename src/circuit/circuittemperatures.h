#pragma once
// Temperatures of the circuit, taken from the flows and emitter outputs of the last
// recalculation; nothing is solved again.
//
// A branch returns the water its emitter lets out, at the supply temperature when it has no
// emitter or gives off nothing. A radiant floor fed from a mixing valve gives off what its feed
// gives at the branch flow, and the branch draws that much heat from the system: it returns
// Ts − Q / W to the return header, W = ρ (cp 8.01) f being the branch's capacity rate, as in the
// emitter model. The branches' water meets at E in proportion to their flows (one fluid, one
// density and specific heat throughout), so the mixed return is Σ f T / Σ f, which is also
// Ts − Σ Q / Σ W. The total output is the sum of the emitters' outputs.

#include <array>

#include "circuit/circuitstate.h"

namespace vireloft::circuit {

struct BranchTemperature {
  bool shown = false;              // the branch is in use and on
  bool flowing = false;            // it carries flow: its return and its drop have a value
  double returnTemperature = 0.0;  // °F: the water it returns to the return header
  double drop = 0.0;               // °F: supply less return
};

struct CircuitTemperatures {
  std::array<BranchTemperature, MaximumBranches> branches{};
  bool mixed = false;        // some branch carries flow: the mixed return has a value
  double mixedReturn = 0.0;  // °F: the return water at E
  double totalOutput = 0.0;  // Btu/hr: the heat all the emitters give off
};

CircuitTemperatures TemperaturesOf(const CircuitState& state, const CircuitInputs& inputs);

}  // namespace vireloft::circuit
