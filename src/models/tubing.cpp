/*
 * Holds the tube catalogue with each tube's fitting equivalent lengths and bore. It turns a piping
 * run into a resistance, and a flow into head loss, pressure drop and velocity. SegmentResistance
 * adds the run's tube feet to its fitting equivalent lengths for that tube, then scales the sum by
 * the tube coefficient and the fluid's alpha; HeadLoss and PressureDrop then apply that resistance
 * at a flow. Most lookups give 0 or empty for a bad index. TubeListText and SegmentResistance use
 * Tubes.at, which throws std::out_of_range.
 */
#include "models/tubing.h"

#include <cmath>
#include <numbers>

namespace vireloft::models {

// The position is the tube list index: rows 0..8 are copper, 9..16 PEX and 17..21 PEX-AL-PEX.
// EquivalentLengths and Bores use the same order.
const std::array<Tube, TubeCount> Tubes = {{
    {"3/8", 4, "M Copper Tube", 1.0164},      // 0
    {"1/2", 4, "M Copper Tube", 0.33352},     // 1
    {"3/4", 4, "M Copper Tube", 0.061957},    // 2
    {"1", 7, "M Copper Tube", 0.01776},       // 3
    {"1.25", 3, "M Copper Tube", 0.0068082},  // 4
    {"1.5", 4, "M Copper Tube", 0.0030667},   // 5
    {"2", 7, "M Copper Tube", 0.0008331},     // 6
    {"2.5", 4, "M Copper Tube", 0.0002977},   // 7
    {"3", 7, "M Copper Tube", 0.0001278},     // 8
    {"3/8", 4, "PEX Tube", 2.9336},           // 9
    {"1/2", 4, "PEX Tube", 0.71213},          // 10
    {"5/8", 4, "PEX Tube", 0.2947},           // 11
    {"3/4", 4, "PEX Tube", 0.14203},          // 12
    {"1", 8, "PEX Tube", 0.04318},            // 13
    {"1.25", 3, "PEX Tube", 0.01668},         // 14
    {"1.5", 5, "PEX Tube", 0.007554},         // 15
    {"2", 8, "PEX Tube", 0.002104},           // 16
    {"3/8", 4, "PEX-AL-PEX Tube", 3.5418},    // 17
    {"1/2", 4, "PEX-AL-PEX Tube", 0.6162},    // 18
    {"5/8", 4, "PEX-AL-PEX Tube", 0.19506},   // 19
    {"3/4", 4, "PEX-AL-PEX Tube", 0.06379},   // 20
    {"1", 8, "PEX-AL-PEX Tube", 0.019718},    // 21
}};

namespace {

// Rows are indexed by tube, columns by fitting kind minus one; each value is feet of that tube per
// fitting.
constexpr double EquivalentLengths[TubeCount][FittingKinds] = {
    {0.5, 0.35, 0.2, 2.5, 0.35, 8.5, 0.95, 1.5, 0.2, 5.1},   // 0 3/8 copper
    {1, 0.5, 0.3, 2, 0.2, 15, 1.9, 2, 0.4, 15.4},            // 1 1/2 copper
    {2, 0.75, 0.4, 3, 0.25, 20, 2.2, 3, 0.5, 83},            // 2 3/4 copper
    {2.5, 1, 0.45, 4.5, 0.3, 25, 4.3, 4.5, 0.6, 54},         // 3 1 copper
    {3, 1.2, 0.6, 5.5, 0.4, 36, 7, 5.5, 0.8, 74},            // 4 1.25 copper
    {4, 1.5, 0.8, 7, 0.5, 46, 6.6, 6.5, 1, 57},              // 5 1.5 copper
    {5.5, 2, 1, 9, 0.7, 56, 14, 9, 1.3, 177},                // 6 2 copper
    {7, 2.5, 0.5, 12, 1, 104, 0.5, 11, 1, 85},               // 7 2.5 copper
    {9, 3.5, 1, 15, 1.5, 130, 1, 13, 1.5, 198},              // 8 3 copper
    {0.5, 0.35, 0.2, 2.5, 0.35, 8.5, 0.95, 2, 0.2, 1.8},     // 9 3/8 PEX
    {1, 0.5, 0.3, 2, 0.2, 15, 1.9, 2, 0.4, 7.2},             // 10 1/2 PEX
    {1.5, 0.625, 0.35, 2.5, 0.225, 17, 2, 2.5, 0.45, 17.5},  // 11 5/8 PEX
    {2, 0.75, 0.4, 3, 0.25, 20, 2.2, 3, 0.5, 83},            // 12 3/4 PEX
    {2.5, 1, 0.45, 4.5, 0.3, 25, 4.3, 4.5, 0.6, 54},         // 13 1 PEX
    {3, 1.2, 0.6, 5.5, 0.4, 36, 7, 5.5, 0.8, 74},            // 14 1.25 PEX
    {4, 1.5, 0.8, 7, 0.5, 46, 6.6, 6.5, 1, 57},              // 15 1.5 PEX
    {5.5, 2, 1, 9, 0.7, 56, 14, 9, 1.3, 177},                // 16 2 PEX
    {0.5, 0.35, 0.2, 2.5, 0.35, 8.5, 0.95, 2, 0.2, 1.5},     // 17 3/8 PEX-AL-PEX
    {1, 0.5, 0.3, 2, 0.2, 15, 1.9, 2, 0.4, 8.3},             // 18 1/2 PEX-AL-PEX
    {1.5, 0.625, 0.35, 2.5, 0.225, 17, 2, 2.5, 0.45, 26.4},  // 19 5/8 PEX-AL-PEX
    {2, 0.75, 0.4, 3, 0.25, 20, 2.2, 3, 0.5, 83},            // 20 3/4 PEX-AL-PEX
    {2.5, 1, 0.45, 4.5, 0.3, 25, 4.3, 4.5, 0.6, 54},         // 21 1 PEX-AL-PEX
};

// Nominal size and bore, inches, by tube index.
struct Bore {
  double nominal;
  double inside;
};

constexpr Bore Bores[TubeCount] = {
    {0.375, 0.450}, {0.5, 0.569}, {0.75, 0.811},  {1.0, 1.055},  {1.25, 1.291},
    {1.5, 1.527},   {2.0, 2.009}, {2.5, 2.495},   {3.0, 2.981},  // M copper
    {0.375, 0.360}, {0.5, 0.485}, {0.625, 0.584}, {0.75, 0.681}, {1.0, 0.875},
    {1.25, 1.069},  {1.5, 1.263}, {2.0, 1.653},                                 // PEX
    {0.375, 0.346}, {0.5, 0.500}, {0.625, 0.637}, {0.75, 0.806}, {1.0, 1.032},  // PEX-AL-PEX
};

constexpr double CubicInchesPerGallon = 231.0;

}  // namespace

// Example: tube 0 gives "3/8", the inch mark, four blanks, then "M Copper Tube". A bad index
// throws here, where TubeName returns empty instead.
std::string TubeListText(int tubeIndex) {
  const Tube& tube = Tubes.at(tubeIndex);
  std::string text(tube.size);
  text += '"';
  text.append(tube.blanks, ' ');
  text += tube.type;
  return text;
}

std::string TubeName(int tubeIndex) {
  if (tubeIndex < 0 || tubeIndex >= TubeCount) return {};
  const Tube& tube = Tubes[static_cast<std::size_t>(tubeIndex)];
  std::string text(tube.size);
  text += "\" ";
  text += tube.type;
  return text;
}

// Kind is 1-based to match pipingCounts, whose slot 0 holds the tube length.
double FittingEquivalentLength(int tubeIndex, int kind) {
  if (tubeIndex < 0 || tubeIndex >= TubeCount || kind < 1 || kind > FittingKinds) return 0.0;
  return EquivalentLengths[tubeIndex][kind - 1];
}

std::string_view FittingName(int kind) {
  static constexpr std::array<std::string_view, FittingKinds> Names = {
      "90 Deg. Elbows",    "45 Deg. Elbows",   "Straight Tees", "Side port Tees",
      "Gate Valves",       "Globe Valves",     "Ball Valves",   "Angle Valves",
      "Reducing Coupling", "Flow Check Valves"};
  if (kind < 1 || kind > FittingKinds) return {};
  return Names[static_cast<std::size_t>(kind - 1)];
}

// Example: 10 ft of 3/4 copper (index 2) with two 90° elbows at 2 ft each gives Le = 14. With
// alpha 0.05, r = 14 × 0.05 × 0.061957 ≈ 0.0434 ft/gpm^1.75.
float SegmentResistance(const PipingSegment& segment, float alpha) {
  double fittings = 0.0;
  for (int kind = 1; kind <= FittingKinds; ++kind) {
    // Counts of zero or less are skipped rather than subtracted.
    const int count = segment.pipingCounts[kind];
    if (count > 0) fittings += count * FittingEquivalentLength(segment.tubeIndex, kind);
  }
  const double equivalentLength = segment.pipingCounts[0] + fittings;
  // A negative tube length can bring Le to zero or below; the run then gets no resistance rather
  // than a negative one.
  if (equivalentLength <= 0.0) return 0.0f;
  // Alpha and c are multiplied in double before Le, and only the final product is rounded to
  // float.
  const double alphaC = static_cast<double>(alpha) * Tubes.at(segment.tubeIndex).coefficient;
  return static_cast<float>(equivalentLength * alphaC);
}

double HeadLoss(double resistance, double flow) {
  return resistance * std::pow(flow, ResistanceExponent);
}

double PressureDrop(double resistance, double flow, double density) {
  return density / PsfPerPsi * resistance * std::pow(flow, ResistanceExponent);
}

double PressureHead(double pressure, double density) { return pressure * PsfPerPsi / density; }

double TubeInsideDiameter(int tubeIndex) {
  return tubeIndex < 0 || tubeIndex >= TubeCount ? 0.0 : Bores[tubeIndex].inside;
}

double TubeNominalSize(int tubeIndex) {
  return tubeIndex < 0 || tubeIndex >= TubeCount ? 0.0 : Bores[tubeIndex].nominal;
}

double TubeVelocity(double flow, int tubeIndex) {
  const double d = TubeInsideDiameter(tubeIndex);
  // A bad index gives a bore of 0, which is caught here before the division.
  if (d <= 0.0) return 0.0;
  // Example: 5 gpm is 19.25 in³/s. The 0.811 in bore of 3/4 copper has an area of about 0.517 in²,
  // giving 37.3 in/s, or about 3.1 ft/s.
  const double inchesPerSecond =
      flow * CubicInchesPerGallon / 60.0 / (std::numbers::pi / 4.0 * d * d);
  return inchesPerSecond / 12.0;
}

}  // namespace vireloft::models
