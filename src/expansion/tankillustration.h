#pragma once
// Illustration of the Expansion Tank Sizer: a boiler with its relief valve, the piping loop up to
// a heat emitter at the top of the system, and the diaphragm tank below the loop, with the height
// from the tank connection to the top of the system marked. The relief valve turns red while the
// pressure warning stands.

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include "expansion/expansionreport.h"

class QFont;
class QPainter;

namespace vireloft::expansion {

// Where each part of the picture goes in a widget of a given size. The picture keeps its
// proportions and is centred.
struct TankLayout {
  double scale = 1.0;         // widget pixels per drawing unit, > 0 for a non-empty widget
  QRectF boiler;              // widget pixels, as every position below
  QRectF reliefValve;         // on top of the boiler
  QRectF emitter;             // the heat emitter at the top of the system
  QPolygonF loop;             // the piping, from the boiler up to the emitter and back
  QPointF tankConnection;     // where the tank hangs from the loop's return run
  QRectF tank;                // the tank shell, below the connection
  double diaphragmY = 0.0;    // the diaphragm, inside the tank: water above it, air charge below
  double topOfSystemY = 0.0;  // level of the top of the system, above the emitter
  QLineF heightMark;          // from the top of the system down to the tank connection's level
};

TankLayout tankLayout(const QSizeF& size);

// Draws the picture of `layout` on its paper, the relief valve red while `warning` stands, its
// letters in `font` (sized for the layout's scale by the caller).
void paintTank(QPainter& p, const TankLayout& layout, bool warning, const QFont& font);

// The tank on paper, in `font` (sized in pixels): the picture on the left, and beside it the
// design's figures level with the parts they belong to (the pressure wanted at the top, the
// height, the relief valve, the tank's size and air charge, the system's volume).
QSizeF tankPaperSize();
void paintTankPaper(QPainter& p, const TankPaper& tank, const QFont& font);

class TankIllustration : public QWidget {
  Q_OBJECT

 public:
  explicit TankIllustration(QWidget* parent = nullptr);

  void setPressureWarning(bool warning);
  bool pressureWarning() const { return warning_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool warning_ = false;
};

}  // namespace vireloft::expansion
