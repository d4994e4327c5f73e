/*
 * Checks the UTF-8 helpers that count, cut and pad by characters rather than bytes, with each
 * character of more than one byte spelt out as escapes so every case's byte size is certain.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace vireloft::text {
namespace {

// The characters of more than one byte, spelt out byte by byte.
#define A_GRAVE "\xC3\xA0"         // à, 2 bytes
#define U_UMLAUT "\xC3\xBC"        // ü, 2 bytes
#define EURO "\xE2\x82\xAC"        // €, 3 bytes
#define G_CLEF "\xF0\x9D\x84\x9E"  // 𝄞, 4 bytes

struct CountCase {
  const char* text;
  int characters;
  std::size_t bytes;
};

class CharacterCountTest : public ::testing::TestWithParam<CountCase> {};

// Only bytes that start a character count: the two-byte ü counts once, so its 6 bytes hold 5
// characters, and a lone continuation byte counts for nothing.
TEST_P(CharacterCountTest, CountsCodePointsNotBytes) {
  const std::string_view text = GetParam().text;
  // A mistyped escape stops the case here, so a wrong byte size is never taken for a wrong count.
  ASSERT_EQ(text.size(), GetParam().bytes) << "the case's bytes";
  EXPECT_EQ(characterCount(text), GetParam().characters) << text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterCountTest,
    ::testing::Values(
        CountCase{"",                         0,  0},
        CountCase{"Bad",                      3,  3},
        CountCase{"K" U_UMLAUT "che",         5,  6},
        CountCase{EURO "5",                   2,  4},
        CountCase{G_CLEF "x",                 2,  5},
        CountCase{"Salle " A_GRAVE " manger", 14, 15},
        // A stray continuation byte counts for nothing.
        CountCase{"\x80" "a",                 1,  2}));
// clang-format on

struct OffsetCase {
  const char* text;
  int position;
  std::size_t offset;
};

class CharacterOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

// In K, ü, che position 2 is byte 3 because ü takes bytes 1 and 2; any position at or past the end
// gives the text's size.
TEST_P(CharacterOffsetTest, IsTheByteWhereTheCharacterStarts) {
  EXPECT_EQ(characterOffset(GetParam().text, GetParam().position), GetParam().offset)
      << GetParam().text << " at " << GetParam().position;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterOffsetTest,
    ::testing::Values(
        OffsetCase{"",                 0, 0},
        OffsetCase{"Bad",              0, 0},
        OffsetCase{"Bad",              2, 2},
        OffsetCase{"Bad",              3, 3},  // past the end: the text's size
        OffsetCase{"Bad",              9, 3},
        OffsetCase{"K" U_UMLAUT "che", 1, 1},
        OffsetCase{"K" U_UMLAUT "che", 2, 3},
        OffsetCase{"K" U_UMLAUT "che", 5, 6},
        OffsetCase{EURO "5",           1, 3},
        OffsetCase{G_CLEF "x",         1, 4}));
// clang-format on

TEST(FirstCharactersTest, CutsBetweenCharactersNeverInsideOne) {
  // The cut falls after whole characters, so two characters of euro and clef take all 7 of their
  // bytes, and asking for more than the text holds returns it all.
  EXPECT_EQ(firstCharacters("K" U_UMLAUT "che 2", 2), "K" U_UMLAUT);
  EXPECT_EQ(firstCharacters("K" U_UMLAUT "che 2", 3), "K" U_UMLAUT "c");
  EXPECT_EQ(firstCharacters(EURO G_CLEF "x", 2), EURO G_CLEF);
  EXPECT_EQ(firstCharacters("Bad", 10), "Bad");
  EXPECT_EQ(firstCharacters("Bad", 0), "");
}

// Width counts characters, so the 5 characters in 6 bytes of K, ü, che padded to 7 gain two
// blanks, not one.
TEST(PaddingTest, FillsWithBlanksUpToTheWidthInCharacters) {
  EXPECT_EQ(padRight("Bad", 5), "Bad  ");
  EXPECT_EQ(padRight("K" U_UMLAUT "che", 7), "K" U_UMLAUT "che  ");
  EXPECT_EQ(padLeft("12", 5), "   12");
  EXPECT_EQ(padLeft(EURO "5", 4), "  " EURO "5");
  EXPECT_EQ(padLeft("", 3), "   ");
}

// Padding never shortens a text already wider than the width.
TEST(PaddingTest, KeepsALongerTextWhole) {
  EXPECT_EQ(padRight("K" U_UMLAUT "che", 3), "K" U_UMLAUT "che");
  EXPECT_EQ(padRight("Bad", 3), "Bad");
  EXPECT_EQ(padLeft("123456", 3), "123456");
}

}  // namespace
}  // namespace vireloft::text
