#pragma once
// Print Screen: an image of a module window goes to the clipboard and to the default printer.

#include <QString>

class QPrinter;
class QWidget;

namespace vireloft::shell {

// Captures `window`, leaves the image on the clipboard and prints it on the default printer,
// scaled to the page width when the window is wider than the page. Without a default printer,
// or when the job fails, a message box says so and the program goes on.
void PrintWindowImage(QWidget* window);

// The same on a given printer. Returns false with a reason when the page could not be printed.
bool PrintWindowImageOn(QWidget* window, QPrinter& printer, QString* failure);

}  // namespace vireloft::shell
