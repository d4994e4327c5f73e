#pragma once
// Fluid Properties Calculator: the four properties as the window shows them.
//
// Density "###.0", dynamic viscosity "#.00000", specific heat "##.00", alpha "#.0000":
// water at 80 °F shows "62.1", ".00058", "1.00", ".0553".

#include <string>

#include "models/fluids.h"

namespace vireloft::fluids {

struct FluidsTexts {
  std::string density;       // TextResults(0)
  std::string viscosity;     // TextResults(1)
  std::string specificHeat;  // TextResults(2)
  std::string alpha;         // TextResults(3)
};

FluidsTexts MakeFluidsTexts(const models::FluidProperties& properties);

}  // namespace vireloft::fluids
