// The program's module windows, one per calculation module.

#include "expansion/expansionwindow.h"
#include "fluids/fluidswindow.h"
#include "roomload/roomloadwindow.h"
#include "shell/shell.h"
#include "shell/unavailablemodule.h"

namespace vireloft::shell {

// Returns a new window on each call. Only Fluids, Expansion and RoomLoad have windows of their
// own; Baseboard and Circuit break out of the switch and get an UnavailableModuleWindow for their
// id.
ModuleWindow* createModuleWindow(ModuleId id, Shell& shell) {
  switch (id) {
    case ModuleId::Fluids: return new fluids::FluidsWindow(shell);
    case ModuleId::Expansion: return new expansion::ExpansionTankWindow(shell);
    case ModuleId::RoomLoad: return new roomload::RoomLoadWindow(shell);
    case ModuleId::Baseboard:
    case ModuleId::Circuit: break;
  }
  return new UnavailableModuleWindow(id, shell);
}

}  // namespace vireloft::shell
