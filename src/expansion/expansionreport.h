#pragma once
// Expansion Tank Sizer: its section of a design report and of "Copy Results".
//
// Inputs: the pressures, the height, the fluid and its two temperatures, the boiler and
// miscellaneous volumes, and a table of the four tube lines with the volume each holds. Results:
// the system volume, the tank size, the antifreeze volume and the tank's air pressure, every text
// as MakeExpansionTexts gives it for the window's inputs.

#include "expansion/expansiontank.h"
#include "report/reportcontent.h"

namespace vireloft::expansion {

inline constexpr std::string_view ExpansionReportTitle = "Expansion Tank Sizer";

report::Section ExpansionReport(const TankInputs& inputs);

}  // namespace vireloft::expansion
