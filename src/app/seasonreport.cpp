/*
 * Builds the Heating Season report section from a computed Season and its settings, in three
 * parts: the settings list, the key sentences as rows with empty labels, and the 5 °F table. It
 * uses the same text helpers as the window.
 */
#include "app/seasonreport.h"

#include "app/seasontexts.h"

namespace vireloft::app {

report::Section SeasonReport(const Season& season, const SeasonSettings& settings) {
  report::Section section;
  section.title = SeasonTitle;
  section.parts.push_back(report::ListPart(
      "Settings",
      {{"Heating stops above (balance point)", OutdoorText(settings.balancePoint), ""},
       {"Lowest supply the heat source allows", WaterText(settings.minimumSupply), ""}}));
  std::vector<report::Row> sentences;
  for (const std::string& sentence : SeasonSentences(season))
    sentences.push_back({"", sentence, ""});
  section.parts.push_back(report::ListPart("What the season needs", std::move(sentences)));
  SeasonTable table = MakeSeasonTable(season);
  section.parts.push_back(
      report::TablePart("Every 5 \u00b0F", std::move(table.headings), std::move(table.rows)));
  return section;
}

}  // namespace vireloft::app
