#pragma once
// What the windows that view the whole design (Design Summary, Heating Season) share: each is a
// window of its own with the program's icon, which Escape closes and whose closing does not end
// the program, and whose content scrolls on a screen too small for it.

#include <QString>

class QLabel;
class QWidget;

namespace vireloft::app {

// Makes `window` such a window, named `name` and titled `title`, and returns the widget to build
// its content on: it scrolls in "<part>Scroller" and is named "<part>Content".
QWidget* DesignViewContent(QWidget& window, const QString& name, const QString& title,
                           const QString& part);

// Writes `text` to `label` only when it differs, so that an unchanged line is not laid out again.
void SetChangedText(QLabel* label, const QString& text);

}  // namespace vireloft::app
