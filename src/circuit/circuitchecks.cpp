/*
 * Derives design warnings from a circuit state that has already been solved, and solves nothing
 * again. DesignChecks walks the clamped branch count. It runs velocityOf for each branch that is
 * on, for every header segment and for the common piping, and floorOf for each active radiant
 * floor with output. It then compares each branch that is on against the largest flow. The floor
 * functions share K and the exponent, so FloorSurfaceTemperature and FloorOutputPerArea invert
 * each other.
 */
#include "circuit/circuitchecks.h"

#include <algorithm>
#include <cmath>

#include "circuit/emitters.h"
#include "models/circulators.h"
#include "models/tubing.h"

namespace vireloft::circuit {
namespace {

constexpr double WattsPerSquareMetrePerBtuHourSquareFoot = 3.154591;  // W/m² in 1 Btu/(hr·ft²)
constexpr double FahrenheitPerKelvin = 1.8;
constexpr double FloorExponent = 1.1;

// Only a large tube that carries some flow is held to the air-removal speed, so a large tube at 0
// gpm is never too slow.
VelocityCheck velocityOf(CheckedPiping piping, int index, int tubeIndex, double flow) {
  VelocityCheck v;
  v.piping = piping;
  v.index = index;
  v.tubeIndex = tubeIndex;
  v.flow = flow;
  v.velocity = models::TubeVelocity(flow, tubeIndex);
  v.large = models::TubeNominalSize(tubeIndex) >= LargeTubeSize;
  v.tooFast = v.velocity > MaximumVelocity;
  v.tooSlow = v.large && flow > 0.0 && v.velocity < AirRemovalVelocity;
  return v;
}

FloorCheck floorOf(const CircuitState& state, const CircuitInputs& inputs, int i) {
  const BranchEmitter& e = state.emitters[i];
  FloorCheck f;
  f.branch = i;
  f.roomAir = e.roomAir;
  f.feed = EmitterFeedTemperature(e, inputs.supplyTemperature);
  // The tube in the floor times the spacing over 12 gives square feet: 300 × 80 / 100 = 240 of
  // tube, and at a spacing of 12 that gives 240 ft².
  const double tubeInFloor = state.branchSegments[i].piping.pipingCounts[0] *
                             static_cast<double>(e.percentInFloor) / 100.0;
  f.area = tubeInFloor * FloorTubeSpacing(e.floorConstruction) / 12.0;
  f.outputPerArea = e.output / f.area;
  f.surface = FloorSurfaceTemperature(f.outputPerArea, f.roomAir);
  f.tooWarm = f.surface > FloorSurfaceLimit;
  f.limitReachable = f.roomAir < FloorSurfaceLimit;
  if (f.limitReachable) {
    const double most = FloorOutputPerArea(FloorSurfaceLimit, f.roomAir) * f.area;
    // Scales the feed's excess over the room by the allowed output over the present one: room 68,
    // feed 120, output 6000 and allowed 4000 give 68 + 52 × 4000 / 6000 ≈ 102.7 °F.
    f.feedForLimit = f.roomAir + (f.feed - f.roomAir) * most / e.output;
  }
  return f;
}

}  // namespace

// Divides by 1.8^1.1 because a Δt in °F is 1.8 times the same Δt in K.
double FloorCharacteristic() {
  return 8.92 / WattsPerSquareMetrePerBtuHourSquareFoot /
         std::pow(FahrenheitPerKelvin, FloorExponent);
}

double FloorSurfaceTemperature(double outputPerArea, double roomAir) {
  // Returning here also keeps pow off a negative base, which gives NaN with a fractional exponent.
  if (outputPerArea <= 0.0) return roomAir;
  return roomAir + std::pow(outputPerArea / FloorCharacteristic(), 1.0 / FloorExponent);
}

double FloorOutputPerArea(double surface, double roomAir) {
  if (surface <= roomAir) return 0.0;
  return FloorCharacteristic() * std::pow(surface - roomAir, FloorExponent);
}

int CircuitChecks::attention() const {
  int n = 0;
  for (const VelocityCheck& v : velocities) n += v.tooFast || v.tooSlow ? 1 : 0;
  for (const FloorCheck& f : floors) n += f.tooWarm ? 1 : 0;
  n += static_cast<int>(starved.size());
  n += highFlow ? 1 : 0;
  return n;
}

CircuitChecks DesignChecks(const CircuitState& state, const CircuitInputs& inputs) {
  CircuitChecks c;
  // Clamping keeps every index below inside the state's arrays, even for a negative or oversized
  // count.
  const int branches = std::clamp<int>(state.numberOfBranches, 0, MaximumBranches);

  for (int i = 0; i < branches; ++i)
    if (state.branchOn[i])
      c.velocities.push_back(velocityOf(
          CheckedPiping::Branch, i, state.branchSegments[i].piping.tubeIndex, state.branchFlow[i]));
  if (state.headerDefined) {
    for (int i = 0; i < branches; ++i) {
      // A header segment carries what the branches beyond its take-off take.
      double beyond = 0.0;
      // Branches that are off add their flow too: flows of 2, 3 and 1 give segments carrying 6, 4
      // and 1 gpm.
      for (int j = i; j < branches; ++j) beyond += state.branchFlow[j];
      c.velocities.push_back(
          velocityOf(CheckedPiping::Header, i, state.headerSegments[i].piping.tubeIndex, beyond));
    }
    c.velocities.push_back(velocityOf(CheckedPiping::Common, CommonPiping,
                                      state.headerSegments[CommonPiping].piping.tubeIndex,
                                      state.systemFlow));
  }

  for (int i = 0; i < branches; ++i) {
    const BranchEmitter& e = state.emitters[i];
    // Only a positive output reaches floorOf, which divides by it.
    if (state.branchOn[i] && e.type == EmitterType::RadiantFloor && e.active && e.output > 0.0f)
      c.floors.push_back(floorOf(state, inputs, i));
  }

  int on = 0;
  int largest = -1;
  for (int i = 0; i < branches; ++i) {
    if (!state.branchOn[i]) continue;
    ++on;
    if (largest < 0 || state.branchFlow[i] > state.branchFlow[largest]) largest = i;
  }
  c.sharesChecked = on >= 2;
  if (c.sharesChecked) {
    const double most = state.branchFlow[largest];
    for (int i = 0; i < branches; ++i) {
      if (!state.branchOn[i]) continue;
      // A largest flow of 0 leaves leastShare at 1 and starves no branch; flows of 5 and 0.4 give
      // a share of 0.08, under 0.1, so the second branch is starved.
      if (most > 0.0) c.leastShare = std::min(c.leastShare, state.branchFlow[i] / most);
      if (state.branchFlow[i] < LowFlowShare * most)
        c.starved.push_back({i, state.branchFlow[i], largest, most});
    }
  }

  c.highFlow = state.highFlow;
  c.head = state.headAdded;
  c.shutOffHead = models::Circulators.at(inputs.circulatorIndex).c0;
  return c;
}

}  // namespace vireloft::circuit
