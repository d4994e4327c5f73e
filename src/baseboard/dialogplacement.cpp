#include "baseboard/dialogplacement.h"

#include <algorithm>

namespace vireloft::baseboard {
namespace {

constexpr int Spacing = 8;  // px between the anchor and the window beside it

// `start` moved so that [start, start + length) lies inside [low, high) as far as it can; a
// window longer than the screen starts at the screen's start.
int keepInside(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

QPoint centredOn(const QRect& screen, const QSize& size) {
  const int x = screen.left() + (screen.width() - size.width()) / 2;
  const int y = screen.top() + (screen.height() - size.height()) / 2;
  return {keepInside(x, size.width(), screen.left(), screen.left() + screen.width()),
          keepInside(y, size.height(), screen.top(), screen.top() + screen.height())};
}

QPoint besideAnchor(const QRect& anchor, const QSize& size, const QRect& screen) {
  const int screenRight = screen.left() + screen.width();
  const int right = anchor.left() + anchor.width() + Spacing;
  const int left = anchor.left() - Spacing - size.width();
  int x = right;
  if (right + size.width() > screenRight) {
    if (left >= screen.left()) {
      x = left;
    } else {
      // Neither side has room: against the edge of the side with more of it.
      const int roomRight = screenRight - right;
      const int roomLeft = anchor.left() - Spacing - screen.left();
      x = roomRight >= roomLeft ? screenRight - size.width() : screen.left();
    }
  }
  return {keepInside(x, size.width(), screen.left(), screenRight),
          keepInside(anchor.top(), size.height(), screen.top(), screen.top() + screen.height())};
}

}  // namespace vireloft::baseboard
