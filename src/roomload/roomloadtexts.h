#pragma once
// Room Heat Load Estimator: the texts the room window shows, computed from the room data.
//
// Results: room and building totals "###,###,##0"; per loss path the loss "###,###,### Btu/hr"
// and the share in percent "##", or "0.0 Btu/hr" and "0.0" for a negligible path; the bar length
// in twips; the basement load "###,###" (empty for 0).
//
// Room list: each entry is the room name in list form (its first 10 characters, padded with
// blanks), a "|" and the room-total text right-aligned in 10 characters, 21 characters in all.
// A total text longer than 10 characters (100,000,000 Btu/hr and more) is kept whole: the entry
// then grows by the extra digits instead of losing any.
// Texts are UTF-8; "characters" are Unicode code points.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "roomload/roomload.h"

namespace vireloft::roomload {

constexpr int ListNameWidth = 10;  // characters of the name column
constexpr int ListLoadWidth = 10;  // characters of the load column

// "Room " and the number with a blank for its sign, padded to 10: "Room  1   ", "Room  2   ".
std::string DefaultRoomName(int n);

// The first 10 characters of a name, padded with blanks to 10.
std::string ListForm(std::string_view name);

// 1-based position of the first non-blank among the first nine characters, 10 when all are blank.
int FindFirstChr(std::string_view s);

// The smallest n >= 2 whose default name is no entry's key.
int NextRoomNumber(const std::vector<std::string>& keys);
// The default name of the next room added to the building: DefaultRoomName(NextRoomNumber(...))
// over the keys of its rooms.
std::string NextRoomName(const RoomLoadState& state);

// The entry text from an entry's previous text (its name column is kept) and a room-total text.
std::string RoomListEntry(std::string_view previousEntry, std::string_view totalText);

// The entry text after a rename: the new name in list form, then the previous entry's "|" and
// load column.
std::string RenamedRoomListEntry(std::string_view newName, std::string_view previousEntry);

// Whether a typed name duplicates the name column of another room's entry.
bool DuplicatesRoomName(std::string_view typedName, std::string_view otherEntry);
// How many rooms other than room r have an entry whose name column the typed name duplicates.
int DuplicateRoomNames(const RoomLoadState& state, int r, std::string_view typedName);

// Room r's entry after a calculation: its name column, then its total as the results show it.
void UpdateRoomListEntry(RoomLoadState& state, int r);
// Room r renamed: the name as typed, the entry with the new name column.
void RenameRoom(RoomLoadState& state, int r, std::string_view typedName);

// A room or building total: "###,###,##0".
std::string RoomTotalText(float loss);

// The text of a stored value in an input field: the shortest decimal text (0.2 -> "0.2").
std::string InputText(float value);

// The names of the loss paths, in LossPath order, as the results and the bar graph name them.
extern const std::array<std::string_view, PathCount> PathNames;

// What the results and the bar graph show of one room's loss paths: per path its share in
// percent and its loss, and the bar length.
struct PathTexts {
  std::array<std::string, PathCount> percent;  // TextResults(i): "57", "0.0" when negligible
  std::array<std::string, PathCount> loss;     // Heatout(i): "2,345 Btu/hr", "0.0 Btu/hr"
  std::array<double, PathCount> barLength{};   // twips, Bargraph(i)
};
PathTexts MakePathTexts(const std::array<float, PathCount>& pathLoss, float roomTotal);

struct RoomResultTexts {
  std::string roomTotal;                       // Totalheatloss(0)
  std::string buildingTotal;                   // Totalheatloss(1)
  std::array<std::string, PathCount> percent;  // TextResults(i)
  std::array<std::string, PathCount> loss;     // Heatout(i)
  std::array<double, PathCount> barLength{};   // twips, Bargraph(i)
  std::string basementLoad;                    // Buildingloadtext
};

// What the results show for room r, from the path losses of the room calculated last.
RoomResultTexts ResultTexts(const RoomLoadState& state, int r);

}  // namespace vireloft::roomload
