#pragma once
// A module window whose calculation is not part of this build yet: it carries the frame and says
// so.

#include "shell/modulewindow.h"

namespace vireloft::shell {

class UnavailableModuleWindow : public ModuleWindow {
  Q_OBJECT

 public:
  UnavailableModuleWindow(ModuleId id, Shell& shell);
};

}  // namespace vireloft::shell
