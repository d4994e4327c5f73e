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
  const int screenBottom = screen.top() + screen.height();
  const int right = anchor.left() + anchor.width() + Spacing;
  const int left = anchor.left() - Spacing - size.width();
  if (right + size.width() <= screenRight || left >= screen.left()) {
    const int x = right + size.width() <= screenRight ? right : left;
    return {x, keepInside(anchor.top(), size.height(), screen.top(), screenBottom)};
  }
  // No room on either side: below the anchor, or above it when that has no room either.
  const int centred = anchor.left() + (anchor.width() - size.width()) / 2;
  const int below = anchor.top() + anchor.height() + Spacing;
  const int above = anchor.top() - Spacing - size.height();
  const int y = below + size.height() <= screenBottom || above < screen.top() ? below : above;
  return {keepInside(centred, size.width(), screen.left(), screenRight),
          keepInside(y, size.height(), screen.top(), screenBottom)};
}

}  // namespace vireloft::baseboard
