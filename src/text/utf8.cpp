/*
 * Counts and cuts UTF-8 text by characters rather than bytes: a character starts at every byte
 * that is not a continuation byte. The offset search finds the character boundary that cutting and
 * padding build on.
 */
#include "text/utf8.h"

namespace vireloft::text {

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

int characterCount(std::string_view s) {
  int n = 0;
  for (char c : s)
    if (!isContinuationByte(c)) ++n;
  return n;
}

std::size_t characterOffset(std::string_view s, int position) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (isContinuationByte(s[i])) continue;
    // The post-increment compares before counting, so position 0 yields the first lead byte; a
    // negative position never matches and yields the text's size.
    if (n++ == position) return i;
  }
  return s.size();
}

std::string firstCharacters(std::string_view s, int count) {
  return std::string(s.substr(0, characterOffset(s, count)));
}

std::string padRight(std::string_view s, int width) {
  const int n = characterCount(s);
  std::string out(s);
  if (n < width) out.append(static_cast<std::size_t>(width - n), ' ');
  return out;
}

std::string padLeft(std::string_view s, int width) {
  const int n = characterCount(s);
  std::string out(n < width ? static_cast<std::size_t>(width - n) : 0, ' ');
  out += s;
  return out;
}

}  // namespace vireloft::text
