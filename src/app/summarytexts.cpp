/*
 * Produces the Design Summary's texts from a SystemSummary: each room's name, indoor temperature,
 * load, output and coverage, the totals lines, the reconciliation sentence, emitter names and the
 * note written after piping is sent to the Expansion Tank Sizer. Every load uses the one pattern
 * "###,###,##0" plus " Btu/hr", so totals and shortfalls read alike. Indices taken from the design
 * (zone, position, branch, fluid and tube) are range-checked before any table is indexed. An index
 * out of range gives an empty name or "no emitter".
 */
#include "app/summarytexts.h"

#include <algorithm>
#include <cmath>

#include "circuit/circuittexts.h"
#include "models/fluids.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace vireloft::app {
namespace {

constexpr const char* LoadPattern = "###,###,##0";
constexpr const char* FlowPattern = "#0.00";
constexpr const char* TemperaturePattern = "##0.0";

// Whole percent of `ratio`, cut down; a room or building that is short never reads 100 % or
// more, one that is covered never less than 100 %.
std::string percentText(double ratio, bool isShort) {
  // The 1e-9 keeps a product that falls a hair below a whole number from losing a percent. An
  // exact 0.987 gives 98.
  double percent = std::floor(ratio * 100.0 + 1e-9);
  // A short room at 0.996 reads 99 %, never 100. A covered one at 0.995 is raised from 99 to 100
  // %.
  percent = isShort ? std::min(percent, 99.0) : std::max(percent, 100.0);
  return text::formatNumber(percent, "##0") + " %";
}

std::string countText(int count, const char* one, const char* many) {
  // Only a count of exactly 1 takes the singular, so zero reads "0 rooms".
  return text::formatNumber(count, "##0") + " " + (count == 1 ? one : many);
}

std::string pointText(const OperatingPoint& point) {
  return text::formatNumber(point.flow, FlowPattern) + " gpm at " +
         text::formatNumber(point.head, FlowPattern) + " ft, supply " +
         text::formatNumber(point.supply, TemperaturePattern) + " \u00b0F, return " +
         text::formatNumber(point.returnTemp, TemperaturePattern) + " \u00b0F";
}

std::string fluidName(std::int16_t fluid) {
  // A fluid index outside the table gives an empty name.
  return fluid >= 0 && fluid < models::FluidCount
             ? std::string(models::FluidNames[static_cast<std::size_t>(fluid)])
             : std::string();
}

}  // namespace

std::string EmitterText(const Emitter& emitter, const baseboard::BaseboardSystem& baseboard,
                        const circuit::CircuitState& circuit) {
  if (emitter.isBaseboard()) {
    std::string name;
    // Zone and position are 1-based and checked against MaxZones and MaxBaseboards before
    // indexing. Out of range, the name stays empty and the text ends in "()".
    if (emitter.zone >= 1 && emitter.zone <= baseboard::MaxZones && emitter.position >= 1 &&
        emitter.position <= baseboard::MaxBaseboards)
      name = ShownRoomName(baseboard.zones[static_cast<std::size_t>(emitter.zone - 1)]
                               .rooms[static_cast<std::size_t>(emitter.position - 1)]
                               .roomName);
    return "Baseboard zone " + text::canonicalText(emitter.zone) + ", position " +
           text::canonicalText(emitter.position) + " (" + name + ")";
  }
  // The branch is 1-based. A branch out of range, or one whose type is None, reads "no emitter".
  std::string kind = "no emitter";
  if (emitter.branch >= 1 && emitter.branch <= circuit::BranchPositions) {
    switch (circuit.emitters[static_cast<std::size_t>(emitter.branch - 1)].type) {
      case circuit::EmitterType::FinTube: kind = "fin-tube"; break;
      case circuit::EmitterType::RadiantFloor: kind = "radiant floor"; break;
      case circuit::EmitterType::None: break;
    }
  }
  return "Circuit branch " + text::canonicalText(emitter.branch) + " (" + kind + ")";
}

std::string LoadText(double load) { return text::formatNumber(load, LoadPattern) + " Btu/hr"; }

std::string IndoorText(float temperature) { return text::shortestText(temperature) + " \u00b0F"; }

std::string CoverageText(const RoomLine& room) {
  // Empty for an unassigned room or one that needs no heat, so those cells stay blank.
  if (!room.servedBy || !room.needsHeat()) return {};
  std::string coverage = percentText(room.coverage, room.isShort());
  if (room.isShort()) coverage += ", short by " + LoadText(room.shortfall);
  return coverage;
}

RoomTexts MakeRoomTexts(const RoomLine& room) {
  RoomTexts texts;
  texts.name = ShownRoomName(room.name);
  texts.indoor = IndoorText(room.indoor);
  texts.load = LoadText(room.load);
  if (room.servedBy) texts.output = LoadText(room.output);
  texts.coverage = CoverageText(room);
  texts.isShort = room.isShort();
  return texts;
}

std::string ReconciliationText(const SystemSummary& summary) {
  // Written as a negated greater-than, so a NaN load takes this branch as well as a load at or
  // below the tolerance.
  if (!(summary.buildingLoad > RoomLine::ShortfallTolerance))
    return "The building needs no heat at its design temperatures.";
  std::vector<std::string> reasons;
  for (const RoomLine& room : summary.rooms) {
    // A room that needs no heat never adds a reason, assigned or not.
    if (!room.needsHeat()) continue;
    if (!room.servedBy) {
      reasons.push_back(ShownRoomName(room.name) + " not assigned");
    } else if (room.isShort()) {
      reasons.push_back(ShownRoomName(room.name) + " short by " + LoadText(room.shortfall));
    }
  }
  // The line reconciles only when every room that needs heat is assigned and none is short. The
  // percent is then held to at least 100 %, and otherwise to at most 99 %.
  const bool reconciles = reasons.empty();
  // The covered amount carries no unit, so the unit appears once. Example: 24,000 of 25,431 is
  // 0.9437, giving "Emitters cover 24,000 of 25,431 Btu/hr (94 %)" followed by the reasons.
  std::string line = "Emitters cover " + text::formatNumber(summary.covered, LoadPattern) + " of " +
                     LoadText(summary.buildingLoad) + " (" +
                     percentText(summary.covered / summary.buildingLoad, !reconciles) + ")";
  if (reconciles) return line + ": every room is covered.";
  line += ": ";
  for (std::size_t i = 0; i < reasons.size(); ++i) {
    if (i > 0) line += "; ";
    line += reasons[i];
  }
  return line;
}

std::string TubeName(int tube) {
  // A tube index outside the table gives an empty name.
  if (tube < 0 || tube >= models::TubeCount) return {};
  const models::Tube& t = models::Tubes[static_cast<std::size_t>(tube)];
  return std::string(t.size) + "\" " + std::string(t.type);
}

std::string SentPipingText(const PipingToTank& sent, double previouslyAdded) {
  const auto gallons = [](double volume) { return text::formatNumber(volume, "##0.00") + " gal"; };
  std::string note = "Sent " +
                     countText(static_cast<int>(sent.lines.size()), "tube type", "tube types") +
                     " to the Expansion Tank Sizer's tube lines";
  if (!sent.extra.empty()) {
    note += "; " + gallons(sent.volumeAdded) + " added to the boiler and miscellaneous volume for ";
    for (std::size_t i = 0; i < sent.extra.size(); ++i) {
      // Builds "a", "a and b", "a, b and c": the separator before the last item is " and ", all
      // earlier ones ", ".
      if (i > 0) note += i + 1 == sent.extra.size() ? " and " : ", ";
      note += text::formatNumber(sent.extra[i].length, "#,##0") + " ft of " +
              TubeName(sent.extra[i].tube);
    }
  }
  note += ".";
  // The second sentence is added only when an earlier sending added a positive volume.
  if (previouslyAdded > 0.0)
    note += " The " + gallons(previouslyAdded) +
            " added by the sending before were taken out of the boiler and miscellaneous volume.";
  return note;
}

TotalsTexts MakeTotalsTexts(const SystemSummary& summary) {
  TotalsTexts texts;
  texts.building = {"Building design heat loss", LoadText(summary.buildingLoad)};
  texts.assigned = {"Loads assigned", LoadText(summary.assignedLoad) + " (" +
                                          countText(summary.assignedRooms, "room", "rooms") + ")"};
  texts.unassigned = {"Loads not assigned",
                      LoadText(summary.unassignedLoad) + " (" +
                          countText(summary.unassignedRooms, "room", "rooms") + ")"};
  texts.output = {"Output of the assigned emitters", LoadText(summary.assignedOutput)};
  // Stops at the shorter of zonePoints and zones, pairing the two by index.
  for (std::size_t i = 0; i < summary.zonePoints.size() && i < summary.zones.size(); ++i)
    texts.zones.push_back(
        {"Series Baseboard Simulator, zone " + text::canonicalText(summary.zones[i].zone),
         pointText(summary.zonePoints[i])});
  texts.circuit = {"Hydronic Circuit Simulator", pointText(summary.circuitPoint)};
  texts.reconciliation = ReconciliationText(summary);
  texts.reconciles = summary.reconciles();
  // The fluids text stays empty when the fluids match, and SummaryReport adds a warning only for a
  // non-empty one.
  if (summary.fluidsDiffer())
    texts.fluids = "Different fluids: the Series Baseboard Simulator uses " +
                   fluidName(summary.baseboardFluid) + ", the Hydronic Circuit Simulator " +
                   fluidName(summary.circuitFluid) + " and the Expansion Tank Sizer " +
                   fluidName(summary.tankFluid) + ".";
  return texts;
}

ChecksLine CircuitChecksLine(const circuit::CircuitChecks& checks) {
  const std::vector<circuit::CheckLine> lines = circuit::CheckLines(checks);
  // The line needs attention when any single check line does.
  return {"Circuit design checks: " + circuit::ChecksSummary(checks),
          std::any_of(lines.begin(), lines.end(),
                      [](const circuit::CheckLine& line) { return line.attention; })};
}

}  // namespace vireloft::app
