#pragma once
// The controls of the Hydronic Circuit Simulator window, built and laid out in one place: the
// circuit inputs in a column on the left, the drawing with the branch controls on it, and the
// system results with the notes below the drawing.

#include <QPushButton>
#include <array>
#include <vector>

#include "circuit/circuitstate.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace vireloft::shell {
class NumericField;
class SelectionList;
namespace kit {
class ResultBox;
class ResultLabel;
}  // namespace kit
}  // namespace vireloft::shell

namespace vireloft::circuit {

class CircuitDrawing;

// A command button whose caption takes two lines where both lines are narrowest; its text stays
// the caption itself.
class TwoLineButton : public QPushButton {
  Q_OBJECT

 public:
  TwoLineButton(const QString& text, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The caption as shown, with its line break.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The controls of one branch position of the drawing.
struct BranchControls {
  QFrame* onOff = nullptr;                               // BranchONoff(i)
  QRadioButton* on = nullptr;                            // OnBranchOption(i)
  QRadioButton* off = nullptr;                           // Offbranchoption(i)
  QPushButton* piping = nullptr;                         // DefinePipingCMD(i)
  QPushButton* header = nullptr;                         // DefineHeaderpipe(i)
  shell::kit::ResultBox* output = nullptr;               // BTUHR(i)
  QLabel* outputUnit = nullptr;                          // "Btu/hr"
  shell::kit::ResultBox* flow = nullptr;                 // FlowrateBranch(i)
  QLabel* flowUnit = nullptr;                            // GPMlabel(i)
  QWidget* valveImage = nullptr;                         // Balancevalveimage(i)
  QSlider* slider = nullptr;                             // BalanceVScroll(i)
  QLabel* cvCaption = nullptr;                           // Label2(i)
  shell::kit::ResultBox* cv = nullptr;                   // CVvalue(i)
  shell::kit::ResultLabel* valveSetting = nullptr;       // ValveSetting(i): the valve's resistance
  shell::kit::ResultLabel* returnTemperature = nullptr;  // BranchReturnTemp(i)
  shell::kit::ResultLabel* drop = nullptr;               // BranchDeltaT(i)
};

struct CircuitControls {
  // Inputs
  shell::SelectionList* circulator = nullptr;   // Circulatorcombo
  shell::SelectionList* fluid = nullptr;        // Fluid
  shell::NumericField* supply = nullptr;        // Inlettemp
  shell::NumericField* branchCount = nullptr;   // NumberofBranchestxt
  QSpinBox* branchSpinner = nullptr;            // BranchCircuitnumberUpDown1
  QRadioButton* noHeader = nullptr;             // Noheaderpiping
  QRadioButton* defineHeader = nullptr;         // Defineheader
  QRadioButton* noValves = nullptr;             // DonotShowbalancevalves
  QRadioButton* showValves = nullptr;           // Showbalancevalves
  QRadioButton* bypassOff = nullptr;            // BypassOffoption
  QRadioButton* bypassOn = nullptr;             // BypassOnOption
  shell::SelectionList* bypassValve = nullptr;  // Bypasscombo
  shell::NumericField* threshold = nullptr;     // Threshold
  shell::kit::ResultLabel* range = nullptr;     // RangeLbl
  std::vector<QWidget*> bypassParts;            // shown while the bypass valve is on
  QAction* showResistance = nullptr;            // ShowResistance
  QAction* hideResistance = nullptr;            // DONOTSHOWResistance
  QAction* showTemperatures = nullptr;          // ShowTemperatures, in VIEW
  QAction* balanceToFlows = nullptr;            // BalanceToFlows, in VIEW, with the valves

  // The drawing and the controls on it
  CircuitDrawing* drawing = nullptr;
  std::array<BranchControls, BranchPositions> branches{};
  QPushButton* commonPiping = nullptr;          // DefineHeaderpipe(12)
  shell::kit::ResultBox* bypassFlow = nullptr;  // FlowrateBranch(12)
  QLabel* bypassUnit = nullptr;                 // GPMlabel(12)
  std::array<shell::kit::ResultLabel*, ResistanceLabelCount> resistanceLabels{};  // Label15
  // The temperatures below the return line, shown with them
  QLabel* mixedCaption = nullptr;
  shell::kit::ResultLabel* mixedReturn = nullptr;  // MixedReturnTemp
  QLabel* totalCaption = nullptr;
  shell::kit::ResultLabel* totalOutput = nullptr;  // TotalEmitterOutput
  QLabel* totalUnit = nullptr;

  // Results and notes
  shell::kit::ResultBox* systemFlow = nullptr;        // SysFlowrateTxt
  shell::kit::ResultBox* headAdded = nullptr;         // PressureFT
  shell::kit::ResultBox* pressure = nullptr;          // PressurePSI
  shell::kit::ResultBox* resistanceDE = nullptr;      // ResistDE
  shell::kit::ResultBox* systemResistance = nullptr;  // ResistanceSYS
  QLabel* systemResistanceCaption = nullptr;          // ResistanceLBl
  QLabel* resistanceNote = nullptr;                   // Label17
  QGroupBox* highFlowNote = nullptr;                  // NoteHignFlow
};

// Builds every control of the window inside `area`, with its name, caption, design text and rule,
// the controls of the branch positions beyond the first ones hidden.
CircuitControls buildCircuitControls(QWidget* area);

// The "SETTINGS" menu with its two check-marked items, "Do Not Show Resistance Of Each" marked.
void buildSettingsMenu(CircuitControls& c, QMenu* settings);

// "Show Temperatures", a check-marked item of the VIEW menu, not marked.
void addTemperaturesItem(CircuitControls& c, QMenu* view);
// "Balance to Flows…", an item of the VIEW menu after a separator, shown with the valves.
void addBalanceItem(CircuitControls& c, QMenu* view);

// The temperature controls on the drawing (the branches' and the band below the return line).
std::vector<QWidget*> branchTemperatureParts(const BranchControls& b);
std::vector<QWidget*> bandTemperatureParts(const CircuitControls& c);

}  // namespace vireloft::circuit
