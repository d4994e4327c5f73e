/*
 * Draws the program's pictures with QPainter on a 64-unit grid scaled to the requested pixel size,
 * and keeps each result in QPixmapCache under a key built from the request. modulePicture picks
 * one drawing routine per module id, and moduleIcon combines its 32 and 64 pixel versions.
 * programIcon collects seven sizes drawn by drawProgramIcon, and launcherPicture paints a sky
 * gradient, a heating loop and titles in proportion to the size it is given. A cache hit returns
 * the stored pixmap without drawing, so a changed drawing shows only for keys not yet cached.
 */
#include "shell/icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include "shell/kit/colours.h"

namespace vireloft::shell {
namespace {

// Shared pen colours: Steel for outlines, Hot for supply pipes and warmth, Cool for return pipes
// and water.
const QColor Steel(70, 90, 110);
const QColor Hot(200, 40, 30);
const QColor Cool(40, 90, 190);

// Each drawing routine expects a painter already scaled so that 64 units span the pixmap, and it
// leaves the pen and brush it last set.
void drawHouse(QPainter& p) {
  p.setPen(QPen(Steel, 3));
  p.setBrush(QColor(235, 225, 200));
  p.drawPolygon(QPolygonF({{10, 30}, {32, 10}, {54, 30}, {54, 56}, {10, 56}}));
  p.setBrush(QColor(160, 200, 235));
  p.drawRect(QRectF(20, 36, 10, 10));
  p.setBrush(QColor(140, 95, 60));
  p.drawRect(QRectF(36, 38, 10, 18));
  p.setPen(QPen(Hot, 3, Qt::SolidLine, Qt::RoundCap));
  // Three short curves to the right of the house, each 12 units below the last, starting at y 22,
  // 34 and 46.
  for (int i = 0; i < 3; ++i) {
    QPainterPath wave;
    wave.moveTo(58, 22 + i * 12);
    wave.cubicTo(61, 18 + i * 12, 63, 26 + i * 12, 63, 20 + i * 12);
    p.drawPath(wave);
  }
}

void drawBaseboard(QPainter& p) {
  p.setPen(QPen(Steel, 2));
  p.setBrush(QColor(225, 228, 232));
  p.drawRoundedRect(QRectF(6, 34, 52, 18), 3, 3);
  p.setPen(QPen(Steel, 1.5));
  // Fin lines every 5 units from x 12 to x 52, nine in all.
  for (int x = 12; x < 56; x += 5) p.drawLine(QPointF(x, 37), QPointF(x, 49));
  p.setPen(QPen(Hot, 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) {
    QPainterPath wave;
    // Three rising curves at x 16, 30 and 44, climbing from y 30 to y 10 above the baseboard.
    const double x = 16 + i * 14;
    wave.moveTo(x, 30);
    wave.cubicTo(x - 5, 24, x + 5, 18, x, 10);
    p.drawPath(wave);
  }
}

void drawCirculator(QPainter& p) {
  p.setPen(QPen(Hot, 4));
  p.drawLine(QPointF(4, 20), QPointF(60, 20));
  p.setPen(QPen(Cool, 4));
  p.drawLine(QPointF(4, 48), QPointF(60, 48));
  p.setPen(QPen(Steel, 3));
  p.drawLine(QPointF(6, 20), QPointF(6, 48));
  p.drawLine(QPointF(58, 20), QPointF(58, 48));
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(QPointF(32, 48), 11, 11);
  p.setBrush(Steel);
  // A triangle inside the pump circle, pointing right along the return pipe.
  p.drawPolygon(QPolygonF({{26, 42}, {26, 54}, {39, 48}}));
}

void drawTank(QPainter& p) {
  p.setPen(QPen(Steel, 3));
  // The gradient runs across the tank's width only, dark at both edges and light in the middle,
  // which makes the tank look round.
  QLinearGradient shade(14, 0, 50, 0);
  shade.setColorAt(0, QColor(120, 140, 160));
  shade.setColorAt(0.5, QColor(220, 230, 240));
  shade.setColorAt(1, QColor(120, 140, 160));
  p.setBrush(shade);
  p.drawRoundedRect(QRectF(14, 6, 36, 44), 16, 12);
  p.setPen(QPen(Steel, 1.5, Qt::DashLine));
  p.drawLine(QPointF(16, 28), QPointF(48, 28));
  p.setPen(QPen(Steel, 4));
  p.drawLine(QPointF(32, 50), QPointF(32, 60));
  p.drawLine(QPointF(12, 60), QPointF(52, 60));
}

void drawDroplet(QPainter& p) {
  QPainterPath drop;
  drop.moveTo(26, 6);
  drop.cubicTo(26, 6, 6, 32, 6, 42);
  drop.cubicTo(6, 54, 16, 60, 26, 60);
  drop.cubicTo(36, 60, 46, 54, 46, 42);
  // The four Bézier segments bring the outline back to its tip at (26, 6), which closes the drop.
  drop.cubicTo(46, 32, 26, 6, 26, 6);
  p.setPen(QPen(Cool.darker(130), 2.5));
  p.setBrush(QColor(120, 175, 235));
  p.drawPath(drop);
  p.setPen(QPen(Steel, 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(50, 8, 8, 40), 4, 4);
  p.setBrush(Hot);
  p.drawEllipse(QPointF(54, 52), 6, 6);
  // With no pen, the red column fills the thermometer's stem from y 24 down into the bulb, with no
  // outline of its own.
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(52, 24, 4, 26));
}

}  // namespace

QPixmap modulePicture(ModuleId id, int size) {
  // The key holds the id as a number and the size, so id 2 at 32 pixels ends in "/2/32" and each
  // pair is drawn once.
  const QString key = QStringLiteral("vireloft/module/%1/%2").arg(static_cast<int>(id)).arg(size);
  QPixmap cached;
  if (QPixmapCache::find(key, &cached)) return cached;
  QPixmap pixmap(size, size);
  // A new QPixmap has undefined contents, so it is cleared to transparent before drawing.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The scale maps the 64-unit drawings onto the pixmap: a size of 32 gives a factor of 0.5, and
  // 128 gives 2.
  p.scale(size / 64.0, size / 64.0);
  // An id with no case leaves the picture transparent, and that empty picture is cached too.
  switch (id) {
    case ModuleId::RoomLoad: drawHouse(p); break;
    case ModuleId::Baseboard: drawBaseboard(p); break;
    case ModuleId::Circuit: drawCirculator(p); break;
    case ModuleId::Expansion: drawTank(p); break;
    case ModuleId::Fluids: drawDroplet(p); break;
  }
  // The painter is ended before the pixmap is stored, so the cache gets the finished drawing.
  p.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

void drawProgramIcon(QPainter& p, double size) {
  // save and restore return the caller's painter to its previous hints, transform, pen and brush,
  // because this routine draws on painters it does not own.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  // A deep blue tile with a hot-water loop: supply in red over a baseboard, return in blue.
  QLinearGradient tile(0, 0, 0, 64);
  tile.setColorAt(0, QColor(30, 70, 120));
  tile.setColorAt(1, QColor(16, 40, 76));
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Hot, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The supply line runs up the left side, across the top and down to y 26 on the right; the
  // return line continues from y 42 back round to the left.
  p.drawPolyline(QPolygonF({{14, 44}, {14, 16}, {50, 16}, {50, 26}}));
  p.setPen(QPen(QColor(90, 150, 235), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({{50, 42}, {50, 50}, {14, 50}, {14, 46}}));
  p.setPen(QPen(QColor(235, 238, 242), 2));
  p.setBrush(QColor(200, 206, 214));
  p.drawRoundedRect(QRectF(30, 26, 28, 16), 3, 3);
  p.setPen(QPen(QColor(90, 100, 115), 1.5));
  // Fin lines at x 34, 38 and so on up to 54, six in all.
  for (double x = 34; x < 56; x += 4) p.drawLine(QPointF(x, 29), QPointF(x, 39));
  p.restore();
}

QIcon programIcon() {
  QIcon icon;
  // Seven fixed sizes, each cached under its own key; QIcon picks the nearest one for each use.
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString key = QStringLiteral("vireloft/program/%1").arg(size);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
      pixmap = QPixmap(size, size);
      pixmap.fill(Qt::transparent);
      QPainter p(&pixmap);
      drawProgramIcon(p, size);
      p.end();
      QPixmapCache::insert(key, pixmap);
    }
    // The pixmap is added whether it was found in the cache or drawn just now.
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon moduleIcon(ModuleId id) {
  QIcon icon;
  // Only two sizes are drawn; QIcon scales from these for any other size.
  icon.addPixmap(modulePicture(id, 32));
  icon.addPixmap(modulePicture(id, 64));
  return icon;
}

QPixmap launcherPicture(QSize size) {
  // Keyed by width and height, so every distinct window size gets its own drawing.
  const QString key =
      QStringLiteral("vireloft/launcher/%1x%2").arg(size.width()).arg(size.height());
  QPixmap cached;
  if (QPixmapCache::find(key, &cached)) return cached;
  // No transparent fill is needed here, because the gradient fillRect below covers the whole
  // pixmap.
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const kit::SkyColours colours = kit::skyColours();
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, colours.top);
  sky.setColorAt(1, colours.bottom);
  p.fillRect(pixmap.rect(), sky);

  // A hot-water loop across the lower half: supply in red, return in blue.
  const double w = size.width();
  const double h = size.height();
  p.setBrush(Qt::NoBrush);
  // Pen widths follow the height: at 400 px tall the pipes are 10 px wide, and an alpha of 200
  // lets a little of the sky show through.
  p.setPen(QPen(QColor(210, 60, 45, 200), h / 40.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(w * 0.08, h * 0.62), QPointF(w * 0.92, h * 0.62));
  p.setPen(QPen(QColor(60, 110, 210, 200), h / 40.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(w * 0.08, h * 0.86), QPointF(w * 0.92, h * 0.86));
  p.setPen(QPen(QColor(200, 205, 215), h / 50.0));
  p.drawLine(QPointF(w * 0.08, h * 0.62), QPointF(w * 0.08, h * 0.86));
  p.drawLine(QPointF(w * 0.92, h * 0.62), QPointF(w * 0.92, h * 0.86));
  p.setBrush(QColor(235, 238, 242));
  for (int i = 0; i < 3; ++i) {
    // The three fins start at 24, 46 and 68 percent of the width, are each 14 percent wide, and
    // sit between the pipes from 68 to 76 percent of the height.
    const QRectF fin(w * (0.24 + i * 0.22), h * 0.68, w * 0.14, h * 0.08);
    p.setPen(QPen(QColor(90, 100, 115), 2));
    p.drawRoundedRect(fin, 4, 4);
    // Fin lines are spaced a fixed 7 px apart starting 6 px in, so a larger picture gets more
    // lines rather than wider gaps.
    for (double x = fin.left() + 6; x < fin.right() - 3; x += 7)
      p.drawLine(QPointF(x, fin.top() + 4), QPointF(x, fin.bottom() - 4));
  }

  QFont title = p.font();
  // The title is one ninth of the height, truncated to whole pixels, so 400 px gives 44 px; the
  // subtitle below uses one thirtieth, 13 px.
  title.setPixelSize(static_cast<int>(h / 9));
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(250, 250, 250));
  p.drawText(QRectF(0, h * 0.05, w, h * 0.16), Qt::AlignCenter, QStringLiteral("Vireloft"));
  QFont sub = p.font();
  sub.setPixelSize(static_cast<int>(h / 30));
  sub.setBold(false);
  p.setFont(sub);
  p.drawText(QRectF(0, h * 0.20, w, h * 0.06), Qt::AlignCenter,
             QStringLiteral("Hydronic heating design tools  -  Lernova teaching edition"));
  p.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace vireloft::shell
