#pragma once
// The program as main puts it together: the shell with the program's module windows and their
// design files, started as the command line asks.

#include "app/commandline.h"

namespace vireloft::shell {
class Shell;
}

namespace vireloft::app {

// Gives `shell` the design files of the program's windows (ProgramDesign), the connected design
// that links its tools (ConnectedDesign: links, Design Summary), the design's history of Undo and
// Redo (DesignHistory) and the comparison with another design file (DesignComparer).
void SetUpDesignFiles(shell::Shell& shell);

// The start: the launcher, then the command line's design file opened in the tools (its messages
// over the launcher, as the FILE menu's Open would show them), then the run's session: the design
// a run that did not end normally left is offered, and this run's design is kept from now on
// (DesignDocument::startSession).
void StartProgram(shell::Shell& shell, const CommandLine& line);

}  // namespace vireloft::app
