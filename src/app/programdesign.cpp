/*
 * Connects the shell's design document to the five calculation windows. collect and shownStates
 * read records and states from whichever windows are loaded. readDesign parses text once and
 * returns a closure that applies the result later. apply loads every module, surrounds the tool
 * updates with ConnectedDesign's beginOpening and finishOpening, and applies each chosen tool's
 * record with the visible windows last. openDesign runs both steps together.
 */
#include "app/programdesign.h"

#include <algorithm>
#include <array>

#include "app/connecteddesign.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitwindow.h"
#include "expansion/expansionwindow.h"
#include "fluids/fluidswindow.h"
#include "roomload/roomloadwindow.h"
#include "shell/modules.h"
#include "shell/shell.h"

namespace vireloft::app {

using shell::ModuleId;

namespace {

// Null when shell.module gives null or a window of another class, since qobject_cast passes null
// through.
template <typename Window>
Window* windowOf(const shell::Shell& shell, ModuleId id) {
  return qobject_cast<Window*>(shell.module(id));
}

}  // namespace

ProgramDesign::ProgramDesign(shell::Shell& shell) : shell_(shell) {}

// A window that is not loaded leaves its part of the Design default-constructed; links and season
// are taken only when a ConnectedDesign exists.
Design ProgramDesign::collect() const {
  Design design;
  if (auto* w = windowOf<roomload::RoomLoadWindow>(shell_, ModuleId::RoomLoad))
    design.roomLoad = w->design();
  if (auto* w = windowOf<baseboard::BaseboardWindow>(shell_, ModuleId::Baseboard))
    design.baseboard = w->design();
  if (auto* w = windowOf<circuit::CircuitWindow>(shell_, ModuleId::Circuit))
    design.circuit = w->design();
  if (auto* w = windowOf<expansion::ExpansionTankWindow>(shell_, ModuleId::Expansion))
    design.expansion = w->design();
  if (auto* w = windowOf<fluids::FluidsWindow>(shell_, ModuleId::Fluids))
    design.fluids = w->design();
  if (const ConnectedDesign* connected = ConnectedDesign::of(shell_)) {
    design.links = connected->links();
    design.season = connected->seasonSettings();
  }
  return design;
}

// Applies every tool, in the shell's load order.
void ProgramDesign::apply(const Design& design) {
  apply(design,
        std::vector<ModuleId>(shell::ModuleLoadOrder.begin(), shell::ModuleLoadOrder.end()));
}

void ProgramDesign::apply(const Design& design, const std::vector<ModuleId>& tools) {
  // Loading every module first is why applyTo and the partition below dereference the windows
  // without null checks.
  shell_.LoadAllModules();
  // The links of the design held so far must not carry its rooms into the tools being opened.
  ConnectedDesign* connected = ConnectedDesign::of(shell_);
  // beginOpening comes before any tool changes and finishOpening only after the last one, so the
  // links held before never act on the rooms being loaded. The season settings are set after the
  // new links.
  if (connected) connected->beginOpening();
  // Captures design by reference, which is only valid during this call, where it is used.
  const auto applyTo = [this, &design](ModuleId id) {
    switch (id) {
      case ModuleId::RoomLoad:
        windowOf<roomload::RoomLoadWindow>(shell_, id)->applyDesign(design.roomLoad);
        break;
      case ModuleId::Baseboard:
        windowOf<baseboard::BaseboardWindow>(shell_, id)->applyDesign(design.baseboard);
        break;
      case ModuleId::Circuit:
        windowOf<circuit::CircuitWindow>(shell_, id)->applyDesign(design.circuit);
        break;
      case ModuleId::Expansion:
        windowOf<expansion::ExpansionTankWindow>(shell_, id)->applyDesign(design.expansion);
        break;
      case ModuleId::Fluids:
        windowOf<fluids::FluidsWindow>(shell_, id)->applyDesign(design.fluids);
        break;
    }
  };
  // The window on screen goes last: the high-flow note follows the last simulator calculated.
  std::array<ModuleId, shell::ModuleCount> order = shell::ModuleLoadOrder;
  // stable_partition moves the hidden windows to the front and keeps the load order within each
  // group. For example, with load order A, B, C and only B on screen, the order becomes A, C, B.
  std::stable_partition(order.begin(), order.end(),
                        [this](ModuleId id) { return !shell_.module(id)->isVisible(); });
  // Tools missing from `tools` are loaded but keep their state, and the order of `tools` itself
  // has no effect.
  for (ModuleId id : order)
    if (std::find(tools.begin(), tools.end(), id) != tools.end()) applyTo(id);
  if (connected) {
    connected->finishOpening(design.links);
    connected->setSeasonSettings(design.season);
  }
}

DesignStates ProgramDesign::shownStates() const {
  const auto* rooms = windowOf<roomload::RoomLoadWindow>(shell_, ModuleId::RoomLoad);
  const auto* baseboard = windowOf<baseboard::BaseboardWindow>(shell_, ModuleId::Baseboard);
  const auto* circuit = windowOf<circuit::CircuitWindow>(shell_, ModuleId::Circuit);
  const auto* tank = windowOf<expansion::ExpansionTankWindow>(shell_, ModuleId::Expansion);
  const auto* fluid = windowOf<fluids::FluidsWindow>(shell_, ModuleId::Fluids);
  // Only the tools without a window are calculated: at their start.
  DesignStates states;
  // The empty design is solved only when some window is missing, to give start states to those
  // tools. Every loaded window then overwrites its own fields, so with all five loaded nothing is
  // calculated.
  if (!rooms || !baseboard || !circuit || !tank || !fluid) states = SolveDesign(Design{});
  if (rooms) {
    states.roomLoad = rooms->state();
    states.addBasementLoad = rooms->addsBasementLoad();
  }
  if (baseboard) {
    states.baseboard = baseboard->system();
    states.supply = baseboard->supply();
    states.zone = baseboard->results();
  }
  if (circuit) {
    states.circuit = circuit->state();
    states.circuitInputs = circuit->inputs();
    states.showResistance = circuit->design().showResistance;
    states.showTemperatures = circuit->design().showTemperatures;
  }
  if (tank) states.expansion = tank->inputs();
  if (fluid) states.fluids = fluid->inputs();
  return states;
}

// Serialises whatever collect finds, so unloaded tools are written at their start.
std::string ProgramDesign::currentDesign() { return WriteDesign(collect()); }

// The file text of a design with every tool at its start.
std::string ProgramDesign::startDesign() { return WriteDesign(Design{}); }

// A reading without a design carries only the error. Otherwise each correction becomes one line of
// text.
shell::DesignHost::Reading ProgramDesign::readDesign(std::string_view text) {
  DesignReading file = ReadDesign(text);
  Reading reading;
  if (!file.design) {
    reading.refusal = file.error;
    return reading;
  }
  for (const design::Correction& correction : file.corrections)
    reading.corrections.push_back(design::CorrectionText(correction));
  // The parsed design is moved into the closure and applied only when the document calls open,
  // possibly later. Because it captures this, it must not outlive this ProgramDesign.
  reading.open = [this, design = std::move(*file.design)] { apply(design); };
  return reading;
}

ProgramDesign::Opening ProgramDesign::openDesign(std::string_view text) {
  const Reading reading = readDesign(text);
  // Applies only when nothing was refused, so a refused text leaves every window as it was.
  if (reading.refusal.empty()) reading.open();
  return {reading.refusal, reading.corrections};
}

// The extension given is DesignFileSuffix without its first character, together with the label and
// the size limit for design files.
shell::DesignHost::FileKind ProgramDesign::fileKind() const {
  return {std::string(DesignFileSuffix.substr(1)), "Vireloft designs", MaximumDesignFileSize};
}

}  // namespace vireloft::app
