/*
 * Runs one target over every seed of a corpus folder, then over a fixed number of mutants drawn
 * from a pool. The pool starts as the seeds and keeps some mutants, so changes build on each
 * other. A single seeded generator drives all choices, so a run with the same folder, count and
 * seed repeats exactly. runOne records the input being run so that Fail can print it, and times
 * each call. Fail prints the finding and aborts, and CheckDisplayText is the nan/inf test shared
 * by the targets.
 */
#include "fuzz/fuzzdriver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <vector>

namespace vireloft::fuzz {
namespace {

// Points at the input being run, only while runOne is active. Fail prints "(none)" when it is
// null.
const std::string* current = nullptr;

// Escapes the backslash too, so a printed \x sequence always stands for one byte.
std::string printable(const std::string& input) {
  std::string out;
  for (unsigned char c : input) {
    if (c == '\n') {
      out += "\\n";
    } else if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
      out += buffer;
    }
  }
  return out;
}

// Files are sorted by path so the seed order, and with it the run, does not depend on directory
// listing order.
std::vector<std::string> readCorpus(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> seeds;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

// Texts that make number readers and formatters work hardest.
const std::array<const char*, 18> Interesting = {
    "0",    "-0",  ".",    "-",   "1e999", "-1e999", "1e-999", "nan", "inf",
    "1e38", "4e9", "9e18", "0.5", "2.5",   "1e308",  "",       "007", "999999999999"};

// Applies 1 to 4 steps of seven kinds, with choices taken by modulo from the shared generator,
// then cuts the result to 4096 bytes.
std::string mutate(std::string input, const std::vector<std::string>& seeds, std::mt19937_64& rng) {
  auto pick = [&rng](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
  const int steps = 1 + static_cast<int>(pick(4));
  for (int s = 0; s < steps; ++s) {
    switch (pick(7)) {
      case 0:  // flip a bit
        if (!input.empty()) input[pick(input.size())] ^= static_cast<char>(1u << pick(8));
        break;
      case 1:  // change a byte to a character that numbers are made of
        // The literal holds 16 characters and pick(16) gives 0 .. 15, so the terminating null is
        // never chosen.
        if (!input.empty()) input[pick(input.size())] = "0123456789.-e+\n "[pick(16)];
        break;
      case 2:  // insert a byte
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(pick(input.size() + 1)),
                     static_cast<char>(pick(256)));
        break;
      case 3:  // delete a run
        if (!input.empty()) {
          const std::size_t at = pick(input.size());
          // Deletes 1 .. min(8, bytes from `at` to the end). For example, size 5 with at = 3
          // leaves 2 bytes, so 1 or 2 are deleted.
          input.erase(at, 1 + pick(std::min<std::size_t>(8, input.size() - at)));
        }
        break;
      case 4: {  // put an interesting text into a line
        const std::size_t at = pick(input.size() + 1);
        // The inserted text ends with a newline, so whatever follows it starts a new line.
        input.insert(at, std::string(Interesting[pick(Interesting.size())]) + "\n");
        break;
      }
      case 5: {  // splice in lines of another seed
        const std::string& other = seeds[pick(seeds.size())];
        if (!other.empty()) {
          const std::size_t from = pick(other.size());
          input.insert(pick(input.size() + 1), other.substr(from, 1 + pick(64)));
        }
        break;
      }
      default:  // repeat a chunk
        if (!input.empty()) {
          const std::size_t from = pick(input.size());
          input.insert(pick(input.size() + 1), input.substr(from, 1 + pick(16)));
        }
        break;
    }
  }
  if (input.size() > 4096) input.resize(4096);
  return input;
}

// Any single input taking more than one second is reported as a finding.
void runOne(const Target& target, const std::string& input) {
  current = &input;
  const auto start = std::chrono::steady_clock::now();
  target(input);
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (seconds > 1.0) Fail("the calculation took " + std::to_string(seconds) + " s");
  current = nullptr;
}

}  // namespace

// Flushes before aborting so the message is written before the process ends.
void Fail(const std::string& what) {
  std::fprintf(stderr, "FUZZ FINDING: %s\ninput: \"%s\"\n", what.c_str(),
               current ? printable(*current).c_str() : "(none)");
  std::fflush(stderr);
  std::abort();
}

// Lower-cases a copy and fails on any occurrence of "nan" or "inf", so "NaN", "-INF" and
// "Infinity" are all caught.
void CheckDisplayText(std::string_view text, std::string_view what) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
    Fail(std::string(what) + " shows \"" + std::string(text) + "\"");
}

// Defaults are 20000 iterations and a fixed seed. An empty or file-less folder still gives one
// empty seed, which keeps the pool non-empty for the modulo choice below.
int RunFuzzer(int argc, char** argv, const char* name, const Target& target) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <corpus folder> [iterations] [seed]\n", argv[0]);
    return 2;
  }
  const long iterations = argc > 2 ? std::atol(argv[2]) : 20000;
  const unsigned long long seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261213;
  std::vector<std::string> seeds = readCorpus(argv[1]);
  if (seeds.empty()) seeds.emplace_back();

  long executions = 0;
  for (const std::string& s : seeds) {
    runOne(target, s);
    ++executions;
  }
  std::mt19937_64 rng(seed);
  std::vector<std::string> pool = seeds;
  for (long i = 0; i < iterations; ++i) {
    const std::string input = mutate(pool[rng() % pool.size()], seeds, rng);
    runOne(target, input);
    ++executions;
    // Keep some mutants as parents, so changes accumulate.
    if (rng() % 16 == 0) {
      if (pool.size() < 256) {
        pool.push_back(input);
      } else {
        pool[rng() % pool.size()] = input;
      }
    }
  }
  // Reached only when no input failed, since Fail aborts.
  std::printf("%s: %ld executions, no finding\n", name, executions);
  return 0;
}

}  // namespace vireloft::fuzz
