/*
 * Builds the calculator's result list, one group with the fluid and temperature as inputs and the
 * four properties as results. The results use MakeFluidsTexts, the same texts the window's result
 * boxes show.
 */
#include "fluids/fluidsresults.h"

#include "fluids/fluidsreport.h"
#include "fluids/fluidstexts.h"
#include "models/fluids.h"
#include "text/numbertext.h"

namespace vireloft::fluids {

using report::Choice;
using report::Quantity;
namespace units = report::units;

report::ToolResults FluidsResults(const FluidsInputs& in) {
  const FluidsTexts texts = MakeFluidsTexts(FluidsCalculate(in));
  report::ListedGroup fluid;
  fluid.inputs = {
      Choice("Fluid", report::Entry(models::FluidNames, in.fluid)),
      Quantity("Fluid temperature", text::shortestText(in.temperature), units::Degrees)};
  fluid.results = {Quantity("Density of fluid", texts.density, units::Density),
                   Quantity("Dynamic viscosity of fluid", texts.viscosity, units::Viscosity),
                   Quantity("Specific heat of fluid", texts.specificHeat, units::SpecificHeat),
                   Quantity("Alpha value of fluid", texts.alpha)};
  // One group and an empty last part.
  return {std::string(FluidsReportTitle), {fluid}, {}};
}

}  // namespace vireloft::fluids
