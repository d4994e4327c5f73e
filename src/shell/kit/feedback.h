#pragma once
// The two ways the program speaks up about an input: the system beep and a modal message box.

#include <QString>

class QWidget;

namespace vireloft::shell {

// Sounds the system beep. Every beep is also counted, and the count is published as the
// application property "beepCount", so that tests on a silent platform can hear it.
void beep();
int beepCount();

// A modal message box with an OK button only, titled `title`, over `parent`.
void showMessage(QWidget* parent, const QString& title, const QString& text);

}  // namespace vireloft::shell
