/*
 * Builds the tool's result list. The first group holds the system inputs and the system load.
 * After it come the zones from 1 to the clamped zone count, each giving a piping group and then
 * one group per baseboard. Both the displayed zone and every other zone go through addZone, which
 * always describes the system's displayed zone. Each other zone is therefore made the displayed
 * zone of a copy and recalculated before it is listed, so the caller's system and results are
 * never changed.
 */
#include "baseboard/baseboardresults.h"

#include <algorithm>

#include "baseboard/baseboardreport.h"
#include "baseboard/baseboardtexts.h"
#include "text/numbertext.h"

namespace vireloft::baseboard {
namespace {

using report::Choice;
using report::ListedGroup;
using report::Quantity;
namespace units = report::units;

// An index outside 0..CirculatorCount-1, such as -1, gives an empty name rather than reading past
// the table.
std::string circulatorName(int index) {
  return index >= 0 && index < models::CirculatorCount
             ? std::string(models::Circulators[static_cast<std::size_t>(index)].name)
             : std::string();
}

std::string count(int n) { return std::to_string(n); }

// Zone z's groups as the window shows them with z displayed: `system` has z displayed and
// calculated, with `results`.
void addZone(const BaseboardSystem& system, const ZoneResults& results,
             std::vector<ListedGroup>& groups) {
  const ZoneDisplayTexts texts = MakeZoneDisplayTexts(system, results);
  // The clamp keeps z-1 a valid index into zones even if displayedZone is out of range; the group
  // name uses the clamped number too.
  const int z = std::clamp<int>(system.displayedZone, 1, MaxZones);
  const BaseboardZone& zone = system.zones[static_cast<std::size_t>(z - 1)];
  const std::string name = "Zone " + count(z);

  ListedGroup piping;
  piping.name = name;
  piping.inputs = {
      Choice("Circulator", circulatorName(zone.circulatorIndex)),
      Choice("Piping method", zone.detailMethod ? "Detail Method" : "IBR Approximate Method"),
      Choice("Piping size/type", texts.tube),
      Quantity("Tube length", count(zone.pipingCounts[0]), units::Feet)};
  // pipingCounts[0] is the tube length. Fitting counts sit at indices 1..FittingKinds and are
  // listed only under the Detail Method.
  if (zone.detailMethod) {
    for (int kind = 1; kind <= models::FittingKinds; ++kind)
      piping.inputs.push_back(Quantity(std::string(models::FittingName(kind)),
                                       count(zone.pipingCounts[static_cast<std::size_t>(kind)])));
  }
  piping.inputs.push_back(Quantity("Rooms in this zone", count(zone.baseboardCount)));
  piping.results = {Quantity("Flow rate", texts.flow, units::Flow),
                    Quantity("Total baseboard in circuit", texts.totalLength, units::Feet),
                    Quantity("Circuit temperature drop", texts.temperatureDrop, units::Degrees),
                    Quantity("Total circuit heat load", texts.circuitLoad, units::Heat)};
  // The velocity shows with its warning only.
  if (system.warnings.highVelocity)
    piping.results.push_back(Quantity("Current velocity", texts.velocity, units::Velocity));
  groups.push_back(std::move(piping));

  // The texts decide how many baseboard groups there are; zone.rooms is indexed by the same loop
  // position.
  for (std::size_t i = 0; i < texts.baseboards.size(); ++i) {
    const BaseboardRoom& room = zone.rooms[i];
    const BaseboardSlotTexts& slot = texts.baseboards[i];
    ListedGroup baseboard;
    baseboard.name = name + " baseboard " + count(static_cast<int>(i) + 1);
    // An out-of-range type is written as an empty choice instead of being passed to
    // BaseboardListText.
    const bool known = room.baseboardType < BaseboardModelCount;
    baseboard.inputs = {
        Choice("Room name", slot.roomName),
        Quantity("Design load", text::shortestText(room.designLoad), units::Heat),
        Choice("Baseboard type", known ? BaseboardListText(room.baseboardType) : ""),
        Quantity("Room air temperature", count(room.roomAirTemperature), units::Degrees)};
    baseboard.results = {Quantity("Length", slot.length, units::Feet),
                         Quantity("Water leaving", slot.outletTemperature, units::Degrees)};
    groups.push_back(std::move(baseboard));
  }
}

}  // namespace

report::ToolResults BaseboardResults(const BaseboardSystem& system, const LoopSupply& supply,
                                     const ZoneResults& results) {
  report::ToolResults list{std::string(BaseboardReportTitle), {}, {}};
  // Only the system load is read from these texts; it covers every zone, so the displayed zone's
  // texts suffice.
  const ZoneDisplayTexts texts = MakeZoneDisplayTexts(system, results);
  ListedGroup own;
  own.inputs = {
      Quantity("Total zones in system", count(system.zoneCount)),
      Quantity("Displayed zone", count(system.displayedZone)),
      Quantity("Supply temperature", text::shortestText(supply.temperature), units::Degrees),
      Choice("System fluid", report::Entry(models::FluidNames, supply.fluidIndex)),
      Choice("IBR heating effect factor", system.useHeatingEffectFactor
                                              ? "Use IBR Heating Effect Factor"
                                              : "Do Not Use Heating Effect Factor")};
  own.results = {Quantity("Total system load (all zones)", texts.systemLoad, units::Heat)};
  list.groups.push_back(std::move(own));

  // A zoneCount of 0 still lists zone 1, and a count above MaxZones lists MaxZones zones.
  const int zones = std::clamp(system.zoneCount, 1, MaxZones);
  for (int z = 1; z <= zones; ++z) {
    // The comparison uses the unclamped displayedZone. If it is out of range, no zone matches and
    // every zone is recalculated.
    if (z == system.displayedZone) {
      addZone(system, results, list.groups);
    } else {
      // addZone reads this copy, including its warnings flag for the velocity line, so the
      // window's own system stays untouched.
      BaseboardSystem displayed = system;
      displayed.displayedZone = static_cast<std::int16_t>(z);
      const ZoneResults zoneResults = RecalculateDisplayedZone(displayed, supply);
      addZone(displayed, zoneResults, list.groups);
    }
  }
  return list;
}

}  // namespace vireloft::baseboard
