/*
 * Draws the Fluid Properties Calculator's picture, a glycol-filled flask with a thermometer, in a
 * fixed box of 200 by 260 units. paintFlask does all the drawing in those units. The widget scales
 * that box to fit itself and centres it. paintFlaskPaper draws the same flask smaller on a report
 * page, with lines of text beside it.
 */
#include "fluids/fluidillustration.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "shell/kit/colours.h"

namespace vireloft::fluids {

// The minimum size matches the drawing box, so the scale factor in paintEvent is at least 1 at the
// smallest size.
FluidIllustration::FluidIllustration(QWidget* parent) : QWidget(parent) {
  setMinimumSize(200, 260);
}

void FluidIllustration::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), shell::kit::pictureColours().paper);
  // The smaller ratio keeps the proportions: a 400 x 390 widget gives s = min(2, 1.5) = 1.5, a 300
  // x 390 drawing shifted right by (400 - 300) / 2 = 50 and not shifted down.
  const double s = qMin(width() / 200.0, height() / 260.0);
  p.translate((width() - 200 * s) / 2, (height() - 260 * s) / 2);
  p.scale(s, s);
  paintFlask(p);
}

// Saves and restores the painter, so callers keep their pen, brush, hints and transform.
void paintFlask(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Flask.
  QPainterPath flask;
  // The outline is left open at the top (a mouth); it is stroked but never filled, so it does not
  // cover the liquid.
  flask.moveTo(80, 30);
  flask.lineTo(80, 100);
  flask.lineTo(30, 220);
  flask.quadTo(26, 236, 44, 236);
  flask.lineTo(156, 236);
  flask.quadTo(174, 236, 170, 220);
  flask.lineTo(120, 100);
  flask.lineTo(120, 30);
  QPainterPath liquid;
  // The liquid's top corners lie on the flask's sloping walls: the left wall runs from (80, 100)
  // to (30, 220), so at y = 156 it is at 80 - 50 × 56 / 120 ≈ 57, and the right wall mirrors it at
  // ≈ 143.
  liquid.moveTo(57, 156);
  liquid.lineTo(30, 220);
  liquid.quadTo(26, 236, 44, 236);
  liquid.lineTo(156, 236);
  liquid.quadTo(174, 236, 170, 220);
  liquid.lineTo(143, 156);
  liquid.closeSubpath();
  // The gradient runs from the liquid's surface (y 156) to the flask's base (y 236), green at the
  // top and blue at the bottom.
  QLinearGradient glycol(0, 156, 0, 236);
  glycol.setColorAt(0, QColor(110, 190, 120));
  glycol.setColorAt(1, QColor(40, 120, 170));
  // The liquid is filled before the outline is stroked so the 3-unit outline covers its edges.
  p.fillPath(liquid, glycol);
  p.setPen(QPen(QColor(60, 70, 80), 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(flask);
  p.drawLine(QPointF(74, 30), QPointF(126, 30));

  // Thermometer dipped into the fluid.
  p.setPen(QPen(QColor(60, 70, 80), 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(94, 6, 12, 190), 6, 6);
  // The red column is drawn with no pen and extends down to y 198, inside the bulb centred at y
  // 200, so the column and the bulb join without a seam.
  p.setBrush(QColor(200, 40, 30));
  p.drawEllipse(QPointF(100, 200), 10, 10);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(97, 80, 6, 118));
  p.setPen(QPen(QColor(60, 70, 80), 1));
  // Ticks at y = 30, 46, … 174: ten of them, since 190 itself is excluded.
  for (int y = 30; y < 190; y += 16) p.drawLine(QPointF(106, y), QPointF(112, y));
  p.restore();
}

namespace {

// The flask on paper is 200 × 0.8 by 260 × 0.8 units.
constexpr double PaperScale = 0.8;  // the flask on paper, 160 x 208
constexpr double PaperText = 300;   // width of the text beside it

}  // namespace

// 160 + a 20-unit gap + 300 of text = 480 wide, 208 high.
QSizeF flaskPaperSize() { return {200 * PaperScale + 20 + PaperText, 260 * PaperScale}; }

void paintFlaskPaper(QPainter& p, const std::vector<std::string>& lines, const QFont& font) {
  const shell::kit::ReportColours colours = shell::kit::reportColours();
  p.save();
  // Report colours here, not the picture colours the widget uses.
  p.fillRect(QRectF(QPointF(0, 0), flaskPaperSize()), colours.paper);
  // The inner save limits the 0.8 scale to the flask, so the text positions and font below stay
  // unscaled.
  p.save();
  p.scale(PaperScale, PaperScale);
  paintFlask(p);
  p.restore();
  QFont bold = font;
  bold.setBold(true);
  // Each text row is 1.4 line heights tall; with a 14-px line height the rows are 19.6 apart, so
  // five lines run from 40 to 138, inside the 208-unit height.
  const double height = QFontMetricsF(font).height() * 1.4;
  double y = 40;
  p.setPen(colours.ink);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Only the first line is bold.
    p.setFont(i == 0 ? bold : font);
    p.drawText(QRectF(200 * PaperScale + 20, y, PaperText, height),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(lines[i]));
    y += height;
  }
  p.restore();
}

}  // namespace vireloft::fluids
