#pragma once
// The result lists (report/resultlist.h) of the design the tool windows hold: each tool's list
// made by its <tool>results.h from the records its window holds, as its report section is made,
// with the warnings the window shows. What "Export Results as CSV…" writes and, for the design
// files it opens in windows nobody sees, what vireloft --results prints.

#include <vector>

#include "report/resultlist.h"

namespace vireloft::shell {
class ModuleWindow;
class Shell;
}  // namespace vireloft::shell

namespace vireloft::app {

report::ToolResults ToolResultsOf(const shell::ModuleWindow& window);

// Every tool's list, in the tools' order, loading the windows not loaded yet (at their start).
std::vector<report::ToolResults> WindowResults(shell::Shell& shell);

}  // namespace vireloft::app
