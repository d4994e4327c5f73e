#pragma once
// The texts of the Heating Season window and of its report section: the table at 5 °F steps and
// the key sentences of each simulator's reset curve.

#include <string>
#include <vector>

#include "app/heatingseason.h"

namespace vireloft::app {

// "the baseboards" (one zone in the season), "the baseboards of zone 2", "the circuit's emitters".
std::string SimulatorName(const Season& season, const SimulatorSeason& simulator);
// Column heading of a simulator: "Zone 1", "Circuit".
std::string SimulatorHeading(const SimulatorSeason& simulator);

// An outdoor temperature: "18 °F", "-5.5 °F".
std::string OutdoorText(double outdoor);
// A water temperature, whole degrees: "172 °F".
std::string WaterText(double temperature);
// A load: "11,647 Btu/hr".
std::string SeasonLoadText(double load);

struct SeasonTable {
  std::vector<std::string> headings;           // "Outdoor", "Building load", then per simulator
                                               // "<heading> supply", "<heading> return"
  std::vector<std::vector<std::string>> rows;  // one per 5 °F from the design temperature
  std::vector<std::size_t> indices;            // the season's point of each row
};

// The table: every 5th outdoor temperature from the design temperature, and the balance point.
// A simulator not met at a temperature shows "not met".
SeasonTable MakeSeasonTable(const Season& season);

// The key sentences, one simulator after the other:
//   "At the design temperature of 0 °F the baseboards need 172 °F water."
//   "From 18 °F outdoor up, 140 °F water is enough."
//   "Reset ratio about 1.3 : 1."
//   "The return water stays below 130 °F, where a condensing boiler condenses, from 25 °F outdoor
//   up."
// or, where the emitters cannot give the design load even at 250 °F, the one sentence that says
// so. Without emitters: "Neither simulator has emitters to heat the rooms."
std::vector<std::string> SeasonSentences(const Season& season);

}  // namespace vireloft::app

namespace vireloft::app {

// The scales of the season chart: outdoor temperature across (design temperature to balance
// point), water temperature on the left from 10 °F below the lowest shown (the minimum supply
// included) to 10 °F above the highest, both in whole tens, and the building load on the right
// from 0 to its design value and a tenth more, in whole thousands.
struct SeasonChartFrame {
  double outdoorFrom = 0.0, outdoorTo = 1.0;  // °F
  double waterFrom = 0.0, waterTo = 1.0;      // °F
  double loadTo = 1000.0;                     // Btu/hr
};
SeasonChartFrame MakeSeasonChartFrame(const Season& season);

}  // namespace vireloft::app
