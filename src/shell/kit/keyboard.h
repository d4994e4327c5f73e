#pragma once
// Keyboard conventions of every window.

class QWidget;

namespace vireloft::shell::kit {

// Keyboard conventions of every window, installed once on the application by the shell:
// Enter (or Return) clicks the focused push button at once (fields keep their own Enter), and
// Escape closes a window marked with closeOnEscape (for a dialog the same as its close box:
// Cancel).
void installKeyboardConventions();
void closeOnEscape(QWidget* window);

}  // namespace vireloft::shell::kit
