// The Room Heat Load Estimator: a sequence of edits (typed texts through the field rules, floor
// types, rooms added, erased and selected, the shared outdoor temperature), each followed by the
// calculation and the texts the window would show.

#include <array>

#include "fuzz/fuzzdriver.h"
#include "fuzz/fuzzinput.h"
#include "roomload/roomload.h"
#include "roomload/roomloadfields.h"
#include "roomload/roomloadtexts.h"
#include "text/numbertext.h"

namespace {

using namespace vireloft;
using namespace vireloft::roomload;

// The typed inputs of the current room, in the window's fields.
enum Field {
  Indoor,
  Area0,
  Area1,
  Area2,
  Area3,
  R0,
  R1,
  R2,
  R3,
  Floor0,
  Floor1,
  Floor2,
  Volume,
  AirChange,
  FieldCount
};

constexpr std::array<float RoomData::*, FieldCount> Members = {
    &RoomData::IndoorTemp,   &RoomData::WallArea,       &RoomData::WindowArea,
    &RoomData::DoorArea,     &RoomData::CeilingArea,    &RoomData::WallRValue,
    &RoomData::WindowRValue, &RoomData::DoorRValue,     &RoomData::CeilingRValue,
    &RoomData::FloorMeasure, &RoomData::UnderfloorTemp, &RoomData::FloorRValue,
    &RoomData::Volume,       &RoomData::AirChanges};

struct Window {
  RoomLoadState state = InitialRoomLoadState();
  std::array<std::string, FieldCount> texts;
  bool basement = false;

  Window() { show(1); }

  void show(int r) {
    const RoomData* room = RoomAt(state, r);
    for (int f = 0; f < FieldCount; ++f) texts[f] = InputText(room->*Members[f]);
  }

  fields::FieldRule rule(int f) const {
    auto area = [this](int i) { return text::readNumber(texts[Area0 + i]); };
    auto indoor = [this] { return texts[Indoor]; };
    if (f == Indoor) return IndoorTempRule();
    if (f >= Area0 && f <= Area3) return AreaRule(f - Area0, area);
    if (f >= R0 && f <= R3) return RValueRule(f - R0);
    if (f >= Floor0 && f <= Floor2) return FloorsRule(f - Floor0, indoor);
    return f == Volume ? RoomVolumeRule() : AirChangeRule();
  }

  void calculate() {
    CalculateRoomLoad(state, state.CurrentRoom, basement);
    UpdateRoomListEntry(state, state.CurrentRoom);
    check();
  }

  void check() const {
    const RoomResultTexts t = ResultTexts(state, state.CurrentRoom);
    fuzz::CheckDisplayText(t.roomTotal, "the room total");
    fuzz::CheckDisplayText(t.buildingTotal, "the building total");
    for (int i = 0; i < PathCount; ++i) {
      fuzz::CheckDisplayText(t.percent[i], "a share");
      fuzz::CheckDisplayText(t.loss[i], "a path loss");
    }
    // The name column is the user's own text; the load column is computed.
    for (int r = 1; r <= state.RoomCount; ++r) {
      const std::string& entry = RoomAt(state, r)->ListEntry;
      const std::size_t bar = entry.find('|');
      if (bar != std::string::npos)
        fuzz::CheckDisplayText(entry.substr(bar), "a room list entry's load");
    }
  }
};

void roomWindow(std::string_view data) {
  fuzz::FuzzInput in(data);
  Window w;
  for (int step = 0; step < 24; ++step) {
    switch (in.choice(8)) {
      case 0:
      case 1:
      case 2: {  // a typed field
        const int f = in.choice(FieldCount);
        w.texts[f] = fields::validate(in.text(7), w.rule(f)).text;
        RoomAt(w.state, w.state.CurrentRoom)->*Members[f] =
            static_cast<float>(text::readNumber(w.texts[f]));
        w.calculate();
        break;
      }
      case 3: {  // the outdoor temperature, shared by every room
        const std::string typed = fields::validate(in.text(3), OutdoorTempRule()).text;
        const auto outdoor = static_cast<float>(text::readNumber(typed));
        RoomAt(w.state, w.state.CurrentRoom)->DesignOutdoorTemp = outdoor;
        if (SetOutdoorTemp(w.state, outdoor))
          for (int r = 1; r <= w.state.RoomCount; ++r) CalculateRoomLoad(w.state, r, w.basement);
        w.calculate();
        break;
      }
      case 4:  // a floor type
        RoomAt(w.state, w.state.CurrentRoom)->FloorType = static_cast<std::int16_t>(in.choice(4));
        w.calculate();
        break;
      case 5:  // add a room
        AddRoom(w.state, NextRoomName(w.state));
        w.show(w.state.CurrentRoom);
        w.calculate();
        break;
      case 6:  // erase the current room, or select another
        if (in.flag()) {
          EraseRoom(w.state, w.state.CurrentRoom, w.basement);
        } else {
          w.state.CurrentRoom = static_cast<std::int16_t>(1 + in.choice(w.state.RoomCount));
        }
        w.show(w.state.CurrentRoom);
        w.calculate();
        break;
      default:  // the basement option, or a new name
        if (in.flag()) {
          w.basement = !w.basement;
          SumBuildingLoad(w.state, w.basement);
          w.check();
        } else {
          RenameRoom(w.state, w.state.CurrentRoom, in.text(16));
          w.check();
        }
        break;
    }
  }
}

}  // namespace

VIRELOFT_FUZZ_MAIN("roomload", roomWindow)
