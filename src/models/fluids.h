#pragma once
// Heat-transfer fluids: water and four concentrations each of ethylene and propylene glycol.
//
// Each property is a polynomial in the temperature T (°F), evaluated in double precision and
// stored in single precision: density d0 + d1 T + d2 T² + d3 T³, dynamic viscosity a quartic,
// specific heat a quadratic. The alpha value (viscosity / density)^0.25 is formed from the stored
// density and viscosity; it is the fluid factor of the hydraulic resistance law.
//
// The two simulators evaluate their loop fluid at the supply temperature less 10 °F and take
// water's specific heat from a cubic instead of the constant 1 (LoopFluidTemperature,
// LoopSpecificHeatPolynomial).

#include <array>
#include <cstdint>
#include <string_view>

namespace vireloft::models {

constexpr int FluidCount = 9;

// List texts in fluid-index order; a fluid index means the same fluid in every window.
extern const std::array<std::string_view, FluidCount> FluidNames;

struct FluidProperties {
  float density = 0.0f;       // lb/ft³
  float viscosity = 0.0f;     // dynamic viscosity, lb/(ft·s)
  float specificHeat = 0.0f;  // Btu/(lb·°F)
  float alpha = 0.0f;         // (viscosity / density)^0.25, (ft²/s)^0.25
};

// All four properties at `temperature` °F. An index outside 0..8 gives all zeros.
FluidProperties EvaluateFluid(std::int16_t fluidIndex, float temperature);

// The density alone, by the same formula; 0 for an index outside 0..8.
float FluidDensity(std::int16_t fluidIndex, float temperature);

// Volume fraction of glycol in the solution: 0 for water, 0.2 .. 0.5 for the glycols.
float GlycolFraction(std::int16_t fluidIndex);

// The raw polynomials, in double precision, for modules that evaluate their own copy.
// The fluid index must be 0..8.
double DensityPolynomial(int fluidIndex, double temperature);
double ViscosityPolynomial(int fluidIndex, double temperature);
double SpecificHeatPolynomial(int fluidIndex, double temperature);

// The alpha value (viscosity / density)^0.25 from a density (lb/ft³) and a dynamic viscosity
// (lb/(ft·s)), rounded to single precision; 0 for a viscosity of 0. Each module keeps the rounding
// its results were built on, so the three forms stand side by side:
//   Alpha                      the stored (single-precision) values, (ρ/μ)^−0.25: EvaluateFluid;
//   AlphaByReciprocalRoot      the stored values, 1 / (ρ/μ)^0.25: the series baseboard loop;
//   AlphaOfUnroundedViscosity  the stored density and the viscosity as its polynomial gives it
//                              in double precision, (ρ/μ)^−0.25: the hydronic circuit.
float Alpha(float density, float viscosity);
float AlphaByReciprocalRoot(float density, float viscosity);
float AlphaOfUnroundedViscosity(float density, double viscosity);

// The simulators' loop fluid: evaluated this many °F below the supply temperature.
constexpr float LoopFluidOffset = 10.0f;

// The supply temperature less LoopFluidOffset, rounded to single precision (°F).
float LoopFluidTemperature(float supplyTemperature);

// Specific heat of the loop fluid (Btu/(lb·°F)) at `temperature` °F: water by the cubic
// 1.012481 − 0.0003079704 T + 1.752657e-6 T² − 2.078224e-9 T³ (about 1.0006 at 170 °F), the
// glycols by SpecificHeatPolynomial. The fluid index must be 0..8.
double LoopSpecificHeatPolynomial(int fluidIndex, double temperature);

}  // namespace vireloft::models
