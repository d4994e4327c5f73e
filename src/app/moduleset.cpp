#include "app/moduleset.h"

#include "circuit/circuitwindow.h"
#include "expansion/expansionwindow.h"
#include "fluids/fluidswindow.h"
#include "roomload/roomloadwindow.h"
#include "shell/unavailablemodule.h"

namespace vireloft::app {

using shell::ModuleId;

shell::ModuleWindow* createModuleWindow(ModuleId id, shell::Shell& shell) {
  switch (id) {
    case ModuleId::Fluids: return new fluids::FluidsWindow(shell);
    case ModuleId::Expansion: return new expansion::ExpansionTankWindow(shell);
    case ModuleId::RoomLoad: return new roomload::RoomLoadWindow(shell);
    case ModuleId::Baseboard: break;
    case ModuleId::Circuit: return new circuit::CircuitWindow(shell);
  }
  return new shell::UnavailableModuleWindow(id, shell);
}

}  // namespace vireloft::app
