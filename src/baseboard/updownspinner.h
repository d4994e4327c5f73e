#pragma once
// A spinner attached to a field: a small up arrow above a down arrow, drawn like a spin box's
// buttons, that steps a number by one per click. It never takes the focus and keeps no number of
// its own; the window steps the field it belongs to, within the limits the field allows.

#include <QRect>
#include <QWidget>

namespace vireloft::baseboard {

class UpDownSpinner : public QWidget {
  Q_OBJECT

 public:
  explicit UpDownSpinner(QWidget* parent = nullptr);

  QRect upRect() const;    // the up arrow: the upper half
  QRect downRect() const;  // the down arrow: the lower half

  QSize sizeHint() const override { return {16, 24}; }
  QSize minimumSizeHint() const override { return {12, 16}; }

 signals:
  // +1 for the up arrow, -1 for the down arrow.
  void stepped(int step);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int pressed_ = 0;  // +1 or -1 while an arrow is held down
};

}  // namespace vireloft::baseboard
