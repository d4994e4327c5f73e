#pragma once
// Area and volume calculator: the area of six plane shapes and the volume of a room with a flat
// or a sloped ceiling, from dimensions typed in feet and inches.
//
// Pipeline: every dimension j is read as feet + inches / 12 (an empty input counts as 0); the
// shape that dimension belongs to is computed in double precision and rounded to float; the
// result is shown as "#######" above 100, "######.0" from 0.1 to 100, and "0.0" below 0.1.
// "Add to Total" adds the result as displayed to an output total, shown as "#######.0".

#include <array>
#include <string>
#include <string_view>

namespace vireloft::roomload {

constexpr int ShapeCount = 8;
constexpr int DimensionCount = 18;
constexpr int OutputCount = 6;
constexpr double Pi = 3.14159;  // the calculator's value of pi

enum ShapeKind {
  Rectangle,
  Trapezoid,
  Triangle,
  SemiCircle,
  RoundTop,
  Circle,
  FlatCeilingRoom,
  SlopedCeilingRoom,
};

struct ShapeInfo {
  std::string_view caption;      // panel caption
  std::string_view resultLabel;  // label of the result box
  std::string_view unit;         // "Sq. ft" or "Cu. ft"
  int firstDimension;            // index j of its first dimension
  int dimensionCount;            // 1..4
};

const std::array<ShapeInfo, ShapeCount>& Shapes();

// What dimension j measures ("Height", "Width", ...), for its input labels.
std::string_view DimensionName(int j);

// The shape dimension j belongs to, 0..7 (0 for an index out of range).
int ShapeOfDimension(int j);

// Feet and inches as read from the two inputs, in ft.
double DimensionLength(double feet, double inches);

// The result of shape k from the lengths (ft) of all 18 dimensions: ft2 or ft3.
float ShapeResult(int k, const std::array<double, DimensionCount>& lengths);

// The text of a result in its result box.
std::string ShapeResultText(float value);

// An output total after adding a displayed result to it: Val(output) + Val(result) as "#######.0".
std::string AddToTotalText(std::string_view outputText, std::string_view resultText);
inline constexpr std::string_view ClearedTotalText = "0.0";

struct OutputInfo {
  std::string_view caption;  // option caption
  std::string_view unit;
};
const std::array<OutputInfo, OutputCount>& Outputs();

}  // namespace vireloft::roomload
