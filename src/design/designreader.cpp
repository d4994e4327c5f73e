/*
 * Reads design values as if the user had typed them, and shapes numbers for writing. numberOf
 * checks a value's kind and finiteness; field sends the canonical text through the field rule,
 * reads the rule's text back, rounds it to the record's storage and reports a Correction whenever
 * the stored value differs from the file's. A Value pairs a pointer into the parsed document with
 * its dotted path, and a null pointer stands for a missing key. Lookups below a missing member
 * therefore still work, and only the final read chooses between the fallback and a FormatError.
 * The number overloads and numberText produce the file's numbers and the texts shown in
 * corrections.
 */
#include "design/designreader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "text/numbertext.h"
#include "text/utf8.h"

namespace vireloft::design {
namespace {

// The word for a JSON type in FormatError messages; integer, unsigned and floating numbers all
// read as "a number".
std::string kindOf(const Json& json) {
  switch (json.type()) {
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::null: return "null";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    default: return "something else";
  }
}

// Always throws, for example "\"expansion.fluid\" should be a number, not a text"; the value must
// be present, since its JSON is dereferenced.
[[noreturn]] void wrongKind(const Value& value, const std::string& wanted) {
  throw FormatError("\"" + value.path() + "\" should be " + wanted + ", not " +
                    kindOf(*value.json()));
}

// The number in the file; `fallback` when it is missing.
double numberOf(const Value& value, double fallback) {
  // A missing key returns the fallback before any kind or finiteness check.
  if (!value.present()) return fallback;
  if (!value.json()->is_number()) wrongKind(value, "a number");
  const double number = value.json()->get<double>();
  // A non-finite number makes the file unreadable rather than producing a correction.
  if (!std::isfinite(number)) throw FormatError("\"" + value.path() + "\" has no finite value");
  return number;
}

constexpr double LargestSingle = std::numeric_limits<float>::max();

// The value as the record holds it; the rules keep every value they pass within range.
double stored(double value, Storage storage) {
  switch (storage) {
    case Storage::Double: return value;
    case Storage::Single:
      // Clamping first keeps the float cast defined: 1e300 is stored as the largest float, and
      // keptAsIs then reports the change.
      return static_cast<float>(std::clamp(value, -LargestSingle, LargestSingle));
    case Storage::Whole: return text::toInt32(value);
  }
  // Reached only for a Storage value outside the three enumerators.
  return value;
}

// Whether the file's value is held unchanged: single precision is the record's own precision,
// not a correction.
bool keptAsIs(double fileValue, double storedValue, Storage storage) {
  // Both sides are compared after rounding to float, so a file's 0.1 stored as 0.1f counts as
  // kept. A file value beyond float range is never kept, because clamping changed it.
  if (storage == Storage::Single)
    return std::abs(fileValue) <= LargestSingle &&
           static_cast<float>(fileValue) == static_cast<float>(storedValue);
  // Exact comparison for Double and Whole, so a file's 2.5 stored as a whole number is reported.
  return fileValue == storedValue;
}

std::string storedText(double value, Storage storage) {
  // Single values are shown by their shortest float text, so a correction reads "0.2" rather than
  // the float's full double expansion.
  return storage == Storage::Single ? text::shortestText(static_cast<float>(value))
                                    : numberText(value);
}

// A text as a correction quotes it: whole when short, otherwise its start and its length.
std::string quotedText(std::string_view s) {
  // A count of characters as text::characterCount counts them; texts up to 40 are quoted whole.
  constexpr int Shown = 40;
  const int n = text::characterCount(s);
  // Appended piece by piece: GCC 12 at -O3 takes `"\"" + std::string(...)` for an overlapping
  // copy (-Wrestrict, a known false report) and the Release build treats warnings as errors.
  std::string quoted = "\"";
  if (n <= Shown) {
    quoted += s;
    quoted += '"';
    return quoted;
  }
  // characterOffset turns 40 characters into a byte offset, so a 50-character name shows its first
  // 40 characters, then "...\" (50 characters)".
  quoted += s.substr(0, text::characterOffset(s, Shown));
  quoted += "...\" (";
  quoted += std::to_string(n);
  quoted += " characters)";
  return quoted;
}

}  // namespace

std::string CorrectionText(const Correction& correction) {
  return correction.tool + ": " + correction.item + ": " + correction.before + " -> " +
         correction.after;
}

Value::Value(const Json* json, std::string path) : json_(json), path_(std::move(path)) {}

Value Value::operator[](std::string_view key) const {
  // The path grows even below a missing member, so a later error or report names the full place,
  // such as "roomLoad.Rooms" plus ".WallArea".
  std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  if (!present()) return Value(nullptr, std::move(path));
  // Only a present value that is not an object is an error; a missing parent gives a missing
  // child.
  if (!json_->is_object()) wrongKind(*this, "an object");
  const auto member = json_->find(key);
  // The Value points into the parsed document, which must outlive it.
  return Value(member == json_->end() ? nullptr : &*member, std::move(path));
}

// Corrections are appended to the caller's vector, held by reference, which must outlive the
// Reader.
Reader::Reader(std::string tool, std::vector<Correction>& corrections)
    : tool_(std::move(tool)), corrections_(corrections) {}

void Reader::report(const std::string& item, std::string before, std::string after) {
  corrections_.push_back({tool_, item, std::move(before), std::move(after)});
}

Reader::Entry Reader::field(const Value& value, double fallback, const fields::FieldRule& rule,
                            Storage storage, const std::string& item) {
  const double given = numberOf(value, fallback);
  Entry entry;
  // The rule sees the same canonical text a typed entry would, including for a fallback.
  entry.text = fields::validate(text::canonicalText(given), rule).text;
  // The value is taken from the text the rule leaves, so a limit the rule applies reaches the
  // record.
  entry.value = stored(text::readNumber(entry.text), storage);
  // A missing key whose start value passes the rule unchanged reports nothing.
  if (!keptAsIs(given, entry.value, storage)) {
    std::string before = numberText(given);
    // A missing key is reported as, for example, "missing (start value 10) -> 5".
    if (!value.present()) before = "missing (start value " + before + ")";
    report(item, std::move(before), storedText(entry.value, storage));
  }
  return entry;
}

double Reader::real(const Value& value, double fallback, const fields::FieldRule& rule,
                    const std::string& item) {
  return field(value, fallback, rule, Storage::Double, item).value;
}

float Reader::single(const Value& value, float fallback, const fields::FieldRule& rule,
                     const std::string& item) {
  return static_cast<float>(field(value, fallback, rule, Storage::Single, item).value);
}

int Reader::whole(const Value& value, int fallback, const fields::FieldRule& rule,
                  const std::string& item) {
  return static_cast<int>(field(value, fallback, rule, Storage::Whole, item).value);
}

int Reader::choice(const Value& value, int fallback, int first, int last, const std::string& item) {
  const double given = numberOf(value, fallback);
  // Only whole numbers within first..last are accepted; 2.5 or -1 is reported with "(no such
  // entry)" and replaced by the fallback, which is not itself range-checked.
  if (given >= first && given <= last && given == std::trunc(given)) return static_cast<int>(given);
  report(item, numberText(given) + " (no such entry)", std::to_string(fallback));
  return fallback;
}

bool Reader::option(const Value& value, bool fallback) {
  // Options are never corrected: a missing value takes the fallback, and a present one must be a
  // boolean or the file is refused.
  if (!value.present()) return fallback;
  if (!value.json()->is_boolean()) wrongKind(value, "true or false");
  return value.json()->get<bool>();
}

std::string Reader::name(const Value& value, const std::string& fallback, int maxChars,
                         const std::string& item) {
  if (!value.present()) return fallback;
  if (!value.json()->is_string()) wrongKind(value, "a text");
  const std::string& given = value.json()->get_ref<const std::string&>();
  // The limit counts code points, so a multibyte character counts once.
  if (text::characterCount(given) <= maxChars) return given;
  std::string cut = text::firstCharacters(given, maxChars);
  report(item, quotedText(given), quotedText(cut));
  return cut;
}

std::vector<Value> Reader::list(const Value& value, std::size_t most, const std::string& item) {
  std::vector<Value> entries;
  if (!value.present()) return entries;
  if (!value.json()->is_array()) wrongKind(value, "a list");
  const std::size_t count = value.json()->size();
  // An over-long list is reported once with both counts; the dropped entries are never read, so
  // their kinds are never checked.
  if (count > most)
    report(item, std::to_string(count) + " entries", std::to_string(most) + " entries");
  for (std::size_t i = 0; i < count && i < most; ++i)
    entries.emplace_back(&(*value.json())[i], value.path() + "[" + std::to_string(i) + "]");
  return entries;
}

double Reader::number(const Value& value, double fallback) { return numberOf(value, fallback); }

OrderedJson number(double value) {
  constexpr double Exact = 9007199254740992.0;  // 2^53: every whole number below is exact
  // Finite whole values below 2^53 are written as integers, so 70.0 becomes 70; 0.5, 1e20 and
  // non-finite values stay doubles.
  if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < Exact)
    return OrderedJson(static_cast<std::int64_t>(value));
  return OrderedJson(value);
}

OrderedJson number(float value) {
  if (!std::isfinite(value)) return number(static_cast<double>(value));
  // The double nearest to the float's shortest text, which reads back to the same float.
  const std::string shortest = text::shortestText(value);
  double nearest = 0.0;
  // Reading the shortest text back through the double overload lets a whole float such as 70.0f
  // still be written as the integer 70.
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), nearest);
  return number(nearest);
}

OrderedJson number(int value) { return OrderedJson(value); }

std::string numberText(double value) {
  const double magnitude = std::abs(value);
  // Zero and magnitudes from 1e-6 up to 1e15 use the canonical text; outside that range, to_chars
  // gives the shortest round-trip form, for which 64 bytes are enough.
  if (value == 0.0 || (magnitude >= 1e-6 && magnitude < 1e15)) return text::canonicalText(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace vireloft::design
