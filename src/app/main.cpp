#include <QApplication>

#include "app/moduleset.h"
#include "shell/shell.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  vireloft::shell::Shell shell(vireloft::app::createModuleWindow);
  shell.start();
  return QApplication::exec();
}
