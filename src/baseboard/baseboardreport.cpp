#include "baseboard/baseboardreport.h"

#include <algorithm>

#include "baseboard/baseboardtexts.h"
#include "text/numbertext.h"

namespace vireloft::baseboard {
namespace {

using report::Row;

const std::string Degrees = "\u00b0F";

std::string withUnit(const std::string& text, const std::string& unit) {
  return report::ValueText({{}, text, unit});
}

std::string baseboardType(int index) {
  return index >= 0 && index < BaseboardModelCount ? BaseboardListText(index) : std::string();
}

std::string circulatorName(int index) {
  return index >= 0 && index < models::CirculatorCount
             ? std::string(models::Circulators[static_cast<std::size_t>(index)].name)
             : std::string();
}

std::vector<Row> zoneRows(const BaseboardZone& zone, const ZoneDisplayTexts& texts) {
  std::vector<Row> rows = {
      {"Circulator", circulatorName(zone.circulatorIndex), ""},
      {"Piping method", zone.detailMethod ? "Detail method" : "IBR approximate method", ""},
      {"Piping size/type", texts.tube, ""},
      {"Tube length", std::to_string(zone.pipingCounts[0]), "ft"}};
  if (zone.detailMethod) {
    for (int kind = 1; kind < static_cast<int>(zone.pipingCounts.size()); ++kind) {
      if (zone.pipingCounts[kind] > 0)
        rows.push_back(
            {std::string(models::FittingName(kind)), std::to_string(zone.pipingCounts[kind]), ""});
    }
  }
  return rows;
}

}  // namespace

report::Section BaseboardReport(const BaseboardSystem& system, const LoopSupply& supply,
                                const ZoneResults& results) {
  const ZoneDisplayTexts texts = MakeZoneDisplayTexts(system, results);
  const int zoneNumber = std::clamp<int>(system.displayedZone, 1, MaxZones);
  const BaseboardZone& zone = system.zones[static_cast<std::size_t>(zoneNumber - 1)];
  const std::string zoneName = "Zone " + std::to_string(zoneNumber);

  report::Section section;
  section.title = std::string(BaseboardReportTitle);
  section.parts.push_back(report::ListPart(
      "System",
      {Row{"Total zones in system", std::to_string(system.zoneCount), ""},
       Row{"Displayed zone", std::to_string(zoneNumber), ""},
       Row{"Supply temperature", text::shortestText(supply.temperature), Degrees},
       Row{"System fluid", report::Entry(models::FluidNames, supply.fluidIndex), ""},
       Row{"IBR heating effect factor", system.useHeatingEffectFactor ? "Used" : "Not used", ""},
       Row{"Rooms in this zone", std::to_string(texts.baseboards.size()), ""}}));
  section.parts.push_back(
      report::ListPart(zoneName + ": circulator and piping", zoneRows(zone, texts)));

  std::vector<std::vector<std::string>> inputs;
  std::vector<std::vector<std::string>> outputs;
  for (std::size_t i = 0; i < texts.baseboards.size(); ++i) {
    const BaseboardRoom& room = zone.rooms[i];
    const BaseboardSlotTexts& slot = texts.baseboards[i];
    const std::string position = std::to_string(i + 1);
    inputs.push_back({position, slot.roomName, baseboardType(room.baseboardType),
                      withUnit(text::shortestText(room.designLoad), "Btu/hr"),
                      withUnit(std::to_string(room.roomAirTemperature), Degrees)});
    outputs.push_back({position, slot.roomName, withUnit(WholeFeetText(zone.lengths[i]), "ft"),
                       slot.outletTemperature});
  }
  section.parts.push_back(report::TablePart(
      zoneName + ": baseboards",
      {"Position", "Room", "Baseboard type", "Design load", "Room air temperature"},
      std::move(inputs)));

  section.parts.push_back(report::TablePart(zoneName + ": baseboard sizes",
                                            {"Position", "Room", "Length", "Water leaving"},
                                            std::move(outputs)));
  section.parts.push_back(report::ListPart(
      zoneName + ": results",
      {Row{"Flow rate", texts.flow, ""}, Row{"Total baseboard in circuit", texts.totalLength, "ft"},
       Row{"Circuit temperature drop", texts.temperatureDrop, Degrees},
       Row{"Total circuit heat load", texts.circuitLoad, "Btu/hr"},
       Row{"Total system load (all zones)", texts.systemLoad, "Btu/hr"},
       Row{"Flow velocity", texts.velocity, "ft/sec"}}));
  return section;
}

}  // namespace vireloft::baseboard
