/*
 * Formats numbers by display patterns and reads typed numbers back, rounding on decimal digits
 * rather than on binary values. formatNumber splits a pattern into prefix, number section and
 * suffix. It rounds the shortest fixed text of the magnitude, then trims, pads and groups the
 * digits. readNumber scans the longest leading number itself and hands only that span to
 * from_chars. The readable forms reuse formatNumber through generated patterns.
 */
#include "text/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vireloft::text {
namespace {

bool isPlaceholder(char c) { return c == '#' || c == '0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Shortest round-trip text of a non-negative finite double, in fixed notation ("4133.66015625").
std::string plainDigits(double value) {
  // 400 characters hold any double's fixed form, including the 309 whole digits of the largest.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Rounds the fixed-notation text of a non-negative number to `decimals` places, half away from
// zero, and returns the integer digits and exactly `decimals` fraction digits.
void roundDecimalText(const std::string& plain, int decimals, std::string& integerDigits,
                      std::string& fractionDigits) {
  const auto point = plain.find('.');
  integerDigits = plain.substr(0, point);
  fractionDigits = point == std::string::npos ? std::string() : plain.substr(point + 1);
  bool roundUp = false;
  if (static_cast<int>(fractionDigits.size()) > decimals) {
    // Only the first dropped digit of the shortest text decides, so 2.675 at two places rounds up
    // to 2.68 although its binary value lies just below.
    roundUp = fractionDigits[decimals] >= '5';
    fractionDigits.resize(decimals);
  }
  fractionDigits.append(decimals - fractionDigits.size(), '0');
  if (!roundUp) return;
  std::string all = integerDigits + fractionDigits;
  int i = static_cast<int>(all.size()) - 1;
  while (i >= 0 && all[i] == '9') all[i--] = '0';
  if (i >= 0) {
    ++all[i];
  } else {
    all.insert(all.begin(), '1');
  }
  integerDigits = all.substr(0, all.size() - decimals);
  fractionDigits = all.substr(all.size() - decimals);
}

std::string groupThousands(const std::string& digits) {
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes before each digit with a multiple of three digits after it: "1234567" ->
    // "1,234,567".
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern) {
  // NaN formats as zero and an infinity as the largest finite double of its sign, so plainDigits
  // always gets a finite value.
  if (std::isnan(value)) value = 0.0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);

  // The number section runs from the first to the last placeholder (with a point right after it);
  // what stands before and after it is copied.
  std::size_t first = std::string_view::npos;
  std::size_t last = std::string_view::npos;
  // Commas open the section but never end it, so a trailing comma falls into the suffix;
  // "###,###,### Btu/hr" keeps " Btu/hr" as suffix.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (isPlaceholder(c) || c == '.' || c == ',') {
      if (first == std::string_view::npos) first = i;
      if (isPlaceholder(c) || c == '.') last = i;
    }
  }
  if (first == std::string_view::npos) return std::string(pattern);
  const std::string_view prefix = pattern.substr(0, first);
  const std::string_view section = pattern.substr(first, last - first + 1);
  const std::string_view suffix = pattern.substr(last + 1);

  const auto pointAt = section.find('.');
  const std::string_view integerPart = section.substr(0, pointAt);
  const std::string_view fractionPart =
      pointAt == std::string_view::npos ? std::string_view() : section.substr(pointAt + 1);

  const bool grouping = integerPart.find(',') != std::string_view::npos;
  int minimumIntegerDigits = 0;
  bool seenZero = false;
  // Placeholders count as required digits from the first "0" on: "###,##0" needs one digit and
  // "##.#" none, which is why 0.77 shows ".8".
  for (char c : integerPart) {
    if (c == '0') seenZero = true;
    if (seenZero && isPlaceholder(c)) ++minimumIntegerDigits;
  }
  std::string fractionPlaceholders;
  for (char c : fractionPart)
    if (isPlaceholder(c)) fractionPlaceholders += c;
  const int decimals = static_cast<int>(fractionPlaceholders.size());

  std::string integerDigits;
  std::string fractionDigits;
  roundDecimalText(plainDigits(std::fabs(value)), decimals, integerDigits, fractionDigits);

  // Zero is judged after rounding, so -0.001 with two decimals prints without a minus sign.
  const bool isZero =
      std::all_of(integerDigits.begin(), integerDigits.end(), [](char c) { return c == '0'; }) &&
      std::all_of(fractionDigits.begin(), fractionDigits.end(), [](char c) { return c == '0'; });

  const auto firstSignificant = integerDigits.find_first_not_of('0');
  // Leading zeros are stripped and only the required ones put back, so 0 under "###,###" leaves no
  // digits.
  integerDigits = firstSignificant == std::string::npos ? std::string()
                                                        : integerDigits.substr(firstSignificant);
  if (static_cast<int>(integerDigits.size()) < minimumIntegerDigits)
    integerDigits.insert(0, minimumIntegerDigits - integerDigits.size(), '0');
  if (grouping) integerDigits = groupThousands(integerDigits);

  // Trailing zeros go only while they sit under "#": 0.5 with "##.#0" keeps "50", since its last
  // placeholder is "0"; 10 with "####.#" drops its "0" but keeps the point.
  while (!fractionDigits.empty() && fractionDigits.back() == '0' &&
         fractionPlaceholders[fractionDigits.size() - 1] == '#')
    fractionDigits.pop_back();

  std::string out;
  if (value < 0 && !isZero) out += '-';
  out += prefix;
  out += integerDigits;
  if (pointAt != std::string_view::npos) out += '.';
  out += fractionDigits;
  out += suffix;
  return out;
}

double readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  const std::size_t start = i;
  int integerDigits = 0;  // significant digits before the point
  int leadingFractionZeros = 0;
  bool anyDigit = false;
  bool significant = false;
  while (i < text.size() && isDigit(text[i])) {
    anyDigit = true;
    if (text[i] != '0') significant = true;
    if (significant) ++integerDigits;
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      anyDigit = true;
      if (!significant && text[i] == '0') ++leadingFractionZeros;
      if (text[i] != '0') significant = true;
      ++i;
    }
  }
  if (!anyDigit) return 0.0;
  std::size_t end = i;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponentNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponentNegative = text[j++] == '-';
    // The exponent counts only when a digit follows the "e"; otherwise `end` stays before it and
    // "12e" reads 12.
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) {
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
        ++j;
      }
      if (exponentNegative) exponent = -exponent;
      end = j;
    }
  }
  // All-zero digits read as 0 whatever the exponent, so "0e99999" skips the out-of-range path and
  // "-0" gives plain 0.
  if (!significant) return 0.0;

  double value = 0.0;
  const auto result = std::from_chars(text.data() + start, text.data() + end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal magnitude of the leading digit decides between overflow and underflow.
    const long long magnitude =
        (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  if (std::isinf(value)) value = std::numeric_limits<double>::max();
  return negative ? -value : value;
}

std::string canonicalText(double value) {
  if (std::isnan(value) || value == 0.0) return "0";
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  char buffer[400];
  // to_chars in fixed format without a precision writes the shortest text that reads back to the
  // same value, never in exponent form.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string shortestText(float value) {
  if (std::isnan(value) || value == 0.0f) return "0";
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  char buffer[80];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string readableNumber(double value, int decimals) {
  std::string pattern = "#,##0";
  const int places = std::clamp(decimals, 0, 15);
  if (places > 0) pattern.append(1, '.').append(static_cast<std::size_t>(places), '0');
  return formatNumber(value, pattern);
}

namespace {

// A number's text with its whole digits grouped in thousands: "-1234.5" -> "-1,234.5".
std::string groupedText(const std::string& plain) {
  // A leading minus stays out of the grouping, and a text without a point is grouped whole:
  // "-1234.5" -> "-1,234.5".
  const std::size_t start = !plain.empty() && plain.front() == '-' ? 1 : 0;
  const std::size_t point = std::min(plain.find('.'), plain.size());
  return plain.substr(0, start) + groupThousands(plain.substr(start, point - start)) +
         plain.substr(point);
}

}  // namespace

std::string readableShortest(float value) { return groupedText(shortestText(value)); }

std::string readableCanonical(double value) { return groupedText(canonicalText(value)); }

std::string significantNumber(double value, int digits) {
  if (!std::isfinite(value) || value == 0.0) return readableNumber(value, 0);
  const int wanted = std::clamp(digits, 1, 15);
  // The leading digit's power of ten sets decimals = digits - 1 - magnitude: 62.13 with 3 gives
  // one decimal, "62.1"; 4133.66 gives -1, held at 0.
  int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // A value that rounds up to the next power of ten has one decimal fewer: 0.09996 -> "0.100".
  const double scale = std::pow(10.0, wanted - 1 - magnitude);
  // For 0.09996 with 3 digits the magnitude is -2 and the scale 10000. 999.6 rounds to 1000, which
  // reaches 10^3, so the magnitude becomes -1 and three decimals give "0.100".
  if (std::fabs(std::round(value * scale)) >= std::pow(10.0, wanted)) ++magnitude;
  return readableNumber(value, std::max(0, wanted - 1 - magnitude));
}

double roundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  // Working from the floor keeps negative halves even: -2.5 has floor -3 and rest 0.5, and -3 is
  // odd, so the result is -2.
  const double below = std::floor(value);
  const double rest = value - below;
  if (rest > 0.5) return below + 1.0;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

namespace {
template <typename Int>
Int toInteger(double value) {
  // NaN gives 0. Other values are rounded half to even, then held to the type's limits, so
  // toInt16(40000) is 32767 and only in-range values reach the cast.
  if (std::isnan(value)) return 0;
  const double rounded = roundHalfEven(value);
  if (rounded <= static_cast<double>(std::numeric_limits<Int>::min()))
    return std::numeric_limits<Int>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<Int>::max()))
    return std::numeric_limits<Int>::max();
  return static_cast<Int>(rounded);
}
}  // namespace

std::int16_t toInt16(double value) { return toInteger<std::int16_t>(value); }
std::int32_t toInt32(double value) { return toInteger<std::int32_t>(value); }

}  // namespace vireloft::text
