#pragma once
// Branch heat emitters: nothing, a fin-tube baseboard element or a radiant floor circuit.
//
// An emitter does not change the hydraulics; it turns the branch flow f and the supply
// temperature Ts into an outlet temperature To and an output W (Ts − To), with the capacity rate
// W = ρ (cp 8.01) f. Fin-tube: To = S^(−2.397) + Ta with S = (Ts − Ta)^(−0.4172) +
// f^(−0.96) (B 8.082e-7 Lb). Radiant floor: To = (Ts − Ta) e^(−UA/W) + Ta, where U is the floor
// construction's cubic in the finish floor R-value and A the embedded share of the branch tube.
// The emitter record of a branch, BranchEmitter, is one of the circuit records (circuitstate.h).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "circuit/circuitstate.h"

namespace vireloft::circuit {

struct EmitterResult {
  float outletTemperature;  // °F
  float output;             // Btu/hr
  bool active;              // EmitterActive
};

constexpr int FloorConstructionCount = 12;

struct FloorConstruction {
  std::string_view first;   // thickness text, or the whole description for tube and plate
  std::string_view second;  // slab text; empty for tube and plate
  float a0, a1, a2, a3;     // U = a0 + a1 R + a2 R² + a3 R³, Btu/(hr·ft·°F)
};

extern const std::array<FloorConstruction, FloorConstructionCount> FloorConstructions;

// The tube spacing of floor construction `index` (0..11), in inches: 6, 9, 12 for the thin slabs,
// 6 to 24 for the 4 in slabs, 8 and 12 for tube and plate; the spacing its list text names.
float FloorTubeSpacing(int index);

// The lowest mixing valve setting a radiant floor takes, °F; the highest is the system supply.
constexpr double MinimumMixedSupplyTemperature = 70.0;

// The water an emitter is fed with: the supply, or for a radiant floor on a mixing valve the
// valve's setting, which cannot be warmer than the supply (the valve then passes the supply as
// it comes).
float EmitterFeedTemperature(const BranchEmitter& emitter, float supplyTemperature);

// The list text: first, inch mark, second, inch mark, "o.c." for slabs; first, inch mark, "o.c."
// for tube and plate.
std::string FloorConstructionText(int index);

// U of the emitter's floor construction at its finish floor R-value, Btu/(hr·ft·°F); never
// negative, where a construction's cubic turns negative U is 0.
float FloorOutputCoefficient(const BranchEmitter& emitter);

// Whether the branch's emitter can exchange heat: the branch carries flow, has an emitter, and the
// supply differs from the room air; a fin-tube element only with water warmer than the room (its
// law has no value otherwise). A floor fed below the room air takes heat from the room.
bool EmitterActive(const BranchEmitter& emitter, double flow, float supplyTemperature);

// Outlet temperature and output of one emitter (single precision). Heat flows only from the
// warmer to the cooler: the outlet lies between the room air and the supply, so water warmer than
// the room gives off heat (output > 0) and a floor fed below the room air takes some (output < 0).
// An emitter that exchanges nothing is inactive, with the supply temperature at the outlet.
// `tubeLength` is the branch tube length in whole feet, `density` and `specificHeat` the
// single-precision fluid values.
EmitterResult EmitterOutput(const BranchEmitter& emitter, double flow, int tubeLength,
                            float supplyTemperature, float density, float specificHeat);

// Sets the outlet temperature and output of every branch in use, for the loop fluid of the
// inputs (CircuitLoopFluid). Each emitter is fed at EmitterFeedTemperature with the branch flow:
// a radiant floor on a mixing valve gives off what its feed gives, and the branch draws that much
// heat from the system.
void ComputeEmitterOutputs(CircuitState& state, const CircuitInputs& inputs,
                           const LoopFluid& fluid);

}  // namespace vireloft::circuit
