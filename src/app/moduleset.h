#pragma once
// The program's set of module windows: which window class each calculation module gets. The
// shell knows modules only by their ModuleId; this is where the ids meet the windows.

#include "shell/modules.h"

namespace vireloft::shell {
class ModuleWindow;
class Shell;
}  // namespace vireloft::shell

namespace vireloft::app {

// The window of module `id`, with the report commands in its FILE menu (reportactions.h).
shell::ModuleWindow* createModuleWindow(shell::ModuleId id, shell::Shell& shell);

}  // namespace vireloft::app
