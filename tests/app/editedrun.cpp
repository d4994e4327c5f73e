// The program as main starts it, with two edits typed into the Expansion Tank Sizer once it is
// up (relief valve setting 41 psi, tube line 4 of 12 ft), so that a test can end a run that holds
// work from outside: with a signal, or killed. It prints "edited" once both are entered, then runs
// until it is ended. Arguments and environment are the program's own. A line "exit" on its
// standard input ends it with exit(1) from its event loop, as Qt's X11 platform ends a program
// whose display has gone away.

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/commandline.h"
#include "app/endsignals.h"
#include "app/moduleset.h"
#include "app/program.h"
#include "shell/kit/numericfield.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"

namespace {

void enter(QWidget* window, const char* name, const char* text) {
  auto* field = window->findChild<vireloft::shell::NumericField*>(QLatin1String(name));
  if (!field) return;
  field->setFocus(Qt::MouseFocusReason);
  field->selectAll();
  QTest::keyClicks(field, QString::fromLatin1(text));
  QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv, argv + argc);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  vireloft::shell::Shell shell(vireloft::app::createModuleWindow);
  vireloft::app::SetUpDesignFiles(shell);
  vireloft::app::EndOnSignals(shell);
  vireloft::app::StartProgram(shell, vireloft::app::ParseCommandLine(arguments));
  shell.chooseModule(vireloft::shell::ModuleId::Expansion);
  QWidget* tank = shell.module(vireloft::shell::ModuleId::Expansion);
  enter(tank, "Relief", "41");
  enter(tank, "PipeLengthExp(3)", "12");
  QSocketNotifier input(0, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&input] {
    char line[16] = {};
    const auto got = ::read(0, line, sizeof line - 1);
    if (got <= 0) input.setEnabled(false);  // no more input
    if (got > 0 && std::string(line).rfind("exit", 0) == 0) std::exit(1);
  });
  std::puts("edited");
  std::fflush(stdout);
  return QApplication::exec();
}
