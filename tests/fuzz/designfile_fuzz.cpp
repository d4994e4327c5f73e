// A seeded fuzz run of the design file reader, without a fuzzing engine: each iteration takes a
// seed file, applies a few random mutations (bit flips, bracket and quote bytes, deleted,
// repeated and spliced ranges, extreme numbers, deep nesting) and reads the result. It fails on
//   - an exception leaving ReadDesign,
//   - a design with a value that is not finite, or whose results (every tool's calculation on it)
//     are not finite,
//   - a design that does not open again unchanged and without corrections once written,
//   - a refused file that still gives a design or corrections;
// under the sanitizer build, any sanitizer report ends it as well.
//
//   designfile_fuzz <iterations> <random seed> <seed file>...

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "baseboard/seriesloop.h"
#include "circuit/circuit.h"
#include "expansion/expansiontank.h"
#include "models/fluids.h"
#include "support/designcheck.h"

namespace {

using namespace vireloft;

// Every mutated text is cut to 64 KiB after both mutation phases, which bounds the work that
// repeated arrays and splices can make.
constexpr std::size_t LargestInput = 64 * 1024;

// Number texts that replaceNumber puts in place of a number's digits. Some of them, such as "NaN",
// are not JSON numbers, so the result may no longer parse.
const char* const Numbers[] = {"0",
                               "-0",
                               "1e308",
                               "-1e308",
                               "1e-320",
                               "65536",
                               "32767",
                               "-32768",
                               "2147483648",
                               "4.5e15",
                               "1e999",
                               "NaN",
                               "3.5",
                               "0.0000001",
                               "-1",
                               "500",
                               "1e15",
                               "12.5",
                               "2",
                               "1.7976931348623157e308",
                               "9007199254740993"};
// Each entry is handed to nlohmann::json::parse with exceptions on, so each must be valid JSON
// text. All of them are plain numbers.
const char* const Values[] = {
    "0",      "-0.0",   "1e308",      "-1e308", "1e-320", "65536",
    "32767",  "-32768", "2147483648", "4.5e15", "3.5",    "0.0000001",
    "-1",     "500",    "1e15",       "12.5",   "2",      "9007199254740993",
    "2.5",    "0.5",    "7.3",        "0.8",    "1.42",   "49999.99",
    "100.001"};
// Fragments inserted in byte mode: unbalanced brackets, bare tokens, JSON escapes and raw bytes
// outside ASCII.
const char* const Pieces[] = {"[[[[[[[[", "]]]]", "{\"a\":", "\"\"",        "null",    "true",
                              "{}",       "[]",   ",",       ":",           "\\u0000", "\\ud800",
                              "\"\\",     "\xff", "\xc3",    "\xe2\x80\x93"};
// Characters used for single-byte replacement. sizeof Bytes - 1 leaves out the terminating null.
const char Bytes[] = "[]{}\",:-.e0123456789 \\ntf";

// Holds one seeded mt19937, and every random choice goes through below(). The same seed and seed
// files therefore give the same mutants.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  // Uniform in 0 .. n - 1. For n == 0 it returns 0 instead of building the range 0 .. n - 1, whose
  // upper bound would wrap to the largest size_t.
  std::size_t below(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  // Makes 1 to 4 rounds of changes. Byte mode is chosen with chance 1/3, and the JSON phase runs
  // when byte mode is off or, half the time, on top of it. So 5/6 of calls change values and 1/3
  // change bytes. A seed that does not parse as JSON skips the value phase.
  std::string mutate(std::string text, const std::vector<std::string>& seeds) {
    const std::size_t rounds = 1 + below(4);
    // Mostly changes of values that keep the text JSON, which reach the reader's own checks;
    // sometimes byte changes on top, which reach the parser and the size and depth checks.
    const bool bytes = below(3) == 0;
    if (!bytes || below(2) == 0) {
      nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
      if (!json.is_discarded()) {
        for (std::size_t r = 0; r < rounds; ++r) mutateValue(json);
        // Dumps the tree either compact (-1) or indented by 2.
        text = json.dump(below(2) == 0 ? -1 : 2);
      }
    }
    if (bytes)
      for (std::size_t r = 0; r < rounds; ++r) mutateOnce(text, seeds);
    if (text.size() > LargestInput) text.resize(LargestInput);
    return text;
  }

 private:
  // Lists a pointer to every node in pre-order, the root first. The pointers are only valid until
  // the tree changes, so mutateValue collects them again on every round.
  static void collect(nlohmann::json& json, std::vector<nlohmann::json*>& nodes) {
    nodes.push_back(&json);
    if (json.is_structured())
      for (auto& child : json) collect(child, nodes);
  }

  // Picks one of eight equally likely kinds. Case 4 gives either 0 to 39 copies of one of four
  // characters or a fixed non-ASCII name, and case 2 gives an integer from -100 to 1099.
  nlohmann::json someValue() {
    switch (below(8)) {
      case 0: return nlohmann::json::parse(Values[below(std::size(Values))]);
      case 1: return std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
      case 2: return static_cast<std::int64_t>(below(1200)) - 100;
      case 3: return std::uniform_real_distribution<double>(-2, 2)(random_);
      case 4: return below(2) == 0 ? std::string(below(40), "a [\\"[below(4)]) : "Küche – Süd";
      case 5: return below(2) == 0;
      case 6: return nullptr;
      default: return below(2) == 0 ? nlohmann::json::array() : nlohmann::json::object();
    }
  }

  // Replaces, removes, repeats or buries one value of a JSON document.
  void mutateValue(nlohmann::json& json) {
    std::vector<nlohmann::json*> nodes;
    collect(json, nodes);
    // The root is one of the candidates, so a replacement can swap out the whole document.
    nlohmann::json& node = *nodes[below(nodes.size())];
    // Six cases, with 0 and 1 both replacing, so a replacement is twice as likely as each other
    // change.
    switch (below(6)) {
      case 0:
      case 1: node = someValue(); break;
      case 2:
        if (node.is_object() && !node.empty()) {
          auto member = node.begin();
          // Object iterators are not random access, so the chosen member is reached by advancing
          // one step at a time.
          std::advance(member, static_cast<std::ptrdiff_t>(below(node.size())));
          node.erase(member);
        } else if (node.is_array() && !node.empty()) {
          node.erase(below(node.size()));
        }
        break;
      case 3:
        if (node.is_array() && !node.empty()) {
          // The element is copied first because push_back can reallocate the array and invalidate
          // a reference into it. The count of copies is 1 to 5 half the time and up to 3000
          // otherwise.
          const nlohmann::json copy = node[below(node.size())];
          for (std::size_t n = 1 + below(below(2) == 0 ? 5 : 3000); n > 0; --n)
            node.push_back(copy);
        }
        break;
      case 4:
        // Adds a member, or overwrites it, under one of five one-letter keys.
        if (node.is_object()) node[std::string(1, "xyzKN"[below(5)])] = someValue();
        break;
      default:
        // Wraps the node 1 to 40 times, each wrap making the previous value the only element of a
        // new array.
        for (std::size_t n = 1 + below(40); n > 0; --n) node = nlohmann::json::array({node});
        break;
    }
  }

  // `at` ranges over 0 .. size, so insertions can land at the end, and erase, substr and resize at
  // `at == size` change nothing or append.
  void mutateOnce(std::string& text, const std::vector<std::string>& seeds) {
    const std::size_t at = below(text.size() + 1);
    switch (below(9)) {
      case 0:
        if (!text.empty()) text[below(text.size())] ^= static_cast<char>(1 << below(8));
        break;
      case 1:
        if (!text.empty()) text[below(text.size())] = Bytes[below(sizeof Bytes - 1)];
        break;
      case 2: text.erase(at, 1 + below(16)); break;
      case 3: {
        const std::size_t from = below(text.size() + 1);
        // With `from` equal to the size the substring is empty and nothing is inserted.
        text.insert(at, text.substr(from, 1 + below(256)));
        break;
      }
      case 4: replaceNumber(text); break;
      case 5: text.insert(at, Pieces[below(std::size(Pieces))]); break;
      case 6: text.resize(at); break;
      case 7: {
        const std::string& other = seeds[below(seeds.size())];
        // Keeps this text's prefix up to `at` and appends a random suffix of another seed.
        text = text.substr(0, at) + other.substr(below(other.size() + 1));
        break;
      }
      default: {
        const std::size_t depth = 1 + below(40);
        // Opens 1 to 40 of one bracket kind around "1" and always closes with ']', so with '{' the
        // result is unbalanced.
        text.insert(at, std::string(depth, "[{"[below(2)]) + "1" + std::string(depth, ']'));
        break;
      }
    }
  }

  // Replaces the digits of one number in the text (if it has any) by an extreme number.
  void replaceNumber(std::string& text) {
    // Scans forward from a random offset to the first digit and returns unchanged if there is
    // none. It then extends over digits and ".eE+-". For example, in {"a": 12.5} the scan stops on
    // '1', the end stops at '}', and "12.5" is replaced. A sign before the first digit stays in
    // place.
    std::size_t start = below(text.size() + 1);
    while (start < text.size() && !(text[start] >= '0' && text[start] <= '9')) ++start;
    if (start >= text.size()) return;
    std::size_t end = start;
    while (end < text.size() &&
           std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos)
      ++end;
    text.replace(start, end - start, Numbers[below(std::size(Numbers))]);
  }

  std::mt19937 random_;
};

std::string readFile(const char* path) {
  // Read in binary so every byte reaches the reader. A missing file yields an empty string, which
  // main reports.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool finite(double value) { return std::isfinite(value); }

// Every tool's calculation on the design: what the windows do once it is opened.
std::string calculationFault(const app::Design& design) {
  // Returns the name of the first quantity found non-finite, or an empty string when all are
  // finite.
  const roomload::RoomLoadState rooms = roomload::RoomLoadStateOf(design.roomLoad);
  if (!finite(rooms.BuildingLoad)) return "building load";
  for (const roomload::RoomData& room : rooms.Rooms)
    if (!finite(room.TotalLoss)) return "room total";

  // Zones are numbered from 1. Each one is recalculated on a copy of the system with that zone
  // displayed, so the design itself is untouched, and the zone's lengths and node temperatures are
  // then read from the copy at index z - 1. A zone count of 0 or less skips the loop.
  for (int z = 1; z <= design.baseboard.system.zoneCount; ++z) {
    baseboard::BaseboardSystem system = design.baseboard.system;
    system.displayedZone = static_cast<std::int16_t>(z);
    const baseboard::ZoneResults results =
        baseboard::RecalculateDisplayedZone(system, design.baseboard.supply);
    if (!finite(results.calculation.flow.flow) || !finite(results.velocity)) return "zone flow";
    const baseboard::BaseboardZone& zone = system.zones[static_cast<std::size_t>(z - 1)];
    for (float length : zone.lengths)
      if (!finite(length)) return "baseboard length";
    for (float t : zone.nodeTemperatures)
      if (!finite(t)) return "baseboard temperature";
  }

  // The circuit state is rebuilt from the stored design and recalculated with the design's own
  // inputs.
  circuit::CircuitState state = circuit::CircuitStateOf(design.circuit);
  circuit::RecalculateCircuit(state, design.circuit.inputs);
  if (!finite(state.systemFlow) || !finite(state.networkResistance) ||
      !finite(state.pumpPressure) || !finite(state.systemResistance))
    return "circuit flow";
  for (double flow : state.branchFlow)
    if (!finite(flow)) return "branch flow";
  for (const circuit::BranchEmitter& emitter : state.emitters)
    if (!finite(emitter.output) || !finite(emitter.outletTemperature)) return "emitter output";

  const expansion::TankResults tank = expansion::ExpansionCalculate(design.expansion);
  // The tank volume is only checked when the result holds one.
  if (!finite(tank.systemVolume) || !finite(tank.airPressure) ||
      (tank.tankVolume && !finite(*tank.tankVolume)))
    return "tank";

  const models::FluidProperties fluid =
      models::EvaluateFluid(design.fluids.fluid, design.fluids.temperature);
  if (!finite(fluid.density) || !finite(fluid.viscosity) || !finite(fluid.alpha))
    return "fluid properties";
  return {};
}

// Why a reading is wrong, or empty; `opened` tells whether the input opened as a design.
std::string fault(const std::string& input, bool& opened) {
  // Set false first so that every return before a design is read reports "not opened".
  opened = false;
  app::DesignReading reading;
  // An exception is turned into a finding here instead of ending the process, so the input can be
  // printed.
  try {
    reading = app::ReadDesign(input);
  } catch (const std::exception& error) {
    return std::string("exception left ReadDesign: ") + error.what();
  } catch (...) {
    return "exception left ReadDesign";
  }
  // A refusal is a correct outcome only with a reason and without corrections; it then returns an
  // empty string while `opened` stays false.
  if (!reading.design) {
    if (reading.error.empty()) return "refused without a reason";
    if (!reading.corrections.empty()) return "refused with corrections";
    return {};
  }
  opened = true;
  if (!reading.error.empty()) return "a design with an error: " + reading.error;
  const auto nonFinite = app::NonFiniteFields(*reading.design);
  if (!nonFinite.empty()) return "not finite: " + nonFinite.front();

  // Round trip: the written text must not contain "null", must open again without corrections and
  // must compare equal to the design first read.
  const std::string written = app::WriteDesign(*reading.design);
  if (written.find("null") != std::string::npos) return "the written design holds null";
  const app::DesignReading again = app::ReadDesign(written);
  if (!again.design) return "the written design is refused: " + again.error;
  if (!again.corrections.empty())
    return "the written design opens with corrections: " + CorrectionText(again.corrections[0]);
  const auto differences = app::DesignDifferences(*again.design, *reading.design);
  if (!differences.empty()) return "the written design opens changed: " + differences.front();

  // The calculations are checked last, only for designs that passed the round trip.
  if (const std::string calculation = calculationFault(*reading.design); !calculation.empty())
    return "calculation not finite: " + calculation;
  return {};
}

// Shows at most the first 3000 bytes. Printable ASCII is kept as it is, a newline becomes \n and
// every other byte becomes \x followed by two hex digits.
std::string printable(const std::string& text) {
  std::string out;
  for (char c : text.substr(0, 3000)) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", u);
      out += hex;
    }
  }
  return out;
}

}  // namespace

// Exits with 2 on a usage error or an empty seed file, 1 on any finding, and 0 after all
// iterations.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: designfile_fuzz <iterations> <random seed> <seed file>...\n";
    return 2;
  }
  // A non-numeric count reads as 0, and then only the seeds are checked.
  const long iterations = std::strtol(argv[1], nullptr, 10);
  const auto randomSeed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
  std::vector<std::string> seeds;
  for (int i = 3; i < argc; ++i) {
    seeds.push_back(readFile(argv[i]));
    if (seeds.back().empty()) {
      std::cerr << "empty or missing seed file " << argv[i] << "\n";
      return 2;
    }
  }

  Mutator mutator(randomSeed);
  long read = 0;
  // Every seed must open as a design with no fault, so a cleanly refused seed also stops the run.
  for (const std::string& seed : seeds) {
    bool opened = false;
    if (const std::string why = fault(seed, opened); !why.empty() || !opened) {
      std::cerr << "seed file fails: " << (opened ? why : "refused") << "\n";
      return 1;
    }
  }
  for (long i = 0; i < iterations; ++i) {
    // Each iteration mutates a randomly chosen seed, never an earlier mutant, and may splice in
    // other seeds.
    const std::string input = mutator.mutate(seeds[mutator.below(seeds.size())], seeds);
    bool opened = false;
    if (const std::string why = fault(input, opened); !why.empty()) {
      std::cerr << "iteration " << i << ": " << why << "\ninput: " << printable(input) << "\n";
      return 1;
    }
    // A refused input is not a finding. Only inputs that opened are counted for the summary.
    if (opened) ++read;
  }
  std::cout << iterations << " mutated files, " << read << " opened as designs\n";
  return 0;
}
