/*
 * Turns a TankResults into the strings of the window's result boxes. Zero or negative values get a
 * fixed "0.0" instead of going through the box's format.
 */
#include "expansion/expansiontexts.h"

#include "text/numbertext.h"

namespace vireloft::expansion {

namespace {

std::string systemVolumeText(double volume) {
  return volume <= 0.0 ? "0.0" : text::formatNumber(volume, "####.#");
}

std::string tankSizeText(const std::optional<double>& volume) {
  // An empty or negative size means no tank, so "N/A"; an exact zero still shows "0.0".
  if (!volume || *volume < 0.0) return "N/A";
  if (*volume == 0.0) return "0.0";
  return text::formatNumber(*volume, "##.#");
}

std::string positiveText(float value) {
  return value > 0.0f ? text::formatNumber(value, "##.#") : "0.0";
}

}  // namespace

// Public because ExpansionCalculate rounds each line through it before summing.
std::string TubeVolumeText(double volume) {
  return volume <= 0.0 ? "0.0" : text::formatNumber(volume, "##.##");
}

ExpansionTexts MakeExpansionTexts(const TankResults& r) {
  ExpansionTexts t;
  for (int i = 0; i < TubeLines; ++i) t.tubeVolumes[i] = TubeVolumeText(r.tubeVolume[i]);
  t.results[SystemVolumeBox] = systemVolumeText(r.systemVolume);
  t.results[TankSizeBox] = tankSizeText(r.tankVolume);
  t.results[AntifreezeBox] = positiveText(r.antifreezeVolume);
  t.results[AirPressureBox] = positiveText(r.airPressure);
  return t;
}

}  // namespace vireloft::expansion
