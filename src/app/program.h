#pragma once
// The program as main puts it together: the shell with the program's module windows and their
// design files.

namespace vireloft::shell {
class Shell;
}

namespace vireloft::app {

// Gives `shell` the design files of the program's windows (ProgramDesign).
void SetUpDesignFiles(shell::Shell& shell);

}  // namespace vireloft::app
