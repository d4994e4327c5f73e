#include "shell/modules.h"

namespace vireloft::shell {

namespace {

constexpr std::array<ModuleInfo, ModuleCount> Modules = {{
    {"ROOMLOADFRM", "Room Heat Load Estimator    Lernova  V. 1.02", "HeatLoadCMD",
     "Room Heat Load Estimator", HelpId::RoomLoad},
    {"Baseboard", "Series Baseboard Simulator    Lernova  V. 1.02", "Baseboardcmd",
     "Series Baseboard Simulator", HelpId::Baseboard},
    {"Circalc", "Hydronic Circuit Simulator    Lernova  V. 1.02", "CircalcCMD",
     "Hydronic Circuit Simulator", HelpId::Circuit},
    {"ExpansionTank", "Expansion Tank Sizer    Lernova  V. 1.02", "ExpansionCMD",
     "Expansion Tank Sizer", HelpId::Expansion},
    {"FluidsFRM", "Fluid Properties Calculator    Lernova  V. 1.02", "FluidsCMD",
     "Fluid Properties Calculator", HelpId::Fluids},
}};

constexpr std::array<HelpInfo, HelpCount> Helps = {{
    {"HelpFormMain", "Vireloft Help    Lernova  V. 1.02", "Vireloft Help", ":/help/main.txt"},
    {"HelpFormRL", "Room Heat Load Estimator Help    Lernova  V. 1.02",
     "Room Heat Load Estimator Help", ":/help/roomload.txt"},
    {"HelpFormbb", "Series Baseboard Simulator Help    Lernova  V. 1.02",
     "Series Baseboard Simulator Help      ", ":/help/baseboard.txt"},
    {"HelpForm", "Hydronic Circuit Simulator Help    Lernova  V. 1.02",
     "Hydronic Circuit Simulator Help", ":/help/circuit.txt"},
    {"HelpFormExp", "Expansion Tank Sizer Help    Lernova  V. 1.02", "Expansion Tank Sizer Help",
     ":/help/expansion.txt"},
    {"HelpFormFluids", "Fluids Help    Lernova  V. 1.02", "Fluids Help", ":/help/fluids.txt"},
}};

}  // namespace

const ModuleInfo& moduleInfo(ModuleId id) { return Modules[static_cast<int>(id)]; }
const HelpInfo& helpInfo(HelpId id) { return Helps[static_cast<int>(id)]; }

}  // namespace vireloft::shell
