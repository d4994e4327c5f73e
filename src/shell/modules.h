#pragma once
// The five calculation modules and the help windows, with their window names and titles.
//
// Every title names the window, then four blanks and the edition:
//   "Fluids Help    Lernova  V. 1.02"

#include <array>
#include <string_view>

#include "text/version.h"

namespace vireloft::shell {

// The edition in every window title.
inline constexpr std::string_view EditionSuffix = "Lernova  V. " VIRELOFT_VERSION;

// The launcher's title: "Vireloft", four blanks, the edition and one trailing blank.
std::string_view launcherTitle();

enum class ModuleId { RoomLoad, Baseboard, Circuit, Expansion, Fluids };
constexpr int ModuleCount = 5;

// The order in which all module windows are loaded.
constexpr std::array<ModuleId, ModuleCount> ModuleLoadOrder = {
    ModuleId::RoomLoad, ModuleId::Baseboard, ModuleId::Circuit, ModuleId::Expansion,
    ModuleId::Fluids};

enum class HelpId { Main, RoomLoad, Baseboard, Circuit, Expansion, Fluids };
constexpr int HelpCount = 6;

struct ModuleInfo {
  std::string_view windowName;  // object name of the module window
  std::string_view title;
  std::string_view buttonName;  // object name of its button on the launcher and the frames
  std::string_view toolTip;     // the module's name
  HelpId help;
};

struct HelpInfo {
  std::string_view windowName;
  std::string_view title;
  std::string_view heading;
  std::string_view resource;  // the help text, a Qt resource
};

const ModuleInfo& moduleInfo(ModuleId id);
const HelpInfo& helpInfo(HelpId id);

}  // namespace vireloft::shell
