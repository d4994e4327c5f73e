#pragma once
// The five module windows as the benchmark sets them up, and the inputs it measures on each: the
// fields, lists and sliders whose input recalculates the most. The room window holds three rooms,
// the baseboard zone four baseboards, the circuit three branches with headers and balancing valves.

#include <QString>
#include <functional>
#include <vector>

#include "inputs.h"
#include "shell/modules.h"

namespace vireloft::shell {
class ModuleWindow;
}

namespace vireloft::bench {

struct WindowCase {
  shell::ModuleId module;
  QString name;                                     // "Fluids"
  std::function<void(shell::ModuleWindow&)> setUp;  // untimed, once, on the shown window
  std::vector<Input> inputs;
};

std::vector<WindowCase> windowCases();

// The control named `name` in `window`, or null (the benchmark then reports it missing).
QWidget* findControl(QWidget* window, const QString& name);

}  // namespace vireloft::bench
