/*
 * Holds the heat-loss arithmetic of the rooms and the bookkeeping of the room list. Rooms are
 * numbered from 1, and RoomAt turns a number into a pointer or nullptr. CalculateRoomLoad computes
 * one room's path losses, stores its total on the room and re-sums the building load. AddRoom and
 * SetOutdoorTemp edit the list without recalculating; EraseRoom re-sums. BreakDownLosses turns
 * path losses into shares and bar lengths for the graph.
 */
#include "roomload/roomload.h"

#include <algorithm>

namespace vireloft::roomload {

// r is 1-based: room r is Rooms[r − 1]. Zero, a negative number or a number past the end gives
// nullptr.
RoomData* RoomAt(RoomLoadState& state, int r) {
  if (r < 1 || r > static_cast<int>(state.Rooms.size())) return nullptr;
  return &state.Rooms[static_cast<std::size_t>(r - 1)];
}

const RoomData* RoomAt(const RoomLoadState& state, int r) {
  if (r < 1 || r > static_cast<int>(state.Rooms.size())) return nullptr;
  return &state.Rooms[static_cast<std::size_t>(r - 1)];
}

void LoadDefaultRoomdata(RoomLoadState& state, std::string_view name, int r) {
  RoomData* room = RoomAt(state, r);
  if (!room) return;
  room->Name = std::string(name);
  room->IndoorTemp = 70;
  // Every room after the first copies room 1's design outdoor temperature.
  room->DesignOutdoorTemp = r == 1 ? 0.0f : state.Rooms.front().DesignOutdoorTemp;
  room->AirChanges = 0.2f;
  room->Volume = 2000;
  room->WallArea = 500;
  room->WallRValue = 11;
  room->WindowArea = 20;
  room->WindowRValue = 5;
  room->DoorArea = 10;
  room->DoorRValue = 5;
  room->CeilingArea = 50;
  room->CeilingRValue = 16;
  room->FloorMeasure = 50;
  room->FloorRValue = 0.1f;
  room->UnderfloorTemp = 0;
  room->FloorType = FloorNone;
}

namespace {

// Framed floors use the indoor-to-underfloor difference instead of deltaT; slab and basement
// floors use deltaT. A slab with the default FloorRValue 0.1 and measure 50 at deltaT 70 has the
// divisor 1.21 + 0.0214 + 0.0001 ≈ 1.2315, giving a loss of about 2842. Any other floor type,
// FloorNone included, loses nothing.
double floorLoss(const RoomData& room, double deltaT) {
  const double measure = room.FloorMeasure;
  const double r = room.FloorRValue;
  switch (room.FloorType) {
    case FloorFramed: return measure / r * (double(room.IndoorTemp) - double(room.UnderfloorTemp));
    case FloorSlab: return deltaT * measure / (1.21 + 0.214 * r + 0.0103 * r * r);
    case FloorBasement: return deltaT * measure / (r + 41.7);
    default: return 0.0;
  }
}

}  // namespace

std::array<float, PathCount> RoomPathLosses(const RoomData& room) {
  // The windows and doors are in the wall; a wall that holds less than they take loses nothing.
  const double netWall =
      std::max(0.0, double(room.WallArea) - double(room.WindowArea) - double(room.DoorArea));
  // With the defaults the net wall is 500 − 20 − 10 = 470 and deltaT is 70 − 0 = 70. The wall then
  // loses 470 / 11 × 70 ≈ 2991, the windows 20 / 5 × 70 = 280, the doors 140, the ceiling 50 / 16
  // × 70 = 218.75 and the floor 0.
  const double deltaT = double(room.IndoorTemp) - double(room.DesignOutdoorTemp);
  std::array<float, PathCount> loss{};
  loss[WallPath] = static_cast<float>(netWall / room.WallRValue * deltaT);
  loss[WindowsPath] = static_cast<float>(double(room.WindowArea) / room.WindowRValue * deltaT);
  loss[DoorsPath] = static_cast<float>(double(room.DoorArea) / room.DoorRValue * deltaT);
  loss[CeilingPath] = static_cast<float>(double(room.CeilingArea) / room.CeilingRValue * deltaT);
  loss[FloorPath] = static_cast<float>(floorLoss(room, deltaT));
  loss[AirLeakagePath] =
      static_cast<float>(AirHeatCapacity * room.AirChanges * double(room.Volume) * deltaT);
  return loss;
}

float RoomTotalLoss(const std::array<float, PathCount>& pathLoss) {
  // The losses are summed in double and rounded to float once, at the end.
  double total = pathLoss[WindowsPath];
  total += pathLoss[WallPath];
  total += pathLoss[DoorsPath];
  total += pathLoss[CeilingPath];
  total += pathLoss[FloorPath];
  total += pathLoss[AirLeakagePath];
  return static_cast<float>(total);
}

void CalculateRoomLoad(RoomLoadState& state, int r, bool addBasementLoad) {
  RoomData* room = RoomAt(state, r);
  if (!room) return;
  // state.PathLoss and RoomTotal hold the room calculated last. The total is stored on the room
  // before SumBuildingLoad runs, so the sum includes the new value.
  state.PathLoss = RoomPathLosses(*room);
  state.RoomTotal = RoomTotalLoss(state.PathLoss);
  room->TotalLoss = state.RoomTotal;
  SumBuildingLoad(state, addBasementLoad);
}

void SumBuildingLoad(RoomLoadState& state, bool addBasementLoad) {
  // Only the first RoomCount rooms are summed, and never more than Rooms holds.
  const int count = std::min<int>(state.RoomCount, static_cast<int>(state.Rooms.size()));
  float building = 0;
  for (int i = 0; i < count; ++i)
    building =
        static_cast<float>(double(building) + state.Rooms[static_cast<std::size_t>(i)].TotalLoss);
  if (addBasementLoad) building = static_cast<float>(double(building) + state.BasementLoad);
  state.BuildingLoad = building;
}

void ShiftRoomsDown(RoomLoadState& state, int n) {
  const int count = std::min<int>(state.RoomCount, static_cast<int>(state.Rooms.size()));
  // Moves rooms n+1 onward one place down, over room n. With four rooms and n = 2, Rooms[1] =
  // Rooms[2] and Rooms[2] = Rooms[3]. The last slot keeps its old copy, which EraseRoom then cuts
  // off.
  for (int i = std::max(n, 1); i < count; ++i)
    state.Rooms[static_cast<std::size_t>(i - 1)] = state.Rooms[static_cast<std::size_t>(i)];
}

RoomLoadState InitialRoomLoadState() {
  RoomLoadState state;
  state.RoomCount = 1;
  state.CurrentRoom = 1;
  state.LastOutdoorTemp = 0;
  state.Rooms.resize(1);
  const std::string name = "Room  1   ";
  state.Rooms.front().Key = name;
  state.Rooms.front().ListEntry = name;
  LoadDefaultRoomdata(state, name, 1);
  CalculateRoomLoad(state, 1, false);
  return state;
}

bool AddRoom(RoomLoadState& state, std::string_view name) {
  if (state.RoomCount >= MaximumRooms) return false;
  // Trimming Rooms to RoomCount first drops any entries past the count, so the new room becomes
  // number RoomCount + 1.
  state.Rooms.resize(static_cast<std::size_t>(state.RoomCount));
  state.Rooms.emplace_back();
  state.RoomCount = static_cast<std::int16_t>(state.Rooms.size());
  state.CurrentRoom = state.RoomCount;
  state.Rooms.back().Key = std::string(name);
  state.Rooms.back().ListEntry = std::string(name);
  // The new room becomes current and gets the defaults; its loss is not computed here.
  LoadDefaultRoomdata(state, name, state.CurrentRoom);
  return true;
}

bool EraseRoom(RoomLoadState& state, int n, bool addBasementLoad) {
  // The last remaining room cannot be erased, and a number outside 1..RoomCount is refused.
  if (state.RoomCount < 2 || n < 1 || n > state.RoomCount) return false;
  ShiftRoomsDown(state, n);
  state.Rooms.resize(static_cast<std::size_t>(state.RoomCount - 1));
  state.RoomCount = static_cast<std::int16_t>(state.Rooms.size());
  // After an erase the current room resets to 1, and the building load is re-summed from the
  // stored totals of the remaining rooms.
  state.CurrentRoom = 1;
  SumBuildingLoad(state, addBasementLoad);
  return true;
}

bool SetOutdoorTemp(RoomLoadState& state, float outdoorTemp) {
  // Returns false and changes nothing when the value equals the last one set. Otherwise every
  // entry in Rooms gets the new value, counted or not.
  if (outdoorTemp == state.LastOutdoorTemp) return false;
  state.LastOutdoorTemp = outdoorTemp;
  for (RoomData& room : state.Rooms) room.DesignOutdoorTemp = outdoorTemp;
  return true;
}

std::array<PathShare, PathCount> BreakDownLosses(const std::array<float, PathCount>& pathLoss,
                                                 float roomTotal) {
  std::array<PathShare, PathCount> shares{};
  for (PathShare& s : shares) s.barLength = MinimumBarLength;
  // A total of 1 or less leaves every share at 0 and every bar at the minimum length.
  if (roomTotal <= 1.0f) return shares;
  for (int i = 0; i < PathCount; ++i) {
    PathShare& s = shares[static_cast<std::size_t>(i)];
    s.share = static_cast<float>(double(pathLoss[static_cast<std::size_t>(i)]) / roomTotal);
    // A windows share of exactly 1 % is negligible; for every other path it is not.
    s.negligible = i == WindowsPath ? s.share <= NegligibleShare : s.share < NegligibleShare;
    // Only a share of at least NegligibleShare gets a bar in proportion to it, capped at
    // FullBarLength; smaller shares keep the minimum length.
    if (s.share >= NegligibleShare)
      s.barLength = std::min(FullBarLength * double(s.share), FullBarLength);
  }
  return shares;
}

}  // namespace vireloft::roomload
