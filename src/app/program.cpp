#include "app/program.h"

#include <QByteArray>
#include <memory>

#include "app/connecteddesign.h"
#include "app/designcomparison.h"
#include "app/designhistory.h"
#include "app/programdesign.h"
#include "shell/designdocument.h"
#include "shell/launcher.h"
#include "shell/shell.h"

namespace vireloft::app {

void SetUpDesignFiles(shell::Shell& shell) {
  new ConnectedDesign(shell);  // a child of the shell, which it lives and ends with
  shell.setDesignHost(std::make_unique<ProgramDesign>(shell));
  new DesignHistory(shell);   // a child of the shell
  new DesignComparer(shell);  // a child of the shell
}

void StartProgram(shell::Shell& shell, const CommandLine& line) {
  shell.start();
  if (!line.designFile.empty())
    shell.document().openNamedFile(shell.launcher(), QByteArray::fromStdString(line.designFile));
  // A design the last run left unsaved is offered before the launcher takes input; from here on
  // the run keeps a copy of its own.
  if (!shell.ended()) shell.document().startSession(shell.launcher());
}

}  // namespace vireloft::app
