#include "app/moduleset.h"

#include "baseboard/baseboardwindow.h"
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
    case ModuleId::Baseboard: return new baseboard::BaseboardWindow(shell);
    case ModuleId::Circuit: break;
  }
  return new shell::UnavailableModuleWindow(id, shell);
}

}  // namespace vireloft::app
