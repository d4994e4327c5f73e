/*
 * Turns the displayed zone's state and the last calculation's results into the finished strings
 * the window shows, so no number formatting happens in the window itself.
 */
#include "baseboard/baseboardtexts.h"

#include <algorithm>
#include <cmath>

#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::baseboard {

std::string WholeFeetText(float length) {
  return text::canonicalText(std::floor(static_cast<double>(length)));
}

std::string LengthText(float length) { return "Length= " + WholeFeetText(length) + " ft"; }

std::string OutletTemperatureText(float temperature) {
  return text::canonicalText(std::floor(static_cast<double>(temperature))) + "\u00B0F";
}

ZoneDisplayTexts MakeZoneDisplayTexts(const BaseboardSystem& system, const ZoneResults& results) {
  // Both values are clamped before use, so an out-of-range zone number still picks a real zone and
  // the loop below never reads past MaxBaseboards positions.
  const int zoneNumber = std::clamp<int>(system.displayedZone, 1, MaxZones);
  const BaseboardZone& zone = system.zones[zoneNumber - 1];
  const int n = std::clamp(zone.baseboardCount, 0, MaxBaseboards);

  ZoneDisplayTexts texts;
  texts.flow = text::formatNumber(results.calculation.flow.flow, "##.0 gpm");
  texts.tube = models::TubeListText(zone.tubeIndex);
  float totalLength = 0.0f;
  for (int i = 0; i < n; ++i) {
    texts.baseboards.push_back({zone.rooms[i].roomName, LengthText(zone.lengths[i]),
                                OutletTemperatureText(zone.nodeTemperatures[i + 1])});
    totalLength += zone.lengths[i];
  }
  texts.totalLength = text::formatNumber(totalLength, "###");
  // Node 0 minus node n is the drop across the whole loop: with n = 2 it is node 0 minus node 2.
  // With n = 0 it is zero, which shows as ".0".
  texts.temperatureDrop =
      text::formatNumber(zone.nodeTemperatures[0] - zone.nodeTemperatures[n], "###.0");
  texts.circuitLoad = text::formatNumber(zone.zoneLoad, "#,###,###");
  texts.systemLoad = text::formatNumber(system.systemLoad, "#,###,###");
  texts.velocity = text::formatNumber(results.velocity, "##.#");
  return texts;
}

}  // namespace vireloft::baseboard
