#include <QApplication>

#include "shell/shell.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  vireloft::shell::Shell shell;
  shell.start();
  return QApplication::exec();
}
