#pragma once
// The controls of the Expansion Tank Sizer window, built and laid out in one place.

#include <array>

#include "expansion/expansiontank.h"

class QGroupBox;
class QPushButton;
class QWidget;

namespace vireloft::shell {
class NumericField;
class SelectionList;
namespace kit {
class ResultBox;
}
}  // namespace vireloft::shell

namespace vireloft::expansion {

class TankIllustration;

struct ExpansionControls {
  shell::NumericField* staticPressure = nullptr;                // StaticPressure
  shell::NumericField* distanceTop = nullptr;                   // DistanceTop
  shell::NumericField* relief = nullptr;                        // Relief
  shell::SelectionList* fluid = nullptr;                        // Fluidexpansion
  std::array<shell::NumericField*, 2> temperatures{};           // SYSTEMP(0) maximum, (1) fill
  std::array<shell::NumericField*, TubeLines> lengths{};        // PipeLengthExp(0..3)
  std::array<shell::SelectionList*, TubeLines> tubes{};         // pipingsizeExpansion(0..3)
  std::array<shell::kit::ResultBox*, TubeLines> tubeVolumes{};  // TubingVolume(0..3)
  shell::NumericField* boilerVolume = nullptr;                  // BoilerVolumeMisc
  QPushButton* zeroLengths = nullptr;                           // ZeroTubelength
  std::array<shell::kit::ResultBox*, 4> results{};              // TextResults(0..3)
  QGroupBox* warning = nullptr;                                 // Pressurewarning
  TankIllustration* picture = nullptr;                          // Image1
};

// Builds every control of the window inside `area`, with its name, caption, design text and rule.
ExpansionControls buildExpansionControls(QWidget* area);

}  // namespace vireloft::expansion
