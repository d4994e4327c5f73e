#pragma once
// Keyboard conventions of every window.

class QWidget;

namespace vireloft::shell::kit {

// Keyboard conventions of every window, installed once on the application by the shell:
// Enter (or Return) clicks the focused push button at once (fields keep their own Enter), Escape
// closes a window marked with closeOnEscape (for a dialog the same as its close box: Cancel), and
// Tab or Shift+Tab into a group of option buttons lands on its checked one.
void installKeyboardConventions();
void closeOnEscape(QWidget* window);

}  // namespace vireloft::shell::kit
