#pragma once
// The design the program's five windows hold, for the shell's design document: collected from the
// windows as a design file's text, and opened in them.
//
// Collecting asks each loaded window for its record (RoomLoadWindow::design(), ...); a tool whose
// window is not loaded is at its start. Opening reads the text (ReadDesign: refused, or opened
// with corrections), loads every window and applies each tool's record with the window's own
// applyDesign, the window on screen last, so that the shared high-flow note is that window's.

#include <string>
#include <string_view>

#include "app/designfile.h"
#include "shell/designdocument.h"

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

  std::string currentDesign() override;
  std::string startDesign() override;
  std::string refusalOf(std::string_view text) override;
  Opening openDesign(std::string_view text) override;
  FileKind fileKind() const override;

 private:
  shell::Shell& shell_;
};

}  // namespace vireloft::app
