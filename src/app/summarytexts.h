#pragma once
// Texts of the Design Summary, every number through the program's display patterns:
//   load, output, shortfall  "###,###,##0" Btu/hr           4133.66 -> "4,134 Btu/hr"
//   indoor temperature       its shortest text and " °F"    "70 °F", "68.5 °F"
//   coverage                 whole percent, cut down, never "100 %" for a room that is short:
//                            1.049 -> "104 %"; short by 310 -> "95 %, short by 310 Btu/hr"
//   flow, head               "#0.00" gpm and ft, as the curves windows show the operating point
//   temperatures             "##0.0" °F
// The emitters of the "served by" lists: "Baseboard zone 1, position 2 (Room  2)" with the
// position's room name, "Circuit branch 1 (fin-tube)" with its emitter: "fin-tube",
// "radiant floor" or "no emitter".

#include <string>
#include <vector>

#include "app/designsummary.h"
#include "app/tankpiping.h"
#include "baseboard/seriesloop.h"
#include "circuit/circuitchecks.h"
#include "circuit/circuitstate.h"

namespace vireloft::app {

inline constexpr const char* NotAssignedText = "Not assigned";

// The entry of `emitter` in a "served by" list.
std::string EmitterText(const Emitter& emitter, const baseboard::BaseboardSystem& baseboard,
                        const circuit::CircuitState& circuit);

std::string LoadText(double load);               // "4,134 Btu/hr"
std::string IndoorText(float temperature);       // "70 °F"
std::string CoverageText(const RoomLine& room);  // "104 %"; empty when not served or no load

struct RoomTexts {
  std::string name;      // as typed, without the blanks that pad the list form
  std::string indoor;    // "70 °F"
  std::string load;      // "4,134 Btu/hr"
  std::string output;    // the emitter's output; empty when not served
  std::string coverage;  // CoverageText
  bool isShort = false;  // the coverage is shown in the warning colour
};
RoomTexts MakeRoomTexts(const RoomLine& room);

// One line of the totals: "Building design heat loss", "12,401 Btu/hr".
struct TotalLine {
  std::string label;
  std::string text;
  std::string joined() const { return label + ": " + text; }
};

struct TotalsTexts {
  TotalLine building;    // "Building design heat loss", "12,401 Btu/hr"
  TotalLine assigned;    // "Loads assigned", "8,267 Btu/hr (2 rooms)"
  TotalLine unassigned;  // "Loads not assigned", "4,134 Btu/hr (1 room)"
  TotalLine output;      // "Output of the assigned emitters", "11,820 Btu/hr"
  // "Series Baseboard Simulator, zone 1", "5.93 gpm at 9.46 ft, supply 180.0 °F, return 172.3 °F"
  std::vector<TotalLine> zones;
  TotalLine circuit;  // "Hydronic Circuit Simulator", "7.34 gpm at 8.99 ft, ..."
  // "Emitters cover 11,820 of 12,400 Btu/hr (95 %): Room 3 not assigned"
  std::string reconciliation;
  bool reconciles = false;
  // "Different fluids: ..." when the simulators and the tank sizer use different fluids; empty
  // when they use one
  std::string fluids;
};
TotalsTexts MakeTotalsTexts(const SystemSummary& summary);

// The reconciliation line alone (in TotalsTexts and in the report).
std::string ReconciliationText(const SystemSummary& summary);

// The note after "Send Piping to Expansion Tank Sizer", volumes with "##0.00" gal:
//   "Sent 3 tube types to the Expansion Tank Sizer's tube lines."
//   "Sent 4 tube types to the Expansion Tank Sizer's tube lines; 0.52 gal added to the boiler
//    and miscellaneous volume for 20 ft of 1/2" PEX Tube and 30 ft of 3/8" PEX Tube."
// `previouslyAdded` is the volume the sending before had added; when there was one: " The
// 0.52 gal added by the sending before were taken out of the boiler and miscellaneous volume."
std::string SentPipingText(const PipingToTank& sent, double previouslyAdded);

// A tube as the note names it: size, inch mark, blank, type ("1/2\" PEX Tube").
std::string TubeName(int tube);

// The circuit's design checks in one line, as its Design Checks window counts them
// ("Circuit design checks: 1 finding needs attention."), and whether one needs attention.
struct ChecksLine {
  std::string text;
  bool attention = false;
};
ChecksLine CircuitChecksLine(const circuit::CircuitChecks& checks);

}  // namespace vireloft::app
