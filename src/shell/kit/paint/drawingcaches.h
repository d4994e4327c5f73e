#pragma once
// The one switch over the kit's drawing caches (the line-edit panels, the pictures and frames,
// the room list's entries). With VIRELOFT_NO_DRAWING_CACHES=1 in the environment the program
// starts without any of them and draws every repaint as plain Qt does: to measure what a cache
// saves, and to test that the program draws the same either way.

namespace vireloft::shell {

// Whether the drawing caches are in use: true unless VIRELOFT_NO_DRAWING_CACHES holds a number
// other than 0. Read once, when first asked.
bool drawingCachesOn();

}  // namespace vireloft::shell
