#pragma once
// Room Heat Load Estimator: the design heat loss of up to three rooms and of the building.
//
// Pipeline: the room window stores every accepted input in the current room's RoomData and calls
// CalculateRoomLoad, which computes the six loss paths of that room (exposed wall, windows, doors,
// ceiling, floor by its type, air leakage), their total, and then the building total
// (SumBuildingLoad). Conduction is area / R-value x temperature difference; the floor has three
// models (framed: to the space below at its own temperature; slab-on-grade: per foot of exposed
// edge; basement: to the ground); air leakage is 0.018 Btu/(ft3 F) x air changes x volume x dT.
// BreakDownLosses turns the path losses into shares of the room total, the negligible flags
// (below 1 %; the windows path also at exactly 1 %) and the bar lengths of the bar graph.
//
// Values are stored in single precision; every path loss, total and share is computed in double
// precision and rounded to float when stored. Rooms are numbered from 1, as in the room list.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vireloft::roomload {

// Floor types, in the order of the floor options of the room window.
enum FloorKind : std::int16_t {
  FloorNone = 0,
  FloorFramed = 1,
  FloorSlab = 2,
  FloorBasement = 3,
};

// Loss paths, in the row order of the results and of the bar graph.
enum LossPath { WallPath, WindowsPath, DoorsPath, CeilingPath, FloorPath, AirLeakagePath };
constexpr int PathCount = 6;

constexpr int MaximumRooms = 3;
constexpr double AirHeatCapacity = 0.018;  // Btu/(ft3 F)
constexpr double FullBarLength = 2655.0;   // twips, a share of 100 %
constexpr double MinimumBarLength = 15.0;  // twips, a negligible path
constexpr float NegligibleShare = 0.01f;   // 1 %, as a float

struct RoomData {
  std::string Key;              // the room's default name when it was added: "Room  2   "
  std::string ListEntry;        // its text in the building room list (roomloadtexts.h)
  std::string Name;             // as typed, up to 16 characters
  float IndoorTemp = 0;         // F, indoor design air temperature, 45..90
  float DesignOutdoorTemp = 0;  // F, shared by all rooms, -60..45
  float AirChanges = 0;         // 1/hr, 0..10
  float Volume = 0;             // ft3, 0..500000
  float WallArea = 0;           // ft2, gross exposed wall incl. windows and doors, 0..50000
  float WallRValue = 0;         // F ft2 hr/Btu, 0.1..100
  float WindowArea = 0;         // ft2, 0..wall area - door area
  float WindowRValue = 0;       // F ft2 hr/Btu, 0.1..10
  float DoorArea = 0;           // ft2, 0..wall area - window area
  float DoorRValue = 0;         // F ft2 hr/Btu, 0.1..20
  float CeilingArea = 0;        // ft2, 0..50000
  float CeilingRValue = 0;      // F ft2 hr/Btu, 0.1..100
  float FloorMeasure = 0;       // ft2 (framed, basement) or ft of exposed slab edge, 0..50000
  float FloorRValue = 0;        // F ft2 hr/Btu: floor, slab-edge or underfloor insulation, 0.1..100
  float UnderfloorTemp = 0;     // F, air below a framed floor, -60..indoor temperature
  std::int16_t FloorType = 0;   // FloorKind, 0..3
  float TotalLoss = 0;          // Btu/hr, written by CalculateRoomLoad
};

// The building: the rooms of the room list and the results shown for the room calculated last.
struct RoomLoadState {
  std::vector<RoomData> Rooms;              // room i is Rooms[i - 1] and list entry i
  std::int16_t RoomCount = 0;               // rooms in the list, 1..3
  std::int16_t CurrentRoom = 0;             // room shown in the window, 1..RoomCount
  float BuildingLoad = 0;                   // Btu/hr, sum of the room totals
  float BasementLoad = 0;                   // Btu/hr, a separately computed basement; always 0
  float LastOutdoorTemp = 0;                // F, outdoor temperature last copied to every room
  std::array<float, PathCount> PathLoss{};  // Btu/hr, of the room calculated last
  float RoomTotal = 0;                      // Btu/hr, of the room calculated last
};

// The room numbered r (1-based); null when there is none.
RoomData* RoomAt(RoomLoadState& state, int r);
const RoomData* RoomAt(const RoomLoadState& state, int r);

// Fills room r with `name` and the default inputs; the outdoor temperature of any room but the
// first is room 1's. Does not calculate and leaves TotalLoss as it is.
void LoadDefaultRoomdata(RoomLoadState& state, std::string_view name, int r);

// The six path losses of one room, Btu/hr, each rounded to float. The wall loses through its area
// less the windows and doors, never through less than none.
std::array<float, PathCount> RoomPathLosses(const RoomData& room);
// Their total, summed in the order windows, wall, doors, ceiling, floor, air leakage.
float RoomTotalLoss(const std::array<float, PathCount>& pathLoss);

// Computes room r into PathLoss and RoomTotal, stores the total in the room, then recomputes the
// building total. `addBasementLoad` is the state of the "Add load from Basement program" option.
void CalculateRoomLoad(RoomLoadState& state, int r, bool addBasementLoad);
void SumBuildingLoad(RoomLoadState& state, bool addBasementLoad);

// Closes the gap of erased room n: room i takes room i + 1 for i = n .. RoomCount - 1. The caller
// drops the last record.
void ShiftRoomsDown(RoomLoadState& state, int n);

// The state after the window's load: one default room "Room  1   ", calculated.
RoomLoadState InitialRoomLoadState();

// Appends a room named `name` (also its key and list entry) with the default inputs and makes it
// the current room. Returns false (and changes nothing) when the building already has
// MaximumRooms rooms.
bool AddRoom(RoomLoadState& state, std::string_view name);
// Removes room n, makes room 1 current and recomputes the building total. Returns false (and
// changes nothing) when there is no room n or it is the only room.
bool EraseRoom(RoomLoadState& state, int n, bool addBasementLoad);

// Copies a new outdoor temperature into every room when it differs from the one copied last.
// Returns whether it did; the caller then recalculates every room.
bool SetOutdoorTemp(RoomLoadState& state, float outdoorTemp);

struct PathShare {
  float share = 0;         // fraction of the room total, 0 when the total is at most 1 Btu/hr
  bool negligible = true;  // shown as "0.0" and "0.0 Btu/hr"
  double barLength = 0;    // twips: FullBarLength x share (at most FullBarLength), or 15
};

// The breakdown of a room's losses for the results display and the bar graph.
std::array<PathShare, PathCount> BreakDownLosses(const std::array<float, PathCount>& pathLoss,
                                                 float roomTotal);

}  // namespace vireloft::roomload
