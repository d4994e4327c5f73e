#pragma once
// A design as a person reads it: every input of the five tools as one item (a caption and the text
// its window shows), and what changed between two designs.
//
// InputItems lists every value a design file holds, tool by tool in the order of the windows'
// controls, each with
//   - a key that names the value in any design ("baseboard/zone 2/position 1/designLoad"): rooms
//     of the Room Heat Load Estimator by their list key, so that a renamed room stays the same;
//   - the context ("Zone 2, position 1") and the caption beside its control ("Design Load");
//   - the text the window writes for it ("3100.5", "Taco 007", "Framed") and its unit;
//   - the control that sets it (an object name in the tool's window; empty for a menu item) and,
//     for a value set in a dialog, the dialog's step: the dialog's button and its name
//     ("Baseboard Data, position 2").
//
// ChangedItems pairs the items of two designs by key. DescribeChange names the step between two
// designs from its first changed input, as the EDIT menu shows it:
//   a typed value       "Supply Temp 180 → 160"
//   a value of a dialog "Baseboard Data, position 2" (the whole dialog is one step)
//   a list, an option, a check-marked menu item or a slider   "Circulator"
//   a room added or erased                                    "Add Room", "Erase Room"

#include <optional>
#include <string>
#include <vector>

#include "app/designfile.h"
#include "shell/modules.h"

namespace vireloft::app {

struct DesignItem {
  enum class Kind {
    Typed,   // a typed value: its change names the old and the new text
    Chosen,  // a list entry, an option, a check mark, a slider or a room of the room list
  };
  shell::ModuleId tool = shell::ModuleId::RoomLoad;
  std::string key;      // unique among a design's items, the same for the same value of any design
  std::string context;  // what the caption belongs to: "Zone 2, position 1"; empty for the tool
  std::string caption;  // the caption beside the control, without a closing "=" or ":"
  std::string text;     // what the window shows: "3100.5", "Taco 007"
  std::string unit;     // written after a text that holds a number; may be empty
  Kind kind = Kind::Typed;
  std::string control;  // object name of the control in the tool's window; empty for a menu item
  std::string dialog;  // for a value set in a dialog: the step's name, "Baseboard Data, position 2"
  bool slider = false;  // a balancing valve's slider: a burst of moves is one step

  // "Zone 2, position 1: Design Load", or the caption alone without a context.
  std::string label() const;
};

// Every input of `design`, tool by tool in the order of ModuleLoadOrder.
std::vector<DesignItem> InputItems(const Design& design);

// A room of the Room Heat Load Estimator as its items name it: its name without trailing blanks,
// "Room 2" (its number) when it has none.
std::string RoomContext(const roomload::RoomData& room, int number);

// One item in two designs: empty where the other design has no such item (a room it lacks).
struct ItemChange {
  std::optional<DesignItem> before;
  std::optional<DesignItem> after;
  const DesignItem& item() const { return after ? *after : *before; }
};

// The items whose texts differ, in the order of `after` and then those only `before` has.
std::vector<ItemChange> ChangedItems(const std::vector<DesignItem>& before,
                                     const std::vector<DesignItem>& after);

// How the EDIT menu names the step from one design to another, and where it happened.
struct StepDescription {
  shell::ModuleId tool = shell::ModuleId::RoomLoad;
  std::string name;         // "Supply Temp 180 → 160"; empty when no input differs
  std::string undoControl;  // the control to give the focus after Undo (empty: none)
  std::string redoControl;  // after Redo
  std::string key;          // the key of the input that names the step
  bool dialog = false;      // the step was made in a dialog
  bool sliderOnly = false;  // the only change is one slider's position
};
StepDescription DescribeChange(const Design& before, const Design& after);

}  // namespace vireloft::app
