#pragma once
// The area and volume calculator, a tool window of the room window. The user picks a shape, types
// its dimensions in feet and inches and adds the result to one of six running totals (the wall,
// window, door, ceiling and floor areas and the volume of the current room), the active one shown
// in red. "Accept" hands the totals back to the room window, which tests them like typed input;
// "Cancel" (and the window's close box and Escape) drops them (cancelled()). Shape inputs survive
// between openings; the totals are reloaded from the room window each time.

#include <QStringList>
#include <array>

#include "roomload/areavolume.h"
#include "shell/kit/tooldialog.h"

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;

namespace vireloft::shell {
class NumericField;
}

namespace vireloft::roomload {

class AreaVolumeCalc : public shell::ToolDialog {
  Q_OBJECT

 public:
  explicit AreaVolumeCalc(QWidget* roomWindow);

  // Opens the calculator from the room window's button 0 (conduction: the rectangle) or 1 (air
  // leakage: the flat-ceiling room volume), with the room's current texts as the six totals.
  void open(int button, const QStringList& totals);

  void ShowOneGraphic(int k);
  // Computes the shape dimension j belongs to and shows its result.
  void testInputFt(int j);

  int activeShape() const { return activeShape_; }
  int activeOutput() const;  // the selected output, 0 when none is

 signals:
  void accepted(const QStringList& totals);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildShapes(QHBoxLayout* columns);
  void buildOutputs(QHBoxLayout* columns);
  void chooseShape(int k);
  void markActiveOutput(int n);
  void addToTotal();
  void clearTotal();
  void accept();
  QStringList totals() const;

  std::array<QGroupBox*, ShapeCount> panels_{};
  std::array<QLineEdit*, ShapeCount> results_{};
  std::array<shell::NumericField*, DimensionCount> feet_{};
  std::array<shell::NumericField*, DimensionCount> inches_{};
  std::array<QRadioButton*, OutputCount> outputOptions_{};
  std::array<QLineEdit*, OutputCount> outputs_{};
  QGroupBox* outputFrame_ = nullptr;
  int activeShape_ = 0;
};

}  // namespace vireloft::roomload
