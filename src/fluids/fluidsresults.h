#pragma once
// Fluid Properties Calculator: its result list (report/resultlist.h): the fluid and its
// temperature in, the four properties out, as MakeFluidsTexts gives them to the window.

#include "fluids/fluids.h"
#include "report/resultlist.h"

namespace vireloft::fluids {

report::ToolResults FluidsResults(const FluidsInputs& inputs);

}  // namespace vireloft::fluids
