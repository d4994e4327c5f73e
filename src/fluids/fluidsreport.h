#pragma once
// Fluid Properties Calculator: its section of a design report and of "Copy Results": the fluid
// and its temperature in, the four properties out, as MakeFluidsTexts gives them.

#include "fluids/fluids.h"
#include "report/reportcontent.h"

namespace vireloft::fluids {

inline constexpr std::string_view FluidsReportTitle = "Fluid Properties Calculator";

report::Section FluidsReport(const FluidsInputs& inputs);

}  // namespace vireloft::fluids
