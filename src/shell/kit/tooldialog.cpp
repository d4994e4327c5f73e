#include "shell/kit/tooldialog.h"

#include <QCloseEvent>
#include <QHideEvent>

#include "shell/kit/keyboard.h"

namespace vireloft::shell {

ToolDialog::ToolDialog(QWidget* owner) : QWidget(owner, Qt::Window) {
  kit::closeOnEscape(this);  // as its close box: Cancel
}

void ToolDialog::cancel() { close(); }

void ToolDialog::showActive() {
  show();
  raise();
  activateWindow();
}

void ToolDialog::acceptWith(const std::function<void()>& handBack) {
  emit closing();
  handBack();
  hide();
}

void ToolDialog::closeEvent(QCloseEvent* event) {
  // The close box, Escape and Cancel: the dialog hides and nothing is handed back.
  if (isVisible()) {
    emit closing();
    emit cancelled();
  }
  event->accept();
}

void ToolDialog::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) emit closed();
}

}  // namespace vireloft::shell
