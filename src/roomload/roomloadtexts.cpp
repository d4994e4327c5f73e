/*
 * Turns room data into the strings the room window shows: default room names, room list entries,
 * result totals and per-path loss and share texts. List entries keep a fixed name column that is
 * compared, renamed and rebuilt by counting code points, not bytes. A rename replaces only the
 * name column, and a recalculation replaces only the load column. ResultTexts combines the room's
 * stored total with the state-wide path figures that the last calculation left behind.
 */
#include "roomload/roomloadtexts.h"

#include "text/numbertext.h"
#include "text/utf8.h"

namespace vireloft::roomload {

using text::characterOffset;
using text::firstCharacters;
using text::isContinuationByte;
using text::padLeft;
using text::padRight;

// A non-negative n gets a blank where a minus sign would go, so 1 gives "Room  1   ", while -1
// gives "Room -1   ".
std::string DefaultRoomName(int n) {
  std::string number = std::to_string(n);
  if (n >= 0) number.insert(0, 1, ' ');
  return padRight("Room " + number, ListNameWidth);
}

std::string ListForm(std::string_view name) {
  return padRight(firstCharacters(name, ListNameWidth), ListNameWidth);
}

// Continuation bytes are skipped, so the position counts code points. For "   ab" the result is 4,
// and for an empty or all-blank string it is 10.
int FindFirstChr(std::string_view s) {
  const std::string first = firstCharacters(s, 9);
  int position = 1;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (isContinuationByte(first[i])) continue;
    if (first[i] != ' ') return position;
    ++position;
  }
  return 10;
}

// Each key's name column has its leading blanks, up to nine of them, skipped before the
// comparison. The 16 padding blanks keep at least 10 characters after the skip. With the key "
// Room  2 ", FindFirstChr gives 3, two characters are skipped, and "Room  2   " matches n = 2, so
// 3 is tried next. Each key matches at most one n, so the loop ends.
int NextRoomNumber(const std::vector<std::string>& keys) {
  for (int n = 2;; ++n) {
    const std::string name = DefaultRoomName(n);
    bool inUse = false;
    for (const std::string& key : keys) {
      const std::string column = firstCharacters(key, ListNameWidth);
      const std::string padded = column + std::string(16, ' ');
      const std::size_t from = characterOffset(padded, FindFirstChr(column) - 1);
      const std::string_view rest = std::string_view(padded).substr(from);
      if (firstCharacters(rest, ListNameWidth) == name) inUse = true;
    }
    if (!inUse) return n;
  }
}

std::string NextRoomName(const RoomLoadState& state) {
  std::vector<std::string> keys;
  for (int i = 1; i <= state.RoomCount; ++i)
    if (const RoomData* room = RoomAt(state, i)) keys.push_back(room->Key);
  return DefaultRoomName(NextRoomNumber(keys));
}

std::string RoomListEntry(std::string_view previousEntry, std::string_view totalText) {
  return padRight(firstCharacters(previousEntry, ListNameWidth), ListNameWidth) + "|" +
         padLeft(totalText, ListLoadWidth);
}

// Everything after the tenth code point of the old entry, the "|" and the load text, is carried
// over unchanged.
std::string RenamedRoomListEntry(std::string_view newName, std::string_view previousEntry) {
  const std::size_t rest = characterOffset(previousEntry, ListNameWidth);
  return ListForm(newName) + std::string(previousEntry.substr(rest));
}

bool DuplicatesRoomName(std::string_view typedName, std::string_view otherEntry) {
  return ListForm(typedName) == firstCharacters(otherEntry, ListNameWidth);
}

int DuplicateRoomNames(const RoomLoadState& state, int r, std::string_view typedName) {
  int count = 0;
  for (int i = 1; i <= state.RoomCount; ++i) {
    const RoomData* other = RoomAt(state, i);
    if (i != r && other && DuplicatesRoomName(typedName, other->ListEntry)) ++count;
  }
  return count;
}

void UpdateRoomListEntry(RoomLoadState& state, int r) {
  if (RoomData* room = RoomAt(state, r))
    room->ListEntry = RoomListEntry(room->ListEntry, RoomTotalText(room->TotalLoss));
}

void RenameRoom(RoomLoadState& state, int r, std::string_view typedName) {
  if (RoomData* room = RoomAt(state, r)) {
    room->Name = std::string(typedName);
    room->ListEntry = RenamedRoomListEntry(typedName, room->ListEntry);
  }
}

std::string RoomTotalText(float loss) { return text::formatNumber(loss, "###,###,##0"); }

std::string InputText(float value) { return text::shortestText(value); }

const std::array<std::string_view, PathCount> PathNames = {
    "Exposed wall", "Windows", "Exposed doors", "Exposed ceilings", "Exposed floor", "Air leakage"};

// A path flagged negligible gets fixed zero texts instead of a formatted value. Its bar length is
// still taken from the breakdown in every case.
PathTexts MakePathTexts(const std::array<float, PathCount>& pathLoss, float roomTotal) {
  PathTexts texts;
  const auto shares = BreakDownLosses(pathLoss, roomTotal);
  for (std::size_t i = 0; i < PathCount; ++i) {
    if (shares[i].negligible) {
      texts.percent[i] = "0.0";
      texts.loss[i] = "0.0 Btu/hr";
    } else {
      // The share is a fraction, so 0.57 becomes "57".
      texts.percent[i] = text::formatNumber(100.0 * shares[i].share, "##");
      texts.loss[i] = text::formatNumber(pathLoss[i], "###,###,### Btu/hr");
    }
    texts.barLength[i] = shares[i].barLength;
  }
  return texts;
}

// A room number with no room gives a "0" total. The path texts come from state.PathLoss and
// state.RoomTotal, which hold whatever room was calculated last, not room r's own fields.
RoomResultTexts ResultTexts(const RoomLoadState& state, int r) {
  RoomResultTexts texts;
  const RoomData* room = RoomAt(state, r);
  texts.roomTotal = RoomTotalText(room ? room->TotalLoss : 0.0f);
  texts.buildingTotal = RoomTotalText(state.BuildingLoad);
  PathTexts paths = MakePathTexts(state.PathLoss, state.RoomTotal);
  texts.percent = std::move(paths.percent);
  texts.loss = std::move(paths.loss);
  texts.barLength = paths.barLength;
  texts.basementLoad = text::formatNumber(state.BasementLoad, "###,###");
  return texts;
}

}  // namespace vireloft::roomload
