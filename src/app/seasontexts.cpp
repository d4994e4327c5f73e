/*
 * Turns a computed Season into the texts, table rows and chart scales of the Heating Season window
 * and report. OutdoorText, WaterText and SeasonLoadText are shared by the table, the sentences and
 * the report's settings list, so every place prints a number the same way. MakeSeasonTable,
 * SeasonSentences and MakeSeasonChartFrame read season.outdoor, buildingLoad and each simulator's
 * points by one shared index. Those vectors must therefore be the same length, and point i of a
 * simulator belongs to outdoor[i]. MakeSeasonChartFrame only derives axis ranges and draws
 * nothing.
 */
#include "app/seasontexts.h"

#include <algorithm>
#include <cmath>

#include "text/numbertext.h"

namespace vireloft::app {
namespace {

constexpr const char* Degrees = " \u00b0F";

}  // namespace

std::string SimulatorName(const Season& season, const SimulatorSeason& simulator) {
  if (simulator.isCircuit()) return "the circuit's emitters";
  // Counts only the baseboard zones. With a single zone in the season the zone number is left out,
  // so a lone zone 2 gives "the baseboards", while zones 1 and 2 give "the baseboards of zone 2".
  int zones = 0;
  for (const SimulatorSeason& s : season.simulators) zones += s.isCircuit() ? 0 : 1;
  if (zones == 1) return "the baseboards";
  return "the baseboards of zone " + text::canonicalText(simulator.zone);
}

std::string SimulatorHeading(const SimulatorSeason& simulator) {
  return simulator.isCircuit() ? std::string("Circuit")
                               : "Zone " + text::canonicalText(simulator.zone);
}

std::string OutdoorText(double outdoor) {
  // A whole temperature prints without a decimal and any other with one: 18.0 gives "18 °F", -5.5
  // gives "-5.5 °F".
  const bool whole = outdoor == std::trunc(outdoor);
  return text::formatNumber(outdoor, whole ? "##0" : "##0.0") + Degrees;
}

std::string WaterText(double temperature) {
  return text::formatNumber(temperature, "##0") + Degrees;
}

std::string SeasonLoadText(double load) {
  return text::formatNumber(load, "###,###,##0") + " Btu/hr";
}

SeasonTable MakeSeasonTable(const Season& season) {
  SeasonTable table;
  table.headings = {"Outdoor", "Building load"};
  for (const SimulatorSeason& s : season.simulators) {
    table.headings.push_back(SimulatorHeading(s) + " supply");
    table.headings.push_back(SimulatorHeading(s) + " return");
  }
  for (std::size_t i = 0; i < season.outdoor.size(); ++i) {
    // Keeps every fifth point counted from index 0, plus the last one. With 23 points the rows are
    // 0, 5, 10, 15, 20 and 22. When the last index is itself a multiple of five it appears only
    // once.
    if (i % 5 != 0 && i + 1 != season.outdoor.size()) continue;
    std::vector<std::string> row = {OutdoorText(season.outdoor[i]),
                                    SeasonLoadText(season.buildingLoad[i])};
    for (const SimulatorSeason& s : season.simulators) {
      const SupplyPoint& p = s.points[i];
      row.push_back(p.met ? WaterText(p.reset) : std::string("not met"));
      // A point that is not met leaves its return cell empty, so each row still has one cell per
      // heading.
      row.push_back(p.met ? WaterText(p.returnTemp) : std::string());
    }
    table.rows.push_back(std::move(row));
    table.indices.push_back(i);
  }
  return table;
}

std::vector<std::string> SeasonSentences(const Season& season) {
  std::vector<std::string> sentences;
  if (season.simulators.empty()) {
    sentences.emplace_back("Neither simulator has emitters to heat the rooms.");
    return sentences;
  }
  const std::string design = OutdoorText(season.designOutdoor);
  for (const SimulatorSeason& s : season.simulators) {
    const std::string name = SimulatorName(season, s);
    // A simulator not met at the design temperature gets this one sentence and none of the others,
    // since it has no reset curve to describe.
    if (!s.metAtDesign()) {
      sentences.push_back("At the design temperature of " + design + " " + name +
                          " cannot heat their rooms even with " + WaterText(HighestSeasonSupply) +
                          " water: there is no reset curve.");
      continue;
    }
    sentences.push_back("At the design temperature of " + design + " " + name + " need " +
                        WaterText(s.points.front().needed) + " water.");
    const double minimum = season.minimumSupply;
    // An empty result is reported as not enough even at the last outdoor temperature. A result
    // equal to the first outdoor temperature is reported as enough all season. Anything else is
    // reported as enough from that temperature up.
    const std::optional<double> enough =
        FromOutdoorUp(season, s, [minimum](const SupplyPoint& p) { return p.needed <= minimum; });
    if (!enough) {
      sentences.push_back("Even at the balance point of " + OutdoorText(season.outdoor.back()) +
                          " " + name + " need more than " + WaterText(minimum) + " water.");
    } else if (*enough == season.outdoor.front()) {
      sentences.push_back("At every outdoor temperature, " + WaterText(minimum) +
                          " water is enough.");
    } else {
      sentences.push_back("From " + OutdoorText(*enough) + " outdoor up, " + WaterText(minimum) +
                          " water is enough.");
    }
    // The ratio sentence is left out when ResetRatio gives no value.
    if (const std::optional<double> ratio = ResetRatio(season, s))
      sentences.push_back("Reset ratio about " + text::formatNumber(*ratio, "##0.0") + " : 1.");
    const std::optional<double> condensing = FromOutdoorUp(
        season, s, [](const SupplyPoint& p) { return p.returnTemp < CondensingReturn; });
    const std::string below = WaterText(CondensingReturn);
    if (!condensing) {
      sentences.push_back("The return water stays at " + below +
                          " or warmer, where a condensing boiler does not condense.");
    } else if (*condensing == season.outdoor.front()) {
      sentences.push_back("The return water stays below " + below +
                          ", where a condensing boiler condenses, all season.");
    } else {
      sentences.push_back("The return water stays below " + below +
                          ", where a condensing boiler condenses, from " +
                          OutdoorText(*condensing) + " outdoor up.");
    }
  }
  return sentences;
}

}  // namespace vireloft::app

namespace vireloft::app {

SeasonChartFrame MakeSeasonChartFrame(const Season& season) {
  SeasonChartFrame frame;
  // Without outdoor points the frame keeps its defaults: 0 to 1 °F on both temperature axes and 0
  // to 1000 Btu/hr.
  if (season.outdoor.empty()) return frame;
  frame.outdoorFrom = season.outdoor.front();
  frame.outdoorTo = season.outdoor.back();
  // The minimum supply seeds both ends, so its flat line always lies inside the water axis.
  double low = season.minimumSupply, high = season.minimumSupply;
  for (const SimulatorSeason& s : season.simulators)
    for (const SupplyPoint& p : s.points)
      if (s.metAtDesign() && p.met) {
        low = std::min({low, p.needed, p.returnTemp});
        high = std::max(high, p.needed);
      }
  // Example: a lowest value of 96 and a highest of 172 give floor(8.6)·10 = 80 and ceil(18.2)·10 =
  // 190.
  frame.waterFrom = std::floor((low - 10.0) / 10.0) * 10.0;
  frame.waterTo = std::ceil((high + 10.0) / 10.0) * 10.0;
  double load = 0.0;
  for (const double l : season.buildingLoad) load = std::max(load, l);
  // Example: a peak of 25,431 Btu/hr times 1.1 is 27,974.1, rounded up to 28,000. The 1000 floor
  // keeps the axis from collapsing when every load is zero.
  frame.loadTo = std::max(1000.0, std::ceil(load * 1.1 / 1000.0) * 1000.0);
  return frame;
}

}  // namespace vireloft::app
