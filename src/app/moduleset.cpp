/*
 * Creates the window for each shell module and gives every new window the shared commands.
 * newWindow maps a module id to its window class. createModuleWindow then installs the edit menu
 * and the compare command, each only when the shell has a design history or comparer, and the
 * report actions. The report actions read the file's path and modified state from the shell's
 * document each time they are used.
 */
#include "app/moduleset.h"

#include "app/designcomparison.h"
#include "app/designhistory.h"
#include "app/reportactions.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitwindow.h"
#include "expansion/expansionwindow.h"
#include "fluids/fluidswindow.h"
#include "roomload/roomloadwindow.h"
#include "shell/designdocument.h"
#include "shell/shell.h"

namespace vireloft::app {

using shell::ModuleId;

namespace {

shell::ModuleWindow* newWindow(ModuleId id, shell::Shell& shell) {
  switch (id) {
    case ModuleId::RoomLoad: return new roomload::RoomLoadWindow(shell);
    case ModuleId::Baseboard: return new baseboard::BaseboardWindow(shell);
    case ModuleId::Circuit: return new circuit::CircuitWindow(shell);
    case ModuleId::Expansion: return new expansion::ExpansionTankWindow(shell);
    case ModuleId::Fluids: return new fluids::FluidsWindow(shell);
  }
  // An id outside the switch gives null, and createModuleWindow returns that null without
  // installing anything.
  return nullptr;  // not a module
}

}  // namespace

shell::ModuleWindow* createModuleWindow(ModuleId id, shell::Shell& shell) {
  shell::ModuleWindow* window = newWindow(id, shell);
  if (window) {
    // The design's history and comparison, where the shell has them (SetUpDesignFiles).
    if (DesignHistory* history = DesignHistory::of(shell)) installEditMenu(*window, *history);
    if (DesignComparer* comparer = DesignComparer::of(shell))
      installCompareCommand(*window, *comparer);
    // The report's title block names the design file the shell's FILE menu has open.
    ReportServices services = DefaultReportServices();
    // Both lambdas capture the shell by reference and query the document when called, so a report
    // made after the file is renamed names the new path; the shell must outlive the window.
    services.designFile = [&shell] { return shell.document().filePath(); };
    services.designModified = [&shell] { return shell.document().isModified(); };
    installReportActions(*window, std::move(services));
  }
  return window;
}

}  // namespace vireloft::app
