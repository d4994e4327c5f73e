#pragma once
// "Design Summary" (`DesignSummary`): the rooms of the Room Heat Load Estimator with the emitters
// that serve them, and whether the design reconciles. A window of its own, beside whichever tool
// is on screen, opened from the VIEW menu of every tool (ConnectedDesign).
//
// For each room of the estimator (rows i = 0..2, only those that exist): its name
// (`SummaryRoomName(i)`), indoor temperature (`SummaryIndoor(i)`), design heat loss
// (`SummaryLoad(i)`), what serves it (`ServedBy(i)`: "Not assigned", each baseboard position and
// each circuit branch that serves no other room), that emitter's output at design conditions
// (`SummaryOutput(i)`) and its coverage of the room's load (`SummaryCoverage(i)`, on the warning
// colour with the shortfall when below 100 %). Below them the totals (`SummaryTotals`): the
// building's design heat loss, the loads assigned and not assigned, the output of the assigned
// emitters, each simulator's operating point with its supply and return temperatures, the line
// that says whether the design reconciles (`SummaryReconciliation`) and, when they differ, the
// fluids of the simulators and the tank sizer (`SummaryFluids`). "Send Piping to Expansion Tank
// Sizer" (`SendPipingToTank`) writes the simulators' tubes into the tank sizer, with a note of
// what was sent (`SendPipingNote`).
//
// Choosing an entry of a "served by" list links the room (or ends its link). The window reads the
// tool windows' results whenever a tool or a link changes, and only while it is shown; it solves
// nothing a tool window has solved. Its content scrolls on a small screen; Escape closes it.

#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/links.h"
#include "roomload/roomload.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vireloft::shell {
class SelectionList;
namespace kit {
class ResultLabel;
}
}  // namespace vireloft::shell

namespace vireloft::app {

class ConnectedDesign;

class SummaryWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SummaryWindow(ConnectedDesign& design);

  // Reads what the tool windows show and writes every text of the window.
  void refresh();
  // How often refresh ran (it runs only while the window is shown).
  int refreshes() const { return refreshes_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct RoomRow {
    QLabel* name = nullptr;                       // SummaryRoomName(i)
    shell::kit::ResultLabel* indoor = nullptr;    // SummaryIndoor(i)
    shell::kit::ResultLabel* load = nullptr;      // SummaryLoad(i)
    shell::SelectionList* servedBy = nullptr;     // ServedBy(i)
    shell::kit::ResultLabel* output = nullptr;    // SummaryOutput(i)
    shell::kit::ResultLabel* coverage = nullptr;  // SummaryCoverage(i)
    bool isShort = false;                         // coverage on the warning colour
    std::string roomKey;                          // the room the row shows
    std::vector<std::optional<Emitter>> choices;  // what each list entry stands for
  };

  QWidget* buildRooms(QWidget* content);
  QGroupBox* buildTotals(QWidget* content);
  QWidget* buildSending(QWidget* content);
  void choose(int row, int index);
  void sendPiping();

  ConnectedDesign& design_;
  std::array<RoomRow, roomload::MaximumRooms> rows_;
  QLabel* building_ = nullptr;                // SummaryBuilding
  QLabel* assigned_ = nullptr;                // SummaryAssigned
  QLabel* unassigned_ = nullptr;              // SummaryUnassigned
  QLabel* output_ = nullptr;                  // SummaryAssignedOutput
  std::array<QLabel*, LinkedZones> zones_{};  // SummaryZone(z)
  QLabel* circuit_ = nullptr;                 // SummaryCircuit
  QLabel* checks_ = nullptr;                  // SummaryChecks: the circuit's design checks
  QLabel* reconciliation_ = nullptr;          // SummaryReconciliation
  bool reconciles_ = true;            // reconciliation on the result colour, else the warning
  bool checksNeedAttention_ = false;  // the checks line on the warning colour, else the result
  QLabel* fluids_ = nullptr;          // SummaryFluids
  QPushButton* send_ = nullptr;       // SendPipingToTank
  QLabel* note_ = nullptr;            // SendPipingNote
  int refreshes_ = 0;
};

}  // namespace vireloft::app
