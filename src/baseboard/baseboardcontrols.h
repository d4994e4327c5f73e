#pragma once
// The controls of the Series Baseboard Simulator window, built and laid out in one place: the
// schematic with every control that sits on it (placed from schematicLayout), the warning panels
// below it and the SETTINGS menu.

#include <QString>
#include <array>
#include <functional>

#include "baseboard/seriesloop.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace vireloft::shell {
class NumericField;
class SelectionList;
namespace kit {
class ResultBox;
class ResultLabel;
}  // namespace kit
}  // namespace vireloft::shell

namespace vireloft::baseboard {

class BaseboardSchematic;
class UpDownSpinner;

struct BaseboardControls {
  BaseboardSchematic* schematic = nullptr;     // the picture the controls below sit on
  shell::NumericField* zones = nullptr;        // zonestxt
  shell::NumericField* zoneNumber = nullptr;   // Zonenumbertxt
  UpDownSpinner* zoneSpinner = nullptr;        // zonenumberUpDown1
  shell::NumericField* rooms = nullptr;        // NUMBERBB
  shell::NumericField* supply = nullptr;       // Inlettemp
  shell::SelectionList* circulator = nullptr;  // Circulatorcombo
  shell::SelectionList* fluid = nullptr;       // Fluid
  QPushButton* piping = nullptr;               // piping
  QAction* useHeatingEffect = nullptr;         // UseIBRHEF
  QAction* noHeatingEffect = nullptr;          // DonotuseIBRHEF

  // Baseboard positions 1..12; the window shows those of the zone's baseboards.
  std::array<QPushButton*, MaxBaseboards> dataButtons{};                     // bbdatacmd(k)
  std::array<shell::kit::ResultLabel*, MaxBaseboards> roomNames{};           // Roomnamelb(k)
  std::array<shell::kit::ResultLabel*, MaxBaseboards> lengths{};             // BBlengthLB(k)
  std::array<shell::kit::ResultLabel*, MaxBaseboards> outletTemperatures{};  // BBtempout(k)

  shell::kit::ResultLabel* flow = nullptr;           // GPMlb
  shell::kit::ResultLabel* pipeSize = nullptr;       // Pipesizelabel
  shell::kit::ResultBox* totalLength = nullptr;      // TotalBBLength
  shell::kit::ResultBox* temperatureDrop = nullptr;  // TempDrop
  QLabel* temperatureDropUnit = nullptr;             // Label10
  shell::kit::ResultBox* circuitLoad = nullptr;      // Circuitheat
  shell::kit::ResultLabel* systemLoad = nullptr;     // Texttotalheatload

  QGroupBox* overload = nullptr;                // warningoverload
  QGroupBox* lowReturn = nullptr;               // Warningtemperature
  QGroupBox* highVelocity = nullptr;            // FrameHighvelocity
  shell::kit::ResultLabel* velocity = nullptr;  // VelocityLb
  QGroupBox* highFlow = nullptr;                // NoteHignFlow
};

// What Label10 shows until the window is first activated, and from then on.
extern const char* const DropUnitAtDesign;  // "Deg F"
extern const char* const DropUnitShown;     // "°F"

// Builds every control of the window inside `area` and the items of the SETTINGS menu `settings`.
// The displayed-zone field limits itself to `zoneCount()` zones.
BaseboardControls buildBaseboardControls(QWidget* area, QMenu* settings,
                                         std::function<int()> zoneCount);

}  // namespace vireloft::baseboard
