#pragma once
// The Heating Season's section of a design report: the two settings, the key sentences and the
// table at 5 °F steps, every number as the Heating Season window shows it.

#include "app/heatingseason.h"
#include "report/reportcontent.h"

namespace vireloft::app {

inline constexpr const char* SeasonTitle = "Heating Season";

report::Section SeasonReport(const Season& season, const SeasonSettings& settings);

}  // namespace vireloft::app
