#pragma once
// The plain Qt reference an input of a window is measured against: stock widgets only, an input
// control of the same kind (line edit, combo box, list or slider) and as many result widgets as the
// window changed for that input (read-only line edits where the window changed line edits, labels
// for the rest), each given a new text on the same event. What it costs is what Qt itself costs
// to take the key event and repaint that many results.

#include <QWidget>
#include <vector>

#include "inputs.h"

class QLabel;
class QLineEdit;

namespace vireloft::bench {

class ReferenceWindow : public QWidget {
 public:
  // `like`: the window's control the input goes to, whose kind the reference input takes.
  ReferenceWindow(const Input& input, const QWidget* like, int lineEdits, int labels);

  QWidget* control() const { return control_; }
  int writes() const { return writes_; }  // result texts written so far

 private:
  void writeResults();

  QWidget* control_ = nullptr;
  std::vector<QLineEdit*> boxes_;
  std::vector<QLabel*> labels_;
  int events_ = 0;
  int writes_ = 0;
};

}  // namespace vireloft::bench
