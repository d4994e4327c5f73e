#pragma once
// The program's set of module windows: which window class each calculation module gets. The
// shell knows modules only by their ModuleId; this is where the ids meet the windows.

#include "shell/modules.h"

namespace vireloft::shell {
class ModuleWindow;
class Shell;
}  // namespace vireloft::shell

namespace vireloft::app {

// The window of module `id`, with the EDIT menu of the design's history (designhistory.h), and
// "Compare With…" (designcomparison.h) and the report commands (reportactions.h) in its FILE menu.
shell::ModuleWindow* createModuleWindow(shell::ModuleId id, shell::Shell& shell);

}  // namespace vireloft::app
