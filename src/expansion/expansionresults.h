#pragma once
// Expansion Tank Sizer: its result list (report/resultlist.h). The tool's own group: the
// pressures, the height, the fluid and its two temperatures and the boiler and miscellaneous
// volumes in; the system volume, the tank size, the antifreeze volume and the tank's air pressure
// out. Then a group per tube line: its length and tube in, the volume it holds out. Every text as
// MakeExpansionTexts gives it to the window for the same inputs.

#include "expansion/expansiontank.h"
#include "report/resultlist.h"

namespace vireloft::expansion {

report::ToolResults ExpansionResults(const TankInputs& inputs);

}  // namespace vireloft::expansion
