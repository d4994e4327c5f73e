#pragma once
// The program's shell for a window test: a test keeps one ShellFixture, makes a fresh shell in
// init() and tears it down in cleanup():
//
//   ShellFixture fixture_;
//   void init() { window_ = fixture_.makeShell().loadModule(ModuleId::Fluids); }
//   void cleanup() { fixture_.tearDown(); }
//   ... fixture_.shell()->showModule(ModuleId::Circuit); ... QCOMPARE(fixture_.quits(), 1);
//
// The shell has the program's own module windows and design files. Ending the program only counts
// (quits()), so that a test can check it and go on.

#include <memory>

#include "shell/shell.h"

namespace vireloft::testing {

class ShellFixture {
 public:
  ShellFixture();
  ~ShellFixture();
  ShellFixture(const ShellFixture&) = delete;
  ShellFixture& operator=(const ShellFixture&) = delete;

  // A fresh shell, nothing loaded yet; an earlier one is torn down first.
  shell::Shell& makeShell();
  shell::Shell* shell() const { return shell_.get(); }  // null before makeShell()
  // How often the program would have ended since the shell was made.
  int quits() const { return quits_; }

  // Destroys the shell with every window it loaded, including those whose deletion is pending.
  void tearDown();

 private:
  std::unique_ptr<shell::Shell> shell_;
  int quits_ = 0;
};

}  // namespace vireloft::testing
