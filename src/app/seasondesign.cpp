/*
 * Writes and reads the heating season's two settings in the design file. to_json writes both keys.
 * SeasonSettingsWritten tells the writer whether to write the object at all. ReadSeasonSettings
 * keeps the defaults when the key is absent. Otherwise it passes each value through a clamping
 * rule, and the reader notes any correction.
 */
#include "app/seasondesign.h"

#include <nlohmann/json.hpp>

#include "text/fieldrule.h"

namespace vireloft::app {

bool SeasonSettingsWritten(const SeasonSettings& settings) { return settings != SeasonSettings{}; }

void to_json(design::OrderedJson& json, const SeasonSettings& settings) {
  json = design::OrderedJson::object();
  json["balancePoint"] = design::number(settings.balancePoint);
  json["minimumSupply"] = design::number(settings.minimumSupply);
}

SeasonSettings ReadSeasonSettings(const design::Value& value, float designOutdoor,
                                  design::Reader& reader) {
  SeasonSettings settings;
  if (!value.present()) return settings;
  // The lowest allowed balance point depends on designOutdoor, so the caller must know the design
  // outdoor temperature before reading this key.
  settings.balancePoint = reader.single(
      value["balancePoint"], DefaultBalancePoint,
      fields::clampRule(LowestBalancePoint(designOutdoor), HighestBalancePoint), "balance point");
  settings.minimumSupply =
      reader.single(value["minimumSupply"], DefaultMinimumSupply,
                    fields::clampRule(LowestMinimumSupply, HighestSeasonSupply), "minimum supply");
  return settings;
}

}  // namespace vireloft::app
