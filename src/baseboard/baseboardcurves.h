#pragma once
// The pump and system curves of the displayed zone: the zone's circulator against the head loss
// of its piping, k·Q^1.75 with the k the flow search used (ZonePipingCoefficient with the loop
// fluid's alpha), and the operating point of the last recalculation. Nothing is solved again:
// the flow is the one RecalculateDisplayedZone found.

#include "baseboard/seriesloop.h"
#include "models/pumpcurves.h"

namespace vireloft::baseboard {

// The system curve of `zone` with the loop fluid of `supply`: its piping's head loss inside
// `frame`; the flow axis when the zone has no piping term.
models::Curve ZoneSystemCurve(const BaseboardZone& zone, const LoopSupply& supply,
                              const models::ChartFrame& frame);

// The chart of `zone` after a recalculation with `supply` gave `results`; of "Zone <number>".
models::PumpSystemCurves ZoneCurves(const BaseboardZone& zone, const LoopSupply& supply,
                                    const ZoneResults& results, int zoneNumber = 1);

}  // namespace vireloft::baseboard
