#pragma once
// Tubes, fittings and the hydraulic resistance of a run of piping.
//
// A run is one tube type and size, a length in whole feet and counts of ten kinds of fittings.
// Its equivalent length Le is the tube length plus, for every fitting kind, the count times the
// fitting's equivalent length in feet of that tube. Its resistance is r = alpha · c · Le, with c
// the tube's coefficient and alpha the fluid factor; the run loses r · f^1.75 ft of head at f gpm,
// which a fluid of density ρ lb/ft³ feels as ρ / 144 · r · f^1.75 psi.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vireloft::models {

constexpr int TubeCount = 22;
constexpr int FittingKinds = 10;

// Tube list positions named where a window starts with them.
constexpr std::int16_t ThreeQuarterInchMCopper = 2;  // "3/4\"    M Copper Tube": the simulators
constexpr std::int16_t OneInchMCopper = 3;           // "1\"       M Copper Tube": the tank sizer

constexpr double ResistanceExponent = 1.75;  // head loss = r · f^ResistanceExponent
constexpr double PsfPerPsi = 144.0;          // lb/ft² in one psi (square inches in a square foot)

struct Tube {
  std::string_view size;  // nominal size text, "3/8" .. "3" (in)
  int blanks;             // blanks between the inch mark and the type text, 3..8
  std::string_view type;  // "M Copper Tube", "PEX Tube", "PEX-AL-PEX Tube"
  double coefficient;     // c of the resistance law, ft/gpm^1.75 per ft of tube and unit alpha
};

extern const std::array<Tube, TubeCount> Tubes;

// Size, inch mark, blanks, type: the text of the tube lists ("3/8\"    M Copper Tube").
std::string TubeListText(int tubeIndex);
// Size, inch mark, one blank, type: the tube as a report names it ("3/8\" M Copper Tube"); empty
// outside 0..21.
std::string TubeName(int tubeIndex);

// Equivalent length in ft of tube `tubeIndex` of one fitting of kind 1..10: 90° elbow, 45° elbow,
// straight tee, side port tee, gate valve, globe valve, ball valve, angle valve, reducing
// coupling, flow check valve. 0 for a tube index outside 0..21 or a kind outside 1..10.
double FittingEquivalentLength(int tubeIndex, int kind);

// The name of fitting kind 1..10 as the piping dialogs caption its count ("90 Deg. Elbows"); empty
// outside 1..10.
std::string_view FittingName(int kind);

struct PipingSegment {
  std::int16_t tubeIndex = ThreeQuarterInchMCopper;  // tube list index, 0..21
  std::array<std::int16_t, 11> pipingCounts{};       // [0] tube length, whole ft; [1..10]
                                                     // fitting counts of kinds 1..10, whole
  double resistance = 0.0;                           // ft/gpm^1.75, >= 0
};

// Resistance of the run for a fluid factor `alpha`, rounded to single precision; 0 when the
// equivalent length is not positive. Counts of 0 or less add nothing.
float SegmentResistance(const PipingSegment& segment, float alpha);

// Head lost by a run of resistance r at `flow` gpm (ft): r · f^1.75, and the same as a pressure
// drop (psi) for a fluid of `density` lb/ft³: ρ / 144 · r · f^1.75, in that order of operations.
// The flow is 0 or more (a negative flow has no value).
double HeadLoss(double resistance, double flow);
double PressureDrop(double resistance, double flow, double density);

// The bore of tube `tubeIndex`, in inches: type M copper as ASTM B88 gives it, PEX (copper tube
// size, SDR 9) its outside diameter less two walls as ASTM F876 gives them, PEX-AL-PEX the bores
// of ASTM F1281's nominal sizes. They are the bores behind the Series Baseboard Simulator's
// velocity factors (within 0.2 %). 0 for a tube index outside 0..21.
double TubeInsideDiameter(int tubeIndex);
// The nominal size of tube `tubeIndex`, in inches (3/8 = 0.375 .. 3); 0 outside 0..21.
double TubeNominalSize(int tubeIndex);
// Mean velocity (ft/s) of `flow` gpm in tube `tubeIndex`: the flow (231 in³ to the US gallon)
// over the bore's area, 0.4085 · f / d² with d in inches. 0 for a tube index outside 0..21.
double TubeVelocity(double flow, int tubeIndex);

// The head (ft) of a column of fluid of `density` lb/ft³ that exerts `pressure` psi:
// pressure · 144 / ρ.
double PressureHead(double pressure, double density);

}  // namespace vireloft::models
