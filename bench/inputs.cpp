/*
 * Drives one input on one control the way a keyboard user would. prepare brings the control's
 * window to the front, gives the control focus and types the run's value over a field's text. send
 * then delivers the timed key through the window handle. Both take the same run number, so the
 * value typed and the key direction alternate together from run to run.
 */
#include "inputs.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "measure.h"

namespace vireloft::bench {

QString describe(const Input& input) {
  switch (input.action) {
    case Action::Enter: return input.control + QStringLiteral(": Enter");
    case Action::Leave: return input.control + QStringLiteral(": Tab out");
    case Action::Step: return input.control + QStringLiteral(": Down/Up");
  }
  return input.control;
}

Driver::Driver(QWidget* control, const Input& input) : control_(control), input_(input) {}

void Driver::prepare(int run) {
  QWidget* window = control_->window();
  if (QApplication::activeWindow() != window) activate(window);
  if (!control_->hasFocus()) control_->setFocus(Qt::MouseFocusReason);
  if (input_.action != Action::Step) {
    auto* field = qobject_cast<QLineEdit*>(control_);
    if (field && !input_.values.isEmpty()) {
      field->selectAll();
      // run % size picks the texts in turn: with two values, even runs type the first and odd runs
      // the second.
      QTest::keyClicks(field, input_.values[run % input_.values.size()]);
    }
  }
  settle();
}

void Driver::send(int run) {
  QWindow* window = control_->window()->windowHandle();
  switch (input_.action) {
    case Action::Enter: QTest::keyClick(window, Qt::Key_Return); break;
    case Action::Leave: QTest::keyClick(window, Qt::Key_Tab); break;
    case Action::Step: {
      // A slider moves by a page, so that its handle moves on screen.
      const bool slider = qobject_cast<QAbstractSlider*>(control_) != nullptr;
      const Qt::Key down = slider ? Qt::Key_PageDown : Qt::Key_Down;
      const Qt::Key up = slider ? Qt::Key_PageUp : Qt::Key_Up;
      QTest::keyClick(window, run % 2 == 0 ? down : up);
      break;
    }
  }
}

}  // namespace vireloft::bench
