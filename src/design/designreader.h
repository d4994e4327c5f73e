#pragma once
// Design files: what every tool uses to write its part of a design and to read it back.
//
// A design file is JSON. Reading opens a design as if the user had typed it: every number is
// written as its canonical text ("0.5", never "5e-1"), that text runs through the rule of the
// field that holds the value (fields::validate, limits that depend on other fields included), the
// value is read back from the text the rule leaves and stored as the tool's record stores it:
//   Storage::Double  as read              Storage::Single  rounded to single precision
//   Storage::Whole   rounded to a whole number, halves to the even neighbour
// A selection from a list takes its start value when the file names no entry of the list; a name
// is cut to the characters its field takes; a list longer than the program holds loses the rest.
// Each such change is reported as a Correction naming the tool, the item, the value in the file
// and the value opened. A key that is missing takes the field's start value, which runs through
// the same rule, since a limit may depend on a value the file does give. Keys the reader does
// not know are ignored.
//
// A value of the wrong kind (a text where a number belongs, a number where a list belongs) makes
// the whole file unreadable: the reader throws FormatError naming the value's place in the file
// ("roomLoad.Rooms[1].WallArea"), and the file's reader (app/designfile.h) refuses the file.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/fieldrule.h"

namespace vireloft::design {

using Json = nlohmann::json;                 // a file as read
using OrderedJson = nlohmann::ordered_json;  // a file as written: keys in the order they are put

// A value the reader changed while opening a design.
struct Correction {
  std::string tool;    // the tool's name: "Room Heat Load Estimator"
  std::string item;    // what was changed: "room 2, wall area"
  std::string before;  // as the file has it: "60000"
  std::string after;   // as opened: "0"
};

// "Room Heat Load Estimator: room 2, wall area: 60000 -> 0".
std::string CorrectionText(const Correction& correction);

// Why a file is not a design: a value of the wrong kind, named with its place in the file.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value of the file with its place, or the absence of one.
class Value {
 public:
  Value(const Json* json, std::string path);

  bool present() const { return json_ != nullptr; }
  const Json* json() const { return json_; }
  const std::string& path() const { return path_; }  // "roomLoad.Rooms[1].WallArea"

  // The member `key` of an object; absent when this value or the member is missing. Throws
  // FormatError when this value is present but not an object.
  Value operator[](std::string_view key) const;

 private:
  const Json* json_;
  std::string path_;
};

enum class Storage {
  Double,  // as read
  Single,  // rounded to single precision
  Whole,   // rounded to a whole number, halves to the even neighbour
};

// Reads the values of one tool's part of a design, reporting each change under the tool's name.
class Reader {
 public:
  Reader(std::string tool, std::vector<Correction>& corrections);

  struct Entry {
    std::string text;  // the field's text after its rule: what a dependent field's rule reads
    double value;      // the value as stored
  };

  // A typed input: the number in the file, or `fallback` when it is missing, through `rule`.
  Entry field(const Value& value, double fallback, const fields::FieldRule& rule, Storage storage,
              const std::string& item);
  double real(const Value& value, double fallback, const fields::FieldRule& rule,
              const std::string& item);
  float single(const Value& value, float fallback, const fields::FieldRule& rule,
               const std::string& item);
  // A whole number; the rule must keep it within the range of the record's integer type.
  int whole(const Value& value, int fallback, const fields::FieldRule& rule,
            const std::string& item);

  // A selection from a list of entries first..last: a whole number in that range; anything else
  // takes `fallback`.
  int choice(const Value& value, int fallback, int first, int last, const std::string& item);
  // An option: true or false.
  bool option(const Value& value, bool fallback);
  // A text, cut to `maxChars` characters (Unicode code points) as the field's typing limit would.
  std::string name(const Value& value, const std::string& fallback, int maxChars,
                   const std::string& item);
  // The number in the file, or `fallback` when it is missing, before any rule: what a dependent
  // field's rule reads of a field not yet read.
  double number(const Value& value, double fallback);
  // The entries of a list: at most `most`, the rest dropped. Empty when the list is missing.
  std::vector<Value> list(const Value& value, std::size_t most, const std::string& item);

  void report(const std::string& item, std::string before, std::string after);

 private:
  std::string tool_;
  std::vector<Correction>& corrections_;
};

// A number as the writer puts it into the file: a whole value as an integer ("70"), a
// single-precision value by its shortest text (0.2f as 0.2, not 0.20000000298023224).
OrderedJson number(double value);
OrderedJson number(float value);
OrderedJson number(int value);

// A short text of a number for corrections: plain decimals, exponent form for very large and very
// small magnitudes ("1e+300").
std::string numberText(double value);

}  // namespace vireloft::design
