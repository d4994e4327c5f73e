#pragma once
// Line-edit panels drawn once and copied.
//
// Fusion draws a line edit's panel (its background and rounded, antialiased frame; the focus frame
// when focused) afresh on every repaint, and that costs more than the text in it: a field selected
// again after Enter, or a result box with a new result, spends half its repaint there. The panel
// depends only on the box's size, state and colours, so the program's own boxes (fields and result
// boxes) use a style that draws each distinct panel once and copies it afterwards. Everything else
// is the application's style unchanged.
//
// Only under Fusion, whose panel is a function of the style option alone; under any other style
// the boxes keep the application's style, so that a style that animates its frames still does.

class QLineEdit;
class QStyle;

namespace vireloft::shell {

// Gives `box` the caching style when the application's style is Fusion and the drawing caches are
// on (drawingcaches.h); otherwise does nothing.
void usePanelCache(QLineEdit* box);

// The caching style, or nullptr when the application's style is not Fusion or the caches are off.
QStyle* panelCacheStyle();

// How often a panel was drawn rather than copied, since the start (for tests).
int panelDrawings();

}  // namespace vireloft::shell
