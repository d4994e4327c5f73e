/*
 * Gathers the result lists that CSV export and the results printout use. listOf picks the tool by
 * the window's module id, casts the window to that tool's window class and builds the list from
 * the records the window holds. ToolResultsOf then appends the warnings the window is showing.
 * WindowResults walks the module load order, loading each module through the shell, so it returns
 * one list per module in that order.
 */
#include "app/windowresults.h"

#include "baseboard/baseboardresults.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitresults.h"
#include "circuit/circuitwindow.h"
#include "expansion/expansionresults.h"
#include "expansion/expansionwindow.h"
#include "fluids/fluidsresults.h"
#include "fluids/fluidswindow.h"
#include "roomload/roomloadresults.h"
#include "roomload/roomloadwindow.h"
#include "shell/kit/frames.h"
#include "shell/kit/qtext.h"
#include "shell/shell.h"

namespace vireloft::app {
namespace {

using shell::ModuleId;

// qobject_cast yields null when the window is not of that class, so a module id that does not
// match its window's class reaches the empty list at the end instead of touching the wrong type.
template <typename Window>
const Window* as(const shell::ModuleWindow& window) {
  return qobject_cast<const Window*>(&window);
}

report::ToolResults listOf(const shell::ModuleWindow& window) {
  switch (window.moduleId()) {
    case ModuleId::RoomLoad:
      if (auto* w = as<roomload::RoomLoadWindow>(window))
        return roomload::RoomLoadResults(w->state(), w->addsBasementLoad());
      break;
    case ModuleId::Baseboard:
      if (auto* w = as<baseboard::BaseboardWindow>(window))
        return baseboard::BaseboardResults(w->system(), w->supply(), w->results());
      break;
    case ModuleId::Circuit:
      if (auto* w = as<circuit::CircuitWindow>(window))
        return circuit::CircuitResults(w->state(), w->inputs(), w->design().showResistance,
                                       w->design().showTemperatures);
      break;
    case ModuleId::Expansion:
      if (auto* w = as<expansion::ExpansionTankWindow>(window))
        return expansion::ExpansionResults(w->inputs());
      break;
    case ModuleId::Fluids:
      if (auto* w = as<fluids::FluidsWindow>(window)) return fluids::FluidsResults(w->inputs());
      break;
  }
  // Reached when no case matches the id or the cast failed: a default-constructed list with no
  // results.
  return {};
}

}  // namespace

report::ToolResults ToolResultsOf(const shell::ModuleWindow& window) {
  report::ToolResults list = listOf(window);
  // These warnings come after anything the tool's own results already put in the list.
  for (const QString& warning : shell::kit::shownWarnings(&window))
    list.warnings.push_back(shell::str(warning));
  return list;
}

std::vector<report::ToolResults> WindowResults(shell::Shell& shell) {
  std::vector<report::ToolResults> lists;
  // Each id in ModuleLoadOrder adds exactly one list, so index k of the vector is the k-th module
  // of that order.
  for (ModuleId id : shell::ModuleLoadOrder) lists.push_back(ToolResultsOf(*shell.loadModule(id)));
  return lists;
}

}  // namespace vireloft::app
