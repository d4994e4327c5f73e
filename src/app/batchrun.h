#pragma once
// The command line's work without windows: vireloft --results and vireloft --report.
//
// Each design file is read as the FILE menu's Open reads it (never more than the size limit and
// one byte; a folder, a pipe or a device is refused unread) and opened, as Open opens it, in the
// program's own five tool windows, made afresh for it and never shown, on Qt's offscreen platform:
// no window opens and no display is asked for. What is printed comes from those windows: their
// result lists (windowresults.h) for --results, and for --report the report the FILE menu's
// "Export Report as PDF…" writes, every tool included.
//
// On the error output, one line each, every line starting "vireloft: " and the design file as
// named: a file that cannot be read or is not a design, with the reason; each correction made
// while reading a design; a file that could not be written. A file refused does not stop the
// others. Nothing of the user's is touched: no settings, no recent designs, no recovery copy.
//
// The exit status: 0 when every design was read and every file written, 2 otherwise.

#include "app/commandline.h"

namespace vireloft::app {

// Runs --results or --report as `line` asks; returns the exit status. Makes the application
// object itself: none may exist yet.
int RunWithoutWindows(const CommandLine& line);

}  // namespace vireloft::app
