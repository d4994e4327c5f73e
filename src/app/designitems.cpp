/*
 * Turns each tool's part of a Design into a flat list of DesignItems, one for each input value, so
 * that two designs can be compared value by value and a change can be named and traced to the
 * control that shows it. ItemWriter carries the key prefix, the context, and the dialog down
 * nested scopes, so each item's key is unique across the design and its label and control follow
 * from where it was written. InputItems lists the tools in a fixed order, and ChangedItems matches
 * two lists by key. DescribeChange names a step after the first change found, so the order in
 * which items are written decides which change names a step that touches several values.
 */
#include "app/designitems.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "app/links.h"
#include "baseboard/baseboardcatalogue.h"
#include "baseboard/baseboardfields.h"
#include "circuit/emitters.h"
#include "circuit/valves.h"
#include "models/circulators.h"
#include "models/fluids.h"
#include "models/tubing.h"
#include "roomload/roomloadtexts.h"
#include "text/numbertext.h"

namespace vireloft::app {
namespace {

using shell::ModuleId;
using Kind = DesignItem::Kind;
using Items = std::vector<DesignItem>;

// Units attached to the items, so a step's value can be shown with its unit. The unit references
// in the room table below point at these namespace-scope strings.
const std::string Degrees = "\u00b0F";
const std::string SquareFeet = "sq ft";
const std::string RValueUnit = "\u00b0F hr sq ft/Btu";
const std::string ResistanceUnit = "ft/gpm^1.75";
// Must equal the room load prefix plus the "rooms" key written in roomLoadItems. DescribeChange
// compares a key against it to name a change of the room count "Add Room" or "Erase Room".
const std::string RoomsKey = "roomLoad/rooms";

// The captions of the piping dialogs' fields: the tube length, then the fitting counts 1..10.
constexpr std::array<std::string_view, models::FittingKinds + 1> PipingCaptions = {
    "Total Length of Tubing",      "Number of 90 Deg. Elbows",   "Number of 45 Deg. Elbows",
    "Number of Straight Tees",     "Number of Side port Tees",   "Number of Gate Valves",
    "Number of Globe Valves",      "Number of Ball Valves",      "Number of Angle Valves",
    "Number of Reducing Coupling", "Number of Flow Check Valves"};

// Adds the items of one tool, each under its key prefix and context.
class ItemWriter {
 public:
  // The prefix ends with "/", so a key written as "outdoorTemp" under "roomLoad/" becomes
  // "roomLoad/outdoorTemp".
  ItemWriter(Items& items, ModuleId tool, std::string prefix)
      : items_(items), tool_(tool), prefix_(std::move(prefix)) {}

  // Nests the prefix: "baseboard/" with "zone 2" gives "baseboard/zone 2/". The context is
  // replaced, not appended, while the dialog and its opening control carry over to the inner
  // writer.
  ItemWriter within(const std::string& key, std::string context) const {
    ItemWriter inner(items_, tool_, prefix_ + key + "/");
    inner.context_ = std::move(context);
    inner.dialog_ = dialog_;
    inner.dialogControl_ = dialogControl_;
    return inner;
  }
  // The values that follow are set in the dialog `name`, opened by `control`.
  ItemWriter inDialog(std::string name, std::string control) const {
    // A copy, so the prefix and context stay and only the dialog changes. Calling within after
    // inDialog, or inDialog after within, both end with the dialog set.
    ItemWriter inner = *this;
    inner.dialog_ = std::move(name);
    inner.dialogControl_ = std::move(control);
    return inner;
  }

  // Typed items are values entered as text. DescribeChange names them with their old and new text.
  DesignItem& typed(const std::string& key, std::string caption, std::string text, std::string unit,
                    std::string control) const {
    return add(key, Kind::Typed, std::move(caption), std::move(text), std::move(unit),
               std::move(control));
  }
  // Chosen items have no unit and are named by their caption alone.
  DesignItem& chosen(const std::string& key, std::string caption, std::string text,
                     std::string control) const {
    return add(key, Kind::Chosen, std::move(caption), std::move(text), {}, std::move(control));
  }

 private:
  // Returns a reference to the vector's last element. It stays valid only until the next item is
  // added, because push_back may reallocate.
  DesignItem& add(const std::string& key, Kind kind, std::string caption, std::string text,
                  std::string unit, std::string control) const {
    DesignItem item;
    item.tool = tool_;
    item.key = prefix_ + key;
    item.context = context_;
    item.caption = std::move(caption);
    item.text = std::move(text);
    item.unit = std::move(unit);
    item.kind = kind;
    item.dialog = dialog_;
    // A value of a dialog is reached through the button that opens it.
    item.control = dialog_.empty() ? std::move(control) : dialogControl_;
    items_.push_back(std::move(item));
    return items_.back();
  }

  Items& items_;
  ModuleId tool_;
  std::string prefix_;
  std::string context_;
  std::string dialog_;
  std::string dialogControl_;
};

// "Area" and 1 give "Area(1)". This is the name of one control of a control array.
std::string arrayName(std::string_view base, int index) {
  return std::string(base) + "(" + std::to_string(index) + ")";
}

// An index outside the list gives empty text rather than reading past the end. An unknown choice
// therefore shows as an empty value.
template <typename List>
std::string entry(const List& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(list)) return {};
  return std::string(list[static_cast<std::size_t>(index)]);
}

// Same rule as entry: an index outside the circulator table gives an empty name.
std::string circulatorName(int index) {
  return index >= 0 && index < models::CirculatorCount
             ? std::string(models::Circulators[static_cast<std::size_t>(index)].name)
             : std::string();
}

std::string tubeName(int index) {
  return index >= 0 && index < models::TubeCount ? models::TubeListText(index) : std::string();
}

// Strips leading and trailing spaces only, not tabs. "  Den " gives "Den", and a text of only
// spaces gives an empty string.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// ---- Room Heat Load Estimator --------------------------------------------------------------

void roomItems(const ItemWriter& w, const roomload::RoomData& room) {
  using roomload::InputText;
  // Every field of one room, keyed under the room's own prefix and labelled with its context.
  w.typed("Name", "Room name", room.Name, "", "Roomname");
  w.typed("IndoorTemp", "INDOOR room air temperature", InputText(room.IndoorTemp), Degrees,
          "Indoortemp");
  // The eight area and R-value fields share two control arrays. The index picks the surface:
  // Area(0) is the wall and Area(3) is the ceiling.
  const struct {
    const char* key;
    const char* caption;
    float value;
    const std::string& unit;
    const char* control;
    int index;
  } conduction[] = {
      {"WallArea", "Exposed wall area", room.WallArea, SquareFeet, "Area", 0},
      {"WallRValue", "Exposed wall R-value", room.WallRValue, RValueUnit, "RValue", 0},
      {"WindowArea", "Windows area", room.WindowArea, SquareFeet, "Area", 1},
      {"WindowRValue", "Windows R-value", room.WindowRValue, RValueUnit, "RValue", 1},
      {"DoorArea", "Exposed doors area", room.DoorArea, SquareFeet, "Area", 2},
      {"DoorRValue", "Exposed doors R-value", room.DoorRValue, RValueUnit, "RValue", 2},
      {"CeilingArea", "Exposed ceiling area", room.CeilingArea, SquareFeet, "Area", 3},
      {"CeilingRValue", "Exposed ceiling R-value", room.CeilingRValue, RValueUnit, "RValue", 3}};
  for (const auto& c : conduction)
    w.typed(c.key, c.caption, InputText(c.value), c.unit, arrayName(c.control, c.index));

  constexpr std::array<std::string_view, 4> floorTypes = {"None", "Framed", "Slab-on-grade",
                                                          "Basement"};
  // A floor type outside 0..3 is listed as 0, "None", with the control FloorOption(0).
  const int type = room.FloorType >= 0 && room.FloorType < 4 ? room.FloorType : 0;
  w.chosen("FloorType", "Exposed floors", entry(floorTypes, type), arrayName("FloorOption", type));
  // The floor fields' captions are those of the room's floor type.
  const bool slab = type == roomload::FloorSlab;
  w.typed("FloorMeasure", slab ? "Exposed Perimeter" : "Floor area", InputText(room.FloorMeasure),
          slab ? "ft" : SquareFeet, "Floors(0)");
  w.typed("UnderfloorTemp", "Underfloor temp.", InputText(room.UnderfloorTemp), Degrees,
          "Floors(1)");
  // Slab-on-grade asks for edge insulation, a basement for underfloor insulation, and any other
  // type for a total floor R-value.
  const char* floorR = slab                              ? "R-value of edge insul."
                       : type == roomload::FloorBasement ? "R-value of underfloor insul."
                                                         : "Total floor R-value";
  w.typed("FloorRValue", floorR, InputText(room.FloorRValue), RValueUnit, "Floors(2)");
  w.typed("Volume", "Room volume", InputText(room.Volume), "cubic ft", "RoomVolume");
  w.typed("AirChanges", "Air change rate", InputText(room.AirChanges), "air changes per hour",
          "AirChange");
}

// The room count is a chosen item whose text is the count. It and the shown room both point at
// TV1.
void roomLoadItems(Items& items, const roomload::RoomLoadDesign& d) {
  const ItemWriter w(items, ModuleId::RoomLoad, "roomLoad/");
  w.chosen("rooms", "Rooms", std::to_string(d.Rooms.size()), "TV1");
  w.typed("outdoorTemp", "OUTDOOR design temperature", roomload::InputText(d.DesignOutdoorTemp),
          Degrees, "OutdoorTemp");
  for (std::size_t i = 0; i < d.Rooms.size(); ++i) {
    const roomload::RoomData& room = d.Rooms[i];
    const int r = static_cast<int>(i) + 1;
    // Each room's items are keyed by its trimmed Key, not by its position, so erasing one room
    // drops only that room's items instead of shifting the others. The context is numbered by the
    // room's position (1-based).
    roomItems(w.within("room " + trimmed(room.Key), RoomContext(room, r)), room);
  }
  // After the rooms, so that a room renamed is named by its name field. The room's number
  // first: two rooms may have the same name.
  const int current = d.CurrentRoom;
  // Stays empty when CurrentRoom is outside 1..size. Otherwise it reads, for example, "2,
  // Kitchen".
  std::string shown;
  if (current >= 1 && current <= static_cast<int>(d.Rooms.size()))
    shown = std::to_string(current) + ", " +
            RoomContext(d.Rooms[static_cast<std::size_t>(current - 1)], current);
  w.chosen("currentRoom", "Room shown", shown, "TV1");
  w.chosen("basement", "Basement Load",
           d.AddBasementLoad ? "Add load from Basement program"
                             : "DO NOT Add load from Basement program",
           d.AddBasementLoad ? "AddBasementload" : "DONotAddBasementload");
}

// ---- Series Baseboard Simulator ------------------------------------------------------------

void pipingCountItems(const ItemWriter& w, const std::array<std::int16_t, 11>& counts) {
  // Writes FittingKinds + 1 items, indexes 0..FittingKinds. Index 0 is the tube length, in ft, and
  // the others are unitless fitting counts. The control is empty because these items sit inside a
  // dialog and take the dialog's control.
  for (int k = 0; k <= models::FittingKinds; ++k)
    w.typed("pipingCounts/" + std::to_string(k), std::string(PipingCaptions[k]),
            std::to_string(counts[static_cast<std::size_t>(k)]), k == 0 ? "ft" : "", "");
}

// Every zone up to MaximumZones and every position is listed, not only those in use. A value
// changed in an unused zone is therefore still a change.
void baseboardItems(Items& items, const baseboard::BaseboardDesign& d) {
  const baseboard::BaseboardSystem& s = d.system;
  const ItemWriter w(items, ModuleId::Baseboard, "baseboard/");
  w.typed("zoneCount", "Total zones in system", std::to_string(s.zoneCount), "", "zonestxt");
  w.typed("displayedZone", "Displayed zone", std::to_string(s.displayedZone), "", "Zonenumbertxt");
  w.typed("supply", "Supply Temp", text::shortestText(d.supply.temperature), Degrees, "Inlettemp");
  w.chosen("fluid", "Fluid Type", entry(models::FluidNames, d.supply.fluidIndex), "Fluid");
  w.chosen("heatingEffect", "IBR",
           s.useHeatingEffectFactor ? "Use IBR Heating Effect Factor"
                                    : "Do Not Use Heating Effect Factor",
           "");
  for (int z = 1; z <= baseboard::MaximumZones; ++z) {
    const baseboard::BaseboardZone& zone = s.zones[static_cast<std::size_t>(z - 1)];
    const ItemWriter zw = w.within("zone " + std::to_string(z), "Zone " + std::to_string(z));
    zw.typed("baseboardCount", "Rooms in this zone", std::to_string(zone.baseboardCount), "",
             "NUMBERBB");
    zw.chosen("circulator", "Circulator", circulatorName(zone.circulatorIndex), "Circulatorcombo");
    // Items of the Piping Data dialog take "piping" as their control, the button that opens the
    // dialog.
    const ItemWriter piping = zw.inDialog("Piping Data", "piping");
    piping.chosen("detailMethod", "Piping method",
                  zone.detailMethod ? "Detail Method" : "IBR Approximate Method", "");
    piping.chosen("tube", "Tubing Size in Circuit", tubeName(zone.tubeIndex), "");
    pipingCountItems(piping, zone.pipingCounts);
    for (int p = 1; p <= baseboard::MaximumZoneBaseboards; ++p) {
      const baseboard::BaseboardRoom& room = zone.rooms[static_cast<std::size_t>(p - 1)];
      // Position 3 gives the context "Zone z, position 3" and the dialog "Baseboard Data, position
      // 3", reached through bbdatacmd(2).
      const ItemWriter pw =
          zw.within("position " + std::to_string(p),
                    "Zone " + std::to_string(z) + ", position " + std::to_string(p))
              .inDialog("Baseboard Data, position " + std::to_string(p),
                        arrayName("bbdatacmd", p - 1));
      pw.typed("roomName", "Room Name", room.roomName, "", "");
      pw.chosen("baseboardType", "Baseboard Type",
                room.baseboardType < baseboard::BaseboardModelCount
                    ? baseboard::BaseboardListText(room.baseboardType)
                    : std::string(),
                "");
      pw.typed("designLoad", "Design Load", text::shortestText(room.designLoad), "Btu/hr", "");
      pw.typed("roomAirTemperature", "Room Air Temp", std::to_string(room.roomAirTemperature),
               Degrees, "");
    }
  }
}

// ---- Hydronic Circuit Simulator ------------------------------------------------------------

void segmentItems(const ItemWriter& w, const circuit::CircuitSegment& segment) {
  // A segment's mode, tube, fittings and typed resistance. Used for branch, header and common
  // piping alike, each under its own prefix.
  w.chosen("mode", "Piping",
           segment.useResistanceInput ? "Use hydraulic resistance as input."
                                      : "Specify tubings and fittings",
           "");
  w.chosen("tube", "Tubing Size in Circuit", tubeName(segment.piping.tubeIndex), "");
  pipingCountItems(w, segment.piping.pipingCounts);
  w.typed("inputResistance", "Equivalent Resistance", text::shortestText(segment.inputResistance),
          ResistanceUnit, "");
  // A segment given as a resistance uses the one it holds: the one typed, or the one computed
  // from its tubes when the mode was chosen without a resistance accepted.
  w.typed("resistance", "Resistance in use",
          segment.useResistanceInput ? text::canonicalText(segment.piping.resistance) : "",
          ResistanceUnit, "");
}

void emitterItems(const ItemWriter& w, const circuit::BranchEmitter& e) {
  constexpr std::array<std::string_view, 3> types = {"None", "Fin-Tube Baseboard",
                                                     "Radiant Floor Circuit"};
  // The emitter type is cast to an index into the three names. A type outside them gives empty
  // text.
  w.chosen("emitter", "Specify Heat Emitter", entry(types, static_cast<int>(e.type)), "");
  w.typed("roomAir", "Room Air Temperature", text::shortestText(e.roomAir), Degrees, "");
  w.typed("baseboardLength", "Baseboard Length", text::shortestText(e.baseboardLength), "ft", "");
  w.typed("baseboardRating", "Baseboard Heat Output", text::shortestText(e.baseboardRating),
          "Btu/hr/ft", "");
  w.chosen("floorConstruction", "Select Floor Construction",
           e.floorConstruction >= 0 && e.floorConstruction < circuit::FloorConstructionCount
               ? circuit::FloorConstructionText(e.floorConstruction)
               : std::string(),
           "");
  w.typed("finishFloorR", "Finish Flooring Resistance Value", text::shortestText(e.finishFloorR),
          RValueUnit, "");
  w.typed("percentInFloor", "% Tubing Length that is in the Floor",
          text::shortestText(e.percentInFloor), "%", "");
  w.chosen("mixedSupply", "Supply from a mixing valve", e.mixedSupply ? "On" : "Off", "");
  w.typed("mixedSupplyTemperature", "Mixing valve setting",
          text::shortestText(e.mixedSupplyTemperature), Degrees, "");
}

// All MaximumBranches branches are listed whether on or not. Each branch has its own header
// segment, and one common segment follows.
void circuitItems(Items& items, const circuit::CircuitDesign& d) {
  const circuit::CircuitInputs& in = d.inputs;
  const ItemWriter w(items, ModuleId::Circuit, "circuit/");
  w.chosen("circulator", "Circulator", circulatorName(in.circulatorIndex), "Circulatorcombo");
  w.chosen("fluid", "System Fluid", entry(models::FluidNames, in.fluidIndex), "Fluid");
  w.typed("supply", "Fluid Supply Temperature", text::shortestText(in.supplyTemperature), Degrees,
          "Inlettemp");
  w.typed("branches", "Number of Branch Circuits", std::to_string(d.numberOfBranches), "",
          "NumberofBranchestxt");
  w.chosen("header", "Header piping",
           d.headerDefined ? "Define \"header\" piping" : "Negligible \"header\" piping",
           d.headerDefined ? "Defineheader" : "Noheaderpiping");
  w.chosen("valves", "Balancing valves",
           d.valvesShown ? "Show balancing valves" : "No balance valves",
           d.valvesShown ? "Showbalancevalves" : "DonotShowbalancevalves");
  w.chosen("bypass", "DPBV", d.bypassOn ? "On" : "Off",
           d.bypassOn ? "BypassOnOption" : "BypassOffoption");
  w.chosen("bypassValve", "Bypass valve",
           in.bypassIndex >= 0 && in.bypassIndex < circuit::BypassValveCount
               ? std::string(circuit::BypassValves[static_cast<std::size_t>(in.bypassIndex)].name)
               : std::string(),
           "Bypasscombo");
  w.typed("threshold", "Threshold", text::canonicalText(in.threshold), "psi", "Threshold");
  w.chosen("showResistance", "Resistance labels",
           d.showResistance ? "Show Resistance Of Each" : "Do Not Show Resistance Of Each", "");
  w.chosen("showTemperatures", "Show Temperatures", d.showTemperatures ? "On" : "Off", "");
  for (int i = 0; i < circuit::MaximumBranches; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const std::string number = std::to_string(i + 1);
    const ItemWriter bw = w.within("branch " + number, "Branch " + number);
    // The control is the option button that holds the current state: OnBranchOption(i) when on,
    // Offbranchoption(i) when off.
    bw.chosen("on", "On/Off", d.branchOn[n] ? "On" : "Off",
              arrayName(d.branchOn[n] ? "OnBranchOption" : "Offbranchoption", i));
    // The slider position is divided by 10, so a position of 35 reads 3.5. The item is written as
    // typed to keep its unit, then made chosen so its step is named by caption only. The slider
    // flag lets DescribeChange mark a step that only moves the slider.
    DesignItem& slider = bw.typed("balanceSlider", "Balancing valve",
                                  text::canonicalText(d.balanceSliders[n] / 10.0), ResistanceUnit,
                                  arrayName("BalanceVScroll", i));
    slider.kind = Kind::Chosen;
    slider.slider = true;
    // Empty text when the branch has no valve resistance.
    bw.typed("valveResistance", "Balancing valve setting",
             d.valveResistances[n] ? text::shortestText(*d.valveResistances[n]) : std::string(),
             ResistanceUnit, "");
    const ItemWriter branch = bw.inDialog("Define Piping + Heat Emitter, branch " + number,
                                          arrayName("DefinePipingCMD", i));
    // Keys such as "circuit/branch 2/piping/tube" and "circuit/branch 2/emitter/roomAir" are both
    // reached through DefinePipingCMD(1).
    segmentItems(branch.within("piping", "Branch " + number + " piping"), d.branchSegments[n]);
    emitterItems(branch.within("emitter", "Branch " + number + " heat emitter"), d.emitters[n]);
    const ItemWriter header =
        bw.inDialog("Define Piping, header " + number, arrayName("DefineHeaderpipe", i));
    segmentItems(header.within("header", "Header " + number + " piping"), d.headerSegments[n]);
  }
  // The common piping shares the DefineHeaderpipe control array with the headers, at index
  // CommonPiping.
  segmentItems(w.within("commonPiping", "Common piping")
                   .inDialog("Define Piping, common piping",
                             arrayName("DefineHeaderpipe", circuit::CommonPiping)),
               d.commonPiping);
}

// ---- Expansion Tank Sizer and Fluid Properties Calculator ----------------------------------

void expansionItems(Items& items, const expansion::ExpansionDesign& d) {
  const ItemWriter w(items, ModuleId::Expansion, "expansion/");
  w.typed("staticPressure", "Desired static pressure", text::canonicalText(d.staticPressure), "PSI",
          "StaticPressure");
  w.typed("heightAboveTank", "Distance: top of system above tank connection",
          text::canonicalText(d.heightAboveTank), "Feet", "DistanceTop");
  w.typed("reliefSetting", "Pressure relief valve setting", text::canonicalText(d.reliefSetting),
          "PSI", "Relief");
  w.chosen("fluid", "System fluid", entry(models::FluidNames, d.fluid), "Fluidexpansion");
  w.typed("maximumTemperature", "Maximum fluid temperature",
          text::shortestText(d.maximumTemperature), Degrees, "SYSTEMP(0)");
  w.typed("fillTemperature", "Fluid temperature when filled", text::shortestText(d.fillTemperature),
          Degrees, "SYSTEMP(1)");
  // One tube choice and one length for each of the TubeLines lines, each pointing at its own
  // control array element.
  for (int k = 0; k < expansion::TubeLines; ++k) {
    const auto n = static_cast<std::size_t>(k);
    const std::string number = std::to_string(k + 1);
    const ItemWriter lw = w.within("line " + number, "Tubing line " + number);
    lw.chosen("tube", "Tube", tubeName(d.tube[n]), arrayName("pipingsizeExpansion", k));
    lw.typed("tubeLength", "Feet of tubing", text::canonicalText(d.tubeLength[n]), "ft",
             arrayName("PipeLengthExp", k));
  }
  w.typed("miscVolume", "Boiler + misc. volumes", text::canonicalText(d.miscVolume), "gallons",
          "BoilerVolumeMisc");
}

// The Fluids tool has just two inputs: the fluid and its temperature.
void fluidsItems(Items& items, const fluids::FluidsDesign& d) {
  const ItemWriter w(items, ModuleId::Fluids, "fluids/");
  w.chosen("fluid", "Specify Fluid", entry(models::FluidNames, d.fluid), "FluidCombo");
  w.typed("temperature", "Fluid Temperature", text::shortestText(d.temperature), Degrees,
          "SYSTEMP(1)");
}

// A side that is missing counts as 0, so the room count can be compared even when one side has no
// item.
double numberOf(const std::optional<DesignItem>& item) {
  return item ? text::readNumber(item->text) : 0.0;
}

}  // namespace

// A room with a blank or all-space name is called by its position: room 3 gives "Room 3".
std::string RoomContext(const roomload::RoomData& room, int number) {
  const std::string name = trimmed(room.Name);
  return name.empty() ? "Room " + std::to_string(number) : name;
}

// "Kitchen: Room volume" for an item in a context, or just the caption for a top-level item.
std::string DesignItem::label() const {
  return context.empty() ? caption : context + ": " + caption;
}

// The links of the Design Summary: what serves each room, and the water sent to the tank sizer.
// They are made in the Summary, which is no tool's window: the steps name them, and show the
// Room Heat Load Estimator, whose rooms they serve.
std::string emitterName(const Emitter& emitter) {
  if (emitter.isBaseboard())
    return "Baseboard zone " + std::to_string(emitter.zone) + ", position " +
           std::to_string(emitter.position);
  return "Circuit branch " + std::to_string(emitter.branch);
}

// The keys are "links/" with the room link's own text and "/servedBy". The control is empty, so a
// step made here carries no control to focus.
void linkItems(Items& items, const DesignLinks& links) {
  const ItemWriter w(items, ModuleId::RoomLoad, "links/");
  for (const RoomLink& link : links.rooms)
    w.within(link.room, ShownRoomName(link.room))
        .chosen("servedBy", "Served by", emitterName(link.emitter), "");
  w.typed("tankVolumeAdded", "Water sent to the Expansion Tank Sizer",
          text::canonicalText(links.tankVolumeAdded), "gallons", "");
}

// The tools are written in a fixed order: room load, baseboard, circuit, expansion, fluids, then
// links. When one step changes values in several tools, DescribeChange names it after the earliest
// in this order.
std::vector<DesignItem> InputItems(const Design& design) {
  Items items;
  roomLoadItems(items, design.roomLoad);
  baseboardItems(items, design.baseboard);
  circuitItems(items, design.circuit);
  expansionItems(items, design.expansion);
  fluidsItems(items, design.fluids);
  linkItems(items, design.links);
  return items;
}

// The map's string_view keys point into the strings of `before`, which outlives the map here.
// Changed and added items come in `after`'s order, then removed ones in `before`'s order. Keys are
// taken as unique: a key repeated in `after` after its match has been erased is reported as added.
std::vector<ItemChange> ChangedItems(const std::vector<DesignItem>& before,
                                     const std::vector<DesignItem>& after) {
  std::unordered_map<std::string_view, const DesignItem*> earlier;
  for (const DesignItem& item : before) earlier.emplace(item.key, &item);
  std::vector<ItemChange> changes;
  for (const DesignItem& item : after) {
    const auto found = earlier.find(item.key);
    if (found == earlier.end()) {
      changes.push_back({std::nullopt, item});
      continue;
    }
    // Only the text counts. A different caption, unit or control with the same text is no change.
    if (found->second->text != item.text) changes.push_back({*found->second, item});
    earlier.erase(found);
  }
  // Items of `before` still in the map had no match in `after`, so they were removed, as happens
  // when a room is erased.
  for (const DesignItem& item : before)
    if (earlier.count(item.key) > 0) changes.push_back({item, std::nullopt});
  return changes;
}

// Two designs with equal item texts give a default StepDescription, so the caller can tell that
// there is no step.
StepDescription DescribeChange(const Design& before, const Design& after) {
  const std::vector<ItemChange> changes = ChangedItems(InputItems(before), InputItems(after));
  StepDescription step;
  if (changes.empty()) return step;
  const ItemChange& first = changes.front();
  const DesignItem& item = first.item();
  step.tool = item.tool;
  step.key = item.key;
  // Undo focuses the control that showed the old value and Redo the one that shows the new value.
  // For a branch toggled on, Undo focuses Offbranchoption(i) and Redo OnBranchOption(i). A side
  // that is missing falls back to the control of the item the change reports.
  step.undoControl = first.before ? first.before->control : item.control;
  step.redoControl = first.after ? first.after->control : item.control;
  // Set only when the single change is a slider item. Any other change made at the same time makes
  // the step a normal one.
  step.sliderOnly = changes.size() == 1 && item.slider;
  if (item.key == RoomsKey) {
    // Room count "3" to "4" gives "Add Room". Any count that is not higher, such as "4" to "3",
    // gives "Erase Room".
    step.name = numberOf(first.after) > numberOf(first.before) ? "Add Room" : "Erase Room";
  } else if (!item.dialog.empty()) {
    // A dialog's values are named by the dialog, for example "Piping Data", however many of them
    // changed.
    step.name = item.dialog;
    step.dialog = true;
  } else if (item.kind == Kind::Typed) {
    const std::string was = first.before ? trimmed(first.before->text) : std::string();
    const std::string is = first.after ? trimmed(first.after->text) : std::string();
    // "Supply Temp 180 → 160". A value added with no earlier side reads "Supply Temp  → 160", the
    // missing side shown empty.
    step.name = item.caption + " " + was + " \u2192 " + is;
  } else {
    // Chosen items, sliders among them, are named by caption alone, for example "Fluid Type" or
    // "Balancing valve".
    step.name = item.caption;
  }
  return step;
}

}  // namespace vireloft::app
