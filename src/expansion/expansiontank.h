#pragma once
// Expansion Tank Sizer: the smallest diaphragm tank for a closed hydronic system.
//
// Pipeline of one calculation (ExpansionCalculate):
//   1. Each of the four tube lines holds length × gallons per foot of its tube. Its box shows the
//      volume with "##.##" (expansiontexts.h), and the number that box shows (not the exact
//      volume) is added to the tubing total S, held in single precision.
//   2. System volume Vs = boiler and miscellaneous volume + S.
//   3. Densities of the fluid at the fill and at the maximum temperature.
//   4. Air-side pre-charge Pa = Ps + ρfill · H / 144 psi, held in single precision: the static
//      pressure wanted at the top of the system plus the liquid column above the tank.
//   5. Minimum tank volume Vt = Vs · (ρfill / ρmax − 1) · (Prv + 9.7) / (Prv − Pa − 5), with a
//      margin of 5 psi below the relief valve setting Prv (9.7 = −5 + 14.7 psi of atmosphere).
//   6. Antifreeze volume A = glycol fraction · Vs, held in single precision.
//   7. The pressure warning stands while Pa is not at least 5 psi below Prv. At or beyond that
//      point no tank can be sized: the tank box shows "N/A" (a negative Vt, and also the exact
//      limit, where the tank formula would divide by zero).
// The window shows the results through MakeExpansionTexts (expansiontexts.h).

#include <array>
#include <cstdint>
#include <optional>

#include "models/tubing.h"

namespace vireloft::expansion {

constexpr int TubeLines = 4;

// Fluid held per foot of each tube of the tube lists, US gallons per foot, in tube-index order.
extern const std::array<float, models::TubeCount> GallonsPerFoot;

struct TankInputs {
  std::array<double, TubeLines> tubeLength{};  // ft, 0..10000 (typed lengths)
  std::array<std::int16_t, TubeLines> tube{models::OneInchMCopper, models::OneInchMCopper,
                                           models::OneInchMCopper,
                                           models::OneInchMCopper};  // tube index 0..21
  double miscVolume = 10.0;       // boiler and miscellaneous volumes, gal, 0..1000
  double staticPressure = 5.0;    // desired static pressure at the top of the system, psi, 0..10
  double heightAboveTank = 10.0;  // top of the system above the tank connection, ft, 0..100
  double reliefSetting = 30.0;    // relief valve setting, psi, 30..50
  float maximumTemperature = 180.0f;  // maximum fluid temperature, °F, 100..250
  float fillTemperature = 60.0f;      // fluid temperature when filled, °F, 40..90
  std::int16_t fluid = 0;             // fluid index 0..8
};

struct TankResults {
  std::array<double, TubeLines> tubeVolume{};  // each line's volume, gal, ≥ 0
  float tubingVolume = 0.0f;                   // S, sum of the tube volumes as shown, gal, ≥ 0
  double systemVolume = 0.0;                   // Vs, gal, ≥ 0
  float fillDensity = 0.0f;                    // ρfill, lb/ft³, at the fill temperature
  float maximumDensity = 0.0f;                 // ρmax, lb/ft³, at the maximum temperature
  float airPressure = 0.0f;                    // Pa, air-side pre-charge, psi, ≥ 0
  // Vt, minimum tank volume, gal; negative when Pa is above Prv − 5 psi; empty at exactly
  // Pa = Prv − 5 psi, where no finite size exists.
  std::optional<double> tankVolume;
  float antifreezeVolume = 0.0f;  // A, pure antifreeze, gal, ≥ 0
  bool pressureWarning = false;   // Pa is at or above Prv − 5 psi
};

TankResults ExpansionCalculate(const TankInputs& inputs);

// The fluid's density in lb/ft³ at `temperature` °F; 0 for a fluid index outside 0..8.
float ExpansionFluidDensity(std::int16_t fluid, float temperature);

}  // namespace vireloft::expansion
