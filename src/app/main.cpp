/*
 * Starts the program. The command line picks one path: print help or the version, refuse with a
 * message, run results or a report without windows, or open the window shell. Only the last path
 * creates QApplication, after the display is checked. The shell is built with the module window
 * factory, then gets design-file handling and signal handling, and only then is started with the
 * parsed line.
 */
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/batchrun.h"
#include "app/commandline.h"
#include "app/endsignals.h"
#include "app/moduleset.h"
#include "app/platforms.h"
#include "app/program.h"
#include "shell/shell.h"

int main(int argc, char* argv[]) {
  using vireloft::app::CommandLine;
  // argv[0] is included, so the parser sees the program name first.
  const std::vector<std::string> arguments(argv, argv + argc);
  const CommandLine line = vireloft::app::ParseCommandLine(arguments);
  switch (line.action) {
    case CommandLine::Action::PrintHelp:
      std::fputs(vireloft::app::UsageText().c_str(), stdout);
      return 0;
    case CommandLine::Action::PrintVersion:
      std::puts(vireloft::app::VersionText().c_str());
      return 0;
    case CommandLine::Action::Refuse:
      std::fprintf(stderr, "%s\n\n%s", line.error.c_str(), vireloft::app::UsageText().c_str());
      return 1;
    case CommandLine::Action::Results:
    // Both batch actions return the batch run's exit code without any Qt object being created.
    case CommandLine::Action::Report: return vireloft::app::RunWithoutWindows(line);
    case CommandLine::Action::Start: break;
  }
  // A display problem is printed as text with exit code 1 before Qt is set up.
  if (const std::string problem = vireloft::app::DisplayProblem(arguments); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  QApplication::setApplicationVersion(QString::fromStdString(vireloft::app::VersionText()));
  vireloft::shell::Shell shell(vireloft::app::createModuleWindow);
  vireloft::app::SetUpDesignFiles(shell);
  vireloft::app::EndOnSignals(shell);
  vireloft::app::StartProgram(shell, line);
  // The event loop's result becomes the process exit code.
  return QApplication::exec();
}
