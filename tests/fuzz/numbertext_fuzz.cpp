// The number reading rule and the display patterns, fed any text: a read value is always finite,
// its canonical text reads back to the same value, and no pattern shows a non-number.

#include <cctype>
#include <cmath>

#include "fuzz/fuzzdriver.h"
#include "fuzz/fuzzinput.h"
#include "text/numbertext.h"

namespace {

void numberTexts(std::string_view data) {
  using namespace vireloft;
  fuzz::FuzzInput in(data);
  const std::string typed = in.text();
  const double value = text::readNumber(typed);
  if (!std::isfinite(value)) fuzz::Fail("readNumber gave a non-finite value");
  const std::string canonical = text::canonicalText(value);
  fuzz::CheckDisplayText(canonical, "the canonical text");
  if (text::readNumber(canonical) != value) fuzz::Fail("the canonical text reads back otherwise");
  fuzz::CheckDisplayText(text::shortestText(static_cast<float>(value)), "the shortest float text");
  // Letters in a pattern are copied as they stand; only the digits it places are checked.
  std::string pattern;
  for (char c : in.text(40))
    if (!std::isalpha(static_cast<unsigned char>(c))) pattern += c;
  fuzz::CheckDisplayText(text::formatNumber(value, pattern.empty() ? "#,##0.0#" : pattern),
                         "a pattern");
  const double halved = text::roundHalfEven(value);
  if (!std::isfinite(halved)) fuzz::Fail("roundHalfEven gave a non-finite value");
  static_cast<void>(text::toInt16(value));
  static_cast<void>(text::toInt32(value));
}

}  // namespace

VIRELOFT_FUZZ_MAIN("numbertext", numberTexts)
