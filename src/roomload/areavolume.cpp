/*
 * Holds the calculator's fixed tables and the arithmetic on them. For each shape the table gives
 * its captions, its unit and the run of dimension indices it owns; there is a label for each
 * dimension and a caption and unit for each output. The eight shapes own consecutive runs of the
 * eighteen indices, from 0..1 for the rectangle to 14..17 for the sloped-ceiling room.
 * ShapeOfDimension can therefore find a shape from any index, and ShapeResult reads each shape's
 * lengths at fixed positions.
 */
#include "roomload/areavolume.h"

#include "text/numbertext.h"

namespace vireloft::roomload {
namespace {

constexpr std::array<ShapeInfo, ShapeCount> ShapeTable = {{
    {"Rectangle Area", "Area of Rectangle", "Sq. ft", 0, 2},
    {"Trapazoidal Area", "Area of Trapazoid", "Sq. ft", 2, 3},
    {"Triangle Area", "Area of Triangle", "Sq. ft", 5, 2},
    {"Semi-Circle Area", "Area of Semi-Circle", "Sq. ft", 7, 1},
    {"Round Top Area", "Area of Round Top", "Sq. ft", 8, 2},
    {"Circle Area", "Area of Circle", "Sq. ft", 10, 1},
    {"Room Volume with Flat Ceiling", "Volume of Room", "Cu. ft", 11, 3},
    {"Room Volume with Sloped Ceiling", "Volume of Room", "Cu. ft", 14, 4},
}};

constexpr std::array<std::string_view, DimensionCount> DimensionNames = {
    "Height",         "Width",                           // rectangle
    "Taller side",    "Shorter side", "Width",           // trapezoid
    "Height",         "Base",                            // triangle
    "Diameter",                                          // semi-circle
    "Side height",    "Width",                           // round top
    "Diameter",                                          // circle
    "Ceiling height", "Depth",        "Width",           // flat ceiling
    "High wall",      "Low wall",     "Depth", "Width",  // sloped ceiling
};

constexpr std::array<OutputInfo, OutputCount> OutputTable = {{
    {"Wall Area", "Sq. ft"},
    {"Window Area", "Sq. ft"},
    {"Door Area", "Sq. ft"},
    {"Ceiling Area", "Sq. ft"},
    {"Floor Area", "Sq. ft"},
    {"Room Volume", "Cu. ft"},
}};

}  // namespace

const std::array<ShapeInfo, ShapeCount>& Shapes() { return ShapeTable; }
const std::array<OutputInfo, OutputCount>& Outputs() { return OutputTable; }

std::string_view DimensionName(int j) {
  if (j < 0 || j >= DimensionCount) return {};
  return DimensionNames[static_cast<std::size_t>(j)];
}

int ShapeOfDimension(int j) {
  // Scans from the last shape down for the first whose run starts at or before j: j = 9 passes 14,
  // 11 and 10 and stops at 8, the round top. A j of 18 or more, or any negative j, gives 0.
  for (int k = ShapeCount - 1; k >= 0; --k)
    if (j >= ShapeTable[static_cast<std::size_t>(k)].firstDimension)
      return j < DimensionCount ? k : 0;
  return 0;
}

double DimensionLength(double feet, double inches) { return feet + inches / 12.0; }

float ShapeResult(int k, const std::array<double, DimensionCount>& L) {
  double v = 0;
  switch (k) {
    case Rectangle: v = L[0] * L[1]; break;
    case Trapezoid: v = (L[2] + L[3]) / 2 * L[4]; break;
    case Triangle: v = L[5] * L[6] / 2; break;
    case SemiCircle: v = L[7] * L[7] * Pi / 8; break;
    // A half circle with the width as diameter, on top of a rectangle of width × side height:
    // width 3 and side height 6 give 9 × 3.14159 / 8 + 18 ≈ 21.53.
    case RoundTop: v = L[9] * L[9] * Pi / 8 + L[9] * L[8]; break;
    case Circle: v = L[10] * L[10] * Pi / 4; break;
    case FlatCeilingRoom: v = L[11] * L[12] * L[13]; break;
    // The mean of the high and low walls times the floor: walls 10 and 8, depth 12 and width 15
    // give 9 × 12 × 15 = 1620.
    case SlopedCeilingRoom: v = (L[14] + L[15]) / 2 * L[16] * L[17]; break;
    default: break;
  }
  return static_cast<float>(v);
}

std::string ShapeResultText(float value) {
  const double v = value;
  // The pattern depends on the size: exactly 100 still takes the one-decimal pattern, and anything
  // under 0.1, zero included, shows as "0.0".
  if (v > 100) return text::formatNumber(v, "#######");
  if (v >= 0.1) return text::formatNumber(v, "######.0");
  return "0.0";
}

std::string AddToTotalText(std::string_view outputText, std::string_view resultText) {
  // Both texts are read back as numbers, so what gets added is the rounded text in the box:
  // "120.5" plus "100.0" is 220.5 before formatting.
  return text::formatNumber(text::readNumber(outputText) + text::readNumber(resultText),
                            "#######.0");
}

}  // namespace vireloft::roomload
