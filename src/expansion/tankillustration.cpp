/*
 * Draws the diaphragm-tank picture, both in its widget and on report paper. tankLayout maps a
 * fixed 230 × 290 board onto any size, keeping its shape and centring it. paintTank draws from
 * that layout alone, so the widget and the paper share one drawing. The widget keeps only the
 * warning flag, which turns the relief valve red. paintTankPaper adds the TankPaper texts beside
 * the picture at the layout's heights.
 */
#include "expansion/tankillustration.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "shell/kit/colours.h"

namespace vireloft::expansion {

namespace {

// The picture is drawn on a board of these units and scaled to the widget.
constexpr double BoardWidth = 230.0;
constexpr double BoardHeight = 290.0;

const QColor Outline = vireloft::shell::kit::pictureColours().ink;
const QColor Water(70, 140, 200);
const QColor Air(225, 235, 245);

}  // namespace

TankLayout tankLayout(const QSizeF& size) {
  TankLayout l;
  // The smaller ratio keeps the board's shape; a 460 × 290 widget gives min(2, 1) = 1. Clamping at
  // 0 keeps the scale from going negative for a size with a negative side.
  l.scale = std::max(0.0, std::min(size.width() / BoardWidth, size.height() / BoardHeight));
  // Centres the scaled board; in the 460 × 290 case the origin is ((460 − 230) / 2, 0) = (115, 0).
  const QPointF origin((size.width() - BoardWidth * l.scale) / 2,
                       (size.height() - BoardHeight * l.scale) / 2);
  const auto at = [&](double x, double y) { return origin + QPointF(x, y) * l.scale; };
  const auto box = [&](double x, double y, double w, double h) {
    return QRectF(at(x, y), QSizeF(w, h) * l.scale);
  };

  // In board units, the top of the system is at y 30 and the tank connection at y 170, so the
  // height mark spans the 140 units between them.
  l.topOfSystemY = at(0, 30).y();
  l.emitter = box(60, 38, 120, 24);
  l.boiler = box(20, 200, 70, 80);
  l.reliefValve = box(54, 186, 14, 14);
  l.loop << at(40, 200) << at(40, 50) << at(60, 50) << at(180, 50) << at(200, 50) << at(200, 170)
         << at(80, 170) << at(80, 200);
  l.tankConnection = at(150, 170);
  l.tank = box(125, 190, 50, 85);
  l.diaphragmY = at(0, 228).y();
  l.heightMark = QLineF(at(216, 30), at(216, 170));
  return l;
}

TankIllustration::TankIllustration(QWidget* parent) : QWidget(parent) { setMinimumSize(160, 200); }

void TankIllustration::setPressureWarning(bool warning) {
  // Repaints only on a change, because writeTexts sets the flag on every recalculation.
  if (warning == warning_) return;
  warning_ = warning;
  update();
}

void TankIllustration::paintEvent(QPaintEvent*) {
  const TankLayout l = tankLayout(size());
  QPainter p(this);
  p.fillRect(rect(), shell::kit::pictureColours().paper);
  QFont font = p.font();
  // The font grows with the scale but never drops below 6 points.
  font.setPointSizeF(std::max(6.0, 9 * l.scale));
  paintTank(p, l, warning_, font);
}

void paintTank(QPainter& p, const TankLayout& l, bool warning, const QFont& font) {
  const double s = l.scale;
  // The outer save/restore returns the painter's pen, brush, hints and clip to the caller as they
  // were.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);

  // Top of the system.
  p.setPen(QPen(Outline, 1, Qt::DashLine));
  p.drawLine(QPointF(l.emitter.left() - 50 * s, l.topOfSystemY),
             QPointF(l.heightMark.x1() + 6 * s, l.topOfSystemY));

  // Piping loop and the stub down to the tank.
  p.setPen(QPen(Water.darker(130), 5 * s, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolyline(l.loop);
  p.drawLine(l.tankConnection, QPointF(l.tankConnection.x(), l.tank.top()));

  // Heat emitter with its fins.
  p.setPen(QPen(Outline, 1.5 * s));
  p.setBrush(QColor(235, 235, 230));
  p.drawRect(l.emitter);
  // Fins are drawn every 6 board units across the emitter.
  for (double x = l.emitter.left() + 6 * s; x < l.emitter.right(); x += 6 * s)
    p.drawLine(QPointF(x, l.emitter.top() + 3 * s), QPointF(x, l.emitter.bottom() - 3 * s));

  // Boiler with its relief valve.
  QLinearGradient metal(l.boiler.topLeft(), l.boiler.topRight());
  metal.setColorAt(0, QColor(150, 40, 30));
  metal.setColorAt(1, QColor(200, 70, 50));
  p.setBrush(metal);
  p.drawRoundedRect(l.boiler, 4 * s, 4 * s);
  p.setBrush(QColor(240, 180, 60));
  p.drawEllipse(QRectF(l.boiler.center() - QPointF(10, 0) * s, QSizeF(20, 14) * s));
  p.setBrush(warning ? QColor(230, 30, 30) : QColor(200, 200, 200));
  p.drawRect(l.reliefValve);

  // Diaphragm tank: water above the diaphragm, the air charge below it.
  QPainterPath shell;
  shell.addRoundedRect(l.tank, 18 * s, 14 * s);
  p.setPen(Qt::NoPen);
  // The inner save/restore drops the clip after filling, so the outline and diaphragm drawn next
  // are not cut to the shell.
  p.save();
  p.setClipPath(shell);
  p.fillRect(QRectF(l.tank.left(), l.tank.top(), l.tank.width(), l.diaphragmY - l.tank.top()),
             Water);
  p.fillRect(QRectF(l.tank.left(), l.diaphragmY, l.tank.width(), l.tank.bottom() - l.diaphragmY),
             Air);
  p.restore();
  p.setPen(QPen(Outline, 2 * s));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shell);
  QPainterPath diaphragm;
  diaphragm.moveTo(l.tank.left(), l.diaphragmY);
  // The diaphragm sags 10 board units at its middle.
  diaphragm.quadTo(l.tank.center().x(), l.diaphragmY + 10 * s, l.tank.right(), l.diaphragmY);
  p.drawPath(diaphragm);

  // Height of the top of the system above the tank connection.
  p.setPen(QPen(Outline, 1.2 * s));
  p.drawLine(l.heightMark);
  for (const QPointF& end : {l.heightMark.p1(), l.heightMark.p2()})
    p.drawLine(end - QPointF(5 * s, 0), end + QPointF(5 * s, 0));
  p.setPen(QPen(Outline, 1));
  p.setFont(font);
  p.drawText(QRectF(l.heightMark.x1() + 2 * s, l.heightMark.center().y() - 8 * s, 12 * s, 16 * s),
             Qt::AlignCenter, QStringLiteral("H"));
  p.drawText(QRectF(l.tank.left(), l.diaphragmY + 10 * s, l.tank.width(),
                    l.tank.bottom() - l.diaphragmY - 12 * s),
             Qt::AlignCenter, QStringLiteral("air"));
  p.restore();
}

namespace {

constexpr double PaperPicture = 290.0;  // height of the picture on paper, document pixels
constexpr double PaperText = 230.0;     // width of the figures beside it

}  // namespace

QSizeF tankPaperSize() {
  // Keeping the board's shape, the picture is 290 × 230 / 290 = 230 wide; with a 20-unit gap and
  // 230 for text, the size is 480 × 290.
  return {PaperPicture * BoardWidth / BoardHeight + 20 + PaperText, PaperPicture};
}

void paintTankPaper(QPainter& p, const TankPaper& tank, const QFont& font) {
  const QSizeF size = tankPaperSize();
  const shell::kit::ReportColours colours = shell::kit::reportColours();
  p.save();
  p.fillRect(QRectF(QPointF(0, 0), size), colours.paper);
  const QSizeF picture(PaperPicture * BoardWidth / BoardHeight, PaperPicture);
  // At 230 × 290 the scale is 1 and the origin is 0, so the layout values here are board units.
  const TankLayout l = tankLayout(picture);
  QFont letters = font;
  // 12 px at scale 1, and never below 8.
  letters.setPixelSize(std::max(8, qRound(12 * l.scale)));
  paintTank(p, l, tank.warning, letters);

  p.setPen(colours.ink);
  p.setFont(font);
  const double x = picture.width() + 20;
  const double height = QFontMetricsF(font).height();
  // Each text is centred vertically on the given y and may run past its box, because TextDontClip
  // is set.
  const auto write = [&](double y, const std::string& text) {
    p.drawText(QRectF(x, y - height / 2, PaperText, height),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, QString::fromStdString(text));
  };
  write(l.topOfSystemY, tank.top);
  write(l.heightMark.center().y(), tank.height);
  // The lower labels sit one text height below their marks: the connection, the tank's top and the
  // diaphragm.
  write(l.tankConnection.y() + height, tank.relief);
  write(l.tank.top() + height, tank.tank);
  write(l.diaphragmY + height, tank.precharge);
  write(l.tank.bottom(), tank.system);
  p.restore();
}

}  // namespace vireloft::expansion
