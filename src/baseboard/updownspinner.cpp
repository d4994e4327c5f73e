/*
 * A two-arrow spinner widget that splits its height into an up half and a down half. It paints
 * both halves as style-drawn command panels, with the pressed half drawn sunken. Each left press
 * emits stepped once, with +1 or −1, and releasing the mouse clears the pressed state.
 */
#include "baseboard/updownspinner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace vireloft::baseboard {

UpDownSpinner::UpDownSpinner(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

QRect UpDownSpinner::upRect() const { return {0, 0, width(), height() / 2}; }

QRect UpDownSpinner::downRect() const {
  // With an odd height the lower half gets the extra pixel, so a height of 25 gives 12 for up and
  // 13 for down.
  return {0, height() / 2, width(), height() - height() / 2};
}

void UpDownSpinner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (const int step : {1, -1}) {
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.rect = step > 0 ? upRect() : downRect();
    // Only the half whose step matches pressed_ is drawn sunken, and while nothing is held both
    // halves are raised.
    panel.state |= pressed_ == step ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &p, this);
    // The arrow copies the panel's state and palette, inset 3 px on the sides and 2 px at the top
    // and bottom.
    QStyleOption arrow = panel;
    arrow.rect = panel.rect.adjusted(3, 2, -3, -2);
    style()->drawPrimitive(step > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                           &arrow, &p, this);
  }
}

void UpDownSpinner::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Any left press outside the upper half counts as a down step, including the lower half's extra
  // row.
  pressed_ = upRect().contains(event->position().toPoint()) ? 1 : -1;
  update();
  // The signal fires once per press, and holding the button does not repeat the step.
  emit stepped(pressed_);
}

void UpDownSpinner::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // Any button's release clears the pressed state, including a non-left one.
  pressed_ = 0;
  update();
}

}  // namespace vireloft::baseboard
