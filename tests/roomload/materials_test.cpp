/*
 * Checks the fixed text from MaterialsRValueText line by line: its line count, section headings,
 * blank separators and the column of every sample row. lines() splits the text with getline, so
 * the final line break yields no empty last element.
 */
#include "roomload/materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace vireloft::roomload {
namespace {

// Fifty-nine line breaks give 59 elements because getline stops at the end without producing a
// trailing empty string.
std::vector<std::string> lines() {
  std::vector<std::string> out;
  std::istringstream in(MaterialsRValueText());
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(MaterialsRValueTextTest, FiftyNineLinesEachEndedByALineBreak) {
  const std::string& text = MaterialsRValueText();
  // MaterialListLines must equal the number of line breaks, and the text must end with one.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), MaterialListLines);
  EXPECT_EQ(text.back(), '\n');
  const auto l = lines();
  ASSERT_EQ(l.size(), 59u);
  // The first line is 22 spaces, not an empty line.
  EXPECT_EQ(l[0], std::string(22, ' '));
  EXPECT_EQ(l[1], "INSULATIONS:");
  EXPECT_EQ(l[12], "");
  EXPECT_EQ(l[13], "MASONRY AND CONCRETE:");
  EXPECT_EQ(l[22], "");
  EXPECT_EQ(l[23], "");
  EXPECT_EQ(l[24], "WOOD AND WOOD PANELS:");
  EXPECT_EQ(l[51], "OUTSIDE AIR FILMS:");
  // Joining the three lines checks that all of them are empty in one comparison.
  EXPECT_EQ(l[53] + l[54] + l[55], "");
  EXPECT_EQ(l[57], "be obtained by multiplying the R-value per inch by the ");
  EXPECT_EQ(l[58], "thickness in inches, (or fractions of inches).");
}

struct RowCase {
  // The line number is 1-based, hence the minus one when indexing.
  int line;  // 1-based
  const char* text;
};

class MaterialsRowTest : public ::testing::TestWithParam<RowCase> {};

// Each row must match exactly, spaces included, so values stay in their column in a fixed-pitch
// font. Names as long as the column push their value further right, as in the air film rows.
TEST_P(MaterialsRowTest, ValuesAndBasesStandInTheirColumns) {
  const auto l = lines();
  EXPECT_EQ(l[GetParam().line - 1], GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, MaterialsRowTest,
    ::testing::Values(
        //      column: 1         2         3        39 40     48
        RowCase{3,  "Fiberglass batts  (standard density)   3.17    per inch"},
        RowCase{6,  "Blown cellulose fiber                  3.1-3.7 per inch"},
        RowCase{16, "8\" concrete block                      1.11    for 8\""},
        RowCase{27, "Hardwoods                             0.8-0.94 per inch"},
        RowCase{32, "carpet  ( 1/4\" nylon level loop)       1.36    for 1/4\""},
        RowCase{43, "Polyolefin housewrap                   0       per inch"},
        RowCase{49, "Vertical surface w/ horizontal heat flow(wall) 0.68"},
        RowCase{53, "15 MPH wind on any surface  (winter condition) 0.17"},
        RowCase{57, "The R-value for a specific thickness of a material may "}));
// clang-format on

}  // namespace
}  // namespace vireloft::roomload
