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

#include <cstdint>
#include <string>
#include <string_view>

namespace vireloft::text {

std::string formatNumber(double value, std::string_view pattern);

double readNumber(std::string_view text);

std::string canonicalText(double value);
std::string shortestText(float value);

// Round to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);
// The same, then limited to the range of the integer type the value is stored in.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

}  // namespace vireloft::text
