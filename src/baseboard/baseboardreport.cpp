/*
 * Builds the report section and the zone pictures of the series baseboard system. Both entry
 * points start from zoneReports, which pairs each reported zone with its results. The displayed
 * zone reuses the window's results and warnings; any other zone is recalculated on a copy of the
 * system with that zone displayed, so the caller's system is never changed. BaseboardReport adds a
 * system list; for each zone a piping list, a baseboard table and a results list; the warnings of
 * the other zones; the conditions; fixed assumptions; and worked steps for the first zone only.
 * BaseboardPictures turns the same zone reports into labelled texts and curves.
 */
#include "baseboard/baseboardreport.h"

#include <algorithm>
#include <cmath>

#include "baseboard/baseboardcatalogue.h"
#include "baseboard/baseboardcurves.h"
#include "report/reportnumbers.h"

namespace vireloft::baseboard {
namespace {

using report::Cat;
using report::InputText;
using report::ResultText;
using report::Row;
using report::WithUnit;
using Cells = std::vector<std::string>;

// A zone as the report shows it: its set-up and the results of its last calculation.
struct ZoneReport {
  // 1-based zone number, as it appears in titles.
  int number = 1;
  bool displayed = false;
  BaseboardZone zone;
  ZoneResults results;
  BaseboardWarnings warnings;  // what its calculation raised
};

// Every zone of the system: the displayed one as the window calculated it, the others
// calculated on a copy of the system, as displaying them would.
std::vector<ZoneReport> zoneReports(const BaseboardSystem& system, const LoopSupply& supply,
                                    const ZoneResults& results) {
  std::vector<ZoneReport> zones;
  // At least one entry is always made, even for a zoneCount of 0, so zones.front() below is always
  // valid.
  const int count = std::clamp(system.zoneCount, 1, MaxZones);
  // Clamped to MaxZones, not to count. A displayedZone beyond count therefore marks no entry as
  // displayed, and every zone is recalculated.
  const int shown = std::clamp<int>(system.displayedZone, 1, MaxZones);
  for (int z = 1; z <= count; ++z) {
    ZoneReport entry;
    entry.number = z;
    entry.displayed = z == shown;
    if (entry.displayed) {
      entry.zone = system.zones[static_cast<std::size_t>(z - 1)];
      entry.results = results;
      entry.warnings = system.warnings;
    } else {
      // Warnings are cleared on the copy first, so the entry holds only what this recalculation
      // raised. The zone is read from the copy after the call, so it carries the lengths and
      // temperatures the recalculation wrote.
      BaseboardSystem copy = system;
      copy.displayedZone = static_cast<std::int16_t>(z);
      copy.warnings = {};
      entry.results = RecalculateDisplayedZone(copy, supply);
      entry.zone = copy.zones[static_cast<std::size_t>(z - 1)];
      entry.warnings = copy.warnings;
    }
    zones.push_back(std::move(entry));
  }
  return zones;
}

int baseboardsOf(const BaseboardZone& zone) {
  // Clamped so the loops below never index past the lengths, rooms or node arrays.
  return std::clamp(zone.baseboardCount, 0, MaxBaseboards);
}

std::string zoneName(int z) { return Cat({"Zone ", std::to_string(z)}); }

// A stored type outside the list shows as an empty cell, not an error.
std::string baseboardType(int index) {
  return index >= 0 && index < BaseboardModelCount ? BaseboardListText(index) : std::string();
}

std::string circulatorName(int index) {
  return index >= 0 && index < models::CirculatorCount
             ? std::string(models::Circulators[static_cast<std::size_t>(index)].name)
             : std::string();
}

std::string methodName(const BaseboardZone& zone) {
  return zone.detailMethod ? "Detail method" : "IBR approximate method";
}

float returnTemperature(const BaseboardZone& zone) {
  // Node i is the water entering position i + 1, so node n, for n baseboards, is the water leaving
  // the last one. With 3 baseboards this reads node 3. With none it reads node 0, and the drop is
  // 0.
  return zone.nodeTemperatures[static_cast<std::size_t>(baseboardsOf(zone))];
}

// Supply less return, as the window writes it.
float temperatureDrop(const BaseboardZone& zone) {
  return zone.nodeTemperatures[0] - returnTemperature(zone);
}

float totalLength(const BaseboardZone& zone) {
  float total = 0.0f;
  for (int i = 0; i < baseboardsOf(zone); ++i) total += zone.lengths[static_cast<std::size_t>(i)];
  return total;
}

// The tube length is printed as the stored whole number. Fitting rows appear only in the detail
// method, and only for counts above zero.
std::vector<Row> pipingRows(const BaseboardZone& zone) {
  std::vector<Row> rows = {
      report::TextRow("Circulator", circulatorName(zone.circulatorIndex)),
      report::TextRow("Piping method", methodName(zone)),
      report::TextRow("Piping size/type", models::TubeName(zone.tubeIndex)),
      {"Tube length", std::to_string(zone.pipingCounts[0]), std::string(report::WholeFeet.unit)}};
  if (zone.detailMethod) {
    for (int kind = 1; kind < static_cast<int>(zone.pipingCounts.size()); ++kind) {
      const auto count = zone.pipingCounts[static_cast<std::size_t>(kind)];
      if (count > 0)
        rows.push_back(
            report::TextRow(std::string(models::FittingName(kind)), std::to_string(count)));
    }
  }
  return rows;
}

// The baseboards of a zone: a row per quantity, a column per loop position.
report::Part baseboardTable(const ZoneReport& z) {
  const BaseboardZone& zone = z.zone;
  const auto row = [](std::string_view name, const report::Quantity& q) {
    return Cells{std::string(name), std::string(q.unit)};
  };
  std::vector<Cells> rows = {row("Room", report::Count),
                             row("Baseboard type", report::Count),
                             row("Rated output at 200 \u00b0F and 1 gpm", report::HeatPerFoot),
                             row("Design load", report::HeatRate),
                             row("Room air temperature", report::Temperature),
                             row("Water entering", report::Temperature),
                             row("Baseboard length", report::WholeFeet),
                             row("Water leaving", report::Temperature)};
  Cells columns = {"Baseboard", std::string(report::UnitColumn)};
  for (int i = 0; i < baseboardsOf(zone); ++i) {
    const auto p = static_cast<std::size_t>(i);
    const BaseboardRoom& room = zone.rooms[p];
    columns.push_back(Cat({"Position ", std::to_string(i + 1)}));
    // The water entering position p is node p and the water leaving it is node p + 1, so the last
    // column reads the return temperature.
    const std::array<std::string, 8> cells = {
        room.roomName,
        baseboardType(room.baseboardType),
        ResultText(BaseboardRatedOutput(room.baseboardType), report::HeatRate),
        InputText(room.designLoad),
        std::to_string(room.roomAirTemperature),
        ResultText(zone.nodeTemperatures[p], report::Temperature),
        ResultText(zone.lengths[p], report::WholeFeet),
        ResultText(zone.nodeTemperatures[p + 1], report::Temperature)};
    for (std::size_t k = 0; k < cells.size(); ++k) rows[k].push_back(cells[k]);
  }
  return report::TablePart(Cat({zoneName(z.number), ": baseboards"}), columns, std::move(rows));
}

std::string sizingText(const SizingResult& sizing) {
  switch (sizing.outcome) {
    case SizingOutcome::Sized: return "Every baseboard sized";
    case SizingOutcome::CapacityShort: return "Suspended: the zone fails the capacity check";
    case SizingOutcome::WaterTooCool:
      return Cat({"Stopped at position ", std::to_string(sizing.stoppedAt),
                  ": the water is within 5 \u00b0F of its room air"});
  }
  // Reached only for an outcome value outside the three cases; it yields an empty text.
  return {};
}

std::vector<Row> resultRows(const ZoneReport& z) {
  const BaseboardZone& zone = z.zone;
  const float flow = z.results.calculation.flow.flow;
  return {
      report::ResultRow("Flow rate", flow, report::Flow),
      report::ResultRow("Head added by the circulator",
                        models::CirculatorHead(zone.circulatorIndex, flow), report::Head),
      report::ResultRow("Total baseboard in circuit", totalLength(zone), report::WholeFeet),
      report::ResultRow("Circuit temperature drop", temperatureDrop(zone), report::Temperature),
      report::ResultRow("Return water temperature", returnTemperature(zone), report::Temperature),
      report::ResultRow("Total circuit heat load", zone.zoneLoad, report::HeatRate),
      report::ResultRow("Flow velocity", z.results.velocity, report::Velocity),
      report::TextRow("Sizing", sizingText(z.results.calculation.sizing))};
}

// The warnings of a zone the window does not display, which its calculation here raised.
std::vector<std::string> hiddenZoneWarnings(const ZoneReport& z) {
  const std::string prefix = Cat({zoneName(z.number), " (not displayed): "});
  std::vector<std::string> out;
  const BaseboardWarnings& w = z.warnings;
  if (w.overload)
    out.push_back(Cat({prefix,
                       "System fluid temperature has dropped to within 5 degrees F of the room "
                       "air temperature. Calculations have been suspended."}));
  if (w.lowReturnTemperature)
    out.push_back(Cat({prefix, "Fluid temperature entering boiler is less than 130 Deg. F."}));
  if (w.highVelocity)
    out.push_back(
        Cat({prefix, "Flow velocities above 4 ft/sec are not recommended (",
             WithUnit(ResultText(z.results.velocity, report::Velocity), report::Velocity), ")."}));
  if (w.highFlow)
    out.push_back(Cat({prefix, "The circulator is operating at low head and high flow rate."}));
  return out;
}

// The operating point step is always written. With no baseboards, the function stops after it.
// With a CapacityShort outcome, only the capacity step follows. Otherwise the mean-temperature
// step and, if position 1 has a length, the output step follow, all for position 1.
std::vector<report::Working> workings(const ZoneReport& z, const BaseboardSystem& system,
                                      const LoopSupply& supply) {
  const BaseboardZone& zone = z.zone;
  const models::FluidProperties fluid = LoopFluidProperties(supply.fluidIndex, supply.temperature);
  const float flow = z.results.calculation.flow.flow;
  // The circulator index is clamped so .at cannot throw for a stored index outside the table.
  const models::Circulator& pump = models::Circulators.at(static_cast<std::size_t>(
      std::clamp<int>(zone.circulatorIndex, 0, models::CirculatorCount - 1)));
  // With no piping coefficient, k is taken as 0, so the loss line shows 0 ft.
  const float k = ZonePipingCoefficient(zone, fluid.alpha).value_or(0.0f);
  const std::string q = ResultText(flow, report::Flow);
  const float head = models::CirculatorHead(zone.circulatorIndex, flow);
  // For example, k 0.5 and Q 4 gpm give 4^1.75, about 11.31, times 0.5, about 5.66 ft.
  const double loss = k * std::pow(static_cast<double>(flow), 1.75);

  std::vector<report::Working> out;
  out.push_back(
      {"Operating point of a zone",
       "The circulator's head falls as its flow rises, and the head the piping loses rises with "
       "the flow. The zone runs at the flow where the two are equal: where the pump curve meets "
       "the system curve. The flow is found by halving a range of flows until the two heads "
       "agree within 0.001 ft; the flow reported is the middle of the last range, where they "
       "may differ by a few hundredths of a foot.",
       "c0 + c1\u00b7Q + c2\u00b7Q\u00b2 = k\u00b7Q^1.75",
       {Cat({zoneName(z.number), ", ", pump.name,
             ": c0 = ", WithUnit(InputText(pump.c0), report::Head), ", c1 = ", InputText(pump.c1),
             " ft/gpm, c2 = ", InputText(pump.c2), " ft/gpm\u00b2"}),
        Cat({"Piping (", methodName(zone), ", fluid at ",
             WithUnit(InputText(models::LoopFluidTemperature(supply.temperature)),
                      report::Temperature),
             "): k = ", WithUnit(ResultText(k, report::Resistance), report::Resistance)}),
        Cat({"At Q = ", WithUnit(q, report::Flow), ": pump H = ", InputText(pump.c0),
             report::PlusTerm(pump.c1, Cat({" \u00d7 ", q})),
             report::PlusTerm(pump.c2, Cat({" \u00d7 ", q, "\u00b2"})), " = ",
             WithUnit(ResultText(head, report::Head), report::Head)}),
        Cat({"Piping k\u00b7Q^1.75 = ", ResultText(k, report::Resistance), " \u00d7 ", q,
             "^1.75 = ", WithUnit(ResultText(loss, report::Head), report::Head)})}});

  const SizingResult& sizing = z.results.calculation.sizing;
  // This return keeps rooms[0] and node 0 from being read for a zone with no baseboards.
  if (baseboardsOf(zone) < 1) return out;
  const BaseboardRoom& room = zone.rooms[0];
  const double inlet = zone.nodeTemperatures[0];
  // For example, supply 180 °F, room air 68 °F and Q 2 gpm give (180 − 68 − 25) × 500 × 2 = 87000
  // Btu/hr. That is shown against a larger zone load.
  if (sizing.outcome == SizingOutcome::CapacityShort) {
    out.push_back(
        {"Capacity check of a zone",
         "Before sizing, the zone must be able to carry its load with the water at least 25 "
         "\u00b0F "
         "above the first room's air (5 \u00b0F for the output law, 20 \u00b0F for the drop): "
         "(Ts \u2212 Ta \u2212 25) \u00d7 500 \u00d7 Q must cover the zone's load.",
         "(Ts \u2212 Ta \u2212 25) \u00d7 500 \u00d7 Q \u2265 load",
         {Cat({"(", InputText(supply.temperature), " \u2212 ",
               std::to_string(room.roomAirTemperature), " \u2212 25) \u00d7 500 \u00d7 ", q, " = ",
               WithUnit(
                   ResultText((supply.temperature - room.roomAirTemperature - 25.0) * 500.0 * flow,
                              report::HeatRate),
                   report::HeatRate),
               ", less than the load of ",
               WithUnit(ResultText(zone.zoneLoad, report::HeatRate), report::HeatRate)})}});
    return out;
  }

  const double mean = MeanWaterTemperature(inlet, room.designLoad, flow, fluid);
  const std::string position = Cat({zoneName(z.number), ", position 1 (", room.roomName, ")"});
  out.push_back(
      {"Mean water temperature in a baseboard",
       "The water cools across a baseboard by its load divided by the heat the flow carries per "
       "degree; its mean temperature lies half that drop below the water entering. 16.043 is "
       "twice 8.02, the pounds per hour of one gpm per lb/ft\u00b3 of density.",
       "Tm = Tin \u2212 L \u00f7 (Q \u00d7 16.043 \u00d7 \u03c1 \u00d7 cp)",
       {Cat({position,
             ": Tin = ", WithUnit(ResultText(inlet, report::Temperature), report::Temperature),
             ", L = ", WithUnit(InputText(room.designLoad), report::HeatRate), ", \u03c1 = ",
             WithUnit(ResultText(fluid.density, report::Density), report::Density), ", cp = ",
             WithUnit(ResultText(fluid.specificHeat, report::SpecificHeat), report::SpecificHeat)}),
        Cat({"Tm = ", ResultText(inlet, report::Temperature), " \u2212 ",
             InputText(room.designLoad), " \u00f7 (", q, " \u00d7 16.043 \u00d7 ",
             ResultText(fluid.density, report::Density), " \u00d7 ",
             ResultText(fluid.specificHeat, report::SpecificHeat),
             ") = ", WithUnit(ResultText(mean, report::Temperature), report::Temperature)})}});

  // A length of 0 or less means position 1 was not sized, so there is no output step to show.
  if (zone.lengths[0] <= 0.0f) return out;
  const double hef = HeatingEffectFactor(system.useHeatingEffectFactor);
  const auto rated = BaseboardRatedOutput(room.baseboardType);
  const double perFoot = BaseboardOutputPerFoot(mean, room.roomAirTemperature, flow, rated, hef);
  out.push_back(
      {"Baseboard output per foot and length",
       "A baseboard's output per foot grows with the mean water temperature's excess over the "
       "room air (less 5 \u00b0F), scaled from its rating at 200 \u00b0F and 1 gpm; its length is "
       "the room's load divided by that output, rounded down to whole feet, plus one foot.",
       "q = 0.00096865 \u00d7 HEF \u00d7 R \u00d7 Q^0.04 \u00d7 (Tm \u2212 Ta \u2212 5)^1.4172;   "
       "length = \u230aL \u00f7 q\u230b + 1",
       {Cat({position, ": R = ", WithUnit(std::to_string(rated), report::HeatPerFoot),
             ", HEF = ", InputText(static_cast<float>(hef)),
             ", Ta = ", WithUnit(std::to_string(room.roomAirTemperature), report::Temperature)}),
        Cat({"q = 0.00096865 \u00d7 ", InputText(static_cast<float>(hef)), " \u00d7 ",
             std::to_string(rated), " \u00d7 ", q, "^0.04 \u00d7 (",
             ResultText(mean, report::Temperature), " \u2212 ",
             std::to_string(room.roomAirTemperature), " \u2212 5)^1.4172 = ",
             WithUnit(ResultText(perFoot, report::HeatPerFoot), report::HeatPerFoot)}),
        Cat({"length = \u230a", InputText(room.designLoad), " \u00f7 ",
             ResultText(perFoot, report::HeatPerFoot), "\u230b + 1 = ",
             WithUnit(ResultText(zone.lengths[0], report::WholeFeet), report::WholeFeet)})}});
  return out;
}

}  // namespace

report::Section BaseboardReport(const BaseboardSystem& system, const LoopSupply& supply,
                                const ZoneResults& results) {
  const std::vector<ZoneReport> zones = zoneReports(system, supply, results);
  report::Section section;
  section.title = std::string(BaseboardReportTitle);
  const std::string fluid = report::Entry(models::FluidNames, supply.fluidIndex);
  const std::string factor = system.useHeatingEffectFactor ? "Used" : "Not used";
  section.parts.push_back(report::ListPart(
      "System",
      {report::TextRow("Total zones in system", std::to_string(system.zoneCount)),
       report::TextRow("Displayed zone",
                       std::to_string(std::clamp<int>(system.displayedZone, 1, MaxZones))),
       report::InputRow("Supply temperature", supply.temperature, report::Temperature),
       report::TextRow("System fluid", fluid), report::TextRow("IBR heating effect factor", factor),
       report::ResultRow("Total system load (all zones)", system.systemLoad, report::HeatRate)}));
  for (const ZoneReport& z : zones) {
    const std::string name = zoneName(z.number);
    section.parts.push_back(
        report::ListPart(Cat({name, ": circulator and piping"}), pipingRows(z.zone)));
    section.parts.push_back(baseboardTable(z));
    section.parts.push_back(report::ListPart(Cat({name, ": results"}), resultRows(z)));
    // Only zones not displayed add their warnings to the section.
    if (!z.displayed)
      for (std::string& warning : hiddenZoneWarnings(z))
        section.warnings.push_back(std::move(warning));
  }

  // One circulator row and one piping-method row are added for each reported zone after these
  // system rows.
  std::vector<Row> conditions = {
      report::InputRow("Supply water temperature", supply.temperature, report::Temperature),
      report::TextRow("System fluid", fluid),
      report::InputRow("Fluid properties taken at",
                       models::LoopFluidTemperature(supply.temperature), report::Temperature),
      report::TextRow("IBR heating effect factor",
                      system.useHeatingEffectFactor ? "Used (1.15)" : "Not used (1)")};
  for (const ZoneReport& z : zones) {
    conditions.push_back(report::TextRow(Cat({zoneName(z.number), " circulator"}),
                                         circulatorName(z.zone.circulatorIndex)));
    conditions.push_back(
        report::TextRow(Cat({zoneName(z.number), " piping method"}), methodName(z.zone)));
  }
  section.conditions.push_back(report::ListPart("Series baseboard zones", std::move(conditions)));
  section.assumptions = {
      "The loop fluid's properties are taken at the supply temperature less 10 \u00b0F, for the "
      "piping and for every baseboard.",
      "The circulator's curve is the quadratic H = c0 + c1\u00b7Q + c2\u00b7Q\u00b2 fitted to the "
      "maker's curve; the piping loses k\u00b7Q^1.75 ft of head, k from the tube and its "
      "fittings (detail method) or from the IBR approximation of its length, and the fluid.",
      "A baseboard gives 0.00096865 \u00d7 HEF \u00d7 R \u00d7 Q^0.04 \u00d7 (Tm \u2212 Ta "
      "\u2212 5)^1.4172 Btu/hr per foot, R being its rating at 200 \u00b0F and 1 gpm; each is "
      "sized to the whole foot above its room's load, and the water leaving it is computed for "
      "that length.",
      "Only the first room's air temperature enters the zone's capacity check."};
  section.model =
      "each zone's circulator curve against its piping's k\u00b7Q^1.75, and the fin-tube "
      "baseboard output law referred to each model's rating at 200 \u00b0F and 1 gpm";
  // Worked steps are given for the first reported zone only, which need not be the displayed one.
  section.workings = workings(zones.front(), system, supply);
  return section;
}

std::vector<ZonePicture> BaseboardPictures(const BaseboardSystem& system, const LoopSupply& supply,
                                           const ZoneResults& results) {
  const std::vector<ZoneReport> zones = zoneReports(system, supply, results);
  std::vector<ZonePicture> pictures;
  for (const ZoneReport& z : zones) {
    const BaseboardZone& zone = z.zone;
    ZonePicture picture;
    // The title numbers each zone against the count of reported zones; for example, "Zone 1 of 2".
    picture.title = Cat({zoneName(z.number), " of ", std::to_string(zones.size())});
    picture.fluid = report::Entry(models::FluidNames, supply.fluidIndex);
    picture.supply = Cat({"Supply ", WithUnit(InputText(supply.temperature), report::Temperature)});
    picture.systemLoad =
        WithUnit(ResultText(system.systemLoad, report::HeatRate), report::HeatRate);
    picture.flow =
        WithUnit(ResultText(z.results.calculation.flow.flow, report::Flow), report::Flow);
    picture.circulator = circulatorName(zone.circulatorIndex);
    picture.piping = Cat({WithUnit(std::to_string(zone.pipingCounts[0]), report::WholeFeet), " of ",
                          models::TubeName(zone.tubeIndex)});
    picture.totals = {
        Cat({"Total baseboard ",
             WithUnit(ResultText(totalLength(zone), report::WholeFeet), report::WholeFeet)}),
        Cat({"Temperature drop ", WithUnit(ResultText(temperatureDrop(zone), report::Temperature),
                                           report::Temperature)}),
        Cat({"Zone load ",
             WithUnit(ResultText(zone.zoneLoad, report::HeatRate), report::HeatRate)})};
    // One label set per baseboard: its room name, its length and the water leaving it, which is
    // node p + 1.
    for (int i = 0; i < baseboardsOf(zone); ++i) {
      const auto p = static_cast<std::size_t>(i);
      picture.baseboards.push_back(
          {zone.rooms[p].roomName,
           WithUnit(ResultText(zone.lengths[p], report::WholeFeet), report::WholeFeet),
           WithUnit(ResultText(zone.nodeTemperatures[p + 1], report::Temperature),
                    report::Temperature)});
    }
    // The curves use the zone as this report holds it, recalculated for any zone that is not
    // displayed.
    picture.curves = ZoneCurves(zone, supply, z.results);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace vireloft::baseboard
