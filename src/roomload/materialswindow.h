#pragma once
// The material R-value list: a read-only reference text the user can read and copy values from.
// One window, shown again at the same place however often it is opened; "Close" hides it.

#include <QWidget>

class QPlainTextEdit;

namespace vireloft::roomload {

class MaterialsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MaterialsWindow(QWidget* roomWindow);

  // Shows the window at 2000, 2000 twips on the screen, beside the room window.
  void open();

 private:
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace vireloft::roomload
