/*
 * Computes the whole sizing from one TankInputs in a single pass and keeps no state between calls.
 * Each step reads only inputs and earlier results: tube volumes, then the system volume, the
 * densities, the pre-charge, the tank size, the antifreeze volume and the warning. The tube table
 * is read only through gallonsPerFoot.
 */
#include "expansion/expansiontank.h"

#include <cmath>

#include "expansion/expansiontexts.h"
#include "models/fluids.h"
#include "text/numbertext.h"

namespace vireloft::expansion {

const std::array<float, models::TubeCount> GallonsPerFoot = {
    0.008272f,  // 0 3/8 M copper
    0.01319f,   // 1 1/2 M copper
    0.02685f,   // 2 3/4 M copper
    0.0454f,    // 3 1 M copper
    0.06804f,   // 4 1.25 M copper
    0.09505f,   // 5 1.5 M copper
    0.16465f,   // 6 2 M copper
    0.2543f,    // 7 2.5 M copper
    0.363f,     // 8 3 M copper
    0.005294f,  // 9 3/8 PEX
    0.009609f,  // 10 1/2 PEX
    0.01393f,   // 11 5/8 PEX
    0.01894f,   // 12 3/4 PEX
    0.03128f,   // 13 1 PEX
    0.04668f,   // 14 1.25 PEX
    0.06516f,   // 15 1.5 PEX
    0.1116f,    // 16 2 PEX
    0.00489f,   // 17 3/8 PEX-AL-PEX
    0.01038f,   // 18 1/2 PEX-AL-PEX
    0.01658f,   // 19 5/8 PEX-AL-PEX
    0.02654f,   // 20 3/4 PEX-AL-PEX
    0.04351f,   // 21 1 PEX-AL-PEX
};

namespace {

constexpr double ReliefMargin = 5.0;        // psi kept below the relief valve setting
constexpr double AbsoluteReliefTerm = 9.7;  // psi: −5 psi margin + 14.7 psi of atmosphere

// Any index outside the table adds no volume instead of reading past its end.
double gallonsPerFoot(std::int16_t tube) {
  return tube >= 0 && tube < models::TubeCount ? GallonsPerFoot[tube] : 0.0;
}

}  // namespace

float ExpansionFluidDensity(std::int16_t fluid, float temperature) {
  return models::FluidDensity(fluid, temperature);
}

TankResults ExpansionCalculate(const TankInputs& in) {
  TankResults out;

  for (int i = 0; i < TubeLines; ++i) {
    out.tubeVolume[i] = in.tubeLength[i] * gallonsPerFoot(in.tube[i]);
    // Each line is added as its box shows it, rounded through TubeVolumeText and read back. For
    // example, 100 ft of tube 3 gives 4.54 gal, shown as "4.54", so 4.54 is added.
    out.tubingVolume =
        static_cast<float>(out.tubingVolume + text::readNumber(TubeVolumeText(out.tubeVolume[i])));
  }
  out.systemVolume = in.miscVolume + out.tubingVolume;

  out.fillDensity = ExpansionFluidDensity(in.fluid, in.fillTemperature);
  out.maximumDensity = ExpansionFluidDensity(in.fluid, in.maximumTemperature);
  out.airPressure =
      static_cast<float>(in.staticPressure + static_cast<double>(out.fillDensity) *
                                                 in.heightAboveTank / models::PsfPerPsi);

  // With Prv 30 and Pa 9.33 the room is 15.67 psi. Zero room leaves tankVolume empty, and negative
  // room gives a negative size.
  const double pressureRoom = in.reliefSetting - out.airPressure - ReliefMargin;
  if (pressureRoom != 0.0) {
    const double expansion =
        static_cast<double>(out.fillDensity) / static_cast<double>(out.maximumDensity) - 1.0;
    const double volume =
        out.systemVolume * expansion * (in.reliefSetting + AbsoluteReliefTerm) / pressureRoom;
    // A non-finite quotient, for example from a zero maximum density, also leaves the size empty.
    if (std::isfinite(volume)) out.tankVolume = volume;
  }

  const float fraction = models::GlycolFraction(in.fluid);
  if (fraction > 0.0f)
    out.antifreezeVolume = static_cast<float>(static_cast<double>(fraction) * out.systemVolume);

  // Written as a negation, so the warning also stands when the room is not a number, and not only
  // when it is zero or negative.
  out.pressureWarning = !((in.reliefSetting - out.airPressure) - ReliefMargin > 0.0);
  return out;
}

}  // namespace vireloft::expansion
