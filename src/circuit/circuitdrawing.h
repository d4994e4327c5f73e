#pragma once
// The drawing of the Hydronic Circuit Simulator: the circulator on its leg between A and B, the
// common piping to the points D and E where the branch network begins, the branch positions in
// use with their zone valves and emitters, the supply and return headers, and the bypass valve
// between C and F. The window's branch controls sit on the drawing, at the places its layout
// gives them.
//
//   B ──── C ── D ──[header 0]──┬──[header 1]──┬──[header 2]──┐
//   │      │    │   toggle      │   toggle      │   toggle      │
//  (P)    [V]   │   piping      ⋈   piping      ⋈   piping      ⋈   zone valve, emitter,
//   │      │    │   outputs  ▯  ⋈   outputs  ▯  ⋈   outputs  ▯  ⋈   slider and balancing valve
//   A ─[common]─ F ── E ──[label 0]──┴──[label 1]──┴──[label 2]──┘
//
// Only the first positions in use are drawn: the places of the others are never given.
//
// A balancing valve's setting sits above its slider. With the temperatures shown, each branch
// column has one row more, above the return line: the temperature drop ("ΔT 8.0°F") and, beside
// the pipe, the return temperature; and below the return line a row holds the mixed return under E
// and the total emitter output under the last branch. Without them the places are as they were.
//
// The drawing is no picture on paper: the controls on it make it the window's own surface, so its
// colours follow the palette as theirs do (shell::kit::circuitColours).

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <array>

#include "circuit/circuitreport.h"
#include "circuit/circuitstate.h"
#include "shell/kit/colours.h"
#include "shell/kit/paint/picturecache.h"

class QFont;
class QPainter;

namespace vireloft::circuit {

// Sizes of the controls placed on the drawing, taken from their size hints.
struct DrawingMetrics {
  QSize toggle;           // BranchONoff(i), the On/Off pair
  QSize pipingButton;     // DefinePipingCMD(i)
  QSize headerButton;     // DefineHeaderpipe(i)
  QSize resultBox;        // FlowrateBranch(i), BTUHR(i), CVvalue(i)
  QSize unit;             // the widest unit caption beside a box ("Btu/hr")
  QSize cvCaption;        // Label2(i), "Cv"
  QSize resistanceLabel;  // Label15(i), wide enough for its longest text
  int sliderWidth = 0;    // BalanceVScroll(i); the layout gives its height
  QSize valveSymbol;      // Balancevalveimage(i)
  QSize valveSetting;     // ValveSetting(i), above the slider
  QSize temperature;      // BranchReturnTemp(i) and MixedReturnTemp, "-000°F"
  QSize drop;             // BranchDeltaT(i), "ΔT -00.0°F"
  QSize totalOutput;      // TotalEmitterOutput, seven digits
  QSize mixedCaption;     // the mixed return's caption
  QSize totalCaption;     // the total output's caption
};

// The places of one branch position, in widget pixels.
struct BranchPlaces {
  int pipeX = 0;         // the branch pipe, from the supply header down to the return header
  int headerStartX = 0;  // where its header segments start: D and E, or the previous take-off
  QRect toggle, pipingButton, resistanceLabel;
  QRect output, outputUnit;   // BTUHR(i) and its "Btu/hr"
  QRect flow, flowUnit;       // FlowrateBranch(i) and GPMlabel(i)
  QRect cvCaption, cv;        // Label2(i) and CVvalue(i)
  QRect slider, valveSymbol;  // BalanceVScroll(i) beside the pipe, Balancevalveimage(i) on it
  QPoint zoneValve;           // centre of the zone valve symbol on the pipe
  QPoint emitter;             // centre of the emitter symbol on the pipe
  QRect headerButton;         // DefineHeaderpipe(i), on the supply header segment
  QRect headerLabel;          // Label15(12 + i), on the return header segment
  QRect valveSetting;         // ValveSetting(i), above the slider
  // With the temperatures shown, else empty: BranchDeltaT(i), and beside the pipe
  // BranchReturnTemp(i)
  QRect drop, returnTemperature;
};

struct CircuitLayout {
  int supplyY = 0, returnY = 0;  // the supply and the return line
  int riserX = 0;                // the circulator's leg, A (bottom) to B (top)
  int bypassX = 0;               // the bypass valve's leg, C (top) to F (bottom)
  int networkX = 0;              // D (top) and E (bottom)
  QRectF circulator;             // the circulator symbol on its leg
  QRectF bypassValve;            // the bypass valve symbol on its leg
  QRect bypassFlow, bypassUnit;  // FlowrateBranch(12) and GPMlabel(12), beside the valve
  QRect commonButton;            // DefineHeaderpipe(12), on the return line beside F
  QRect commonLabel;             // Label15(24), above it
  std::array<BranchPlaces, MaximumBranches> branches{};
  // With the temperatures shown, else empty: MixedReturnTemp with its caption under E, and
  // TotalEmitterOutput with its caption and unit under the last branch
  QRect mixedCaption, mixedReturn, totalCaption, totalOutput, totalUnit;
};

// Places for a drawing of `size` whose controls have the sizes `m`, with the temperature rows
// when `temperatures`. The branch columns share the width; everything keeps its place below the
// minimum size, and is then cut off on the right.
CircuitLayout circuitLayout(const QSize& size, const DrawingMetrics& m, bool temperatures = false);

// The least size in which every control keeps apart from the others and inside the drawing.
QSize circuitMinimumSize(const DrawingMetrics& m, bool temperatures = false);

// What the drawing shows of the circuit.
struct DrawingState {
  int branches = 1;                                        // positions drawn, 1..MaximumBranches
  std::array<bool, MaximumBranches> on{true, true, true};  // zone valves open
  std::array<EmitterType, MaximumBranches> emitters{};     // symbols on the branch pipes
  bool headers = false;  // header segments drawn as piping of their own
  bool bypass = false;   // the bypass valve between C and F

  bool operator==(const DrawingState&) const = default;
};

// Draws the circuit of `state` on `layout` in `colours`: loop, headers, branches with their zone
// valves and emitters, circulator, bypass valve and the points' letters (in the painter's font).
void paintCircuit(QPainter& p, const CircuitLayout& layout, const DrawingState& state,
                  const shell::kit::CircuitColours& colours);

// The circuit on paper, in `font` (sized in pixels): the circulator, the fluid and the operating
// point written above the drawing, and on it, where the window has its controls, each branch's
// zone valve, resistance, flow, emitter output and valve Cv, each header segment's resistance,
// the common piping's and the bypass flow. No control is drawn.
QSizeF circuitPaperSize(const QFont& font);
void paintCircuitPaper(QPainter& p, const CircuitPaper& circuit, const QFont& font);

class CircuitDrawing : public QWidget {
  Q_OBJECT

 public:
  explicit CircuitDrawing(QWidget* parent = nullptr);

  void setMetrics(const DrawingMetrics& metrics);
  const CircuitLayout& places() const { return layout_; }

  // Repaints only when the state changes.
  void setState(const DrawingState& state);
  // With or without the temperature rows: lays the drawing out again when that changes.
  void showTemperatures(bool shown);
  bool temperaturesShown() const { return temperatures_; }
  const DrawingState& state() const { return state_; }
  // How often the drawing was drawn (the controls on it that change repaint it from a copy).
  int drawings() const { return picture_.drawings(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The layout changed: the controls on the drawing take their new places.
  void laidOut();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void relayout();

  DrawingMetrics metrics_;
  CircuitLayout layout_;
  DrawingState state_;
  bool temperatures_ = false;
  quint64 version_ = 0;  // counts the changes of state and layout
  shell::PictureCache picture_;
};

// Draws the picture of a balancing valve in `box`.
void paintValveSymbol(QPainter& p, const QRectF& box, const shell::kit::CircuitColours& colours);

// The picture of a balancing valve (Balancevalveimage(i)), drawn on its branch pipe.
class ValveSymbol : public QWidget {
  Q_OBJECT

 public:
  explicit ValveSymbol(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vireloft::circuit
