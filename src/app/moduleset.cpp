#include "app/moduleset.h"

#include "baseboard/baseboardwindow.h"
#include "circuit/circuitwindow.h"
#include "expansion/expansionwindow.h"
#include "fluids/fluidswindow.h"
#include "roomload/roomloadwindow.h"

namespace vireloft::app {

using shell::ModuleId;

shell::ModuleWindow* createModuleWindow(ModuleId id, shell::Shell& shell) {
  switch (id) {
    case ModuleId::RoomLoad: return new roomload::RoomLoadWindow(shell);
    case ModuleId::Baseboard: return new baseboard::BaseboardWindow(shell);
    case ModuleId::Circuit: return new circuit::CircuitWindow(shell);
    case ModuleId::Expansion: return new expansion::ExpansionTankWindow(shell);
    case ModuleId::Fluids: return new fluids::FluidsWindow(shell);
  }
  return nullptr;  // not a module
}

}  // namespace vireloft::app
