#include "support/shellfixture.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/moduleset.h"
#include "app/program.h"

namespace vireloft::testing {

ShellFixture::ShellFixture() = default;

ShellFixture::~ShellFixture() { tearDown(); }

shell::Shell& ShellFixture::makeShell() {
  tearDown();
  // The one place the window tests build a shell; its default module factory gives the
  // program's own module windows.
  shell_ = std::make_unique<shell::Shell>(app::createModuleWindow);
  app::SetUpDesignFiles(*shell_);
  quits_ = 0;
  shell_->setQuitHandler([this] { ++quits_; });
  return *shell_;
}

void ShellFixture::tearDown() {
  shell_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vireloft::testing
