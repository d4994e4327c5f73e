/*
 * Tests the area/volume calculator's logic, which runs without widgets. ShapeResult computes a
 * shape's area or volume from an array of DimensionCount lengths, each built from feet and inches
 * by DimensionLength, and ShapeResultText formats it. The shape table is checked so that each
 * dimension index belongs to exactly one shape's range, and AddToTotalText adds a displayed result
 * to an output's text.
 */
#include "roomload/areavolume.h"

#include <gtest/gtest.h>

#include <vector>

namespace vireloft::roomload {
namespace {

struct Dimension {
  // Index into the lengths array; feet and inches are combined by DimensionLength, so 1.2 inches
  // gives 0.1 ft.
  int j;
  double feet, inches;
};

struct ShapeCase {
  const char* name;
  int shape;
  std::vector<Dimension> dimensions;  // the others are 1 ft
  double result;                      // ft2 or ft3
  const char* shown;
};

class ShapeResultTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeResultTest, ComputesAndFormatsTheResult) {
  const ShapeCase& c = GetParam();
  std::array<double, DimensionCount> lengths;
  // Every length starts at 1 ft and index 3 at 0.5 ft, so a case lists only the lengths it
  // changes. With these defaults the trapezoid gives (1 + 0.5) / 2 × 1 = 0.75.
  lengths.fill(1.0);
  lengths[3] = 0.5;  // the trapezoid's shorter side starts at half a foot
  for (const Dimension& d : c.dimensions) lengths[d.j] = DimensionLength(d.feet, d.inches);
  const float v = ShapeResult(c.shape, lengths);
  // ShapeResult returns a float, so the tolerance grows with the result to allow for the
  // billion-sized case.
  EXPECT_NEAR(v, c.result, 1e-4 * (1 + c.result));
  // The shown text is pinned case by case: 0.75 shows ".8" and 0.1 shows ".1", yet 0.049 shows
  // "0.0", and 126 shows "126" while 100 shows "100.0".
  EXPECT_EQ(ShapeResultText(v), c.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeResultTest,
    ::testing::Values(
        //        name                shape              dimensions (j, ft, in)                     result       shown
        ShapeCase{"unitRectangle",    Rectangle,         {},                                        1,           "1.0"},
        ShapeCase{"rectangle10ft6",   Rectangle,         {{0, 10, 6}, {1, 12, 0}},                  126,         "126"},
        ShapeCase{"rectangle2ft6",    Rectangle,         {{0, 2, 6}, {1, 3, 0}},                    7.5,         "7.5"},
        ShapeCase{"rectangleTenth",   Rectangle,         {{0, 0.1, 0}},                             0.1,         ".1"},
        ShapeCase{"rectangleInches",  Rectangle,         {{0, 0, 1.2}},                             0.1,         ".1"},
        ShapeCase{"rectangleHundred", Rectangle,         {{0, 10, 0}, {1, 10, 0}},                  100,         "100.0"},
        ShapeCase{"rectangleEmpty",   Rectangle,         {{0, 0, 0}},                               0,           "0.0"},
        ShapeCase{"designTrapezoid",  Trapezoid,         {},                                        0.75,        ".8"},
        ShapeCase{"trapezoid",        Trapezoid,         {{2, 8, 0}, {3, 6, 0}, {4, 10, 0}},        70,          "70.0"},
        ShapeCase{"triangle",         Triangle,          {{5, 4, 0}, {6, 9, 0}},                    18,          "18.0"},
        ShapeCase{"semiCircle",       SemiCircle,        {{7, 4, 0}},                               6.28318,     "6.3"},
        ShapeCase{"roundTop",         RoundTop,          {{8, 6, 0}, {9, 3, 0}},                    21.534289,   "21.5"},
        ShapeCase{"circle3in",        Circle,            {{10, 0, 3}},                              0.0490873,   "0.0"},
        ShapeCase{"circle",           Circle,            {{10, 20, 0}},                             314.159,     "314"},
        ShapeCase{"unitFlatRoom",     FlatCeilingRoom,   {},                                        1,           "1.0"},
        ShapeCase{"flatRoom",         FlatCeilingRoom,   {{11, 8, 0}, {12, 12, 0}, {13, 15, 0}},    1440,        "1440"},
        ShapeCase{"slopedRoom",       SlopedCeilingRoom, {{14, 12, 0}, {15, 8, 0}, {16, 10, 0}, {17, 20, 0}},
                                                                                                    2000,        "2000"},
        ShapeCase{"largestInputs",    SlopedCeilingRoom, {{14, 999, 999}, {15, 999, 999}, {16, 999, 999}, {17, 999, 999}},
                                                                                                    1.2676016e9, "1267601664"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ShapeTableTest, EveryDimensionBelongsToOneShape) {
  // Shape index for each of the 18 dimensions across the 8 shapes. Each j must fall in the range
  // [firstDimension, firstDimension + dimensionCount) of its owner shape.
  const std::array<int, DimensionCount> owner = {0, 0, 1, 1, 1, 2, 2, 3, 4,
                                                 4, 5, 6, 6, 6, 7, 7, 7, 7};
  for (int j = 0; j < DimensionCount; ++j) {
    EXPECT_EQ(ShapeOfDimension(j), owner[j]) << j;
    const ShapeInfo& s = Shapes()[owner[j]];
    EXPECT_GE(j, s.firstDimension);
    EXPECT_LT(j, s.firstDimension + s.dimensionCount);
    EXPECT_FALSE(DimensionName(j).empty());
  }
  // Captions, labels and units are compared verbatim, spelling included.
  EXPECT_EQ(Shapes()[1].caption, "Trapazoidal Area");
  EXPECT_EQ(Shapes()[7].resultLabel, "Volume of Room");
  EXPECT_EQ(Shapes()[7].unit, "Cu. ft");
}

struct TotalCase {
  const char* output;
  const char* result;
  const char* total;
};

class AddToTotalTest : public ::testing::TestWithParam<TotalCase> {};

TEST_P(AddToTotalTest, AddsTheDisplayedResult) {
  // The total is the output text plus the result as it is displayed, so 0.0 plus a shown ".8"
  // gives ".8". An empty output counts as zero, and "0.0" plus "0.0" gives ".0".
  EXPECT_EQ(AddToTotalText(GetParam().output, GetParam().result), GetParam().total);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Totals, AddToTotalTest,
    ::testing::Values(
        //        output    result   total
        TotalCase{"500",    "96.0",  "596.0"},
        TotalCase{"596.0",  "96.0",  "692.0"},
        TotalCase{"0.0",    ".8",    ".8"},     // the displayed .8, not 0.75
        TotalCase{"0.0",    "0.0",   ".0"},
        TotalCase{"",       "126",   "126.0"},
        TotalCase{"2000",   "1440",  "3440.0"}));
// clang-format on

}  // namespace
}  // namespace vireloft::roomload
