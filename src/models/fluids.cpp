/*
 * Tabulates polynomial coefficients for the nine fluids and evaluates them at a temperature in °F.
 * The double-precision polynomials read one row of the table. The float entry points check the
 * index, round each property to float and form alpha from the rounded density and viscosity. The
 * three alpha forms use one formula but round in different orders. The loop-fluid helpers shift
 * the temperature and use a cubic for water's specific heat.
 */
#include "models/fluids.h"

#include <cmath>

namespace vireloft::models {

const std::array<std::string_view, FluidCount> FluidNames = {
    "Water",
    "20% Ethylene Glycol",
    "30% Ethylene Glycol",
    "40% Ethylene Glycol",
    "50% Ethylene Glycol",
    "20% Propylene Glycol",
    "30% Propylene Glycol",
    "40% Propylene Glycol",
    "50% Propylene Glycol",
};

namespace {

// One fluid's coefficients, lowest power first in each array; fraction is the glycol volume
// fraction that GlycolFraction returns.
struct Correlation {
  double d[4];  // density
  double m[5];  // dynamic viscosity
  double c[3];  // specific heat
  float fraction;
};

// Rows follow FluidNames order, so one fluid index picks both the name and the row. Water's
// specific-heat row is the constant 1; only LoopSpecificHeatPolynomial replaces it with a cubic.
constexpr Correlation Correlations[FluidCount] = {
    {{62.56, -0.00034134, -0.000062549, 0},
     {0.001833779, -0.00002730153, 1.921184e-7, -6.532736e-10, 8.579455e-13},
     {1, 0, 0},
     0.0f},
    {{64.682, -0.0054886, -0.000046571, 0},
     {0.00291667, -0.0000441111, 3.11574e-7, -1.05555e-9, 1.37037e-12},
     {0.903, 0.00027743, 2.8574e-8},
     0.2f},
    {{65.634, -0.0063686, -0.000046571, 0},
     {0.003701026, -0.00005534891, 3.775621e-7, -1.239382e-9, 1.574318e-12},
     {0.8622, 0.00035857, -2.8569e-8},
     0.3f},
    {{66.556, -0.0071572, -0.000047143, 0},
     {0.005488889, -0.00008840278, 6.330093e-7, -2.15e-9, 2.796296e-12},
     {0.8184, 0.00043314, -5.7141e-8},
     0.4f},
    {{67.456, -0.0081572, -0.000047143, 0},
     {0.007361111, -0.0001190833, 8.490741e-7, -2.866667e-9, 3.703704e-12},
     {0.7722, 0.00050114, -5.7141e-8},
     0.5f},
    {{64.1706, -0.0045787, -0.0000619386, 2.65078e-8},
     {0.004080556, -0.00006664815, 4.802778e-7, -1.62963e-9, 2.11111e-12},
     {0.934, 0.00028, 0},
     0.2f},
    {{64.7905, -0.0050137, -0.000069934, 3.9849e-8},
     {0.006980556, -0.0001232917, 9.2125e-7, -3.183333e-9, 4.16667e-12},
     {0.9019, 0.000352, 0},
     0.3f},
    {{65.56, -0.0099, -0.00005, 0},
     {0.0127556, -0.0002475833, 1.952778e-6, -6.977778e-9, 9.33333e-12},
     {0.8637, 0.000426, 0},
     0.4f},
    {{65.9808, -0.0092818, -0.0000639246, 2.6489e-8},
     {0.01843056, -0.0003587176, 2.825139e-6, -1.009074e-8, 1.35e-11},
     {0.8241, 0.000459, 0},
     0.5f},
};

// Guards only the float entry points; the double polynomials index the table without a check, so
// their callers must pass 0..8.
bool validFluid(int fluidIndex) { return fluidIndex >= 0 && fluidIndex < FluidCount; }

double waterLoopSpecificHeat(double t) {
  return 1.012481 - 0.0003079704 * t + 1.752657e-6 * std::pow(t, 2) - 2.078224e-9 * std::pow(t, 3);
}

}  // namespace

double DensityPolynomial(int fluidIndex, double T) {
  const auto& d = Correlations[fluidIndex].d;
  return d[0] + d[1] * T + d[2] * std::pow(T, 2) + d[3] * std::pow(T, 3);
}

double ViscosityPolynomial(int fluidIndex, double T) {
  const auto& m = Correlations[fluidIndex].m;
  return m[0] + m[1] * T + m[2] * std::pow(T, 2) + m[3] * std::pow(T, 3) + m[4] * std::pow(T, 4);
}

double SpecificHeatPolynomial(int fluidIndex, double T) {
  const auto& c = Correlations[fluidIndex].c;
  return c[0] + c[1] * T + c[2] * std::pow(T, 2);
}

// Example: a density of 62 and a viscosity of 0.0003 give a ratio of about 206667 and an alpha of
// about 0.047. A zero viscosity returns 0 before any division.
float Alpha(float density, float viscosity) {
  if (viscosity == 0.0f) return 0.0f;
  return static_cast<float>(
      std::pow(static_cast<double>(density) / static_cast<double>(viscosity), -0.25));
}

// Gives the same value as Alpha, but as the reciprocal of a positive root. The two double results
// can differ in the last bit, and that bit may survive rounding to float.
float AlphaByReciprocalRoot(float density, float viscosity) {
  if (viscosity == 0.0f) return 0.0f;
  const double ratio = static_cast<double>(density) / static_cast<double>(viscosity);
  return static_cast<float>(1.0 / std::pow(ratio, 0.25));
}

// The float density is widened to double for the division, so only the viscosity skips
// single-precision rounding.
float AlphaOfUnroundedViscosity(float density, double viscosity) {
  if (viscosity == 0.0) return 0.0f;
  return static_cast<float>(std::pow(density / viscosity, -0.25));
}

// Example: a supply of 180 °F gives a loop fluid at 170 °F.
float LoopFluidTemperature(float supplyTemperature) {
  return static_cast<float>(static_cast<double>(supplyTemperature) - LoopFluidOffset);
}

// Index 0 takes the water cubic; every other index goes to the glycol quadratic without a range
// check.
double LoopSpecificHeatPolynomial(int fluidIndex, double temperature) {
  return fluidIndex == 0 ? waterLoopSpecificHeat(temperature)
                         : SpecificHeatPolynomial(fluidIndex, temperature);
}

// The properties are rounded to float before alpha is formed, so alpha equals Alpha applied to the
// stored values.
FluidProperties EvaluateFluid(std::int16_t fluidIndex, float temperature) {
  FluidProperties p;
  if (!validFluid(fluidIndex)) return p;
  p.density = static_cast<float>(DensityPolynomial(fluidIndex, temperature));
  p.viscosity = static_cast<float>(ViscosityPolynomial(fluidIndex, temperature));
  p.specificHeat = static_cast<float>(SpecificHeatPolynomial(fluidIndex, temperature));
  p.alpha = Alpha(p.density, p.viscosity);
  return p;
}

float FluidDensity(std::int16_t fluidIndex, float temperature) {
  if (!validFluid(fluidIndex)) return 0.0f;
  return static_cast<float>(DensityPolynomial(fluidIndex, temperature));
}

float GlycolFraction(std::int16_t fluidIndex) {
  return validFluid(fluidIndex) ? Correlations[fluidIndex].fraction : 0.0f;
}

}  // namespace vireloft::models
