#include "shell/kit/feedback.h"

#include <QApplication>
#include <QMessageBox>

namespace vireloft::shell {
namespace {
int beeps = 0;
}

void beep() {
  ++beeps;
  if (qApp) qApp->setProperty("beepCount", beeps);
  QApplication::beep();
}

int beepCount() { return beeps; }

void showMessage(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setEnabled(true);  // answerable also over a window that waits for one of its dialogs
  box.exec();
}

}  // namespace vireloft::shell
