#include "app/program.h"

#include <memory>

#include "app/programdesign.h"
#include "shell/shell.h"

namespace vireloft::app {

void SetUpDesignFiles(shell::Shell& shell) {
  shell.setDesignHost(std::make_unique<ProgramDesign>(shell));
}

}  // namespace vireloft::app
