#include "circuit/circuitdrawing.h"

#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "shell/kit/colours.h"

namespace vireloft::circuit {

namespace {

constexpr int Margin = 4;             // px around the drawing
constexpr int Gap = 4;                // px between neighbouring controls
constexpr int CirculatorRadius = 13;  // px
constexpr int SymbolHalf = 8;         // half the width of a symbol on a pipe
constexpr int PipeMargin = 11;        // from a branch pipe to the end of its column
constexpr int LetterRoom = 14;        // room for a point's letter beside a line

// Sizes that follow from the metrics alone.
struct Extents {
  int row = 0;             // height of a row of a box with its caption
  int upper = 0;           // width of the toggle, piping button and resistance label column
  int lower = 0;           // width of the output rows with the slider beside them
  int bypassBlock = 0;     // the bypass flow box with its unit
  int legGap = 0;          // from the circulator's leg to the bypass valve's leg
  int column = 0;          // the least width of a branch column
  int onReturn = 0;        // height of the controls centred on the return line
  int temperatureRow = 0;  // height of a row of temperatures
  int mixedBlock = 0;      // the mixed return with its caption
  int totalBlock = 0;      // the total output with its caption and unit
};

Extents extents(const DrawingMetrics& m, bool temperatures) {
  Extents e;
  e.row = std::max({m.resultBox.height(), m.unit.height(), m.cvCaption.height()});
  e.upper = std::max({m.toggle.width(), m.pipingButton.width(), m.resistanceLabel.width()});
  e.lower = std::max(m.resultBox.width() + Gap + m.unit.width(),
                     m.cvCaption.width() + Gap + m.resultBox.width()) +
            Gap + m.sliderWidth;
  e.bypassBlock = m.resultBox.width() + Gap + m.unit.width();
  e.legGap = std::max({m.headerButton.width(), m.resistanceLabel.width(),
                       e.bypassBlock + SymbolHalf + Gap}) +
             2 * Gap;
  e.column = std::max({Gap + std::max(e.upper, e.lower) + Gap + SymbolHalf + PipeMargin,
                       m.headerButton.width() + 2 * Gap + PipeMargin,
                       m.resistanceLabel.width() + 2 * Gap + PipeMargin,
                       // the resistance label and, above the slider, the valve's setting
                       Gap + m.resistanceLabel.width() + Gap + m.valveSetting.width() + Gap +
                           SymbolHalf + PipeMargin});
  e.onReturn = std::max(m.headerButton.height(), m.resistanceLabel.height());
  e.temperatureRow = std::max({m.temperature.height(), m.drop.height(), m.totalOutput.height(),
                               m.unit.height(), m.mixedCaption.height(), m.totalCaption.height()});
  e.mixedBlock = m.mixedCaption.width() + Gap + m.temperature.width();
  e.totalBlock = m.totalCaption.width() + Gap + m.totalOutput.width() + Gap + m.unit.width();
  if (temperatures)
    e.column = std::max(e.column, Gap + m.drop.width() + Gap + m.temperature.width() + Gap +
                                      SymbolHalf + PipeMargin);
  return e;
}

int networkXOf(const Extents& e) {
  const int riserX = Margin + std::max(CirculatorRadius, LetterRoom);
  return riserX + e.legGap + LetterRoom + 10;  // C and D apart
}

// Room below the return line: the controls centred on it, or the points' letters.
int belowReturn(const Extents& e) { return std::max((e.onReturn + 1) / 2, LetterRoom); }

QRect centredAt(int x, int y, const QSize& size) {
  return {x - size.width() / 2, y - size.height() / 2, size.width(), size.height()};
}

// A box with its caption or unit in a row of height `row` whose top is `top`.
QRect inRow(int left, int top, int row, const QSize& size) {
  return {left, top + (row - size.height()) / 2, size.width(), size.height()};
}

}  // namespace

CircuitLayout circuitLayout(const QSize& size, const DrawingMetrics& m, bool temperatures) {
  const Extents e = extents(m, temperatures);
  CircuitLayout l;
  l.riserX = Margin + std::max(CirculatorRadius, LetterRoom);
  l.bypassX = l.riserX + e.legGap;
  l.networkX = networkXOf(e);
  const int column =
      std::max(e.column, (size.width() - Margin - l.networkX) / std::max(1, MaximumBranches));

  // Rows of a branch column, from the supply line down.
  l.supplyY = Margin + std::max((m.headerButton.height() + 1) / 2, LetterRoom);
  const int toggleTop = l.supplyY + std::max(m.headerButton.height() / 2, 3) + Gap;
  const int pipingTop = toggleTop + m.toggle.height() + Gap;
  const int labelTop = pipingTop + m.pipingButton.height() + Gap;
  const int outputTop = labelTop + m.resistanceLabel.height() + Gap;
  const int flowTop = outputTop + e.row + Gap;
  const int cvTop = flowTop + e.row + Gap;
  const int lowerBottom = cvTop + e.row;
  const int temperatureTop = lowerBottom + Gap;
  const int columnBottom = temperatures ? temperatureTop + e.temperatureRow : lowerBottom;
  l.returnY = columnBottom + Gap + (e.onReturn + 1) / 2;

  for (int i = 0; i < MaximumBranches; ++i) {
    BranchPlaces& b = l.branches[i];
    const int start = l.networkX + i * column;
    const int left = start + Gap;
    b.pipeX = start + column - PipeMargin;
    b.headerStartX = i == 0 ? l.networkX : l.branches[i - 1].pipeX;
    b.toggle = QRect(QPoint(left, toggleTop), m.toggle);
    b.pipingButton = QRect(QPoint(left, pipingTop), m.pipingButton);
    b.resistanceLabel = QRect(QPoint(left, labelTop), m.resistanceLabel);
    b.output = inRow(left, outputTop, e.row, m.resultBox);
    b.outputUnit = inRow(b.output.right() + 1 + Gap, outputTop, e.row, m.unit);
    b.flow = inRow(left, flowTop, e.row, m.resultBox);
    b.flowUnit = inRow(b.flow.right() + 1 + Gap, flowTop, e.row, m.unit);
    b.cvCaption = inRow(left, cvTop, e.row, m.cvCaption);
    b.cv = inRow(b.cvCaption.right() + 1 + Gap, cvTop, e.row, m.resultBox);
    b.slider = QRect(b.pipeX - SymbolHalf - Gap - m.sliderWidth, outputTop, m.sliderWidth,
                     lowerBottom - outputTop);
    b.valveSymbol = centredAt(b.pipeX, (outputTop + lowerBottom) / 2, m.valveSymbol);
    b.zoneValve = QPoint(b.pipeX, toggleTop + m.toggle.height() / 2);
    b.emitter = QPoint(b.pipeX, pipingTop + m.pipingButton.height() / 2);
    const int middle = (b.headerStartX + b.pipeX) / 2;
    b.headerButton = centredAt(middle, l.supplyY, m.headerButton);
    b.headerLabel = centredAt(middle, l.returnY, m.resistanceLabel);
    b.valveSetting = inRow(b.slider.right() + 1 - m.valveSetting.width(), labelTop,
                           m.resistanceLabel.height(), m.valveSetting);
    if (temperatures) {
      b.drop = inRow(left, temperatureTop, e.temperatureRow, m.drop);
      b.returnTemperature = inRow(b.pipeX - SymbolHalf - Gap - m.temperature.width(),
                                  temperatureTop, e.temperatureRow, m.temperature);
    }
  }

  // The circulator and the bypass valve on their legs, the common piping beside F.
  const int span = l.returnY - l.supplyY;
  l.circulator = QRectF(l.riserX - CirculatorRadius, l.supplyY + span * 0.35 - CirculatorRadius,
                        2 * CirculatorRadius, 2 * CirculatorRadius);
  const int valveY = l.supplyY + span * 3 / 5;
  l.bypassValve =
      QRectF(l.bypassX - SymbolHalf, valveY - 2 * SymbolHalf, 2 * SymbolHalf, 4 * SymbolHalf);
  const int blockLeft = l.bypassX - SymbolHalf - Gap - e.bypassBlock;
  l.bypassFlow = centredAt(blockLeft + m.resultBox.width() / 2, valveY, m.resultBox);
  l.bypassUnit = centredAt(l.bypassFlow.right() + 1 + Gap + m.unit.width() / 2, valveY, m.unit);
  const int commonX = (l.riserX + l.bypassX) / 2;
  l.commonButton = centredAt(commonX, l.returnY, m.headerButton);
  l.commonLabel = QRect(QPoint(commonX - m.resistanceLabel.width() / 2,
                               l.commonButton.top() - Gap - m.resistanceLabel.height()),
                        m.resistanceLabel);

  if (temperatures) {
    // Below the return line and its letters: the mixed return under E, the total output under
    // the last branch.
    const int bandTop = l.returnY + belowReturn(e) + Gap;
    l.mixedCaption = inRow(l.networkX - LetterRoom / 2, bandTop, e.temperatureRow, m.mixedCaption);
    l.mixedReturn =
        inRow(l.mixedCaption.right() + 1 + Gap, bandTop, e.temperatureRow, m.temperature);
    const int totalLeft = std::max(l.mixedReturn.right() + 1 + 3 * Gap,
                                   l.branches[MaximumBranches - 1].pipeX - e.totalBlock);
    l.totalCaption = inRow(totalLeft, bandTop, e.temperatureRow, m.totalCaption);
    l.totalOutput =
        inRow(l.totalCaption.right() + 1 + Gap, bandTop, e.temperatureRow, m.totalOutput);
    l.totalUnit = inRow(l.totalOutput.right() + 1 + Gap, bandTop, e.temperatureRow, m.unit);
  }
  return l;
}

QSize circuitMinimumSize(const DrawingMetrics& m, bool temperatures) {
  const Extents e = extents(m, temperatures);
  const CircuitLayout l = circuitLayout(QSize(), m, temperatures);
  int width = networkXOf(e) + MaximumBranches * e.column + Margin;
  int height = l.returnY + belowReturn(e) + Margin;
  if (temperatures) {
    // The total output ends at the last pipe, which the column widths place within a few
    // pixels of their share.
    width = std::max(width, networkXOf(e) - LetterRoom / 2 + e.mixedBlock + 3 * Gap + e.totalBlock +
                                PipeMargin + MaximumBranches + Margin);
    height += Gap + e.temperatureRow;
  }
  return {width, height};
}

CircuitDrawing::CircuitDrawing(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CircuitDrawing::setMetrics(const DrawingMetrics& metrics) {
  metrics_ = metrics;
  updateGeometry();
  relayout();
}

void CircuitDrawing::setState(const DrawingState& state) {
  if (state == state_) return;
  state_ = state;
  ++version_;
  update();
}

void CircuitDrawing::showTemperatures(bool shown) {
  if (shown == temperatures_) return;
  temperatures_ = shown;
  updateGeometry();
  relayout();
}

QSize CircuitDrawing::sizeHint() const { return circuitMinimumSize(metrics_, temperatures_); }

QSize CircuitDrawing::minimumSizeHint() const {
  return circuitMinimumSize(metrics_, temperatures_);
}

void CircuitDrawing::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void CircuitDrawing::relayout() {
  layout_ = circuitLayout(size(), metrics_, temperatures_);
  ++version_;
  emit laidOut();
  update();
}

// The controls on the drawing repaint it under them whenever they change: it is drawn again only
// when its state or its layout changed, and copied otherwise.
void CircuitDrawing::paintEvent(QPaintEvent* event) {
  picture_.paint(this, event->region(), version_, [this](QPainter& p) {
    paintCircuit(p, layout_, state_, shell::kit::circuitColours(palette()));
  });
}

void CircuitDrawing::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  picture_.hidden(this);
}

namespace {

// The parts of the drawing, in the order they are drawn. Each sets the pen and the brush it draws
// with.
using shell::kit::CircuitColours;

void pipePen(QPainter& p, const QColor& colour, double width = 3.0,
             Qt::PenStyle style = Qt::SolidLine) {
  p.setPen(QPen(colour, width, style, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
}

// The loop: up the circulator's leg, along the supply to the last branch, back along the return.
void drawLoop(QPainter& p, const CircuitLayout& l, int branches, bool headers,
              const CircuitColours& c) {
  const int lastPipe = l.branches[branches - 1].pipeX;
  pipePen(p, c.supplyWater);
  p.drawPolyline(QPolygonF{QPointF(l.riserX, l.circulator.center().y()),
                           QPointF(l.riserX, l.supplyY), QPointF(lastPipe, l.supplyY)});
  pipePen(p, c.returnWater);
  p.drawPolyline(QPolygonF{QPointF(lastPipe, l.returnY), QPointF(l.riserX, l.returnY),
                           QPointF(l.riserX, l.circulator.center().y())});
  if (headers) {
    // Each header segment is piping of its own: drawn heavier, from its take-off back to the last.
    for (int i = 0; i < branches; ++i) {
      const BranchPlaces& b = l.branches[i];
      pipePen(p, c.supplyWater, 6.0);
      p.drawLine(QPointF(b.headerStartX + 3, l.supplyY), QPointF(b.pipeX - 3, l.supplyY));
      pipePen(p, c.returnWater, 6.0);
      p.drawLine(QPointF(b.headerStartX + 3, l.returnY), QPointF(b.pipeX - 3, l.returnY));
    }
  }
}

// Flow direction: out along the supply, back along the return.
void drawFlowArrows(QPainter& p, const CircuitLayout& l, const CircuitColours& c) {
  const auto arrow = [&p](QPointF tip, double direction, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(
        QPolygonF{tip, tip + QPointF(-7 * direction, -4), tip + QPointF(-7 * direction, 4)});
  };
  arrow(QPointF((l.riserX + l.bypassX) / 2.0 + 4, l.supplyY), 1, c.supplyWater);
  arrow(QPointF((l.bypassX + l.networkX) / 2.0 - 4, l.returnY), -1, c.returnWater);
}

// An emitter's symbol on its branch pipe, in the pen the branch's symbols are drawn with.
void drawEmitter(QPainter& p, QPointF c, EmitterType emitter, const QColor& paper) {
  switch (emitter) {
    case EmitterType::None: break;
    case EmitterType::FinTube:
      p.setBrush(paper);
      p.drawRect(QRectF(c + QPointF(-5, -14), QSizeF(10, 28)));
      for (int f = -10; f <= 10; f += 4) p.drawLine(c + QPointF(-8, f), c + QPointF(8, f));
      break;
    case EmitterType::RadiantFloor: {
      p.setBrush(paper);
      p.drawRect(QRectF(c + QPointF(-8, -14), QSizeF(16, 28)));
      QPolygonF coil;
      for (int k = 0; k <= 6; ++k)
        coil << c + QPointF(k % 2 == 0 ? -5 : 5, -11 + k * 22.0 / 6.0)
             << c + QPointF(k % 2 == 0 ? 5 : -5, -11 + k * 22.0 / 6.0);
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(coil);
      break;
    }
  }
}

// A branch in use, with its zone valve and its emitter.
void drawBranch(QPainter& p, const CircuitLayout& l, const BranchPlaces& b, bool on,
                EmitterType emitter, const CircuitColours& c) {
  if (on) {
    pipePen(p, c.supplyWater);
    p.drawLine(QPointF(b.pipeX, l.supplyY), QPointF(b.pipeX, b.emitter.y()));
    pipePen(p, c.returnWater);
    p.drawLine(QPointF(b.pipeX, b.emitter.y()), QPointF(b.pipeX, l.returnY));
  } else {
    pipePen(p, c.idle, 3.0, Qt::DashLine);
    p.drawLine(QPointF(b.pipeX, l.supplyY), QPointF(b.pipeX, l.returnY));
  }
  p.setPen(QPen(c.ink, 1.2));
  p.setBrush(c.paper);
  p.drawEllipse(QPointF(b.pipeX, l.supplyY), 2.5, 2.5);
  p.drawEllipse(QPointF(b.pipeX, l.returnY), 2.5, 2.5);

  // Zone valve: open, or filled when the branch is off.
  const QPointF z = b.zoneValve;
  p.setBrush(on ? c.paper : c.ink);
  p.drawPolygon(
      QPolygonF{z + QPointF(-6, -8), z + QPointF(6, -8), z + QPointF(-6, 8), z + QPointF(6, 8)});
  p.drawRect(QRectF(z + QPointF(6, -3), QSizeF(5, 6)));

  drawEmitter(p, b.emitter, emitter, c.paper);
}

// The circulator: a wheel pushing the water up its leg.
void drawCirculator(QPainter& p, const QRectF& circulator, const CircuitColours& c) {
  p.setPen(QPen(c.ink, 1.5));
  p.setBrush(c.paper);
  p.drawEllipse(circulator);
  const QPointF hub = circulator.center();
  p.setBrush(c.ink);
  p.drawPolygon(QPolygonF{hub + QPointF(0, -9), hub + QPointF(-7, 6), hub + QPointF(7, 6)});
}

// The bypass valve between C and F.
void drawBypass(QPainter& p, const CircuitLayout& l, const CircuitColours& c) {
  pipePen(p, c.supplyWater);
  p.drawLine(QPointF(l.bypassX, l.supplyY), QPointF(l.bypassX, l.bypassValve.center().y()));
  pipePen(p, c.returnWater);
  p.drawLine(QPointF(l.bypassX, l.bypassValve.center().y()), QPointF(l.bypassX, l.returnY));
  const QRectF v = l.bypassValve;
  p.setPen(QPen(c.ink, 1.2));
  p.setBrush(c.paper);
  p.drawPolygon(QPolygonF{v.topLeft(), v.topRight(), v.bottomLeft(), v.bottomRight()});
  // Its spring, which sets the opening pressure, on a stem beside it.
  const QPointF stem(v.center().x(), v.center().y());
  QPolygonF spring{stem, stem + QPointF(SymbolHalf + 2, 0)};
  for (int k = 0; k < 5; ++k)
    spring << stem + QPointF(SymbolHalf + 3.5 + 2.5 * k, k % 2 == 0 ? -3 : 3);
  spring << stem + QPointF(SymbolHalf + 16, 0);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(spring);
  p.drawLine(stem + QPointF(SymbolHalf + 16, -4), stem + QPointF(SymbolHalf + 16, 4));
  for (int y : {l.supplyY, l.returnY}) {
    p.setBrush(c.paper);
    p.drawEllipse(QPointF(l.bypassX, y), 2.5, 2.5);
  }
}

// The points' letters.
void drawPoints(QPainter& p, const CircuitLayout& l, const QColor& ink) {
  QFont font = p.font();
  font.setBold(true);
  p.setFont(font);
  p.setPen(ink);
  const int ascent = QFontMetrics(font).ascent();
  const auto letter = [&](const QString& name, int x, int y, bool above) {
    p.drawText(QPointF(x, above ? y - 4 : y + ascent + 2), name);
  };
  letter(QStringLiteral("B"), l.riserX - 12, l.supplyY, true);
  letter(QStringLiteral("A"), l.riserX - 12, l.returnY, false);
  letter(QStringLiteral("C"), l.bypassX - 4, l.supplyY, true);
  letter(QStringLiteral("F"), l.bypassX - 4, l.returnY, false);
  letter(QStringLiteral("D"), l.networkX - 4, l.supplyY, true);
  letter(QStringLiteral("E"), l.networkX - 4, l.returnY, false);
}

}  // namespace

void paintCircuit(QPainter& p, const CircuitLayout& layout, const DrawingState& state,
                  const CircuitColours& colours) {
  const int branches = std::clamp(state.branches, 1, MaximumBranches);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  drawLoop(p, layout, branches, state.headers, colours);
  drawFlowArrows(p, layout, colours);
  for (int i = 0; i < branches; ++i)
    drawBranch(p, layout, layout.branches[i], state.on[i], state.emitters[i], colours);
  drawCirculator(p, layout.circulator, colours);
  if (state.bypass) drawBypass(p, layout, colours);
  drawPoints(p, layout, colours.ink);
  p.restore();
}

namespace {

// The places of the circuit on paper: each control's place holds a text instead, as wide as the
// widest text it takes.
DrawingMetrics paperMetrics(const QFont& font) {
  const QFontMetrics m(font);
  const int line = m.height() + 2;
  const auto text = [&](const char* sample) {
    return QSize(m.horizontalAdvance(QString::fromUtf8(sample)) + 4, line);
  };
  DrawingMetrics metrics;
  metrics.toggle = text("Off");
  metrics.pipingButton = text("r = 00.0000");
  metrics.headerButton = text("r = 00.0000");
  metrics.resultBox = text("888,888");
  metrics.unit = text("Btu/hr");
  metrics.cvCaption = text("Cv");
  metrics.resistanceLabel = QSize(2, 2);
  metrics.sliderWidth = 0;
  metrics.valveSymbol = QSize(18, 18);
  return metrics;
}

constexpr int PaperHeading = 2;  // lines of text above the drawing

}  // namespace

QSizeF circuitPaperSize(const QFont& font) {
  const QSize drawing = circuitMinimumSize(paperMetrics(font));
  const int heading = PaperHeading * (QFontMetrics(font).height() + 2) + 6;
  return QSizeF(std::max(drawing.width(), 600), drawing.height() + heading);
}

void paintCircuitPaper(QPainter& p, const CircuitPaper& circuit, const QFont& font) {
  const QSizeF size = circuitPaperSize(font);
  const int lineHeight = QFontMetrics(font).height() + 2;
  const int heading = PaperHeading * lineHeight + 6;
  const CircuitColours colours = shell::kit::circuitPaperColours();
  p.save();
  p.fillRect(QRectF(QPointF(0, 0), size), colours.paper);
  QFont bold = font;
  bold.setBold(true);
  p.setPen(colours.ink);
  p.setFont(bold);
  p.drawText(QRectF(0, 0, size.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(circuit.circulator + ", " + circuit.supply));
  p.setFont(font);
  p.drawText(QRectF(0, lineHeight, size.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Operating point: ") + QString::fromStdString(circuit.operating));

  p.translate(0, heading);
  const DrawingMetrics metrics = paperMetrics(font);
  const CircuitLayout l = circuitLayout(
      QSize(static_cast<int>(size.width()), static_cast<int>(size.height()) - heading), metrics);
  DrawingState state;
  state.branches = circuit.branches;
  state.on = circuit.on;
  state.emitters = circuit.emitters;
  state.headers = circuit.headers;
  state.bypass = circuit.bypass;
  p.setFont(font);
  paintCircuit(p, l, state, colours);

  p.setPen(colours.ink);
  const auto write = [&p](const QRect& box, const std::string& text) {
    if (text.empty()) return;
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               QString::fromStdString(text));
  };
  const auto across = [](const QRect& a, const QRect& b) { return a.united(b); };
  for (int i = 0; i < std::clamp(circuit.branches, 1, MaximumBranches); ++i) {
    const BranchPlaces& b = l.branches[static_cast<std::size_t>(i)];
    const CircuitPaper::Branch& texts = circuit.branch[static_cast<std::size_t>(i)];
    if (circuit.valves) paintValveSymbol(p, QRectF(b.valveSymbol), colours);
    p.setPen(colours.ink);
    p.setFont(bold);
    write(b.toggle, texts.zone);
    p.setFont(font);
    write(b.pipingButton, texts.resistance);
    write(across(b.flow, b.flowUnit), texts.flow);
    write(across(b.output, b.outputUnit), texts.output);
    write(across(b.cvCaption, b.cv), texts.cv);
    if (circuit.headers) write(b.headerButton, texts.header);
  }
  if (circuit.headers) write(l.commonButton, circuit.common);
  if (circuit.bypass) write(across(l.bypassFlow, l.bypassUnit), circuit.bypassFlow);
  p.restore();
}

ValveSymbol::ValveSymbol(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize ValveSymbol::sizeHint() const { return {2 * SymbolHalf + 2, 2 * SymbolHalf + 2}; }

void paintValveSymbol(QPainter& p, const QRectF& box, const CircuitColours& colours) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = box.adjusted(3, 1, -3, -1);
  p.setPen(QPen(colours.ink, 1.2));
  p.setBrush(colours.paper);
  // A valve across the pipe, with its setting wheel towards the slider.
  p.drawPolygon(QPolygonF{r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()});
  p.drawLine(QPointF(r.center().x(), r.center().y()), QPointF(box.left() + 0.5, r.center().y()));
  p.restore();
}

void ValveSymbol::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintValveSymbol(p, QRectF(rect()), shell::kit::circuitColours(palette()));
}

}  // namespace vireloft::circuit
