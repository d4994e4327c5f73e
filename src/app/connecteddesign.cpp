/*
 * Keeps the links from estimator rooms to baseboard positions and circuit branches live while the
 * tool windows change. The shell reports each loaded module, and moduleLoaded adds the View items
 * and listens for design changes and for typed emitter values that end a link. A change drops
 * links whose room or emitter is gone and, for estimator changes, gives the rooms' values to their
 * linked emitters. followed_ holds the values last given per linked room, so an emitter is written
 * only when they change. beginOpening and finishOpening bracket opening a design; between them no
 * change is reported. The class also collects the windows' records for the summary, the season and
 * the piping sent to the tank sizer.
 */
#include "app/connecteddesign.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "app/seasonwindow.h"
#include "app/summarytexts.h"
#include "app/summarywindow.h"
#include "app/tankpiping.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitwindow.h"
#include "expansion/expansionwindow.h"
#include "roomload/roomloadwindow.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"

namespace vireloft::app {

using shell::ModuleId;

namespace {

// The shell's loadModule result cast to Window; null when it is not one.
template <typename Window>
Window* loaded(shell::Shell& shell, ModuleId id) {
  return qobject_cast<Window*>(shell.loadModule(id));
}

// Compares only the four fields a link sets, so giveRoomValues re-enters a position only when one
// of them would change.
bool samePosition(const baseboard::BaseboardRoom& a, const baseboard::BaseboardRoom& b) {
  return a.roomName == b.roomName && a.designLoad == b.designLoad &&
         a.baseboardType == b.baseboardType && a.roomAirTemperature == b.roomAirTemperature;
}

}  // namespace

// As a child of the shell it is deleted with it, and `of` finds it among the shell's direct
// children.
ConnectedDesign::ConnectedDesign(shell::Shell& shell) : QObject(&shell), shell_(shell) {
  setObjectName(QStringLiteral("ConnectedDesign"));
  connect(&shell_, &shell::Shell::moduleLoaded, this, &ConnectedDesign::moduleLoaded);
}

// Both windows are made on first use and deleted here; deleting a null pointer does nothing when
// one was never made.
ConnectedDesign::~ConnectedDesign() {
  delete summary_;
  delete seasonWindow_;
}

ConnectedDesign* ConnectedDesign::of(const shell::Shell& shell) {
  return shell.findChild<ConnectedDesign*>(QString(), Qt::FindDirectChildrenOnly);
}

roomload::RoomLoadWindow* ConnectedDesign::roomWindow() const {
  return loaded<roomload::RoomLoadWindow>(shell_, ModuleId::RoomLoad);
}
baseboard::BaseboardWindow* ConnectedDesign::baseboardWindow() const {
  return loaded<baseboard::BaseboardWindow>(shell_, ModuleId::Baseboard);
}
circuit::CircuitWindow* ConnectedDesign::circuitWindow() const {
  return loaded<circuit::CircuitWindow>(shell_, ModuleId::Circuit);
}
expansion::ExpansionTankWindow* ConnectedDesign::tankWindow() const {
  return loaded<expansion::ExpansionTankWindow>(shell_, ModuleId::Expansion);
}

void ConnectedDesign::moduleLoaded(ModuleId id) {
  shell::ModuleWindow* window = shell_.module(id);
  if (!window) return;
  // A QPointer slot per ModuleId; it reads null once its window is destroyed, so only a different
  // live window counts as a replacement.
  auto& known = windows_[static_cast<std::size_t>(id)];
  const bool replaced = known && known != window;
  known = window;
  addViewItems(*window);
  connect(window, &shell::ModuleWindow::designChanged, this, [this, id] { toolChanged(id); });
  if (auto* baseboard = qobject_cast<baseboard::BaseboardWindow*>(window))
    connect(baseboard, &baseboard::BaseboardWindow::roomTyped, this,
            [this](int zone, int position) { endLinkOf(Emitter::Baseboard(zone, position)); });
  if (auto* circuit = qobject_cast<circuit::CircuitWindow*>(window))
    connect(circuit, &circuit::CircuitWindow::branchRoomAirTyped, this,
            [this](int branch) { endLinkOf(Emitter::Branch(branch + 1)); });
  // On a module's first load the links stay, such as those of a design being opened.
  if (!replaced) return;
  // A tool made anew is at its start (New): it holds no link.
  switch (id) {
    // A new estimator has none of the linked rooms, so every link ends.
    case ModuleId::RoomLoad: endLinks([](const RoomLink&) { return true; }); break;
    case ModuleId::Baseboard:
      endLinks([](const RoomLink& link) { return link.emitter.isBaseboard(); });
      break;
    case ModuleId::Circuit:
      endLinks([](const RoomLink& link) { return !link.emitter.isBaseboard(); });
      break;
    case ModuleId::Expansion:
      // A new tank sizer holds none of the piping volume sent before.
      links_.tankVolumeAdded = 0.0;
      linksEdited();
      break;
    case ModuleId::Fluids: break;
  }
}

void ConnectedDesign::addViewItems(shell::ModuleWindow& window) {
  QAction* summary = window.viewMenu()->addAction(QString::fromUtf8(DesignSummaryText));
  summary->setObjectName(QStringLiteral("ShowDesignSummary"));
  summary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  summary->setShortcutContext(Qt::WindowShortcut);
  connect(summary, &QAction::triggered, this, &ConnectedDesign::showSummary);
  QAction* season = window.viewMenu()->addAction(QString::fromUtf8(HeatingSeasonText));
  season->setObjectName(QStringLiteral("ShowHeatingSeason"));
  connect(season, &QAction::triggered, this, &ConnectedDesign::showSeason);
}

void ConnectedDesign::toolChanged(ModuleId id) {
  // While a design is opening, the tools change one by one and their half-loaded states must not
  // drop or feed links.
  if (opening_) return;
  if (!links_.rooms.empty()) {
    // Broken links go first, because giving values indexes zones, positions and branches by the
    // link's emitter.
    dropBrokenLinks();
    // Only the estimator's values flow to emitters, so other tools' changes need no following.
    if (id == ModuleId::RoomLoad) followRooms();
  }
  emit changed();
}

void ConnectedDesign::dropBrokenLinks() {
  const auto* rooms = qobject_cast<roomload::RoomLoadWindow*>(shell_.module(ModuleId::RoomLoad));
  const auto* baseboard =
      qobject_cast<baseboard::BaseboardWindow*>(shell_.module(ModuleId::Baseboard));
  const auto* circuit = qobject_cast<circuit::CircuitWindow*>(shell_.module(ModuleId::Circuit));
  // With any of the three windows not loaded, the links cannot be checked and stay as they are.
  if (!rooms || !baseboard || !circuit) return;
  const std::vector<RoomLink> held =
      HeldLinks(links_.rooms, RoomKeys(rooms->state()),
                CountsOf(baseboard->system(), circuit->state().numberOfBranches));
  if (held == links_.rooms) return;
  links_.rooms = held;
  // Every followed room must still have a link; followed entries of dropped links go with them.
  std::erase_if(followed_, [this](const Followed& f) { return !LinkOfRoom(links_.rooms, f.room); });
  linksEdited();
}

void ConnectedDesign::followRooms() {
  const auto* rooms = qobject_cast<roomload::RoomLoadWindow*>(shell_.module(ModuleId::RoomLoad));
  if (!rooms) return;
  // Iterating a copy keeps the loop valid should signals raised while values are given change
  // links_.rooms.
  const std::vector<RoomLink> links = links_.rooms;  // giving values may end none, but be safe
  for (const RoomLink& link : links) {
    const roomload::RoomData* room = RoomOfKey(rooms->state(), link.room);
    if (!room) continue;
    const Followed now{link.room, room->Name, room->TotalLoss, room->IndoorTemp};
    auto known = std::find_if(followed_.begin(), followed_.end(),
                              [&](const Followed& f) { return f.room == link.room; });
    // Unchanged since last given: nothing is written.
    if (known != followed_.end() && *known == now) continue;
    // A link not yet followed, as every link after finishOpening, gives its values once.
    if (known == followed_.end()) {
      followed_.push_back(now);
    } else {
      *known = now;
    }
    giveRoomValues(link);
  }
}

void ConnectedDesign::giveRoomValues(const RoomLink& link) {
  const roomload::RoomData* room = RoomOfKey(roomWindow()->state(), link.room);
  if (!room) return;
  if (link.emitter.isBaseboard()) {
    baseboard::BaseboardWindow* window = baseboardWindow();
    // Zone and position number from 1; the link has been held against the current counts, so the
    // indexes fit.
    const baseboard::BaseboardRoom& position =
        window->system()
            .zones[static_cast<std::size_t>(link.emitter.zone - 1)]
            .rooms[static_cast<std::size_t>(link.emitter.position - 1)];
    const baseboard::BaseboardRoom linked = LinkedPosition(position, *room);
    if (!samePosition(linked, position))
      window->enterRoom(link.emitter.zone, link.emitter.position, linked);
  } else {
    circuit::CircuitWindow* window = circuitWindow();
    const float air = LinkedBranchRoomAir(*room);
    const int branch = link.emitter.branch - 1;
    // Written only when the value differs, so an unchanged branch is not set again.
    if (window->state().emitters[static_cast<std::size_t>(branch)].roomAir != air)
      window->setBranchRoomAir(branch, air);
  }
}

void ConnectedDesign::assign(const std::string& roomKey, const std::optional<Emitter>& emitter) {
  // One room has one emitter and one emitter one room: the room's old link and the emitter's old
  // link both go. With no emitter the room is only unlinked.
  std::erase_if(links_.rooms, [&](const RoomLink& link) {
    return link.room == roomKey || (emitter && link.emitter == *emitter);
  });
  std::erase_if(followed_, [this](const Followed& f) { return !LinkOfRoom(links_.rooms, f.room); });
  if (emitter) {
    const roomload::RoomLoadState& rooms = roomWindow()->state();
    const RoomLink link{roomKey, *emitter};
    links_.rooms.push_back(link);
    // HeldLinks may drop the new link when its room key or emitter does not fit the tools now, so
    // it is checked again before following.
    links_.rooms =
        HeldLinks(links_.rooms, RoomKeys(rooms),
                  CountsOf(baseboardWindow()->system(), circuitWindow()->state().numberOfBranches));
    // In the order of the room list, as the design file lists them.
    const std::vector<std::string> keys = RoomKeys(rooms);
    std::stable_sort(links_.rooms.begin(), links_.rooms.end(),
                     [&keys](const RoomLink& a, const RoomLink& b) {
                       // A room key missing from the list compares as the end, placing its link
                       // last.
                       return std::find(keys.begin(), keys.end(), a.room) <
                              std::find(keys.begin(), keys.end(), b.room);
                     });
    if (LinkOfRoom(links_.rooms, roomKey)) {
      if (const roomload::RoomData* room = RoomOfKey(rooms, roomKey))
        followed_.push_back({roomKey, room->Name, room->TotalLoss, room->IndoorTemp});
      giveRoomValues(link);
    }
  }
  linksEdited();
}

// Captureless lambdas convert to this function pointer. Nothing is reported when no link ends.
void ConnectedDesign::endLinks(bool (*ends)(const RoomLink&)) {
  const std::size_t before = links_.rooms.size();
  std::erase_if(links_.rooms, ends);
  if (links_.rooms.size() == before) return;
  std::erase_if(followed_, [this](const Followed& f) { return !LinkOfRoom(links_.rooms, f.room); });
  linksEdited();
}

void ConnectedDesign::endLinkOf(const Emitter& emitter) {
  // An emitter with no link ends nothing, so typing in an unlinked position changes no link.
  const RoomLink* link = LinkOfEmitter(links_.rooms, emitter);
  if (!link) return;
  // Copied before the erase, which would leave link pointing at a moved or removed element.
  const std::string room = link->room;
  std::erase_if(links_.rooms, [&](const RoomLink& l) { return l.emitter == emitter; });
  std::erase_if(followed_, [&](const Followed& f) { return f.room == room; });
  linksEdited();
}

void ConnectedDesign::linksEdited() {
  if (opening_) return;
  shell_.refreshTitles();  // the links are part of the design: its file may now differ
  emit changed();
}

void ConnectedDesign::beginOpening() {
  opening_ = true;
  links_ = {};
  // Clears the old links so none is checked or followed against the tools of the design being
  // opened.
  followed_.clear();
}

void ConnectedDesign::finishOpening(const DesignLinks& links) {
  opening_ = false;
  links_ = links;
  // The design's links are held against the tools it loaded, dropping any that no longer fit.
  links_.rooms =
      HeldLinks(links.rooms, RoomKeys(roomWindow()->state()),
                CountsOf(baseboardWindow()->system(), circuitWindow()->state().numberOfBranches));
  // With followed_ empty, followRooms gives every held link its room's current values.
  followed_.clear();
  followRooms();
  // Reported directly rather than through linksEdited, so no title refresh happens here.
  emit changed();
}

SystemSummary ConnectedDesign::summary() {
  SummaryInputs in;
  const roomload::RoomLoadWindow* rooms = roomWindow();
  const baseboard::BaseboardWindow* baseboard = baseboardWindow();
  const circuit::CircuitWindow* circuit = circuitWindow();
  // SummaryInputs holds pointers into the windows' records; Summarize uses them at once, while the
  // windows live.
  in.rooms = &rooms->state();
  in.baseboard = &baseboard->system();
  in.baseboardSupply = baseboard->supply();
  in.displayedZoneFlow = baseboard->results().calculation.flow.flow;
  in.circuit = &circuit->state();
  in.circuitInputs = circuit->inputs();
  in.tankFluid = tankWindow()->inputs().fluid;
  in.links = links_.rooms;
  return Summarize(in);
}

void ConnectedDesign::setSeasonSettings(const SeasonSettings& settings) {
  // Equal settings change nothing and report nothing.
  if (settings == season_) return;
  season_ = settings;
  linksEdited();
}

Season ConnectedDesign::season() {
  SeasonInputs in;
  const roomload::RoomLoadWindow* rooms = roomWindow();
  const baseboard::BaseboardWindow* baseboard = baseboardWindow();
  const circuit::CircuitWindow* circuit = circuitWindow();
  in.rooms = &rooms->state();
  // The baseboard zones take the supply and the flow the baseboard window shows.
  in.zones = ZoneStates(baseboard->system(), baseboard->supply(),
                        baseboard->results().calculation.flow.flow);
  in.baseboardSupply = baseboard->supply();
  in.useHeatingEffectFactor = baseboard->system().useHeatingEffectFactor;
  in.circuit = &circuit->state();
  in.circuitInputs = circuit->inputs();
  in.links = links_.rooms;
  in.settings = season_;
  return CalculateSeason(in);
}

std::string ConnectedDesign::sendPipingToTank() {
  const std::vector<PipingRun> runs =
      SimulatorPiping(baseboardWindow()->system(), circuitWindow()->state());
  expansion::ExpansionTankWindow* tank = tankWindow();
  // The volume recorded by the previous send is passed in, replaced by the returned one, and
  // handed to the note.
  const double before = links_.tankVolumeAdded;
  const PipingToTank sent = SendPipingToTank(runs, tank->design(), before);
  links_.tankVolumeAdded = sent.volumeAdded;
  tank->applyDesign(sent.tank);
  linksEdited();
  return SentPipingText(sent, before);
}

SummaryWindow* ConnectedDesign::summaryWindow() {
  if (!summary_) summary_ = new SummaryWindow(*this);
  return summary_;
}

void ConnectedDesign::showSummary() {
  SummaryWindow* window = summaryWindow();
  // Marked as shown before it appears, for summaryShown.
  summaryShown_ = true;
  window->show();
  window->raise();
  window->activateWindow();
}

SeasonWindow* ConnectedDesign::seasonWindow() {
  if (!seasonWindow_) seasonWindow_ = new SeasonWindow(*this);
  return seasonWindow_;
}

void ConnectedDesign::showSeason() {
  SeasonWindow* window = seasonWindow();
  seasonShown_ = true;
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace vireloft::app
