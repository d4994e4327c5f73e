/*
 * Builds the Design Summary report section from a SystemSummary. It starts with a room table whose
 * "Served by" column names the emitter through EmitterText, or shows NotAssignedText for an
 * unassigned room. Then comes a totals list in a fixed order: building, assigned, not assigned,
 * output, each baseboard zone, the circuit and the reconciliation. A non-empty fluids text from
 * MakeTotalsTexts becomes the section's warning.
 */
#include "app/summaryreport.h"

#include "app/summarytexts.h"

namespace vireloft::app {

report::Section SummaryReport(const SystemSummary& summary,
                              const baseboard::BaseboardSystem& baseboard,
                              const circuit::CircuitState& circuit) {
  report::Section section;
  section.title = SummaryTitle;
  std::vector<std::vector<std::string>> rows;
  for (const RoomLine& room : summary.rooms) {
    const RoomTexts texts = MakeRoomTexts(room);
    // MakeRoomTexts leaves output and coverage empty for an unassigned room, so those two cells
    // stay blank.
    rows.push_back({texts.name, texts.indoor, texts.load,
                    room.servedBy ? EmitterText(*room.servedBy, baseboard, circuit)
                                  : std::string(NotAssignedText),
                    texts.output, texts.coverage});
  }
  section.parts.push_back(report::TablePart(
      "Rooms", {"Room", "Indoor", "Design heat loss", "Served by", "Output", "Coverage"},
      std::move(rows)));
  const TotalsTexts totals = MakeTotalsTexts(summary);
  std::vector<report::Row> lines;
  for (const TotalLine* line :
       {&totals.building, &totals.assigned, &totals.unassigned, &totals.output})
    lines.push_back({line->label, line->text, ""});
  // The zone lines come from MakeTotalsTexts, which pairs zone points with zones by index.
  for (const TotalLine& zone : totals.zones) lines.push_back({zone.label, zone.text, ""});
  lines.push_back({totals.circuit.label, totals.circuit.text, ""});
  lines.push_back({"Reconciliation", totals.reconciliation, ""});
  section.parts.push_back(report::ListPart("Totals", std::move(lines)));
  if (!totals.fluids.empty()) section.warnings.push_back(totals.fluids);
  return section;
}

}  // namespace vireloft::app
