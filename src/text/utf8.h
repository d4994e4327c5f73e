#pragma once
// UTF-8 texts counted in characters: a character is a Unicode code point, however many bytes it
// takes. The texts are taken as valid UTF-8; a stray continuation byte simply counts for nothing.
//   characterCount("Salle à manger")      == 14  (15 bytes)
//   firstCharacters("Küche 2", 3)          == "Küc"
//   characterOffset("Küche", 2)            == 3   (the "c" after the two-byte "ü")
//   padRight("Bad", 5) == "Bad  "           padLeft("12", 5) == "   12"

#include <cstddef>
#include <string>
#include <string_view>

namespace vireloft::text {

// Whether a byte continues a character begun by an earlier byte (10xxxxxx).
bool isContinuationByte(char byte);

// How many characters the text holds.
int characterCount(std::string_view s);

// Byte offset of the character at 0-based position `position`; the text's size when it has no
// such character.
std::size_t characterOffset(std::string_view s, int position);

// The text's first `count` characters; the whole text when it is shorter.
std::string firstCharacters(std::string_view s, int count);

// The text with blanks after it (padRight) or before it (padLeft) up to `width` characters; a text
// of `width` characters or more is kept whole.
std::string padRight(std::string_view s, int width);
std::string padLeft(std::string_view s, int width);

}  // namespace vireloft::text
