#pragma once
// Fluid Properties Calculator: its section of a design report and of "Copy Results": the fluid
// and its temperature in, the four properties out (FluidsCalculate), and for the report alone
// the fluid among the design conditions, the model's assumptions and the alpha value worked.
// FluidsPicture gives the texts the flask carries on paper.

#include <string>
#include <vector>

#include "fluids/fluids.h"
#include "report/reportcontent.h"

namespace vireloft::fluids {

inline constexpr std::string_view FluidsReportTitle = "Fluid Properties Calculator";

report::Section FluidsReport(const FluidsInputs& inputs);

// The fluid and its temperature, then a line per property: "Density 62.13 lb/ft³".
std::vector<std::string> FluidsPicture(const FluidsInputs& inputs);

}  // namespace vireloft::fluids
