/*
 * Tests, without any window, how a change between two Design values is described as a step and how
 * a design is broken into input items. A table of cases changes one input of a default Design and
 * checks the step's tool, name, the controls to focus for Undo and Redo, and its dialog and slider
 * flags. The same change described in reverse must have the same key, with the controls swapped.
 * Further tests check that every leaf value of the example file maps to some item, and that items
 * read as the windows write them.
 */
#include "app/designitems.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "support/designcheck.h"

namespace vireloft::app {
namespace {

using nlohmann::json;
using shell::ModuleId;

// One row of the table: the change made to a default Design, and the step that DescribeChange must
// report for it.
struct StepCase {
  const char* what;
  std::function<void(Design&)> change;
  ModuleId tool;
  const char* name;
  const char* undoControl;  // the control of the value before the step
  const char* redoControl;  // after it
  // Whether the step is expected to be named after a dialog whose Accept commits it.
  bool dialog;
  // Whether the step is expected to be flagged as coming from a slider alone.
  bool sliderOnly;
};

class StepNameTest : public ::testing::TestWithParam<StepCase> {};

// Every kind of committed input, named as the EDIT menu names it, with the control that gets the
// focus and the tool whose window is shown.
TEST_P(StepNameTest, NamesTheStepAfterItsInput) {
  // "before" is a default Design and "after" a copy with the case's change applied, so the two
  // differ only in that change.
  const StepCase& c = GetParam();
  Design before;
  Design after = before;
  c.change(after);
  const StepDescription step = DescribeChange(before, after);
  EXPECT_EQ(step.tool, c.tool);
  EXPECT_EQ(step.name, c.name);
  EXPECT_EQ(step.undoControl, c.undoControl);
  EXPECT_EQ(step.redoControl, c.redoControl);
  EXPECT_EQ(step.dialog, c.dialog);
  EXPECT_EQ(step.sliderOnly, c.sliderOnly);
  // Back again is the same input, the other way round.
  const StepDescription back = DescribeChange(after, before);
  EXPECT_EQ(back.key, step.key);
  EXPECT_EQ(back.undoControl, c.redoControl);
}

// clang-format off
const StepCase StepCases[] = {
  {"a typed temperature", [](Design& d) { d.baseboard.supply.temperature = 160; },
   ModuleId::Baseboard, "Supply Temp 180 \u2192 160", "Inlettemp", "Inlettemp", false, false},
  {"a list choice of the zone", [](Design& d) { d.baseboard.system.zones[0].circulatorIndex = 12; },
   ModuleId::Baseboard, "Circulator", "Circulatorcombo", "Circulatorcombo", false, false},
  {"a baseboard data dialog", [](Design& d) {
     // rooms[1] has index 1, so the name says "position 2" and the control is bbdatacmd(1).
     d.baseboard.system.zones[0].rooms[1].designLoad = 8000;
     d.baseboard.system.zones[0].rooms[1].roomName = "Den";
   },
   ModuleId::Baseboard, "Baseboard Data, position 2", "bbdatacmd(1)", "bbdatacmd(1)", true, false},
  {"the zone piping dialog", [](Design& d) { d.baseboard.system.zones[1].detailMethod = false; },
   ModuleId::Baseboard, "Piping Data", "piping", "piping", true, false},
  {"a check-marked menu item",
   [](Design& d) { d.baseboard.system.useHeatingEffectFactor = true; },
   ModuleId::Baseboard, "IBR", "", "", false, false},
  {"a room added", [](Design& d) {
     // A room is added through the room load state, and the design is rebuilt from that state
     // rather than edited in place.
     roomload::RoomLoadState state = roomload::RoomLoadStateOf(d.roomLoad);
     roomload::AddRoom(state, "Room  2   ");
     d.roomLoad = roomload::RoomLoadDesignOf(state, false);
   },
   ModuleId::RoomLoad, "Add Room", "TV1", "TV1", false, false},
  {"a floor option", [](Design& d) { d.roomLoad.Rooms[0].FloorType = roomload::FloorSlab; },
   ModuleId::RoomLoad, "Exposed floors", "FloorOption(0)", "FloorOption(2)", false, false},
  {"the outdoor temperature, kept in every room", [](Design& d) {
     // The temperature is set both for the design and in the room, and together this must make one
     // step with one name.
     d.roomLoad.DesignOutdoorTemp = -10;
     d.roomLoad.Rooms[0].DesignOutdoorTemp = -10;
   },
   ModuleId::RoomLoad, "OUTDOOR design temperature 0 \u2192 -10", "OutdoorTemp", "OutdoorTemp",
   false, false},
  {"a room's name", [](Design& d) { d.roomLoad.Rooms[0].Name = "Den"; },
   ModuleId::RoomLoad, "Room name Room  1 \u2192 Den", "Roomname", "Roomname", false, false},
  {"a balancing valve's slider", [](Design& d) { d.circuit.balanceSliders[1] = 120; },
   ModuleId::Circuit, "Balancing valve", "BalanceVScroll(1)", "BalanceVScroll(1)", false, true},
  {"an option pair", [](Design& d) { d.circuit.headerDefined = true; },
   ModuleId::Circuit, "Header piping", "Noheaderpiping", "Defineheader", false, false},
  {"the common piping's dialog", [](Design& d) { d.circuit.commonPiping.piping.tubeIndex = 5; },
   ModuleId::Circuit, "Define Piping, common piping", "DefineHeaderpipe(12)",
   "DefineHeaderpipe(12)", true, false},
  {"a branch's emitter", [](Design& d) { d.circuit.emitters[2].type = circuit::EmitterType::FinTube; },
   ModuleId::Circuit, "Define Piping + Heat Emitter, branch 3", "DefinePipingCMD(2)",
   "DefinePipingCMD(2)", true, false},
  {"a tube line's list", [](Design& d) { d.expansion.tube[2] = 5; },
   ModuleId::Expansion, "Tube", "pipingsizeExpansion(2)", "pipingsizeExpansion(2)", false, false},
  {"the fluid temperature", [](Design& d) { d.fluids.temperature = 100.5f; },
   ModuleId::Fluids, "Fluid Temperature 80 \u2192 100.5", "SYSTEMP(1)", "SYSTEMP(1)", false, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Inputs, StepNameTest, ::testing::ValuesIn(StepCases));

// Three rooms are made and the one at index 2 is erased. That change is named "Erase Room", while
// comparing a design with itself gives an empty name and no changed items.
TEST(DesignItemsTest, ARoomErasedIsNamedSoAndTheSameDesignNamesNoStep) {
  Design three;
  roomload::RoomLoadState state = roomload::RoomLoadStateOf(three.roomLoad);
  roomload::AddRoom(state, "Room  2   ");
  roomload::AddRoom(state, "Room  3   ");
  three.roomLoad = roomload::RoomLoadDesignOf(state, false);
  roomload::EraseRoom(state, 2, false);
  Design two = three;
  two.roomLoad = roomload::RoomLoadDesignOf(state, false);
  EXPECT_EQ(DescribeChange(three, two).name, "Erase Room");
  EXPECT_EQ(DescribeChange(three, three).name, "");
  EXPECT_TRUE(ChangedItems(InputItems(three), InputItems(three)).empty());
}

// Every value of a design file is an item: a file with any one value changed (to one its rule
// keeps) differs from the example in at least one item, so no change goes unnamed and no input
// is left out of a comparison.
TEST(DesignItemsTest, EveryValueOfTheFileIsAnItem) {
  const std::string example = SourceFile("docs/example.vireloft");
  ASSERT_FALSE(example.empty());
  const DesignReading base = ReadDesign(example);
  ASSERT_TRUE(base.design) << base.error;
  const std::vector<DesignItem> items = InputItems(*base.design);
  const json file = json::parse(example);
  // flatten maps the JSON pointer of each leaf value to that value, so every value in the file is
  // tried on its own.
  const json values = file.flatten();
  std::vector<std::string> unchangeable;
  for (const auto& [pointer, value] : values.items()) {
    // Candidates are made only for booleans, strings and numbers. A leaf with no candidate never
    // changes and ends up in unchangeable.
    std::vector<json> candidates;
    if (value.is_boolean()) candidates = {!value.get<bool>()};
    if (value.is_string()) candidates = {value.get<std::string>() + "x"};
    if (value.is_number()) {
      const double v = value.get<double>();
      candidates = {v + 1, v - 1, v / 2, v * 2 + 1, 1, 0};
    }
    bool changed = false;
    for (const json& candidate : candidates) {
      json modified = file;
      modified[json::json_pointer(pointer)] = candidate;
      const DesignReading reading = ReadDesign(modified.dump());
      // A candidate is skipped when the file no longer reads as a design, or when the design it
      // gives writes out the same as the base.
      if (!reading.design || WriteDesign(*reading.design) == WriteDesign(*base.design)) continue;
      changed = true;
      EXPECT_FALSE(ChangedItems(items, InputItems(*reading.design)).empty())
          << pointer << " changed to " << candidate.dump() << " changes no item";
      EXPECT_NE(DescribeChange(*base.design, *reading.design).name, "") << pointer;
      // The first candidate that really changes the design is enough for that value.
      break;
    }
    if (!changed) unchangeable.push_back(pointer);
  }
  // Only what makes the file a design cannot change and leave a design.
  EXPECT_EQ(unchangeable, (std::vector<std::string>{"/format", "/version"}));
}

TEST(DesignItemsTest, ItemsReadAsTheWindowsWriteThem) {
  const DesignReading example = ReadDesign(SourceFile("docs/example.vireloft"));
  ASSERT_TRUE(example.design);
  const std::vector<DesignItem> items = InputItems(*example.design);
  // A missing key records a failure and returns a static empty item, so the remaining checks still
  // run.
  const auto item = [&items](const std::string& key) -> const DesignItem& {
    for (const DesignItem& i : items)
      if (i.key == key) return i;
    ADD_FAILURE() << key;
    static const DesignItem none;
    return none;
  };
  // Keys use the room's own name with its double space, while the label shows the room's name as
  // the window writes it.
  const DesignItem& windows = item("roomLoad/room Room  3/WindowArea");
  EXPECT_EQ(windows.label(), "Kitchen: Windows area");
  EXPECT_EQ(windows.text, "24");
  EXPECT_EQ(windows.unit, "sq ft");
  EXPECT_EQ(windows.control, "Area(1)");
  EXPECT_EQ(item("roomLoad/room Room  3/FloorMeasure").caption, "Exposed Perimeter");
  EXPECT_EQ(item("roomLoad/currentRoom").text, "2, Kitchen");
  const DesignItem& load = item("baseboard/zone 2/position 2/designLoad");
  EXPECT_EQ(load.label(), "Zone 2, position 2: Design Load");
  EXPECT_EQ(load.text, "3100.5");
  EXPECT_EQ(load.dialog, "Baseboard Data, position 2");
  EXPECT_EQ(item("baseboard/fluid").text, "20% Ethylene Glycol");
  EXPECT_EQ(item("circuit/branch 3/header/resistance").text, "0.02");
  EXPECT_EQ(item("circuit/branch 1/balanceSlider").text, "12");
  EXPECT_EQ(item("expansion/line 2/tubeLength").text, "60");
  EXPECT_EQ(item("fluids/temperature").text, "140");
}

}  // namespace
}  // namespace vireloft::app
