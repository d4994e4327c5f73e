/*
 * Builds the calculator's report section and the text lines for its paper picture. Both start from
 * FluidsCalculate on the given inputs, so they always describe the same fluid and temperature. The
 * section lists inputs, results, design conditions, assumptions, the model and a worked alpha
 * value. FluidsPicture gives five short lines that paintFlaskPaper writes beside the flask.
 */
#include "fluids/fluidsreport.h"

#include "models/fluids.h"
#include "report/reportnumbers.h"

namespace vireloft::fluids {

using report::Cat;
using report::ResultText;
using report::WithUnit;

report::Section FluidsReport(const FluidsInputs& in) {
  // Recalculates from the inputs rather than reading the window, so the report depends only on
  // `in`.
  const models::FluidProperties p = FluidsCalculate(in);
  report::Section section;
  section.title = std::string(FluidsReportTitle);
  // The fluid's display name is looked up once and reused in the inputs, the conditions and the
  // working.
  const std::string fluid = report::Entry(models::FluidNames, in.fluid);
  section.parts.push_back(report::ListPart(
      "Inputs", {report::TextRow("Fluid", fluid),
                 report::InputRow("Fluid temperature", in.temperature, report::Temperature)}));
  section.parts.push_back(report::ListPart(
      "Results", {report::ResultRow("Density of fluid", p.density, report::Density),
                  report::ResultRow("Dynamic viscosity of fluid", p.viscosity, report::Viscosity),
                  report::ResultRow("Specific heat of fluid", p.specificHeat, report::SpecificHeat),
                  report::ResultRow("Alpha value of fluid", p.alpha, report::Alpha)}));

  section.conditions.push_back(report::ListPart(
      "Fluid properties", {report::TextRow("Fluid", fluid),
                           report::InputRow("Temperature", in.temperature, report::Temperature)}));
  section.assumptions = {
      "Density, viscosity and specific heat are polynomials in temperature fitted to each fluid's "
      "published data, from 32 to 250 \u00b0F; water's specific heat is taken as 1 Btu/(lb\u00b7"
      "\u00b0F)."};
  section.model =
      "polynomial fits of each fluid's density, viscosity and specific heat in temperature";
  // The working quotes the same rounded texts as the results rows, so the figures in the working
  // match those shown above them.
  const std::string viscosity = ResultText(p.viscosity, report::Viscosity);
  const std::string density = ResultText(p.density, report::Density);
  // Worked with the header's water-at-80 °F figures: .00058 ÷ 62.1 ≈ 9.34e-6, and its fourth root
  // ≈ .0553.
  section.workings.push_back(
      {"Alpha value",
       "The alpha value is the fourth root of the fluid's kinematic viscosity (its dynamic "
       "viscosity divided by its density). The piping's resistance is proportional to it: a "
       "thicker fluid loses more head in the same pipe.",
       "\u03b1 = (\u03bc \u00f7 \u03c1)^0.25",
       {Cat({fluid, " at ", WithUnit(report::InputText(in.temperature), report::Temperature),
             ": \u03bc = ", WithUnit(viscosity, report::Viscosity),
             ", \u03c1 = ", WithUnit(density, report::Density)}),
        Cat({"\u03b1 = (", viscosity, " \u00f7 ", density,
             ")^0.25 = ", WithUnit(ResultText(p.alpha, report::Alpha), report::Alpha)})}});
  return section;
}

// The first line, fluid and temperature, is the one paintFlaskPaper sets in bold; the four
// property lines follow in result order.
std::vector<std::string> FluidsPicture(const FluidsInputs& in) {
  const models::FluidProperties p = FluidsCalculate(in);
  return {
      Cat({report::Entry(models::FluidNames, in.fluid), " at ",
           WithUnit(report::InputText(in.temperature), report::Temperature)}),
      Cat({"Density ", WithUnit(ResultText(p.density, report::Density), report::Density)}),
      Cat({"Viscosity ", WithUnit(ResultText(p.viscosity, report::Viscosity), report::Viscosity)}),
      Cat({"Specific heat ",
           WithUnit(ResultText(p.specificHeat, report::SpecificHeat), report::SpecificHeat)}),
      Cat({"Alpha ", WithUnit(ResultText(p.alpha, report::Alpha), report::Alpha)})};
}

}  // namespace vireloft::fluids
