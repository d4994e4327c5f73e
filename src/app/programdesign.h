#pragma once
// The design the program's five windows hold, for the shell's design document: collected from the
// windows as a design file's text, and opened in them.
//
// Collecting asks each loaded window for its record (RoomLoadWindow::design(), ...) and the
// connected design for its links; a tool whose window is not loaded is at its start. Reading
// parses the text once (ReadDesign: refused, or a design with its corrections); opening it then
// loads every window and applies each tool's record with the window's own applyDesign, the window
// on screen last, so that the shared high-flow note is that window's, and the design's links last
// (ConnectedDesign: the links held before stop following while the tools are opened).

#include <string>
#include <string_view>
#include <vector>

#include "app/designfile.h"
#include "app/designresults.h"
#include "shell/designdocument.h"
#include "shell/modules.h"

namespace vireloft::shell {
class Shell;
}

namespace vireloft::app {

class ProgramDesign : public shell::DesignHost {
 public:
  explicit ProgramDesign(shell::Shell& shell);

  // The design the windows hold.
  Design collect() const;
  // Loads every window and shows `design` in them.
  void apply(const Design& design);
  // Loads every window and shows the parts of `design` of the tools `tools` in their windows.
  void apply(const Design& design, const std::vector<shell::ModuleId>& tools);

  // The states the windows hold, results included, as they show them: nothing is calculated for
  // a loaded window. A tool whose window is not loaded is at its start.
  DesignStates shownStates() const;

  std::string currentDesign() override;
  std::string startDesign() override;
  Reading readDesign(std::string_view text) override;
  FileKind fileKind() const override;

  struct Opening {
    std::string error;                     // why the text is not a design; empty when opened
    std::vector<std::string> corrections;  // what opening changed, one line each
  };
  // Reads a design file's text and opens it, unless it is refused: then no window changes.
  Opening openDesign(std::string_view text);

 private:
  shell::Shell& shell_;
};

}  // namespace vireloft::app
