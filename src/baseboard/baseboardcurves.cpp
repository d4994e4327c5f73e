/*
 * Builds the displayed zone's chart from results already computed: the circulator chart at the
 * flow found, then the piping curve drawn in that chart's frame.
 */
#include "baseboard/baseboardcurves.h"

#include "text/numbertext.h"

namespace vireloft::baseboard {

models::Curve ZoneSystemCurve(const BaseboardZone& zone, const LoopSupply& supply,
                              const models::ChartFrame& frame) {
  const float alpha = LoopFluidProperties(supply.fluidIndex, supply.temperature).alpha;
  // A zone without a piping coefficient gets k = 0, a flat curve on the flow axis.
  return models::ResistanceCurve(ZonePipingCoefficient(zone, alpha).value_or(0.0f), frame);
}

models::PumpSystemCurves ZoneCurves(const BaseboardZone& zone, const LoopSupply& supply,
                                    const ZoneResults& results, int zoneNumber) {
  models::PumpSystemCurves chart =
      models::CirculatorChart(zone.circulatorIndex, results.calculation.flow.flow);
  // This comes after CirculatorChart because the system curve is drawn in the frame that call
  // chose.
  chart.system = ZoneSystemCurve(zone, supply, chart.frame);
  chart.subject = "Zone " + text::canonicalText(zoneNumber);
  return chart;
}

}  // namespace vireloft::baseboard
