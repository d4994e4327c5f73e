#pragma once
// A widget's picture, drawn once and copied to the screen on every repaint until it changes.
//
// A picture with controls on it (a schematic with its results, a frame with its fields) is
// repainted under every control that changes: drawing it all again each time would cost more than
// the control itself. The widget's paintEvent hands its drawing to the cache, which runs it only
// when the picture changed and otherwise copies the part of the picture the repaint needs:
//
//   void Schematic::paintEvent(QPaintEvent* event) {
//     picture_.paint(this, event->region(), version_, [this](QPainter& p) { draw(p); });
//   }
//
// The picture is drawn again when `version` (what the widget draws: its state, its texts) or the
// widget's size, pixel ratio, palette, colour group (enabled, active window) or font differ from
// those it was drawn with. The widget calls hidden() from its hideEvent: when its window is no
// longer shown the copy is let go, so that only the windows on screen hold pictures; a widget that
// comes and goes in a shown window (a warning) keeps its copy, so that showing it again copies.
// With the drawing caches off (drawingcaches.h) every repaint draws the picture on the widget.

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <functional>

class QPainter;
class QRegion;
class QWidget;

namespace vireloft::shell {

class PictureCache {
 public:
  // Paints `region` of `widget` from the picture, drawing the picture first with `draw` when it is
  // stale. `draw` gets a painter on a cleared canvas of the widget's size, begun as a painter on
  // the widget is: with the widget's font and text colour.
  void paint(QWidget* widget, const QRegion& region, quint64 version,
             const std::function<void(QPainter&)>& draw);

  // Lets go of the copy; the next paint draws the picture again.
  void release() { pixmap_ = QPixmap(); }

  // From the widget's hideEvent: lets go of the copy when the widget's window is hidden.
  void hidden(const QWidget* widget);

  int drawings() const { return drawings_; }  // how often the picture was drawn
  bool holdsPicture() const { return !pixmap_.isNull(); }

 private:
  bool stale(const QWidget* widget, quint64 version) const;

  QPixmap pixmap_;
  quint64 version_ = 0;
  qint64 paletteKey_ = 0;
  QPalette::ColorGroup colourGroup_ = QPalette::Active;
  QFont font_;
  int drawings_ = 0;
};

}  // namespace vireloft::shell
