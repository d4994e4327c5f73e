#pragma once
// The connected design: the links from the rooms of the Room Heat Load Estimator to the emitters
// that serve them, kept live between the tool windows, and the Design Summary that reconciles the
// whole system. The one place that joins the tools at run time; each tool window stays what it is
// alone.
//
// - A link makes its baseboard position take the room's name, design heat loss and indoor
//   temperature as if they had been typed in the baseboard data dialog and accepted, and its
//   circuit branch take the room's indoor temperature as its emitter's room air temperature
//   (app/links.h); the simulator recalculates. The link follows the room: whenever the room's
//   name, heat loss or indoor temperature changes in the estimator (a typed value, a new outdoor
//   temperature), the emitter takes the new values at once.
// - A link ends when its emitter's load or room air temperature is typed in its dialog with
//   another value, when its room is erased, when fewer zones, positions or branches leave its
//   emitter out, and when a tool is brought back to its start (New). The emitter keeps the values
//   it had.
// - The links are part of the design (ProgramDesign collects and opens them); opening a design
//   stops the links held so far before the tools change (beginOpening) and takes the design's
//   own once every tool holds it (finishOpening).
// - Every module window gets "Design Summary" (`ShowDesignSummary`, Ctrl+D) in its VIEW menu,
//   which shows the one Summary window (summarywindow.h), and "Heating Season"
//   (`ShowHeatingSeason`), which shows the one Heating Season window (seasonwindow.h). The
//   season's balance point and minimum supply are part of the design, beside the links.
//
// The connected design lives with the shell (a child of it) and knows the windows only through
// the shell, by their ModuleId; it reads their Qt-free records and listens to their signals.

#include <QObject>
#include <QPointer>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/designsummary.h"
#include "app/heatingseason.h"
#include "app/links.h"
#include "shell/modules.h"

namespace vireloft::shell {
class ModuleWindow;
class Shell;
}  // namespace vireloft::shell

namespace vireloft::baseboard {
class BaseboardWindow;
}
namespace vireloft::circuit {
class CircuitWindow;
}
namespace vireloft::expansion {
class ExpansionTankWindow;
}
namespace vireloft::roomload {
class RoomLoadWindow;
}

namespace vireloft::app {

class SeasonWindow;
class SummaryWindow;

inline constexpr const char* DesignSummaryText = "Design Summary";

class ConnectedDesign : public QObject {
  Q_OBJECT

 public:
  explicit ConnectedDesign(shell::Shell& shell);
  ~ConnectedDesign() override;

  // The connected design of `shell`; null when the program's composition gave it none.
  static ConnectedDesign* of(const shell::Shell& shell);

  shell::Shell& shell() const { return shell_; }
  const DesignLinks& links() const { return links_; }

  // Links the room with key `roomKey` to `emitter`, or to none, ending the links the room and the
  // emitter had; a new link gives the emitter the room's values at once.
  void assign(const std::string& roomKey, const std::optional<Emitter>& emitter);

  // Opening a design: the links held stop following and are dropped...
  void beginOpening();
  // ...and once every tool holds the design, its own links take their place and follow.
  void finishOpening(const DesignLinks& links);

  // The summary of what the tool windows show now, loading the windows it reads.
  SystemSummary summary();

  // The heating season's balance point and minimum supply; setting others makes the design
  // differ from its file and a view of it due.
  const SeasonSettings& seasonSettings() const { return season_; }
  void setSeasonSettings(const SeasonSettings& settings);
  // The heating season of what the tool windows show now, loading the windows it reads.
  Season season();

  // "Send Piping to Expansion Tank Sizer": the simulators' tubes into the tank sizer's tube lines
  // (app/tankpiping.h), which recalculates. Returns the note of what was sent.
  std::string sendPipingToTank();

  // The tool windows the summary reads, loaded when needed.
  roomload::RoomLoadWindow* roomWindow() const;
  baseboard::BaseboardWindow* baseboardWindow() const;
  circuit::CircuitWindow* circuitWindow() const;
  expansion::ExpansionTankWindow* tankWindow() const;

  // The Design Summary window (made on first use), and whether it has been shown.
  SummaryWindow* summaryWindow();
  void showSummary();
  bool summaryShown() const { return summaryShown_; }

  // The Heating Season window (made on first use), and whether it has been shown.
  SeasonWindow* seasonWindow();
  void showSeason();
  bool seasonShown() const { return seasonShown_; }

 signals:
  // A tool window reported a change, or the links changed: a view of the whole design is due.
  void changed();

 private:
  void moduleLoaded(shell::ModuleId id);
  void addViewItems(shell::ModuleWindow& window);
  void toolChanged(shell::ModuleId id);
  // Drops the links whose room or emitter is gone.
  void dropBrokenLinks();
  // Gives every linked emitter the values of its room that changed since they were last given.
  void followRooms();
  // Gives `link`'s emitter the values of its room where they differ.
  void giveRoomValues(const RoomLink& link);
  void endLinks(bool (*ends)(const RoomLink&));
  void endLinkOf(const Emitter& emitter);
  void linksEdited();

  // The values of a room a link last gave its emitter.
  struct Followed {
    std::string room;
    std::string name;
    float load = 0.0f;
    float indoor = 0.0f;
    bool operator==(const Followed&) const = default;
  };

  shell::Shell& shell_;
  DesignLinks links_;
  std::vector<Followed> followed_;
  std::array<QPointer<shell::ModuleWindow>, shell::ModuleCount> windows_;
  bool opening_ = false;
  SummaryWindow* summary_ = nullptr;
  bool summaryShown_ = false;
  SeasonSettings season_;
  SeasonWindow* seasonWindow_ = nullptr;
  bool seasonShown_ = false;
};

}  // namespace vireloft::app
