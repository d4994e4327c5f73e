/*
 * Emits clicked on a left-button release inside the label, after QLabel's own handling.
 */
#include "shell/kit/linklabel.h"

#include <QMouseEvent>

namespace vireloft::shell {

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

}  // namespace vireloft::shell
