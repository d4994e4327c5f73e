/*
 * Builds the tool's entry in the result list: one group for the tank, then one per tube line.
 * Result texts come from MakeExpansionTexts on a fresh ExpansionCalculate, so they match the
 * window's boxes for the same inputs. Input texts use canonicalText for the doubles and
 * shortestText for the float temperatures, the same way applyDesign writes them into the fields.
 */
#include "expansion/expansionresults.h"

#include "expansion/expansionreport.h"
#include "expansion/expansiontexts.h"
#include "models/fluids.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::expansion {

using report::Choice;
using report::Quantity;
namespace units = report::units;

report::ToolResults ExpansionResults(const TankInputs& in) {
  const ExpansionTexts texts = MakeExpansionTexts(ExpansionCalculate(in));
  report::ToolResults list{std::string(ExpansionReportTitle), {}, {}};

  report::ListedGroup tank;
  tank.inputs = {Quantity("Desired static pressure at the top of the system",
                          text::canonicalText(in.staticPressure), units::Pressure),
                 Quantity("Height of the top of the system above the tank connection",
                          text::canonicalText(in.heightAboveTank), units::Feet),
                 Quantity("Pressure relief valve setting", text::canonicalText(in.reliefSetting),
                          units::Pressure),
                 Choice("System fluid", report::Entry(models::FluidNames, in.fluid)),
                 Quantity("Maximum fluid temperature", text::shortestText(in.maximumTemperature),
                          units::Degrees),
                 Quantity("Fluid temperature when filled", text::shortestText(in.fillTemperature),
                          units::Degrees),
                 Quantity("Boiler and miscellaneous volumes", text::canonicalText(in.miscVolume),
                          units::Gallons)};
  // Only the four boxed results are listed, taken by ResultBox index, so the densities are left
  // out here.
  tank.results = {
      Quantity("Estimated system volume", texts.results[SystemVolumeBox], units::Gallons),
      Quantity("Expansion tank size (minimum tank volume)", texts.results[TankSizeBox],
               units::Gallons),
      Quantity("Required volume of antifreeze", texts.results[AntifreezeBox], units::Gallons),
      Quantity("Required pressurization of air in tank", texts.results[AirPressureBox],
               units::Pressure)};
  list.groups.push_back(std::move(tank));

  for (std::size_t i = 0; i < TubeLines; ++i) {
    report::ListedGroup line;
    // Lines are numbered from 1.
    line.name = "Tube line " + std::to_string(i + 1);
    // An index outside the tube list gives an empty choice, so TubeListText is never called with
    // it.
    const int tube = in.tube[i];
    line.inputs = {
        Quantity("Length", text::canonicalText(in.tubeLength[i]), units::Feet),
        Choice("Tube", tube >= 0 && tube < models::TubeCount ? models::TubeListText(tube) : "")};
    line.results = {Quantity("Tubing volume", texts.tubeVolumes[i], units::Gallons)};
    list.groups.push_back(std::move(line));
  }
  return list;
}

}  // namespace vireloft::expansion
