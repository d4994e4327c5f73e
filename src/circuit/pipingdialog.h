#pragma once
// "Define Piping ": the dialog in which the user describes one piping segment of the circuit, a
// branch with its heat emitter, a header segment or the common piping.
//
// It edits a copy of the segment (and of the branch's emitter) and hands the fields back on
// Accept; the circuit window stores them. A mode option clicked takes effect at once, also when
// the dialog is then cancelled (modeChosen). Opening it rewrites the fields of the segment it
// edits; the other fields keep their texts between openings. Cancel, the close box and Escape
// all leave without storing. Under a radiant floor's fields, a group of its own offers the
// floor a feed from a mixing valve, off until chosen, at 70 °F up to the system supply. The fields
// validate as typed (with a beep for every correction); nothing is calculated until Accept.

#include <array>

#include "circuit/circuitstate.h"
#include "circuit/pipingentry.h"
#include "shell/kit/tooldialog.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace vireloft::shell {
class NumericField;
class SelectionList;
}  // namespace vireloft::shell

namespace vireloft::circuit {

// What the dialog opens with: the segment it edits, a copy of it and, for a branch, of its emitter.
struct PipingRecord {
  SegmentKind kind = SegmentKind::Branch;
  int index = 0;  // branch 0..11, header 0..11, or 12 for the common piping
  CircuitSegment segment;
  BranchEmitter emitter;
  float supplyTemperature = 180.0f;  // °F: the system supply, the highest mixing valve setting
};

class PipingDialog : public shell::ToolDialog {
  Q_OBJECT

 public:
  explicit PipingDialog(QWidget* circuitWindow);

  // OpenPipingDialog: writes the record into the fields, places the dialog over the circuit
  // window and shows it; for a header segment or the common piping only the piping section.
  void open(const PipingRecord& record);

  SegmentKind kind() const { return kind_; }
  int index() const { return index_; }

  // The fields as Accept reads them.
  PipingEntry pipingEntry() const;
  EmitterEntry emitterEntry() const;

 signals:
  void modeChosen(bool useResistanceInput);
  void accepted(const vireloft::circuit::PipingEntry& piping,
                const vireloft::circuit::EmitterEntry& emitter);

 private:
  QWidget* buildPipingSection();
  QGroupBox* buildEmitterSection();
  void addEmitterTypes(QBoxLayout* column);
  void addRoomAirLine(QBoxLayout* column);
  void buildBaseboardFrame();
  void buildRadiantFrame();
  void buildMixingFrame();
  void showMode(bool useResistanceInput);
  void showEmitter(int type);
  void accept();

  SegmentKind kind_ = SegmentKind::Branch;
  int index_ = 0;
  QRadioButton* tubesOption_ = nullptr;       // Option1
  QRadioButton* resistanceOption_ = nullptr;  // UseEQresistanceOpt
  shell::SelectionList* tube_ = nullptr;      // pipingsize
  std::array<QLabel*, 12> captions_{};        // Label2(0..11)
  std::array<shell::NumericField*, PipingEntry{}.pipingValues.size()> piping_{};  // Pipingtxt
  QLabel* resistanceCaption_ = nullptr;                                           // ResistanceLbl
  shell::NumericField* resistance_ = nullptr;                                     // EqResistance
  QGroupBox* emitterFrame_ = nullptr;                                             // Frame1
  QButtonGroup* emitterTypes_ = nullptr;                   // Heatemittertype(0..2)
  std::array<QWidget*, 3> roomAirParts_{};                 // Label1(0), RoomairTxt, Label7
  shell::NumericField* roomAir_ = nullptr;                 // RoomairTxt
  QGroupBox* baseboardFrame_ = nullptr;                    // BaseboardFrame
  shell::NumericField* baseboardLength_ = nullptr;         // BBlengthtxt
  shell::NumericField* baseboardRating_ = nullptr;         // BetaTxt
  QGroupBox* radiantFrame_ = nullptr;                      // RadiantFrame
  shell::SelectionList* floorConstruction_ = nullptr;      // FloorConstructCombo
  shell::NumericField* finishFloorR_ = nullptr;            // FinishedFloorRValue
  shell::NumericField* percentInFloor_ = nullptr;          // PercentLengthInfloor
  QGroupBox* mixingFrame_ = nullptr;                       // MixingValveFrame
  QCheckBox* mixedSupply_ = nullptr;                       // MixedSupply
  shell::NumericField* mixedSupplyTemperature_ = nullptr;  // MixedSupplyTemp
  double supply_ = 180.0;  // °F: the system supply as the dialog was opened
};

}  // namespace vireloft::circuit
