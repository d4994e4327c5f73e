#include "expansion/expansionreport.h"

#include "expansion/expansiontexts.h"
#include "models/fluids.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::expansion {

using report::Row;

namespace {

std::string tubeText(int tube) {
  return tube >= 0 && tube < models::TubeCount ? models::TubeListText(tube) : std::string();
}

}  // namespace

report::Section ExpansionReport(const TankInputs& in) {
  const ExpansionTexts texts = MakeExpansionTexts(ExpansionCalculate(in));
  report::Section section;
  section.title = std::string(ExpansionReportTitle);
  const std::string degrees = "\u00b0F";
  section.parts.push_back(report::ListPart(
      "Inputs",
      {Row{"Desired static pressure at the top of the system",
           text::canonicalText(in.staticPressure), "PSI"},
       Row{"Height of the top of the system above the tank connection",
           text::canonicalText(in.heightAboveTank), "ft"},
       Row{"Pressure relief valve setting", text::canonicalText(in.reliefSetting), "PSI"},
       Row{"System fluid", report::Entry(models::FluidNames, in.fluid), ""},
       Row{"Maximum fluid temperature", text::shortestText(in.maximumTemperature), degrees},
       Row{"Fluid temperature when filled", text::shortestText(in.fillTemperature), degrees},
       Row{"Boiler and miscellaneous volumes", text::canonicalText(in.miscVolume), "gallons"}}));

  std::vector<std::vector<std::string>> lines;
  for (int i = 0; i < TubeLines; ++i) {
    lines.push_back({std::to_string(i + 1),
                     report::ValueText({{}, text::canonicalText(in.tubeLength[i]), "ft"}),
                     tubeText(in.tube[i]),
                     report::ValueText({{}, texts.tubeVolumes[i], "gallons"})});
  }
  section.parts.push_back(
      report::TablePart("Tubing", {"Line", "Length", "Tube", "Tubing volume"}, std::move(lines)));

  section.parts.push_back(report::ListPart(
      "Results",
      {Row{"Estimated system volume", texts.results[SystemVolumeBox], "gallons"},
       Row{"Expansion tank size (minimum tank volume)", texts.results[TankSizeBox], "gallons"},
       Row{"Required volume of antifreeze", texts.results[AntifreezeBox], "gallons"},
       Row{"Required pressurization of air in tank", texts.results[AirPressureBox], "PSI"}}));
  return section;
}

}  // namespace vireloft::expansion
