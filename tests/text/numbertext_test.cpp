/*
 * Pins down the number texts: formatNumber fills a picture of #, 0, comma and point, readNumber
 * takes the leading number of typed text, canonicalText and shortestText write the shortest plain
 * decimal, the readable forms add a leading zero and thousands separators, and roundHalfEven
 * rounds halves to the even neighbour.
 */
#include "text/numbertext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace vireloft::text {
namespace {

// An empty shown text is a real expectation: zero under a picture of # places alone writes
// nothing, as "###" and "###,###" show.
struct FormatCase {
  double value;
  const char* pattern;
  const char* shown;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

// A # place writes a digit only when needed, so 0.77 under "##.#" gives ".8"; a 0 place always
// writes one, so "##.#0" gives ".50"; the point is always written, giving "10." and even "." for
// 0.004; text after the places is copied.
TEST_P(FormatNumberTest, ShowsTheValueInThePattern) {
  const FormatCase& c = GetParam();
  // Halves round away from zero, 2.5 to 3 and -2.5 to -3, and 2.675 to 2.68 though its double lies
  // just below the half; a value that rounds to zero loses its sign, and one wider than its places
  // shows all its digits.
  EXPECT_EQ(formatNumber(c.value, c.pattern), c.shown) << c.value << " in " << c.pattern;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    ::testing::Values(
        //        value        pattern                   shown
        FormatCase{0.77,        "##.#",                   ".8"},
        FormatCase{10,          "####.#",                 "10."},
        FormatCase{0,           "###,###",                ""},
        FormatCase{0,           "###",                    ""},
        FormatCase{0,           "###.0",                  ".0"},
        FormatCase{0.5,         "##.0 gpm",               ".5 gpm"},
        FormatCase{5.93,        "##.0 gpm",               "5.9 gpm"},
        FormatCase{4133.66,     "###,###,##0",            "4,134"},
        FormatCase{0,           "###,###,##0",            "0"},
        FormatCase{12401,       "###,###,##0",            "12,401"},
        FormatCase{123456789,   "###,###,##0",            "123,456,789"},
        FormatCase{218.75,      "###,###,### Btu/hr",     "219 Btu/hr"},
        FormatCase{2990.91,     "###,###,### Btu/hr",     "2,991 Btu/hr"},
        FormatCase{72.36,       "##",                     "72"},
        FormatCase{20000,       "#,###,###",              "20,000"},
        FormatCase{0.0005799,   "#.00000",                ".00058"},
        FormatCase{1,           "##.00",                  "1.00"},
        FormatCase{0.05527,     "#.0000",                 ".0553"},
        FormatCase{62.1324,     "###.0",                  "62.1"},
        FormatCase{0.5,         "##.##",                  ".5"},
        FormatCase{0.5,         "##.#0",                  ".50"},
        FormatCase{0.2751,      "#.####",                 ".2751"},
        FormatCase{0.2751,      "0.#000",                 "0.2751"},
        FormatCase{1.5,         "0.##0",                  "1.500"},
        FormatCase{0.004,       "##.##",                  "."},
        FormatCase{126.4,       "#######",                "126"},
        FormatCase{0.75,        "######.0",               ".8"},
        FormatCase{9.995,       "##.##",                  "10."},
        FormatCase{2.5,         "#",                      "3"},
        FormatCase{-2.5,        "#",                      "-3"},
        FormatCase{0.125,       "#.00",                   ".13"},
        FormatCase{2.675,       "#.00",                   "2.68"},
        FormatCase{-0.04,       "##.#",                   "."},
        FormatCase{-1234.5,     "###,###,##0",            "-1,235"},
        FormatCase{1e6,         "##",                     "1000000"},
        FormatCase{3.5,         "Btu",                    "Btu"}));
// clang-format on

TEST(FormatNumberTest, NeverShowsInfinityOrNan) {
  // NaN shows as zero would, ".0" under "##.0".
  const std::string big = formatNumber(std::numeric_limits<double>::infinity(), "###,###");
  EXPECT_EQ(big.find("inf"), std::string::npos);
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), "##.0"), ".0");
}

struct ReadCase {
  const char* text;
  double value;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

// Leading blanks and one sign are allowed and reading stops where the number cannot go on: "1.2.3"
// reads 1.2, "1,234" reads 1, an exponent needs digits so "12e+" reads 12, and no digits read 0.
TEST_P(ReadNumberTest, TakesTheLongestLeadingNumber) {
  EXPECT_EQ(readNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    ::testing::Values(ReadCase{"", 0}, ReadCase{".", 0}, ReadCase{"12abc", 12},
                      ReadCase{"1.2.3", 1.2}, ReadCase{"007", 7}, ReadCase{"  42", 42},
                      ReadCase{"-60", -60}, ReadCase{"+5", 5}, ReadCase{"-", 0},
                      ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{"1e3", 1000},
                      ReadCase{"1E-2x", 0.01}, ReadCase{"12e", 12}, ReadCase{"12e+", 12},
                      ReadCase{"abc", 0}, ReadCase{"1,234", 1}, ReadCase{"0080", 80},
                      ReadCase{"3-4", 3}, ReadCase{"1e-400", 0}, ReadCase{"0.000e999", 0}));
// clang-format on

TEST(ReadNumberTest, ValuesBeyondTheDoubleRangeReadAsTheLargestFiniteDouble) {
  // Overflow gives plus or minus DBL_MAX rather than infinity, whatever the spelling, while
  // underflow such as 100e-400 reads 0.
  EXPECT_EQ(readNumber("1e999"), DBL_MAX);
  EXPECT_EQ(readNumber("-1e400"), -DBL_MAX);
  EXPECT_EQ(readNumber(std::string(400, '9')), DBL_MAX);
  EXPECT_EQ(readNumber("0.001e312"), DBL_MAX);
  EXPECT_EQ(readNumber("100e-400"), 0);
}

// Never an exponent, a trailing zero or a trailing point: 1e-7 is written out in full, and
// negative zero as 0.
TEST(CanonicalTextTest, WritesTheShortestPlainDecimal) {
  EXPECT_EQ(canonicalText(7), "7");
  EXPECT_EQ(canonicalText(0.5), "0.5");
  EXPECT_EQ(canonicalText(0), "0");
  EXPECT_EQ(canonicalText(-0.0), "0");
  EXPECT_EQ(canonicalText(250), "250");
  EXPECT_EQ(canonicalText(0.125), "0.125");
  EXPECT_EQ(canonicalText(-60), "-60");
  EXPECT_EQ(canonicalText(1e-7), "0.0000001");
  EXPECT_EQ(canonicalText(1e20), "100000000000000000000");
  EXPECT_EQ(canonicalText(readNumber("5.")), "5");
  EXPECT_EQ(canonicalText(readNumber("12abc")), "12");
}

// The float's own shortest decimal, not that of the double it widens to: 0.2f as a double is
// 0.20000000298..., yet it shows as 0.2.
TEST(ShortestTextTest, WritesTheShortestTextOfTheFloat) {
  EXPECT_EQ(shortestText(0.2f), "0.2");
  EXPECT_EQ(shortestText(70.0f), "70");
  EXPECT_EQ(shortestText(1.42f), "1.42");
  EXPECT_EQ(shortestText(0.1f), "0.1");
  EXPECT_EQ(shortestText(5000.0f), "5000");
  EXPECT_EQ(shortestText(-60.0f), "-60");
  EXPECT_EQ(shortestText(0.0f), "0");
}

// The report's numbers: a digit before the point, thousands separated, no trailing point.
struct ReadableCase {
  double value;
  int decimals;
  const char* shown;
};

class ReadableNumberTest : public ::testing::TestWithParam<ReadableCase> {};

// The given decimals are always written, with a digit before the point; rounding may add a digit,
// 999.96 to one place giving 1,000.0, and -0.001 to two places loses its sign as 0.00.
TEST_P(ReadableNumberTest, ShowsTheValueAsAReaderWritesIt) {
  const ReadableCase& c = GetParam();
  EXPECT_EQ(readableNumber(c.value, c.decimals), c.shown) << c.value << " to " << c.decimals;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Decimals, ReadableNumberTest,
    ::testing::Values(
        //           value         decimals  shown
        ReadableCase{0.789,        2,        "0.79"},
        ReadableCase{0.77,         1,        "0.8"},
        ReadableCase{4133.66,      0,        "4,134"},
        ReadableCase{12554.4,      0,        "12,554"},
        ReadableCase{1234567.891,  2,        "1,234,567.89"},
        ReadableCase{10,           1,        "10.0"},
        ReadableCase{10,           0,        "10"},
        ReadableCase{0,            2,        "0.00"},
        ReadableCase{0,            0,        "0"},
        ReadableCase{-0.001,       2,        "0.00"},
        ReadableCase{-1500.5,      0,        "-1,501"},
        ReadableCase{0.2751,       4,        "0.2751"},
        ReadableCase{177.99,       1,        "178.0"},
        ReadableCase{999.96,       1,        "1,000.0"}));
// clang-format on

TEST(ReadableShortestTest, AnInputReadsAsTypedWithItsThousandsSeparated) {
  // An input keeps every digit it was typed with and only gains commas: 5000 becomes 5,000 and
  // 123456.5 becomes 123,456.5.
  EXPECT_EQ(readableShortest(0.2f), "0.2");
  EXPECT_EQ(readableShortest(5000.0f), "5,000");
  EXPECT_EQ(readableShortest(13.5f), "13.5");
  EXPECT_EQ(readableShortest(-60.0f), "-60");
  EXPECT_EQ(readableShortest(123456.5f), "123,456.5");
  EXPECT_EQ(readableShortest(0.0f), "0");
  EXPECT_EQ(readableCanonical(1234.5), "1,234.5");
  EXPECT_EQ(readableCanonical(1.42), "1.42");
  EXPECT_EQ(readableCanonical(-2000), "-2,000");
}

// The count runs from the first significant digit, so 0.00057891 to three gives 0.000579 and
// 1.0006 gives 1.00, but whole digits are never dropped, so 4133.66 shows as 4,134.
TEST(SignificantNumberTest, SmallValuesKeepTheirSignificantDigits) {
  EXPECT_EQ(significantNumber(0.00057891, 3), "0.000579");
  EXPECT_EQ(significantNumber(0.00025177, 3), "0.000252");
  EXPECT_EQ(significantNumber(62.13, 3), "62.1");
  EXPECT_EQ(significantNumber(1.0006, 3), "1.00");
  EXPECT_EQ(significantNumber(4133.66, 3), "4,134");
  EXPECT_EQ(significantNumber(0.09996, 3), "0.100");
  EXPECT_EQ(significantNumber(-0.0553, 2), "-0.055");
  EXPECT_EQ(significantNumber(0, 3), "0");
}

// Only exact halves go to the even integer; toInt32 rounds the same way, and toInt16 saturates at
// the 16-bit limits instead of wrapping.
TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(3.5), 4);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(70.5), 70);
  EXPECT_EQ(roundHalfEven(71.5), 72);
  EXPECT_EQ(roundHalfEven(2.4999), 2);
  EXPECT_EQ(roundHalfEven(2.5001), 3);
  EXPECT_EQ(toInt16(1e9), 32767);
  EXPECT_EQ(toInt16(-1e9), -32768);
  EXPECT_EQ(toInt32(2.5), 2);
}

}  // namespace
}  // namespace vireloft::text
