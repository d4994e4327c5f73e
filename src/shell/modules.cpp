/*
 * Keeps the fixed description of every module window and help window in two constant tables built
 * at compile time, and hands out entries by id. Each title is a Title value that joins the
 * window's name, four blanks, the edition and an optional trailer in its own buffer. The tables
 * hold views into those namespace-scope constants, which last for the whole run. moduleInfo and
 * helpInfo index the tables by the enum's value, so each table's order must follow its enum.
 */
#include "shell/modules.h"

namespace vireloft::shell {

namespace {

// A window title, built at compile time from the window's name and the edition.
struct Title {
  // Holds 64 characters at most; text() returns a view into this buffer, so a Title must outlive
  // every view taken from it.
  std::array<char, 64> chars{};
  std::size_t size = 0;

  constexpr Title(std::string_view name, std::string_view trailer = {}) {
    // For "Fluids Help" the name fills chars[0..10], the four blanks chars[11..14], and the
    // edition starts at chars[15].
    for (std::string_view part : {name, std::string_view("    "), EditionSuffix, trailer})
      for (char c : part) chars[size++] = c;  // too long a title does not compile
  }
  constexpr std::string_view text() const { return {chars.data(), size}; }
};

constexpr Title RoomLoadTitle{"Room Heat Load Estimator"};
constexpr Title BaseboardTitle{"Series Baseboard Simulator"};
constexpr Title CircuitTitle{"Hydronic Circuit Simulator"};
constexpr Title ExpansionTitle{"Expansion Tank Sizer"};
constexpr Title FluidsTitle{"Fluid Properties Calculator"};

constexpr Title MainHelpTitle{"Vireloft Help"};
constexpr Title RoomLoadHelpTitle{"Room Heat Load Estimator Help"};
constexpr Title BaseboardHelpTitle{"Series Baseboard Simulator Help"};
constexpr Title CircuitHelpTitle{"Hydronic Circuit Simulator Help"};
constexpr Title ExpansionHelpTitle{"Expansion Tank Sizer Help"};
constexpr Title FluidsHelpTitle{"Fluids Help"};

// The only title with a trailer: one blank after the edition.
constexpr Title LauncherTitle{"Vireloft", " "};

// Index 0 is ModuleId::RoomLoad and index 4 is ModuleId::Fluids, as in the enum, because
// moduleInfo indexes this array by the enum's value.
constexpr std::array<ModuleInfo, ModuleCount> Modules = {{
    {"ROOMLOADFRM", RoomLoadTitle.text(), "HeatLoadCMD", "Room Heat Load Estimator",
     HelpId::RoomLoad},
    {"Baseboard", BaseboardTitle.text(), "Baseboardcmd", "Series Baseboard Simulator",
     HelpId::Baseboard},
    {"Circalc", CircuitTitle.text(), "CircalcCMD", "Hydronic Circuit Simulator", HelpId::Circuit},
    {"ExpansionTank", ExpansionTitle.text(), "ExpansionCMD", "Expansion Tank Sizer",
     HelpId::Expansion},
    {"FluidsFRM", FluidsTitle.text(), "FluidsCMD", "Fluid Properties Calculator", HelpId::Fluids},
}};

// Entry 0 is HelpId::Main, followed by the module helps in ModuleId order, matching HelpId.
constexpr std::array<HelpInfo, HelpCount> Helps = {{
    {"HelpFormMain", MainHelpTitle.text(), "Vireloft Help", ":/help/main.txt"},
    {"HelpFormRL", RoomLoadHelpTitle.text(), "Room Heat Load Estimator Help",
     ":/help/roomload.txt"},
    {"HelpFormbb", BaseboardHelpTitle.text(), "Series Baseboard Simulator Help      ",
     ":/help/baseboard.txt"},
    {"HelpForm", CircuitHelpTitle.text(), "Hydronic Circuit Simulator Help", ":/help/circuit.txt"},
    {"HelpFormExp", ExpansionHelpTitle.text(), "Expansion Tank Sizer Help", ":/help/expansion.txt"},
    {"HelpFormFluids", FluidsHelpTitle.text(), "Fluids Help", ":/help/fluids.txt"},
}};

}  // namespace

std::string_view launcherTitle() { return LauncherTitle.text(); }

// No range check: id must be one of the enum's values.
const ModuleInfo& moduleInfo(ModuleId id) { return Modules[static_cast<int>(id)]; }
const HelpInfo& helpInfo(HelpId id) { return Helps[static_cast<int>(id)]; }

}  // namespace vireloft::shell
