#pragma once
// The Design Summary's section of a design report: the rooms with the emitters serving them,
// the totals and the reconciliation line, every number as the Summary window shows it; a
// difference of fluids is its warning.

#include "app/designsummary.h"
#include "baseboard/seriesloop.h"
#include "circuit/circuitstate.h"
#include "report/reportcontent.h"

namespace vireloft::app {

inline constexpr const char* SummaryTitle = "Design Summary";

report::Section SummaryReport(const SystemSummary& summary,
                              const baseboard::BaseboardSystem& baseboard,
                              const circuit::CircuitState& circuit);

}  // namespace vireloft::app
