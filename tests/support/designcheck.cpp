/*
 * Builds a sample design that sets a value in every tool, and walks every field that two designs
 * keep, side by side. This walk lets tests list the differences between two designs, find the
 * field kinds a design left as a reference has them, and find numbers that are not finite. Each
 * walk function names fields by dotted paths with list positions and hands both designs' values,
 * as a double, bool or string, through a Walk to one visit callback. VisitDesignFields calls the
 * walks in a fixed order, and the three checks differ only in the callback they pass. Numbers of
 * every width reach the callback as double.
 */
#include "support/designcheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace vireloft::app {
namespace {

using Visit = std::function<void(const std::string&, const FieldValue&, const FieldValue&)>;

// Turns each field into a FieldValue and passes its name and both values to `visit`. It keeps only
// a reference to the callback, so it must not outlive it, as in VisitDesignFields, where it lives
// for the one call.
struct Walk {
  const Visit& visit;

  void number(const std::string& name, double a, double b) const { visit(name, a, b); }
  void flag(const std::string& name, bool a, bool b) const { visit(name, a, b); }
  void text(const std::string& name, const std::string& a, const std::string& b) const {
    visit(name, a, b);
  }
  // The length of two lists, then `each(i)` for the entries both have.
  template <typename Each>
  void list(const std::string& name, std::size_t a, std::size_t b, Each each) const {
    // The length is a field of its own, "name.size", so entries that only one list has show up
    // only there. With 3 rooms against 2, Rooms.size differs, and only Rooms[0] and Rooms[1] are
    // walked.
    number(name + ".size", static_cast<double>(a), static_cast<double>(b));
    for (std::size_t i = 0; i < std::min(a, b); ++i) each(name + "[" + std::to_string(i) + "]", i);
  }
};

// Walks the house-wide values first, then each room both designs have, under "roomLoad.Rooms[i]".
void walkRoomLoad(const Walk& w, const roomload::RoomLoadDesign& a,
                  const roomload::RoomLoadDesign& b) {
  w.number("roomLoad.DesignOutdoorTemp", a.DesignOutdoorTemp, b.DesignOutdoorTemp);
  w.number("roomLoad.CurrentRoom", a.CurrentRoom, b.CurrentRoom);
  w.flag("roomLoad.AddBasementLoad", a.AddBasementLoad, b.AddBasementLoad);
  w.list("roomLoad.Rooms", a.Rooms.size(), b.Rooms.size(), [&](const std::string& p, auto i) {
    const roomload::RoomData& x = a.Rooms[i];
    const roomload::RoomData& y = b.Rooms[i];
    w.text(p + ".Key", x.Key, y.Key);
    w.text(p + ".Name", x.Name, y.Name);
    w.number(p + ".IndoorTemp", x.IndoorTemp, y.IndoorTemp);
    w.number(p + ".Volume", x.Volume, y.Volume);
    w.number(p + ".AirChanges", x.AirChanges, y.AirChanges);
    w.number(p + ".WallArea", x.WallArea, y.WallArea);
    w.number(p + ".WallRValue", x.WallRValue, y.WallRValue);
    w.number(p + ".WindowArea", x.WindowArea, y.WindowArea);
    w.number(p + ".WindowRValue", x.WindowRValue, y.WindowRValue);
    w.number(p + ".DoorArea", x.DoorArea, y.DoorArea);
    w.number(p + ".DoorRValue", x.DoorRValue, y.DoorRValue);
    w.number(p + ".CeilingArea", x.CeilingArea, y.CeilingArea);
    w.number(p + ".CeilingRValue", x.CeilingRValue, y.CeilingRValue);
    w.number(p + ".FloorType", x.FloorType, y.FloorType);
    w.number(p + ".FloorMeasure", x.FloorMeasure, y.FloorMeasure);
    w.number(p + ".UnderfloorTemp", x.UnderfloorTemp, y.UnderfloorTemp);
    w.number(p + ".FloorRValue", x.FloorRValue, y.FloorRValue);
  });
}

void walkBaseboard(const Walk& w, const baseboard::BaseboardDesign& a,
                   const baseboard::BaseboardDesign& b) {
  w.number("baseboard.zoneCount", a.system.zoneCount, b.system.zoneCount);
  w.number("baseboard.displayedZone", a.system.displayedZone, b.system.displayedZone);
  w.flag("baseboard.useHeatingEffectFactor", a.system.useHeatingEffectFactor,
         b.system.useHeatingEffectFactor);
  w.number("baseboard.supply.temperature", a.supply.temperature, b.supply.temperature);
  w.number("baseboard.supply.fluidIndex", a.supply.fluidIndex, b.supply.fluidIndex);
  // Two zones with four rooms each are walked by fixed counts, not by zoneCount or baseboardCount,
  // so slots a design leaves unused are still compared.
  for (int z = 0; z < 2; ++z) {
    const baseboard::BaseboardZone& x = a.system.zones[z];
    const baseboard::BaseboardZone& y = b.system.zones[z];
    const std::string p = "baseboard.zones[" + std::to_string(z) + "]";
    w.number(p + ".baseboardCount", x.baseboardCount, y.baseboardCount);
    w.number(p + ".circulatorIndex", x.circulatorIndex, y.circulatorIndex);
    w.flag(p + ".detailMethod", x.detailMethod, y.detailMethod);
    w.number(p + ".tubeIndex", x.tubeIndex, y.tubeIndex);
    for (std::size_t k = 0; k < x.pipingCounts.size(); ++k)
      w.number(p + ".pipingCounts[" + std::to_string(k) + "]", x.pipingCounts[k],
               y.pipingCounts[k]);
    for (std::size_t r = 0; r < 4; ++r) {
      const std::string q = p + ".rooms[" + std::to_string(r) + "]";
      w.text(q + ".roomName", x.rooms[r].roomName, y.rooms[r].roomName);
      w.number(q + ".baseboardType", x.rooms[r].baseboardType, y.rooms[r].baseboardType);
      w.number(q + ".designLoad", x.rooms[r].designLoad, y.rooms[r].designLoad);
      w.number(q + ".roomAirTemperature", x.rooms[r].roomAirTemperature,
               y.rooms[r].roomAirTemperature);
    }
  }
}

// Visits both the typed resistance and the tube description, whatever useResistanceInput says. A
// segment switched to a typed value therefore still needs the same tube and counts to compare
// equal.
void walkSegment(const Walk& w, const std::string& p, const circuit::CircuitSegment& x,
                 const circuit::CircuitSegment& y) {
  w.flag(p + ".useResistanceInput", x.useResistanceInput, y.useResistanceInput);
  w.number(p + ".piping.tubeIndex", x.piping.tubeIndex, y.piping.tubeIndex);
  for (std::size_t k = 0; k < x.piping.pipingCounts.size(); ++k)
    w.number(p + ".piping.pipingCounts[" + std::to_string(k) + "]", x.piping.pipingCounts[k],
             y.piping.pipingCounts[k]);
  w.number(p + ".piping.resistance", x.piping.resistance, y.piping.resistance);
  w.number(p + ".inputResistance", x.inputResistance, y.inputResistance);
}

void walkCircuit(const Walk& w, const circuit::CircuitDesign& a, const circuit::CircuitDesign& b) {
  w.number("circuit.supplyTemperature", a.inputs.supplyTemperature, b.inputs.supplyTemperature);
  w.number("circuit.fluidIndex", a.inputs.fluidIndex, b.inputs.fluidIndex);
  w.number("circuit.circulatorIndex", a.inputs.circulatorIndex, b.inputs.circulatorIndex);
  w.number("circuit.numberOfBranches", a.numberOfBranches, b.numberOfBranches);
  w.flag("circuit.headerDefined", a.headerDefined, b.headerDefined);
  w.flag("circuit.valvesShown", a.valvesShown, b.valvesShown);
  w.flag("circuit.bypassOn", a.bypassOn, b.bypassOn);
  w.number("circuit.bypassIndex", a.inputs.bypassIndex, b.inputs.bypassIndex);
  w.number("circuit.threshold", a.inputs.threshold, b.inputs.threshold);
  w.flag("circuit.showResistance", a.showResistance, b.showResistance);
  w.flag("circuit.showTemperatures", a.showTemperatures, b.showTemperatures);
  // Every branch slot up to MaximumBranches is walked, not only numberOfBranches or those switched
  // on, so the sample's switched-off second branch is compared too.
  for (std::size_t i = 0; i < circuit::MaximumBranches; ++i) {
    const std::string p = "circuit.branches[" + std::to_string(i) + "]";
    w.flag(p + ".branchOn", a.branchOn[i], b.branchOn[i]);
    walkSegment(w, p + ".branchSegment", a.branchSegments[i], b.branchSegments[i]);
    walkSegment(w, p + ".headerSegment", a.headerSegments[i], b.headerSegments[i]);
    w.number(p + ".balanceSlider", a.balanceSliders[i], b.balanceSliders[i]);
    // Compares what DesignValveResistance works out for the branch rather than a stored field. Two
    // designs count as equal here whenever that result matches.
    w.number(p + ".valveResistance", circuit::DesignValveResistance(a, static_cast<int>(i)),
             circuit::DesignValveResistance(b, static_cast<int>(i)));
    const circuit::BranchEmitter& x = a.emitters[i];
    const circuit::BranchEmitter& y = b.emitters[i];
    // The emitter kind is compared by its enum number.
    w.number(p + ".emitter.type", static_cast<int>(x.type), static_cast<int>(y.type));
    w.number(p + ".emitter.roomAir", x.roomAir, y.roomAir);
    w.number(p + ".emitter.baseboardLength", x.baseboardLength, y.baseboardLength);
    w.number(p + ".emitter.baseboardRating", x.baseboardRating, y.baseboardRating);
    w.number(p + ".emitter.floorConstruction", x.floorConstruction, y.floorConstruction);
    w.number(p + ".emitter.finishFloorR", x.finishFloorR, y.finishFloorR);
    w.number(p + ".emitter.percentInFloor", x.percentInFloor, y.percentInFloor);
    w.flag(p + ".emitter.mixedSupply", x.mixedSupply, y.mixedSupply);
    w.number(p + ".emitter.mixedSupplyTemperature", x.mixedSupplyTemperature,
             y.mixedSupplyTemperature);
  }
  walkSegment(w, "circuit.commonPiping", a.commonPiping, b.commonPiping);
}

void walkExpansion(const Walk& w, const expansion::ExpansionDesign& a,
                   const expansion::ExpansionDesign& b) {
  // Each tube line gives two fields, its length and its tube index, line by line.
  for (std::size_t i = 0; i < expansion::TubeLines; ++i) {
    w.number("expansion.tubeLength[" + std::to_string(i) + "]", a.tubeLength[i], b.tubeLength[i]);
    w.number("expansion.tube[" + std::to_string(i) + "]", a.tube[i], b.tube[i]);
  }
  w.number("expansion.miscVolume", a.miscVolume, b.miscVolume);
  w.number("expansion.staticPressure", a.staticPressure, b.staticPressure);
  w.number("expansion.heightAboveTank", a.heightAboveTank, b.heightAboveTank);
  w.number("expansion.reliefSetting", a.reliefSetting, b.reliefSetting);
  w.number("expansion.maximumTemperature", a.maximumTemperature, b.maximumTemperature);
  w.number("expansion.fillTemperature", a.fillTemperature, b.fillTemperature);
  w.number("expansion.fluid", a.fluid, b.fluid);
}

void walkLinks(const Walk& w, const DesignLinks& a, const DesignLinks& b) {
  w.list("links.rooms", a.rooms.size(), b.rooms.size(), [&](const std::string& p, auto i) {
    const RoomLink& x = a.rooms[i];
    const RoomLink& y = b.rooms[i];
    w.text(p + ".room", x.room, y.room);
    // Stored as whether the emitter is not a baseboard: a baseboard link gives false and a branch
    // link true. Zone, position and branch are all visited whichever kind the link is.
    w.flag(p + ".circuitBranch", !x.emitter.isBaseboard(), !y.emitter.isBaseboard());
    w.number(p + ".baseboardZone", x.emitter.zone, y.emitter.zone);
    w.number(p + ".baseboardPosition", x.emitter.position, y.emitter.position);
    w.number(p + ".branch", x.emitter.branch, y.emitter.branch);
  });
  w.number("links.tankVolumeAdded", a.tankVolumeAdded, b.tankVolumeAdded);
}

// Renders a value for a difference line. Numbers appear as design::numberText writes them and
// flags as true or false. Anything else can only be the string alternative and is put in double
// quotes, so the text "12" reads apart from the number 12.
std::string shown(const FieldValue& value) {
  if (const double* number = std::get_if<double>(&value)) return design::numberText(*number);
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return "\"" + std::get<std::string>(value) + "\"";
}

// A room of the sample house.
roomload::RoomData room(const char* key, const char* name, float indoor, float volume,
                        float airChanges, std::array<float, 8> walls, std::int16_t floorType,
                        std::array<float, 3> floor) {
  roomload::RoomData r;
  r.Key = key;
  r.Name = name;
  r.IndoorTemp = indoor;
  // Every room carries the outdoor temperature of -5, the same value SampleDesign gives
  // house.DesignOutdoorTemp.
  r.DesignOutdoorTemp = -5;
  r.Volume = volume;
  r.AirChanges = airChanges;
  // The eight wall values come in pairs of area and R value, for walls, windows, doors and
  // ceiling. So {320, 13, 48, 2.5f, ...} gives 320 of wall at R 13 and 48 of window at R 2.5.
  r.WallArea = walls[0];
  r.WallRValue = walls[1];
  r.WindowArea = walls[2];
  r.WindowRValue = walls[3];
  r.DoorArea = walls[4];
  r.DoorRValue = walls[5];
  r.CeilingArea = walls[6];
  r.CeilingRValue = walls[7];
  r.FloorType = floorType;
  // The floor triple is measure, underfloor temperature and R value, in that order.
  r.FloorMeasure = floor[0];
  r.UnderfloorTemp = floor[1];
  r.FloorRValue = floor[2];
  return r;
}

circuit::CircuitSegment tubes(std::int16_t tube, std::array<std::int16_t, 11> counts,
                              float lastTyped = 0.2f) {
  // useResistanceInput keeps its start value, so the tubes are in use. `lastTyped` still fills
  // inputResistance, so that field holds a value of its own on segments described by tubes.
  circuit::CircuitSegment s;
  s.piping.tubeIndex = tube;
  s.piping.pipingCounts = counts;
  s.inputResistance = lastTyped;
  return s;
}

// A segment given by its resistance; its tube and counts stay from when it was described by tubes.
circuit::CircuitSegment typed(double resistance, circuit::CircuitSegment s = {}) {
  // Both resistance fields get the same number, the second narrowed to float. With no segment
  // given, tube and counts are those of a default-constructed segment.
  s.useResistanceInput = true;
  s.piping.resistance = resistance;
  s.inputResistance = static_cast<float>(resistance);
  return s;
}

}  // namespace

// The steps run in order because the links at the end read the rooms, the first zone and the
// second emitter set before them.
Design SampleDesign() {
  Design d;
  roomload::RoomLoadDesign& house = d.roomLoad;
  house.DesignOutdoorTemp = -5;
  house.CurrentRoom = 2;
  house.AddBasementLoad = true;
  // The link keys near the end repeat these padded strings exactly, spaces included.
  house.Rooms = {
      room("Room  2   ", "Living room", 68, 3600, 0.5f, {320, 13, 48, 2.5f, 21, 3, 300, 38}, 1,
           {300, 45, 19}),
      room("Room  3   ", "Kitchen", 70, 1800, 0.75f, {240, 13, 24, 2.2f, 0, 5, 0, 16}, 2,
           {30, 0, 5}),
      room("Room  4   ", "Basement den", 65, 2400, 0.3f, {160, 10, 8, 2, 0, 5, 0, 16}, 3,
           {300, 0, 0.1f}),
  };

  baseboard::BaseboardSystem& system = d.baseboard.system;
  system.zoneCount = 2;
  system.displayedZone = 2;
  system.useHeatingEffectFactor = true;
  d.baseboard.supply = {170, 1};
  baseboard::BaseboardZone& first = system.zones[0];
  first.baseboardCount = 3;
  first.circulatorIndex = 60;
  first.tubeIndex = 3;
  first.pipingCounts = {120, 8, 2, 1, 2, 1, 1, 2, 1, 1, 1};
  first.rooms[0] = {"Living room", 9500, 10, 68};
  first.rooms[1] = {"Dining", 4200, 10, 68};
  first.rooms[2] = {"Kitchen", 5200, 12, 66};
  baseboard::BaseboardZone& second = system.zones[1];
  second.baseboardCount = 2;
  // The second zone turns detailMethod off and sets only its first piping count, leaving its tube
  // and circulator at their start values.
  second.detailMethod = false;
  second.pipingCounts[0] = 90;
  second.rooms[0] = {"Bedroom 1", 3800, 5, 65};
  second.rooms[1] = {"Bedroom 2", 3100.5f, 5, 65};

  circuit::CircuitDesign& c = d.circuit;
  c.inputs = {160, 5, 12, 2, 2.5};
  c.numberOfBranches = 3;
  c.headerDefined = true;
  c.valvesShown = true;
  c.bypassOn = true;
  c.showResistance = true;
  c.showTemperatures = true;
  c.branchOn = {true, false, true};
  // The first branch uses tube 3 and keeps 0.35 as its last typed value. The second is only a
  // resistance of 0.5 over a default segment. The third uses tube 9. Among the headers, only the
  // third is typed.
  c.branchSegments = {tubes(3, {60, 4, 0, 2, 0, 1, 0, 1, 0, 0, 1}, 0.35f), typed(0.5),
                      tubes(9, {180, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0})};
  c.headerSegments = {tubes(4, {10, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}),
                      tubes(4, {12, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), typed(0.02)};
  // Typed over a tube description, so the walk finds resistance 0.05 together with tube 4 and its
  // counts.
  c.commonPiping = typed(0.05, tubes(4, {25, 4, 0, 0, 0, 2, 0, 0, 0, 0, 0}));
  c.balanceSliders = {120, 0, 45};
  c.valveResistances[2] = 4.53f;  // set between the slider's steps by balancing to flows
  c.emitters[0].type = circuit::EmitterType::FinTube;
  c.emitters[0].roomAir = 68;
  c.emitters[0].baseboardLength = 24;
  c.emitters[0].baseboardRating = 580;
  c.emitters[1].type = circuit::EmitterType::RadiantFloor;
  c.emitters[1].roomAir = 65;
  c.emitters[1].floorConstruction = 4;
  c.emitters[1].finishFloorR = 0.75f;
  c.emitters[1].percentInFloor = 85;
  c.emitters[1].mixedSupply = true;
  c.emitters[1].mixedSupplyTemperature = 105;

  expansion::ExpansionDesign& tank = d.expansion;
  // The fourth line has length 0 yet still names tube 9, so a line of no length keeps its tube.
  tank.tubeLength = {150, 60, 20, 0};
  tank.tube = {3, 2, 4, 9};
  tank.miscVolume = 15;
  tank.staticPressure = 8;
  tank.heightAboveTank = 18;
  tank.reliefSetting = 40;
  tank.maximumTemperature = 200;
  tank.fillTemperature = 50;
  tank.fluid = 6;

  d.fluids = {7, 140};

  // The living room on the first baseboard of zone 1, the basement den on the radiant floor of
  // branch 2; each emitter holds its room's values, as the link gives them.
  const roomload::RoomLoadState rooms = roomload::RoomLoadStateOf(house);
  // RoomLoadStateOf above reads the rooms as filled in, so it must follow them. Both this room and
  // the second emitter's room air are then overwritten with what the links derive, replacing the
  // values set earlier.
  first.rooms[0] = LinkedPosition(first.rooms[0], *roomload::RoomAt(rooms, 1));
  c.emitters[1].roomAir = LinkedBranchRoomAir(*roomload::RoomAt(rooms, 3));
  // Two links, one for each emitter kind, so walkLinks meets both values of circuitBranch.
  d.links.rooms = {{"Room  2   ", Emitter::Baseboard(1, 1)}, {"Room  4   ", Emitter::Branch(2)}};
  d.links.tankVolumeAdded = 0.75;
  return d;
}

// The order of these calls is the order in which names reach `visit`, and so the order of
// DesignDifferences' lines.
void VisitDesignFields(const Design& a, const Design& b, const Visit& visit) {
  const Walk w{visit};
  walkRoomLoad(w, a.roomLoad, b.roomLoad);
  walkBaseboard(w, a.baseboard, b.baseboard);
  walkCircuit(w, a.circuit, b.circuit);
  walkExpansion(w, a.expansion, b.expansion);
  // The fluids calculator has only two fields, so they are walked inline.
  w.number("fluids.fluid", a.fluids.fluid, b.fluids.fluid);
  w.number("fluids.temperature", a.fluids.temperature, b.fluids.temperature);
  walkLinks(w, a.links, b.links);
}

std::vector<std::string> DesignDifferences(const Design& a, const Design& b) {
  std::vector<std::string> differences;
  VisitDesignFields(a, b, [&](const std::string& name, const FieldValue& x, const FieldValue& y) {
    // FieldValue's != compares the alternative and then the value. A NaN is therefore reported as
    // differing even from itself.
    if (x != y) differences.push_back(name + ": " + shown(x) + " != " + shown(y));
  });
  return differences;
}

std::vector<std::string> KindsLeftAsIn(const Design& design, const Design& reference) {
  const std::regex position(R"(\[\d+\])");
  std::map<std::string, bool> changed;  // kind -> some entry differs
  VisitDesignFields(design, reference,
                    [&](const std::string& name, const FieldValue& x, const FieldValue& y) {
                      // Each list position becomes [], so "circuit.branches[2].emitter.roomAir"
                      // joins the kind "circuit.branches[].emitter.roomAir". operator[] inserts
                      // false the first time a kind is seen, and any one differing entry makes it
                      // true for good.
                      bool& kind = changed[std::regex_replace(name, position, "[]")];
                      kind = kind || x != y;
                    });
  std::vector<std::string> left;
  // The map yields kinds in sorted order, not in walk order. Length entries such as
  // "roomLoad.Rooms.size" are kinds of their own.
  for (const auto& [kind, differs] : changed)
    if (!differs) left.push_back(kind);
  return left;
}

std::vector<std::string> NonFiniteFields(const Design& design) {
  std::vector<std::string> names;
  VisitDesignFields(
      design, design, [&](const std::string& name, const FieldValue& x, const FieldValue&) {
        if (const double* number = std::get_if<double>(&x); number && !std::isfinite(*number))
          names.push_back(name);
      });
  return names;
}

std::vector<std::string> CorrectionLines(const std::vector<design::Correction>& corrections) {
  std::vector<std::string> lines;
  for (const design::Correction& c : corrections)
    lines.push_back(c.item + ": " + c.before + " -> " + c.after);
  return lines;
}

std::string SourceFile(const std::string& path) {
  // Read in binary, so line ends stay as they are in the file. A file that does not open gives an
  // empty string.
  std::ifstream file(std::string(VIRELOFT_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace vireloft::app
