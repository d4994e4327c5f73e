#pragma once
// Expansion Tank Sizer: its section of a design report and of "Copy Results".
//
// Inputs: the pressures, the height, the fluid and its two temperatures, the boiler and
// miscellaneous volumes, and a table of the four tube lines with the volume each holds. Results:
// the system volume, the fluid's densities at its two temperatures, the tank size, the
// antifreeze volume and the tank's air pressure, from ExpansionCalculate for the window's inputs
// ("N/A" where no tank can be sized, as the window has it).
//
// For the report alone: the design conditions (fluid, temperatures, pressures), the model's
// assumptions, and its two formulas worked with the design's numbers: the air-side pre-charge
// and the tank's acceptance. ExpansionPicture gives what the tank picture writes on paper.

#include <string>

#include "expansion/expansiontank.h"
#include "report/reportcontent.h"

namespace vireloft::expansion {

inline constexpr std::string_view ExpansionReportTitle = "Expansion Tank Sizer";

report::Section ExpansionReport(const TankInputs& inputs);

// The texts on the tank picture.
struct TankPaper {
  bool warning = false;   // the relief valve drawn red
  std::string height;     // "H = 10 ft"
  std::string top;        // "5 psi wanted at the top"
  std::string relief;     // "Relief valve 30 psi"
  std::string tank;       // "Tank at least 0.77 gal"
  std::string precharge;  // "Air 9.33 psi"
  std::string system;     // "System 10.00 gal of Water"
};
TankPaper ExpansionPicture(const TankInputs& inputs);

}  // namespace vireloft::expansion
