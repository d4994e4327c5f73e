/*
 * Draws the dimensioned outlines of the area and volume shapes. Each shape number k is laid out
 * once in a fixed 200 by 140 design box as an outline, dashed hidden edges and double-headed
 * arrows labelled with dimension names. shapeDrawing scales that layout uniformly and centres it
 * in any target box. shapeIcon paints only the outline into a square pixmap, while ShapePicture
 * paints the outline, the dashed edges, the arrows and the labels.
 */
#include "roomload/shapepicture.h"

#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include "roomload/areavolume.h"
#include "shell/kit/colours.h"
#include "shell/kit/qtext.h"

namespace vireloft::roomload {
namespace {

// Drawings are laid out in a 200 x 140 design box and then mapped into the target box.
constexpr double DesignWidth = 200;
constexpr double DesignHeight = 140;

QString name(int j) { return shell::qs(DimensionName(j)); }

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

// A box seen at an angle from above and to the right: the front face (corners clockwise from the
// top left), the faces behind the edges that face the viewer, and the hidden edges of the back.
void receding(ShapeDrawing& d, const QPolygonF& front, QPointF depth) {
  // The back faces are found from the sign of the cross product of each front edge with the depth
  // vector. With depth (45, -30) and the front (40,45)-(130,45)-(130,110)-(40,110), the top edge
  // gives 90 * -30 = -2700 and the right edge gives -65 * 45 = -2925, so both are drawn. The
  // bottom and left edges give positive values and are skipped.
  QPainterPath faces;
  faces.addPolygon(front);
  faces.closeSubpath();
  const auto n = front.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QPointF a = front[i];
    const QPointF b = front[(i + 1) % n];
    const bool facesViewer = (b.x() - a.x()) * depth.y() - (b.y() - a.y()) * depth.x() < 0;
    if (!facesViewer) continue;
    faces.addPolygon(QPolygonF({a, b, b + depth, a + depth}));
    faces.closeSubpath();
  }
  d.outline = faces;
  // This relies on the corner order: front[n-1] is the bottom left and front[n-2] the bottom
  // right. The dashed path runs from the back top left down to the back bottom left and across to
  // the back bottom right, plus the bottom-left depth edge.
  const QPointF backBottomLeft = front[n - 1] + depth;
  d.edges.moveTo(front[0] + depth);
  d.edges.lineTo(backBottomLeft);
  d.edges.lineTo(front[n - 2] + depth);
  d.edges.moveTo(front[n - 1]);
  d.edges.lineTo(backBottomLeft);
}

ShapeDrawing designDrawing(int k) {
  ShapeDrawing d;
  // The label is DimensionName(j). The j values run from 0 to 17 across the shapes, and each j is
  // used by exactly one arrow.
  auto arrow = [&d](QPointF a, QPointF b, int j) { d.arrows.push_back({a, b, name(j)}); };
  switch (k) {
    case Rectangle:
      d.outline.addRect(QRectF(QPointF(60, 15), QPointF(170, 100)));
      arrow({42, 15}, {42, 100}, 0);
      arrow({60, 118}, {170, 118}, 1);
      break;
    case Trapezoid:
      d.outline = polygon({{60, 15}, {160, 50}, {160, 100}, {60, 100}});
      arrow({42, 15}, {42, 100}, 2);
      arrow({178, 50}, {178, 100}, 3);
      arrow({60, 118}, {160, 118}, 4);
      break;
    case Triangle:
      d.outline = polygon({{50, 100}, {150, 100}, {110, 15}});
      d.edges.moveTo(110, 15);
      d.edges.lineTo(170, 15);
      arrow({170, 15}, {170, 100}, 5);
      arrow({50, 118}, {150, 118}, 6);
      break;
    case SemiCircle:
      d.outline.moveTo(160, 100);
      d.outline.arcTo(QRectF(50, 45, 110, 110), 0, 180);
      d.outline.closeSubpath();
      arrow({50, 118}, {160, 118}, 7);
      break;
    case RoundTop:
      d.outline.moveTo(150, 60);
      d.outline.arcTo(QRectF(70, 20, 80, 80), 0, 180);
      d.outline.lineTo(70, 105);
      d.outline.lineTo(150, 105);
      d.outline.closeSubpath();
      arrow({52, 60}, {52, 105}, 8);
      arrow({70, 122}, {150, 122}, 9);
      break;
    case Circle:
      d.outline.addEllipse(QPointF(110, 62), 50, 50);
      arrow({60, 62}, {160, 62}, 10);
      break;
    case FlatCeilingRoom:
      receding(d, QPolygonF({{40, 45}, {130, 45}, {130, 110}, {40, 110}}), {45, -30});
      arrow({24, 45}, {24, 110}, 11);
      arrow({140, 118}, {185, 88}, 12);
      arrow({40, 126}, {130, 126}, 13);
      break;
    case SlopedCeilingRoom:
      receding(d, QPolygonF({{40, 35}, {130, 65}, {130, 110}, {40, 110}}), {45, -30});
      arrow({24, 35}, {24, 110}, 14);
      arrow({188, 35}, {188, 80}, 15);
      arrow({140, 118}, {185, 88}, 16);
      arrow({40, 126}, {130, 126}, 17);
      break;
    // An unknown k gives an empty drawing.
    default: break;
  }
  return d;
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from) {
  // The two barb points lie 6 units back from the tip, at plus and minus 0.4 rad from the shaft
  // direction.
  const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
  const double size = 6;
  QPolygonF head;
  head << tip << tip - QPointF(size * std::cos(angle - 0.4), size * std::sin(angle - 0.4))
       << tip - QPointF(size * std::cos(angle + 0.4), size * std::sin(angle + 0.4));
  p.drawPolygon(head);
}

}  // namespace

ShapeDrawing shapeDrawing(int k, const QRectF& box) {
  ShapeDrawing d = designDrawing(k);
  // One scale keeps the proportions. For a 100 by 100 box the scale is min(0.5, 0.714) = 0.5,
  // giving a 100 by 70 drawing moved down by 15 to centre it.
  const double scale = std::min(box.width() / DesignWidth, box.height() / DesignHeight);
  QTransform t;
  t.translate(box.left() + (box.width() - DesignWidth * scale) / 2,
              box.top() + (box.height() - DesignHeight * scale) / 2);
  t.scale(scale, scale);
  d.outline = t.map(d.outline);
  d.edges = t.map(d.edges);
  for (DimensionArrow& a : d.arrows) {
    a.from = t.map(a.from);
    a.to = t.map(a.to);
  }
  return d;
}

QIcon shapeIcon(int k, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const ShapeDrawing d = shapeDrawing(k, QRectF(0, 0, size, size));
  p.setPen(QPen(QColor(40, 60, 90), 1.2));
  p.setBrush(QColor(170, 205, 235));
  p.drawPath(d.outline);
  return QIcon(pixmap);
}

ShapePicture::ShapePicture(int shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  setMinimumSize(200, 140);
}

void ShapePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), shell::kit::pictureColours().paper);
  // Inset by 2 px so the 2 px outline pen is not clipped at the widget edge.
  const ShapeDrawing d = shapeDrawing(shape_, QRectF(rect()).adjusted(2, 2, -2, -2));
  p.setPen(QPen(QColor(40, 60, 90), 2));
  p.setBrush(QColor(200, 222, 240));
  p.drawPath(d.outline);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 60, 90), 1, Qt::DashLine));
  p.drawPath(d.edges);

  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  p.setFont(small);
  const QColor arrowColor(200, 30, 30);
  for (const DimensionArrow& a : d.arrows) {
    p.setPen(QPen(arrowColor, 1.2));
    p.setBrush(arrowColor);
    p.drawLine(a.from, a.to);
    drawArrowHead(p, a.to, a.from);
    // Heads are drawn at both ends, so each arrow spans a dimension.
    drawArrowHead(p, a.from, a.to);
    const QPointF middle = (a.from + a.to) / 2;
    const QRectF textBox(middle.x() - 50, middle.y() - 8, 100, 16);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 255, 200));
    // The translucent backing is sized to the label's own bounds, not the fixed 100 by 16 box, and
    // is drawn before the text so the text is not covered.
    const QRectF bound = p.boundingRect(textBox, Qt::AlignCenter, a.label);
    p.setPen(Qt::NoPen);
    p.drawRect(bound);
    p.setPen(Qt::black);
    p.drawText(textBox, Qt::AlignCenter, a.label);
  }
}

}  // namespace vireloft::roomload
