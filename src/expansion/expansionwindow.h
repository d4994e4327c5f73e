#pragma once
// The Expansion Tank Sizer window: pressures, temperatures, the fluid and the system's tube lines
// in; system volume, minimum tank size, antifreeze volume and tank pre-charge out. Every
// validated entry, every focus gain of a field, every new list selection and the zero button
// recalculate.

#include <array>

#include "expansion/expansiontank.h"
#include "shell/modulewindow.h"

class QGroupBox;
class QLineEdit;
class QString;

namespace vireloft::shell {
class NumericField;
class SelectionList;
}  // namespace vireloft::shell

namespace vireloft::expansion {

class TankIllustration;

class ExpansionTankWindow : public shell::ModuleWindow {
  Q_OBJECT

 public:
  explicit ExpansionTankWindow(shell::Shell& shell);

  // Reads every input, computes and writes every result and the warning.
  void ExpansionRecalculate();

  // "Set Alll Tubingl Lengths to Zero".
  void zeroTubeLengths();

 private:
  QWidget* buildPressureInputs();
  QGroupBox* buildTemperatureFrame();
  QGroupBox* buildVolumeFrame();
  QGroupBox* buildResultsFrame();
  QGroupBox* buildWarningFrame();
  // A validated field that recalculates on every entry and on focus gain.
  shell::NumericField* addField(const QString& name, const QString& text, double lower,
                                double upper, QWidget* parent);
  TankInputs readInputs() const;

  shell::NumericField* staticPressure_ = nullptr;
  shell::NumericField* distanceTop_ = nullptr;
  shell::NumericField* relief_ = nullptr;
  shell::SelectionList* fluid_ = nullptr;
  std::array<shell::NumericField*, 2> temperatures_{};  // maximum, fill
  std::array<shell::NumericField*, TubeLines> lengths_{};
  std::array<shell::SelectionList*, TubeLines> tubes_{};
  std::array<QLineEdit*, TubeLines> tubeVolumes_{};
  shell::NumericField* boilerVolume_ = nullptr;
  std::array<QLineEdit*, 4> results_{};
  QGroupBox* warning_ = nullptr;
  TankIllustration* picture_ = nullptr;
};

}  // namespace vireloft::expansion
