#pragma once
// Where the simulator's two dialogs open, on the screen that holds the main window: the piping
// dialog always in the middle of that screen, the baseboard data dialog beside the baseboard whose
// button opened it. A dialog is kept whole on the screen wherever it can be.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vireloft::baseboard {

// Top-left corner of a window of `size` in the middle of `screen` (the screen's available area).
QPoint centredOn(const QRect& screen, const QSize& size);

// Top-left corner of a window of `size` beside `anchor` (global coordinates): to the right of it
// when it fits on `screen`, else to the left of it, top aligned with the anchor; when neither side
// has room, centred below it (above it when below has no room either). Always moved inside the
// screen as far as it can be.
QPoint besideAnchor(const QRect& anchor, const QSize& size, const QRect& screen);

}  // namespace vireloft::baseboard
