#pragma once
// A small, dependency-free fuzzer for the calculation entry points, run by ctest.
//
// Each target takes one input (bytes, read as lines by FuzzInput) and runs a tool's calculation
// the way its window would: typed texts through the field rules, list choices, then the
// calculation and the display texts. The driver runs every seed of the target's corpus folder,
// then a fixed number of seeded mutations of them (bit flips, byte changes, insertions,
// deletions, spliced lines, interesting numbers), so a run is repeatable. A target reports a
// finding with Fail(); a crash or a sanitizer report ends the run by itself. An input that takes
// longer than a second is reported as a solve that does not end.
//
//   <target> <corpus folder> [iterations] [seed]

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vireloft::fuzz {

using Target = std::function<void(std::string_view input)>;

int RunFuzzer(int argc, char** argv, const char* name, const Target& target);

// Reports a finding about the current input and ends the run with a failure.
[[noreturn]] void Fail(const std::string& what);

// A displayed text must never show a non-number.
void CheckDisplayText(std::string_view text, std::string_view what);

}  // namespace vireloft::fuzz

#define VIRELOFT_FUZZ_MAIN(name, target) \
  int main(int argc, char** argv) { return vireloft::fuzz::RunFuzzer(argc, argv, name, target); }
