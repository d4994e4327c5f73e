/*
 * Sizes one zone of a series baseboard loop and works out the flow that drives it. The fluid's
 * properties at the supply temperature give alpha. Alpha and the piping give a head-loss term, and
 * that term together with the circulator curve forms a residual polynomial whose root is found by
 * bisection. The resulting flow then feeds SizeSeriesBaseboards, which walks the rooms in loop
 * order. Each baseboard's inlet is the node temperature written by the step before it, so the
 * zone's nodeTemperatures and lengths are filled strictly from position 1 onward. Warnings are
 * written into the shared BaseboardSystem as each stage decides them.
 */
#include "baseboard/seriesloop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "baseboard/baseboardcatalogue.h"
#include "models/circulators.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::baseboard {
namespace {

// Indexed by tube list index; VelocityFactor guards the index before reading it.
constexpr float VelocityFactors[models::TubeCount] = {
    2.015f,   1.26f,  0.6203f, 0.3666f, 0.2448f,  0.175f,   0.101f,   0.06554f,
    0.04591f, 3.148f, 1.7345f, 1.1963f, 0.87976f, 0.5329f,  0.35703f, 0.25577f,
    0.14932f, 3.408f, 1.632f,  1.0055f, 0.628f,   0.38309f,
};

// Baseboards taking part: the zone's count, kept inside the storage.
int activeBaseboards(const BaseboardZone& zone) {
  // A count above 12 uses all 12 stored rooms, and a negative count uses none, so every loop over
  // rooms stays inside the arrays.
  return std::clamp(zone.baseboardCount, 0, MaxBaseboards);
}

}  // namespace

// Two spaces follow "Room", so position 3 gives "Room  3".
std::string DefaultRoomName(int position) { return "Room  " + text::canonicalText(position); }

BaseboardZone::BaseboardZone() {
  // Every stored room, not only the active ones, gets its position's name.
  for (int p = 1; p <= MaxBaseboards; ++p) rooms[p - 1].roomName = DefaultRoomName(p);
}

float VelocityFactor(int tubeIndex) {
  if (tubeIndex < 0 || tubeIndex >= models::TubeCount) return 0.0f;
  return VelocityFactors[tubeIndex];
}

models::FluidProperties LoopFluidProperties(std::int16_t fluidIndex, float supplyTemperature) {
  models::FluidProperties p;
  // An index out of range returns the default-constructed properties unchanged, and its alpha then
  // reaches the piping coefficient as is.
  if (fluidIndex < 0 || fluidIndex >= models::FluidCount) return p;
  const float t = models::LoopFluidTemperature(supplyTemperature);
  p.density = static_cast<float>(models::DensityPolynomial(fluidIndex, t));
  p.viscosity = static_cast<float>(models::ViscosityPolynomial(fluidIndex, t));
  p.specificHeat = static_cast<float>(models::LoopSpecificHeatPolynomial(fluidIndex, t));
  p.alpha = models::AlphaByReciprocalRoot(p.density, p.viscosity);
  return p;
}

// For example, 150 ft gives about −3.85 + 202.75 + 29.25 ≈ 228.1 ft.
float IBREquivalentLength(double tubeLength) {
  return static_cast<float>(-0.000171273 * std::pow(tubeLength, 2) + 1.35166 * tubeLength +
                            29.25214);
}

std::optional<float> ZonePipingCoefficient(const BaseboardZone& zone, float alpha) {
  const int length = zone.pipingCounts[0];
  double equivalentLength = 0.0;
  bool anyTerm = false;
  // Only the detail method counts fittings. Under IBR the fitting counts are ignored, so a zero
  // tube length gives no term even when fittings are entered.
  if (zone.detailMethod) {
    for (int kind = 1; kind <= models::FittingKinds; ++kind) {
      const int count = zone.pipingCounts[kind];
      if (count >= 1) {
        equivalentLength += count * models::FittingEquivalentLength(zone.tubeIndex, kind);
        anyTerm = true;
      }
    }
    if (length >= 1) {
      equivalentLength += length;
      anyTerm = true;
    }
  } else if (length >= 1) {
    equivalentLength = IBREquivalentLength(length);
    anyTerm = true;
  }
  if (!anyTerm) return std::nullopt;
  const double tubeCoefficient = models::Tubes.at(zone.tubeIndex).coefficient;
  // The coefficient is computed in double precision and rounded to float only at the end.
  return static_cast<float>(tubeCoefficient * alpha * equivalentLength);
}

// The search is quadratic in the term count, and each merge adds in double precision. With the
// four terms ZoneResidual builds, the exponents differ unless the 1.75 term is absent and
// duplicates appear, so usually nothing merges.
void CombineLikeTerms(Polynomial& terms) {
  for (std::size_t i = 0; i < terms.size(); ++i) {
    std::size_t j = i + 1;
    while (j < terms.size()) {
      if (terms[j].exponent == terms[i].exponent) {
        terms[i].coefficient =
            static_cast<float>(static_cast<double>(terms[i].coefficient) + terms[j].coefficient);
        terms.erase(terms.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
}

// A circulator with a zero c1 or c2 loses that term here, so the residual may hold as few as one
// term.
void DropNegligibleTerms(Polynomial& terms) {
  std::erase_if(terms, [](const PolynomialTerm& term) {
    return std::fabs(static_cast<double>(term.coefficient)) < 1e-12;
  });
}

float EvaluatePolynomial(const Polynomial& terms, float x) {
  float sum = 0.0f;
  for (const PolynomialTerm& term : terms) {
    const double power = term.exponent == 0.0f ? 1.0 : std::pow(double{x}, double{term.exponent});
    // Because the sum is rounded after every term, the result can depend on the order of the
    // terms.
    sum = static_cast<float>(sum + term.coefficient * power);
  }
  return sum;
}

FlowSolution BisectFlow(const Polynomial& terms, float zeroHeadFlow) {
  float lo = 0.0f;
  // The search starts at 1.2 × the zero-head flow, where the circulator head is expected to fall
  // below the system head.
  float hi = static_cast<float>(1.2 * zeroHeadFlow);
  float q = hi;
  // Starts above the tolerance so that the loop runs at least once.
  float residual = 100.0f;
  int count = 0;
  bool converged = true;
  while (std::fabs(static_cast<double>(residual)) > 0.001) {
    ++count;
    // The first evaluation is at the upper end, q = hi. If the residual there is not positive, lo
    // becomes hi and every later midpoint stays there, so the result is 1.2 × zeroHeadFlow after
    // 201 evaluations.
    residual = EvaluatePolynomial(terms, q);
    // The residual is system head minus circulator head, so a positive value means q is above the
    // operating flow.
    if (residual > 0.0f) {
      hi = q;
    } else {
      lo = q;
    }
    q = static_cast<float>((static_cast<double>(hi) + lo) / 2.0);
    if (count > 200) {
      converged = std::fabs(static_cast<double>(residual)) <= 0.001;
      // Zeroing the residual ends the loop after the 201st evaluation. The convergence flag is
      // taken from the real residual just before this.
      residual = 0.0f;
    }
  }
  return {q, count, converged};
}

Polynomial ZoneResidual(const BaseboardZone& zone, float alpha) {
  const models::Circulator& pump = models::Circulators.at(zone.circulatorIndex);
  Polynomial terms;
  if (const auto k = ZonePipingCoefficient(zone, alpha))
    terms.push_back({*k, static_cast<float>(models::ResistanceExponent)});
  // The circulator head is c0 + c1·Q + c2·Q², negated here so that the residual is system head
  // minus pump head.
  terms.push_back({-pump.c0, 0.0f});
  terms.push_back({-pump.c1, 1.0f});
  terms.push_back({-pump.c2, 2.0f});
  CombineLikeTerms(terms);
  DropNegligibleTerms(terms);
  return terms;
}

FlowSolution SolveZoneFlow(const BaseboardZone& zone, const LoopSupply& supply) {
  // Only alpha of the fluid matters for the flow. It is taken at the system supply temperature,
  // not at any baseboard's inlet.
  const float alpha = LoopFluidProperties(supply.fluidIndex, supply.temperature).alpha;
  return BisectFlow(ZoneResidual(zone, alpha),
                    models::Circulators.at(zone.circulatorIndex).zeroHeadFlow);
}

float ZoneDesignLoad(const BaseboardZone& zone) {
  float load = 0.0f;
  for (int i = 0; i < activeBaseboards(zone); ++i) load += zone.rooms[i].designLoad;
  return load;
}

bool ZoneCapacityOK(const BaseboardZone& zone, float flow, float supplyTemperature) {
  const double margin =
      static_cast<double>(supplyTemperature) - zone.rooms[0].roomAirTemperature - 5.0 - 20.0;
  const float capacity = static_cast<float>(margin * (static_cast<double>(flow) * 500.0));
  return capacity >= ZoneDesignLoad(zone);
}

double MeanWaterTemperature(double inletTemperature, double designLoad, double flow,
                            const models::FluidProperties& fluid) {
  const double heatCapacityRate =
      flow * 16.043 * fluid.density * static_cast<double>(fluid.specificHeat);
  // The negated comparison also rejects a NaN rate, so a fluid with zero properties yields NaN
  // rather than a division by zero.
  if (!(heatCapacityRate > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  // For example, a rate of 1000 per °F with a load of 5000 Btu/hr puts the mean at 175 °F for a
  // 180 °F inlet.
  return inletTemperature - designLoad / heatCapacityRate;
}

double BaseboardHeatOutput(double inletTemperature, double roomAirTemperature, double flow,
                           double length, double ratedOutput, double hef,
                           const models::FluidProperties& fluid) {
  // The most any length can give: the output that brings the mean water down to the air + 5 °F.
  const double margin = inletTemperature - roomAirTemperature - 5.0;
  const double rate = flow * 16.043 * fluid.density * static_cast<double>(fluid.specificHeat);
  if (!(length > 0.0) || !(margin > 0.0) || !(rate > 0.0)) return 0.0;
  // Length · output per foot falls as the output assumed grows: bisect for the crossing.
  const auto excess = [&](double output) {
    const double mean = MeanWaterTemperature(inletTemperature, output, flow, fluid);
    return length * BaseboardOutputPerFoot(mean, roomAirTemperature, flow, ratedOutput, hef) -
           output;
  };
  double lo = 0.0;
  // At an output of margin × rate, the mean water sits exactly at air + 5 °F, where the output law
  // ends. The root lies below this, and bisection never evaluates above it.
  double hi = margin * rate;
  // The search stops after 200 halvings or once the bracket is narrower than 1e-9 relative to hi.
  for (int step = 0; step < 200 && hi - lo > 1e-9 * (1.0 + hi); ++step) {
    const double mid = 0.5 * (lo + hi);
    (excess(mid) > 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

bool BaseboardCovers(double load, double inletTemperature, double roomAirTemperature, double flow,
                     double length, double ratedOutput, double hef,
                     const models::FluidProperties& fluid) {
  const double mean = MeanWaterTemperature(inletTemperature, load, flow, fluid);
  // This is the same precondition the sizing uses. Without it, the output law would be evaluated
  // where it has no value.
  if (!(mean - roomAirTemperature - 5.0 > 0.0)) return false;
  return length * BaseboardOutputPerFoot(mean, roomAirTemperature, flow, ratedOutput, hef) >= load;
}

bool ReturnTooCool(float returnTemperature) { return returnTemperature < LowReturnTemperature; }

SizingResult SizeSeriesBaseboards(BaseboardZone& zone, float flow, const LoopSupply& supply,
                                  bool useHeatingEffectFactor, BaseboardWarnings& warnings) {
  const int n = activeBaseboards(zone);
  zone.zoneLoad = ZoneDesignLoad(zone);
  const double hef = HeatingEffectFactor(useHeatingEffectFactor);
  // Node 0 is written before the pre-check, so both outcomes report the supply temperature at the
  // start of the loop.
  zone.nodeTemperatures[0] = supply.temperature;

  if (!ZoneCapacityOK(zone, flow, supply.temperature)) {
    // On a failed pre-check, each active baseboard is cleared and shows the supply temperature, as
    // if the water passed through unheated.
    for (int i = 0; i < n; ++i) {
      zone.lengths[i] = 0.0f;
      zone.nodeTemperatures[i + 1] = supply.temperature;
    }
    warnings.overload = true;
    return {SizingOutcome::CapacityShort, 0};
  }

  const models::FluidProperties fluid = LoopFluidProperties(supply.fluidIndex, supply.temperature);
  for (int i = 0; i < n; ++i) {
    const BaseboardRoom& room = zone.rooms[i];
    // The inlet is the outlet temperature computed for the previous baseboard, which is why the
    // rooms must be sized in loop order.
    const double inlet = zone.nodeTemperatures[i];
    const double rated = BaseboardRatedOutput(room.baseboardType);
    const double meanWater = MeanWaterTemperature(inlet, room.designLoad, flow, fluid);
    double length = 0.0;  // stays 0 where the output law has no value
    if (meanWater - room.roomAirTemperature - 5.0 > 0.0) {
      const double perFoot =
          BaseboardOutputPerFoot(meanWater, room.roomAirTemperature, flow, rated, hef);
      // The length is always one foot above the whole-number quotient. For example, 5000 / 600 ≈
      // 8.33 gives 9 ft, and an exact 5000 / 500 = 10 gives 11 ft.
      if (perFoot > 0.0) length = std::floor(room.designLoad / perFoot) + 1.0;
    }
    // This test also catches an infinite or NaN quotient from a tiny or invalid per-foot output.
    if (!(length >= 1.0 && length <= std::numeric_limits<float>::max())) {
      // The output law has no value for this baseboard: it and the ones after it stay unsized
      // and the water passes them unchanged.
      for (int j = i; j < n; ++j) {
        zone.lengths[j] = 0.0f;
        // The later nodes copy node i, which is this baseboard's inlet, so the return equals the
        // temperature reaching the first unsized baseboard.
        zone.nodeTemperatures[j + 1] = zone.nodeTemperatures[i];
      }
      warnings.overload = true;
      return {SizingOutcome::WaterTooCool, i + 1};
    }
    zone.lengths[i] = static_cast<float>(length);
    // The outlet is computed from the float-rounded whole length, not from the exact load, so it
    // sits slightly below what the design load alone would give.
    zone.nodeTemperatures[i + 1] =
        BaseboardOutletTemperature(inlet, room.roomAirTemperature, flow, zone.lengths[i], rated,
                                   hef, fluid.density, fluid.specificHeat);
  }
  // With no active baseboard, node 0 is the return, so the supply temperature is what gets tested.
  warnings.lowReturnTemperature = ReturnTooCool(zone.nodeTemperatures[n]);
  warnings.overload = false;
  return {SizingOutcome::Sized, 0};
}

float FlowVelocity(float flow, int tubeIndex) {
  // For example, 10 gpm in a tube whose factor is 0.5 ft/s per gpm gives 5 ft/s, which is above
  // HighVelocity.
  return static_cast<float>(static_cast<double>(flow) * VelocityFactor(tubeIndex));
}

ZoneCalculation CalculateZone(BaseboardSystem& system, int zoneNumber, const LoopSupply& supply) {
  // Since zones is a std::array, at throws std::out_of_range for a zone number outside 1..10.
  BaseboardZone& zone = system.zones.at(static_cast<std::size_t>(zoneNumber - 1));
  ZoneCalculation result;
  result.flow = SolveZoneFlow(zone, supply);
  // The flow must be solved first, because the sizing uses it and overwrites the zone's lengths
  // and nodes.
  result.sizing = SizeSeriesBaseboards(zone, result.flow.flow, supply,
                                       system.useHeatingEffectFactor, system.warnings);
  return result;
}

float UpdateSystemLoad(BaseboardSystem& system) {
  float load = 0.0f;
  // Zones beyond the stored ten are never read, whatever zoneCount holds.
  const int zones = std::clamp(system.zoneCount, 0, MaxZones);
  for (int z = 0; z < zones; ++z) load += ZoneDesignLoad(system.zones[z]);
  system.systemLoad = load;
  return load;
}

ZoneResults RecalculateDisplayedZone(BaseboardSystem& system, const LoopSupply& supply) {
  // The clamp is to the storage limit, not to zoneCount, so a displayed zone above zoneCount is
  // still calculated.
  const int zoneNumber = std::clamp<int>(system.displayedZone, 1, MaxZones);
  ZoneResults results;
  results.calculation = CalculateZone(system, zoneNumber, supply);
  BaseboardZone& zone = system.zones[zoneNumber - 1];
  UpdateSystemLoad(system);
  const float flow = results.calculation.flow.flow;
  results.velocity = FlowVelocity(flow, zone.tubeIndex);
  system.warnings.highVelocity = results.velocity > HighVelocity;
  // Both flow warnings use the flow just solved for the displayed zone. The velocity uses that
  // zone's tube.
  system.warnings.highFlow = models::HighFlowWarning(zone.circulatorIndex, flow);
  return results;
}

}  // namespace vireloft::baseboard
