#pragma once
// Pictures of the calculator's eight shapes: the outline of the shape and an arrow with its name
// for every dimension the user types. The same outlines, without arrows, make the shape buttons'
// icons.

#include <QIcon>
#include <QPainterPath>
#include <QString>
#include <QWidget>
#include <vector>

namespace vireloft::roomload {

struct DimensionArrow {
  QPointF from;
  QPointF to;
  QString label;  // what the dimension measures
};

struct ShapeDrawing {
  QPainterPath outline;  // the shape (for the rooms: a box seen at an angle)
  QPainterPath edges;    // hidden or receding edges drawn thinner, may be empty
  std::vector<DimensionArrow> arrows;
};

// The drawing of shape k inside `box`, one arrow per dimension, in input order.
ShapeDrawing shapeDrawing(int k, const QRectF& box);

// A small picture of shape k for its button.
QIcon shapeIcon(int k, int size);

class ShapePicture : public QWidget {
  Q_OBJECT

 public:
  explicit ShapePicture(int shape, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {230, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int shape_;
};

}  // namespace vireloft::roomload
