/*
 * Computes where windows open and how large they may be, from the screen's available area and an
 * allowance for the window frame. fittingSize, inside, centredOn and besideOf work on rectangles
 * alone; resizeToFit, centreOn, placeBeside and keepOnScreen measure windows through frameOf and
 * frameSize, whose margins come from frameAllowance. That allowance is the window's own frame when
 * it is shown, else the first other shown window's non-empty frame, else a fixed margin.
 * scrollingContent puts a named scroll area in a window, and fitToContent finds it by that name
 * and sizes the window to its content.
 */
#include "shell/kit/placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vireloft::shell::kit {

namespace {

// fitToContent looks for this object name among the window's direct children, so the two functions
// must agree on it.
const char* const ScrollerName = "windowScroller";

// A title bar and a thin border, until a window on screen tells the real frame.
constexpr QMargins UsualFrame(4, 32, 4, 4);

// Each margin is a gap between client and frame geometry; for example, a client at (104,132) in a
// frame at (100,100) gives left 4 and top 32.
QMargins shownFrame(const QWidget* window) {
  const QRect inner = window->geometry();
  const QRect outer = window->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Whether `window` is on screen with its frame known.
bool framed(const QWidget* window) {
  // Only visible, created windows of type Qt::Window count; a dialog or tool window fails the type
  // test.
  return window->isVisible() && window->isWindow() && window->windowType() == Qt::Window &&
         window->testAttribute(Qt::WA_WState_Created);
}

QRect frameOf(const QWidget* window) {
  const QMargins frame = frameAllowance(window);
  if (framed(window)) return window->frameGeometry();
  // Not yet shown: its frame will stand around its geometry.
  return window->geometry().marginsAdded(frame);
}

// The size of `window`'s frame as it will open: a window that was never given a size opens at
// the size its layout asks for.
QSize frameSize(QWidget* window) {
  // adjustSize runs only on a hidden window that was never resized, so a size the program or the
  // user set is kept.
  if (!window->testAttribute(Qt::WA_Resized) && !window->isVisible()) window->adjustSize();
  return window->size().grownBy(frameAllowance(window));
}

}  // namespace

QSize fittingSize(QSize wanted, QRect available, QMargins frame) {
  // The room is the available area less the frame, and the result never drops below 1×1; for
  // example, 900×700 wanted in 800×600 with a 4,32,4,4 frame gives 792×564.
  const QSize room(available.width() - frame.left() - frame.right(),
                   available.height() - frame.top() - frame.bottom());
  return wanted.boundedTo(room).expandedTo(QSize(1, 1));
}

QPoint inside(QRect frame, QRect available) {
  QPoint corner = frame.topLeft();
  // The right and bottom edges are pulled in first, then the left and top pushed out, so a frame
  // larger than the area ends at the area's top-left corner.
  if (frame.right() > available.right()) corner.rx() -= frame.right() - available.right();
  if (frame.bottom() > available.bottom()) corner.ry() -= frame.bottom() - available.bottom();
  corner.setX(std::max(corner.x(), available.left()));
  corner.setY(std::max(corner.y(), available.top()));
  return corner;
}

QPoint centredOn(QRect over, QSize size, QRect available) {
  QRect frame(QPoint(0, 0), size);
  frame.moveCenter(over.center());
  return inside(frame, available);
}

QRect besideOf(QRect owner, QSize size, int leastWidth, QRect available) {
  const int rightRoom = available.right() - owner.right();
  const int leftRoom = owner.left() - available.left();
  const int height = size.height();
  // This default keeps the full width at the owner's right edge when neither side has room even
  // for leastWidth.
  QRect frame(owner.right() + 1, owner.top(), size.width(), height);  // over the edge, at worst
  if (size.width() <= rightRoom) {
    frame = QRect(owner.right() + 1, owner.top(), size.width(), height);
  } else if (size.width() <= leftRoom) {
    frame = QRect(owner.left() - size.width(), owner.top(), size.width(), height);
  } else if (rightRoom >= leftRoom && rightRoom >= leastWidth) {
    frame = QRect(owner.right() + 1, owner.top(), rightRoom, height);
  } else if (leftRoom >= leastWidth) {
    frame = QRect(available.left(), owner.top(), leftRoom, height);
  }
  frame.moveTopLeft(inside(frame, available));
  return frame;
}

QMargins frameAllowance(const QWidget* window) {
  if (window && framed(window)) return shownFrame(window);
  for (const QWidget* shown : QApplication::topLevelWidgets())
    if (shown != window && framed(shown)) {
      const QMargins frame = shownFrame(shown);
      if (!frame.isNull()) return frame;
    }
  return UsualFrame;
}

QRect availableArea(const QWidget* window) {
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void resizeToFit(QWidget* window, QSize wanted) {
  window->resize(fittingSize(wanted, availableArea(window), frameAllowance(window)));
}

void centreOn(QWidget* window, const QWidget* over) {
  if (!over) return;
  window->move(centredOn(frameOf(over), frameSize(window), availableArea(over)));
}

void placeBeside(QWidget* window, const QWidget* owner) {
  if (!owner) return;
  const QMargins frame = frameAllowance(window);
  const QRect beside =
      besideOf(frameOf(owner), frameSize(window),
               window->minimumWidth() + frame.left() + frame.right(), availableArea(owner));
  const int width = beside.width() - frame.left() - frame.right();
  if (width < window->width()) window->resize(width, window->height());
  window->move(beside.topLeft());
}

void keepOnScreen(QWidget* window) {
  if (!window->testAttribute(Qt::WA_Moved)) return;  // the window manager places it
  const QPoint corner = inside(QRect(window->pos(), frameSize(window)), availableArea(window));
  if (corner != window->pos()) window->move(corner);
}

QWidget* scrollingContent(QWidget* window) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroller = new QScrollArea(window);
  scroller->setObjectName(QLatin1String(ScrollerName));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);  // its controls take the focus, and it follows them
  auto* content = new QWidget(scroller);
  content->setObjectName(QStringLiteral("windowContent"));
  scroller->setWidget(content);
  layout->addWidget(scroller);
  return content;
}

void fitToContent(QWidget* window) {
  auto* scroller =
      window->findChild<QScrollArea*>(QLatin1String(ScrollerName), Qt::FindDirectChildrenOnly);
  if (!scroller || !scroller->widget()) return;
  window->ensurePolished();
  const QWidget* content = scroller->widget();
  // ensurePolished comes first so the style's metrics are in the hints; the window is sized to the
  // content's hint, but not below its minimum hint.
  resizeToFit(window, content->sizeHint().expandedTo(content->minimumSizeHint()));
}

}  // namespace vireloft::shell::kit
