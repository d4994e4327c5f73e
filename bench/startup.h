#pragma once
// Start-up of the program, measured in a fresh process each time: from starting the process to
// the end of the launcher's first frame; from a click on the launcher's first module button to
// the chosen window shown with all five module windows loaded; and the process's peak resident
// memory with the five windows loaded.
//
// Beside it, in the same run and in turns with it, a plain Qt program started the same way (the
// same executable, so the same libraries to load): a QApplication showing one window of stock
// widgets, from process start to the end of its first frame, and its peak resident memory. What
// the program's start-up costs beyond that is the program's own.

#include <optional>

#include "measure.h"

namespace vireloft::bench {

// The benchmark program started again with this argument runs one start-up and reports it.
inline constexpr const char* StartupChildArgument = "--startup-child";
int runStartupChild(int& argc, char** argv);
// And with this one, the plain Qt program.
inline constexpr const char* PlainStartupChildArgument = "--plain-startup-child";
int runPlainStartupChild(int& argc, char** argv);

struct StartupFigures {
  Stats firstFrame;       // process start to the launcher's first frame, ms
  Stats fiveWindows;      // launcher click to the five windows, ms
  Stats peakRss;          // KiB
  Stats plainFirstFrame;  // the plain Qt program: process start to its first frame, ms
  Stats plainPeakRss;     // KiB
};

// Runs the start-up `runs` times; empty when a run failed.
std::optional<StartupFigures> measureStartup(int runs);

}  // namespace vireloft::bench
