#pragma once
// Expansion Tank Sizer: the texts of the result boxes.
//
//   tube volume      "0.0" for no volume, else "##.##" (so below 0.005 gal only ".")
//   system volume    "0.0" for none, else "####.#"                       defaults: "10."
//   tank size        "N/A" when no tank can be sized, "0.0" for none, else "##.#"    ".8"
//   antifreeze       "0.0" for none, else "##.#"                                    "0.0"
//   air pressure     "0.0" for none, else "##.#"                                    "9.3"

#include <array>
#include <string>

#include "expansion/expansiontank.h"

namespace vireloft::expansion {

// Index of each text in ExpansionTexts::results, in the order of the result boxes.
enum ResultBox { SystemVolumeBox = 0, TankSizeBox = 1, AntifreezeBox = 2, AirPressureBox = 3 };

struct ExpansionTexts {
  std::array<std::string, TubeLines> tubeVolumes;  // TubingVolume(0..3)
  std::array<std::string, 4> results;              // TextResults(0..3), by ResultBox
};

std::string TubeVolumeText(double volume);

ExpansionTexts MakeExpansionTexts(const TankResults& results);

}  // namespace vireloft::expansion
