/*
 * Turns one set of tank inputs into the design report's section and into the figures printed
 * beside the tank picture. Both entry points run ExpansionCalculate again on the inputs they are
 * given, so neither depends on the window's boxes. ExpansionReport builds its section in a fixed
 * order: the inputs list, the tube table, the results list, the design conditions, the
 * assumptions, the model line and the two worked formulas from workings(). Where no tank can be
 * sized, tankText and two inline tests put "N/A" in place of a number.
 */
#include "expansion/expansionreport.h"

#include "models/fluids.h"
#include "models/tubing.h"
#include "report/reportnumbers.h"

namespace vireloft::expansion {

namespace {

using report::Cat;
using report::InputText;
using report::ResultText;
using report::Row;
using report::WithUnit;

// Shared by the tank's result row, its worked formula and the picture, so all three show the same
// mark.
constexpr std::string_view NotApplicable = "N/A";

// The tank size, or "N/A" where no tank can be sized.
std::string tankText(const TankResults& results) {
  // An empty size (no finite value) and a negative one (pre-charge above Prv − 5 psi) both count
  // as unsizable.
  if (!results.tankVolume || *results.tankVolume < 0.0) return std::string(NotApplicable);
  return ResultText(*results.tankVolume, report::Gallons);
}

// Gives the two worked formulas, pre-charge first because the acceptance formula uses its Pa. Each
// entry holds a title, an explanation, the formula and lines filled in with the design's numbers.
std::vector<report::Working> workings(const TankInputs& in, const TankResults& r) {
  // Four decimals, so that the example worked again by hand gives the tank's figure.
  constexpr report::Quantity FineDensity{report::Density.unit, 4};
  constexpr report::Quantity FinePressure{report::Pressure.unit, 4};
  // Each figure is formatted once and reused in both lines, so it reads the same wherever it
  // appears.
  const std::string fill = ResultText(r.fillDensity, FineDensity);
  const std::string hot = ResultText(r.maximumDensity, FineDensity);
  const std::string air = ResultText(r.airPressure, FinePressure);
  std::vector<report::Working> out;
  out.push_back(
      {"Air-side pre-charge of the tank",
       "The tank's air is charged to the static pressure wanted at the top of the system plus "
       "the weight of the fluid standing above the tank's connection, taken cold (as filled); "
       "144 turns lb/ft\u00b2 into psi.",
       "Pa = Ps + \u03c1_fill \u00d7 H \u00f7 144",
       {Cat({"Ps = ", WithUnit(InputText(in.staticPressure), report::Pressure),
             ", H = ", WithUnit(InputText(in.heightAboveTank), report::Feet),
             ", \u03c1_fill = ", WithUnit(fill, report::Density), " at ",
             WithUnit(InputText(in.fillTemperature), report::Temperature)}),
        Cat({"Pa = ", InputText(in.staticPressure), " + ", fill, " \u00d7 ",
             InputText(in.heightAboveTank), " \u00f7 144 = ", WithUnit(air, report::Pressure)})}});

  // The first line lists the values and the second the formula with those values put in. For
  // example, Vs 10, a density ratio of 1.03, Prv 30 and Pa 9.33 give 10 × 0.03 × 39.7 ÷ 15.67 ≈
  // 0.76 gal. When no tank can be sized, the line ends in "N/A" and its reason instead of a number
  // with a unit.
  std::vector<std::string> acceptance = {
      Cat({"Vs = ", WithUnit(ResultText(r.systemVolume, report::Gallons), report::Gallons),
           ", \u03c1_max = ", WithUnit(hot, report::Density), " at ",
           WithUnit(InputText(in.maximumTemperature), report::Temperature),
           ", Prv = ", WithUnit(InputText(in.reliefSetting), report::Pressure)}),
      Cat({"Vt = ", ResultText(r.systemVolume, report::Gallons), " \u00d7 (", fill, " \u00f7 ", hot,
           " \u2212 1) \u00d7 (", InputText(in.reliefSetting), " + 9.7) \u00f7 (",
           InputText(in.reliefSetting), " \u2212 ", air, " \u2212 5) = ",
           r.tankVolume && *r.tankVolume >= 0.0
               ? WithUnit(tankText(r), report::Gallons)
               : Cat({NotApplicable,
                      ": no tank can hold the expansion below the relief setting"})})};
  out.push_back(
      {"Acceptance: the smallest tank",
       "Warming from the fill to the maximum temperature, the fluid grows by the ratio of its "
       "densities. The tank takes that growth while its air is squeezed from the pre-charge to "
       "5 psi below the relief valve's setting; by Boyle's law, in absolute pressures (14.7 psi of "
       "atmosphere added), the tank must be the growth times (Prv + 9.7) \u00f7 (Prv \u2212 Pa "
       "\u2212 5).",
       "Vt = Vs \u00d7 (\u03c1_fill \u00f7 \u03c1_max \u2212 1) \u00d7 (Prv + 9.7) \u00f7 "
       "(Prv \u2212 Pa \u2212 5)",
       acceptance});
  return out;
}

}  // namespace

report::Section ExpansionReport(const TankInputs& in) {
  // The calculation is done again from the inputs passed in, so nothing is read from the window.
  const TankResults results = ExpansionCalculate(in);
  report::Section section;
  section.title = std::string(ExpansionReportTitle);
  // One fluid name serves both the inputs list and the design conditions.
  const std::string fluid = report::Entry(models::FluidNames, in.fluid);
  section.parts.push_back(report::ListPart(
      "Inputs",
      {report::InputRow("Desired static pressure at the top of the system", in.staticPressure,
                        report::Pressure),
       report::InputRow("Height of the top of the system above the tank connection",
                        in.heightAboveTank, report::Feet),
       report::InputRow("Pressure relief valve setting", in.reliefSetting, report::Pressure),
       report::TextRow("System fluid", fluid),
       report::InputRow("Maximum fluid temperature", in.maximumTemperature, report::Temperature),
       report::InputRow("Fluid temperature when filled", in.fillTemperature, report::Temperature),
       report::InputRow("Boiler and miscellaneous volumes", in.miscVolume, report::Gallons)}));

  // Unit texts for the table's two unit columns, repeated on every row.
  const std::string feet(report::WholeFeet.unit);
  const std::string gallons(report::Gallons.unit);
  std::vector<std::vector<std::string>> lines;
  // One row per tube line, numbered from 1. The length is shown as an input and the volume as a
  // result.
  for (int i = 0; i < TubeLines; ++i) {
    const auto n = static_cast<std::size_t>(i);
    lines.push_back({std::to_string(i + 1), InputText(in.tubeLength[n]), feet,
                     models::TubeName(in.tube[n]),
                     ResultText(results.tubeVolume[n], report::Gallons), gallons});
  }
  section.parts.push_back(report::TablePart(
      "Tubing", {"Line", "Length", "Unit", "Tube", "Tubing volume", "Unit"}, std::move(lines)));

  // Unlike the result list, this list also gives both densities. The tank row is built by hand
  // because its value may be "N/A" rather than a number.
  section.parts.push_back(report::ListPart(
      "Results",
      {report::ResultRow("Estimated system volume", results.systemVolume, report::Gallons),
       report::ResultRow("Fluid density when filled", results.fillDensity, report::Density),
       report::ResultRow("Fluid density at the maximum temperature", results.maximumDensity,
                         report::Density),
       {"Expansion tank size (minimum tank volume)", tankText(results),
        std::string(report::Gallons.unit)},
       report::ResultRow("Required volume of antifreeze", results.antifreezeVolume,
                         report::Gallons),
       report::ResultRow("Required pressurization of air in tank", results.airPressure,
                         report::Pressure)}));

  // The conditions repeat the inputs that fix the sizing.
  section.conditions.push_back(report::ListPart(
      "Expansion tank",
      {report::TextRow("System fluid", fluid),
       report::InputRow("Fluid temperature when filled", in.fillTemperature, report::Temperature),
       report::InputRow("Maximum fluid temperature", in.maximumTemperature, report::Temperature),
       report::InputRow("Static pressure at the top of the system", in.staticPressure,
                        report::Pressure),
       report::InputRow("Relief valve setting", in.reliefSetting, report::Pressure)}));
  // These match the calculation: the 5 psi margin, 14.7 psi of atmosphere (9.7 = −5 + 14.7), and
  // the tubing summed line by line at two decimals.
  section.assumptions = {
      "A diaphragm tank: its air holds the pre-charge until the fluid enters, and is squeezed "
      "as an ideal gas at constant temperature.",
      "The tank's air may rise to 5 psi below the relief valve's setting; the atmosphere is "
      "14.7 psi.",
      "The system's volume is the boiler and other volumes given plus the tubing's, each line "
      "counted to the hundredth of a gallon; the piping's own expansion is not counted."};
  section.model =
      "diaphragm tank sizing: the fluid's expansion between its fill and maximum densities, "
      "taken up by the tank's air compressed to 5 psi below the relief valve's setting";
  section.workings = workings(in, results);
  return section;
}

// Gives the figures written beside the paper picture, from a fresh calculation. paintTankPaper
// places them.
TankPaper ExpansionPicture(const TankInputs& in) {
  const TankResults r = ExpansionCalculate(in);
  TankPaper paper;
  paper.warning = r.pressureWarning;
  paper.height = Cat({"H = ", WithUnit(InputText(in.heightAboveTank), report::Feet)});
  paper.top = Cat({WithUnit(InputText(in.staticPressure), report::Pressure), " at the top"});
  paper.relief = Cat({"Relief ", WithUnit(InputText(in.reliefSetting), report::Pressure)});
  // The gallon unit is added only to a numeric size.
  paper.tank =
      Cat({"Tank ", r.tankVolume && *r.tankVolume >= 0.0 ? WithUnit(tankText(r), report::Gallons)
                                                         : std::string(NotApplicable)});
  paper.precharge =
      Cat({"Air ", WithUnit(ResultText(r.airPressure, report::Pressure), report::Pressure)});
  // The system volume and the fluid name share one line, written at the tank's bottom.
  paper.system = Cat({WithUnit(ResultText(r.systemVolume, report::Gallons), report::Gallons),
                      " of ", report::Entry(models::FluidNames, in.fluid)});
  return paper;
}

}  // namespace vireloft::expansion
