#pragma once
// Where the program's windows open, and how large.
//
// - A window's first size is what its content needs in the font in use, never less than the
//   size it is laid out for and never more than the free area of its screen (without panels and
//   docks), frame included; what does not fit scrolls.
// - A tool window takes the place of the one it replaces (Shell); a dialog or a help window opens
//   over the middle of the window it belongs to; a chart window opens beside its window.
// - Whatever the placement, a window opens whole on its screen where it fits.
//
// The frame a window manager puts around a window is known only once a window is on screen: until
// then it is taken from a window already shown, else estimated.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vireloft::shell::kit {

// Pure rules, in logical pixels.

// `wanted`, made no larger than what fits in `available` with `frame` around it.
QSize fittingSize(QSize wanted, QRect available, QMargins frame);
// The top-left corner of `frame` moved inside `available` as far as it fits (top and left first
// when it is larger).
QPoint inside(QRect frame, QRect available);
// The top-left corner of a frame of `size` over the middle of `over`, inside `available`.
QPoint centredOn(QRect over, QSize size, QRect available);
// A frame of `size` beside `owner`, top aligned with it: to its right where it fits, else to its
// left; else narrowed (never below `leastWidth`) to the wider side where that lets it fit; else
// over the owner's right edge. Inside `available` as far as it fits.
QRect besideOf(QRect owner, QSize size, int leastWidth, QRect available);

// On windows.

// The frame around a window's content: its own once shown, else that of a window on screen, else
// a usual title bar and border.
QMargins frameAllowance(const QWidget* window);
// The free area of the screen that holds `window` (the primary screen while it has none).
QRect availableArea(const QWidget* window);
// Resizes `window` to `wanted`, or less where its screen has no room for it.
void resizeToFit(QWidget* window, QSize wanted);
// Moves `window` (whose frame is about to be shown) over the middle of `over`'s frame.
void centreOn(QWidget* window, const QWidget* over);
// Moves `window` beside `owner`, where the two do not overlap if the screen has room (narrowing
// the window down to its minimum width where that is what it takes).
void placeBeside(QWidget* window, const QWidget* owner);
// Moves `window` back inside its screen's free area as far as it fits.
void keepOnScreen(QWidget* window);

// Fills `window` with a scroll area and returns the widget inside it, to lay the window's controls
// out on: on a screen too small for them, they scroll. fitToContent(window) then gives the window
// the size its controls ask for, within the screen (a scroll area alone would ask for less).
QWidget* scrollingContent(QWidget* window);
void fitToContent(QWidget* window);

}  // namespace vireloft::shell::kit
