#pragma once
// The Room Heat Load Estimator window: the inputs of the current room, its results and bar graph,
// the building total and the building room list of up to three rooms.
//
// Every accepted input is stored in the current room and the room is recalculated at once. The
// outdoor design temperature is shared: a new value is copied into every room, and each room is
// recalculated. Choosing "Framed" fills the underfloor temperature with the outdoor temperature
// and stores it, as a typed entry would; selecting a room shows its stored underfloor temperature.

#include <QStringList>
#include <array>
#include <vector>

#include "roomload/roomload.h"
#include "roomload/roomloadcontrols.h"
#include "roomload/roomloaddesign.h"
#include "shell/modulewindow.h"

namespace vireloft::roomload {

class AreaVolumeCalc;
class MaterialsWindow;

class RoomLoadWindow : public shell::ModuleWindow {
  Q_OBJECT

 public:
  explicit RoomLoadWindow(shell::Shell& shell);

  const RoomLoadState& state() const { return state_; }
  // Whether "Add load from Basement program" is chosen.
  bool addsBasementLoad() const;

  // Calculates room r and shows its results.
  void CalculateRoomLoad(int r);
  void ShowRoomResults(int r);
  void ShowRoomLoadInputs(int r);
  // A floor option chosen by the user: shows its inputs, stores the type and recalculates.
  void SelectFloorType(int t);
  // Shows the floor inputs of type t without storing or calculating.
  void Displayfloor(int t);
  void SelectRoom(int k);
  void AddRoom();
  void EraseRoom();
  void OpenAreaVolumeCalc(int button);
  void ShowMaterialsList();

  // The design the window holds: its rooms, the outdoor temperature, the room shown and the
  // basement option.
  RoomLoadDesign design() const { return RoomLoadDesignOf(state_, addsBasementLoad()); }
  // Opens a design: every room calculated and listed, then the current room's inputs, floor type
  // and results shown.
  void applyDesign(const RoomLoadDesign& design);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void connectFields();
  void connectCommands();
  // A field whose validated value is stored in the current room.
  struct StoredField {
    shell::NumericField* field;
    float RoomData::*member;
  };
  void store(const StoredField& stored);
  // A lower indoor temperature takes a warmer stored underfloor temperature down with it, so a
  // framed floor never gains heat from the room.
  void keepUnderfloorNotWarmerThanIndoor();
  // Writes `text` into a stored field, validates it and stores it, without calculating.
  void enterAsTyped(shell::NumericField* field, const QString& text);
  // Calculates room r and its list entry without showing anything.
  void calculateRoom(int r);
  // Writes the room list from the building's rooms and selects the current room's entry.
  void showRoomList();
  void testOutdoorTemp();
  void testRoomname();
  void acceptAreaVolume(const QStringList& outputs);
  void cancelAreaVolume();
  QString fieldText(float value) const;

  RoomLoadControls c_;
  // Each room list entry's width, with the text it was measured for: an entry is measured again
  // only when it changes (the list keeps its own fixed font).
  struct MeasuredEntry {
    QString text;
    int width = 0;  // px
  };
  std::array<MeasuredEntry, MaximumRooms> measuredEntries_{};
  std::vector<StoredField> storedFields_;
  RoomLoadState state_;
  AreaVolumeCalc* calculator_ = nullptr;
  MaterialsWindow* materials_ = nullptr;
};

}  // namespace vireloft::roomload
