#pragma once
// The heating season's settings in the design file: the key "season" (docs/design-file.md).
//
//   "season": {"balancePoint": 60, "minimumSupply": 110}
//
// Written only when a setting differs from its default, so that a design that never touched the
// Heating Season window writes the file it wrote before. A file without the key, or a key without
// a setting, has the default. Each value is read through the rule of its field in the Heating
// Season window: the balance point within 1 °F above the design outdoor temperature to 70 °F, the
// minimum supply within 70 to 250 °F, a value beyond them corrected with a correction listed.

#include "app/heatingseason.h"
#include "design/designreader.h"

namespace vireloft::app {

// Whether the settings are written at all.
bool SeasonSettingsWritten(const SeasonSettings& settings);
void to_json(design::OrderedJson& json, const SeasonSettings& settings);
SeasonSettings ReadSeasonSettings(const design::Value& value, float designOutdoor,
                                  design::Reader& reader);

}  // namespace vireloft::app
