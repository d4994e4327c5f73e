#include "fluids/fluidsreport.h"

#include "fluids/fluidstexts.h"
#include "models/fluids.h"
#include "text/numbertext.h"

namespace vireloft::fluids {

using report::Row;

report::Section FluidsReport(const FluidsInputs& in) {
  const FluidsTexts texts = MakeFluidsTexts(FluidsCalculate(in));
  report::Section section;
  section.title = std::string(FluidsReportTitle);
  section.parts.push_back(report::ListPart(
      "Inputs", {Row{"Fluid", report::Entry(models::FluidNames, in.fluid), ""},
                 Row{"Fluid temperature", text::shortestText(in.temperature), "\u00b0F"}}));
  section.parts.push_back(report::ListPart(
      "Results", {Row{"Density of fluid", texts.density, "lb/cubic ft"},
                  Row{"Dynamic viscosity of fluid", texts.viscosity, "lb/ft/sec."},
                  Row{"Specific heat of fluid", texts.specificHeat, "Btu/lb/\u00b0F"},
                  Row{"Alpha value of fluid", texts.alpha, ""}}));
  return section;
}

}  // namespace vireloft::fluids
