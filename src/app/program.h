#pragma once
// The program as main puts it together: the shell with the program's module windows and their
// design files, started as the command line asks.

#include "app/commandline.h"

namespace vireloft::shell {
class Shell;
}

namespace vireloft::app {

// Gives `shell` the design files of the program's windows (ProgramDesign), the design's history
// of Undo and Redo (DesignHistory) and the comparison with another design file (DesignComparer).
void SetUpDesignFiles(shell::Shell& shell);

// The start: the launcher, then the command line's design file opened in the tools (its messages
// over the launcher, as the FILE menu's Open would show them).
void StartProgram(shell::Shell& shell, const CommandLine& line);

}  // namespace vireloft::app
