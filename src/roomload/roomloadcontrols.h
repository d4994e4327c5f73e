#pragma once
// The controls of the Room Heat Load Estimator window, built and laid out in one place so that
// the window class holds only its procedures.

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace vireloft::shell {
class NumericField;
namespace kit {
class ResultBox;
}
}  // namespace vireloft::shell

namespace vireloft::roomload {

class LossBarGraph;

struct RoomLoadControls {
  shell::NumericField* roomName = nullptr;       // Roomname
  shell::NumericField* indoorTemp = nullptr;     // Indoortemp
  shell::NumericField* outdoorTemp = nullptr;    // OutdoorTemp
  std::array<shell::NumericField*, 4> area{};    // Area(0..3): wall, windows, doors, ceiling
  std::array<shell::NumericField*, 4> rValue{};  // RValue(0..3)
  std::array<QRadioButton*, 4> floorOption{};    // FloorOption(0..3)
  QGroupBox* floorInputFrame = nullptr;          // Floorinputframe
  std::array<shell::NumericField*, 3> floors{};  // Floors(0..2)
  QLabel* floorAreaLabel = nullptr;              // Floorarealb
  QLabel* unitsAreaLabel = nullptr;              // UnitsArealb
  QLabel* floorTempLabel = nullptr;              // FloorTempLB
  QLabel* unitsTempLabel = nullptr;              // UnitsTemplb
  QLabel* floorRLabel = nullptr;                 // FloorRlb
  QLabel* unitsRLabel = nullptr;                 // UnitsRlb
  std::array<QPushButton*, 2> areaVolume{};      // AreaVolume(0), AreaVolume(1)
  QPushButton* listRValues = nullptr;            // ListRvalues
  shell::NumericField* roomVolume = nullptr;     // RoomVolume
  shell::NumericField* airChange = nullptr;      // AirChange
  std::array<shell::kit::ResultBox*, 2> totalHeatLoss{};  // Totalheatloss(0) room, (1) building
  std::array<shell::kit::ResultBox*, 6> textResults{};    // TextResults(0..5)
  LossBarGraph* barGraph = nullptr;                       // Bargraph(i), Heatout(i)
  QTreeWidget* roomList = nullptr;                        // TV1
  QPushButton* addRoom = nullptr;                         // ADDROOM
  QPushButton* deleteRoom = nullptr;                      // DELETEROOM
  QRadioButton* doNotAddBasement = nullptr;               // DONotAddBasementload
  QRadioButton* addBasement = nullptr;                    // AddBasementload
  QGroupBox* basementFrame = nullptr;                     // BasementFrame
  shell::kit::ResultBox* basementLoad = nullptr;          // Buildingloadtext
};

// Builds every control of the window inside `area`, with its name, caption and design text.
RoomLoadControls buildRoomLoadControls(QWidget* area);

}  // namespace vireloft::roomload
