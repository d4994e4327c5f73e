#pragma once
// How the program ends when something outside it ends it.
//
// - SIGTERM (logout, shutdown, `kill`), SIGHUP (the terminal closed) and SIGINT (Ctrl+C in the
//   terminal) end the program as EXIT does, without a question: the design becomes the recovery
//   copy and the program ends with status 0. The signal handler only writes a byte to a pipe; the
//   event loop reads it (QSocketNotifier) and ends the program there. The handler then steps
//   aside, so that a second signal of the same kind ends a program that does not end at once.
// - A write to a connection that has gone (SIGPIPE) is reported by the write, not by a signal
//   that ends the program on the spot.
// - When the program is made to end with exit() while its windows still stand (Qt's X11
//   platform does so when the display goes away), the run's copy of the design takes the last
//   changes first; the run has not ended normally, so the next start offers that copy.
//
// Each lasts while `shell` does; then the signals' usual handling comes back.

namespace vireloft::shell {
class Shell;
}

namespace vireloft::app {

void EndOnSignals(shell::Shell& shell);

}  // namespace vireloft::app
