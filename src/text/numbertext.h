#pragma once
// Number texts: the one place where displayed numbers are formatted and typed numbers are read.
//
// Display patterns
//   "#"  a digit shown only when significant    "0"  a digit always shown
//   ","  thousands separator (anywhere in the integer part)
//   "."  decimal point, always shown             any other character is copied
// The value is rounded half away from zero to the pattern's decimals; trailing decimals that sit
// under "#" are dropped. So
//   formatNumber(0.77, "##.#")       == ".8"        formatNumber(10, "####.#")   == "10."
//   formatNumber(0, "###,###")       == ""          formatNumber(0, "###.0")     == ".0"
//   formatNumber(4133.66, "###,###,##0") == "4,134" formatNumber(0.5, "##.#0")  == ".50"
//   formatNumber(218.75, "###,###,### Btu/hr") == "219 Btu/hr"
//
// Reading rule (readNumber)
//   Leading blanks are skipped and the longest leading number is read (sign, digits, one point,
//   exponent); no number reads as 0: "12abc" -> 12, "1.2.3" -> 1.2, "" and "." -> 0, "007" -> 7.
//   A value beyond the double range reads as the largest finite double of its sign.
//
// Canonical text (canonicalText): the shortest decimal text that reads back to the same double,
// never in exponent form, with a zero before a leading point: 7 -> "7", 0.5 -> "0.5".
// shortestText does the same for a float: 0.2f -> "0.2" (not "0.200000003").
//
// Readable texts: the report's and "Copy Results"' own presentation of a number (the windows
// keep their patterns). A digit always stands before the point, the thousands are separated by
// commas, and a whole number has no point:
//   readableNumber(0.789, 2)         == "0.79"     readableNumber(4133.66, 0)  == "4,134"
//   readableNumber(10, 1)            == "10.0"     readableNumber(-0.001, 2)   == "0.00"
//   readableShortest(0.2f)           == "0.2"      readableShortest(5000.0f)   == "5,000"
//   readableCanonical(1234.5)        == "1,234.5"
//   significantNumber(0.00057891, 3) == "0.000579" significantNumber(62.13, 3) == "62.1"
//   significantNumber(4133.66, 3)    == "4,134" (never fewer than the whole digits)

#include <cstdint>
#include <string>
#include <string_view>

namespace vireloft::text {

std::string formatNumber(double value, std::string_view pattern);

double readNumber(std::string_view text);

std::string canonicalText(double value);
std::string shortestText(float value);

// `value` rounded (half away from zero) to `decimals` places (0..15).
std::string readableNumber(double value, int decimals);
// The shortest text of `value` (shortestText, canonicalText), thousands separated.
std::string readableShortest(float value);
std::string readableCanonical(double value);
// `value` with `digits` (1..15) significant digits, or its whole digits when it has more.
std::string significantNumber(double value, int digits);

// Round to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);
// The same, then limited to the range of the integer type the value is stored in.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

}  // namespace vireloft::text
