#include "shell/printlayout.h"

#include <gtest/gtest.h>

namespace vireloft::shell {
namespace {

struct SizeCase {
  double page, width, height;
  long printedWidth, printedHeight;
};

class PrintedImageSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PrintedImageSizeTest, ScalesOnlyWindowsWiderThanThePage) {
  const SizeCase& c = GetParam();
  const PrintedSize size = PrintedImageSize(c.page, c.width, c.height);
  EXPECT_EQ(size.width, c.printedWidth);
  EXPECT_EQ(size.height, c.printedHeight);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pages, PrintedImageSizeTest,
    ::testing::Values(
        //       page     window w  window h  printed w  printed h
        SizeCase{11520,   11880,    8190,     11520,     7942},   // narrower page: scaled down
        SizeCase{12240,   11880,    8190,     11880,     8190},   // wider page: natural size
        SizeCase{11880,   11880,    8190,     11880,     8190},   // equal: natural size
        SizeCase{5940,    11880,    8191,     5940,      4096},   // 4095.5 rounds to even
        SizeCase{10000.4, 11880.6,  8190.5,   10000,     6894}));
// clang-format on

}  // namespace
}  // namespace vireloft::shell
