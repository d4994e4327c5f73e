#include "app/program.h"

#include <QFile>
#include <memory>

#include "app/designcomparison.h"
#include "app/designhistory.h"
#include "app/programdesign.h"
#include "shell/designdocument.h"
#include "shell/launcher.h"
#include "shell/shell.h"

namespace vireloft::app {

void SetUpDesignFiles(shell::Shell& shell) {
  shell.setDesignHost(std::make_unique<ProgramDesign>(shell));
  new DesignHistory(shell);   // a child of the shell
  new DesignComparer(shell);  // a child of the shell
}

void StartProgram(shell::Shell& shell, const CommandLine& line) {
  shell.start();
  if (!line.designFile.empty())
    shell.document().openFile(shell.launcher(), QFile::decodeName(line.designFile.c_str()));
}

}  // namespace vireloft::app
