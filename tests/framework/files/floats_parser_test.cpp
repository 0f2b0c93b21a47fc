/*
 * Checks the lenient float reading, which accepts a decimal point and outer blanks and gives zero,
 * without raising, for cells that are not wholly a number, so the result keeps one entry per cell.
 */
#include "framework/files/floats_parser.h"

#include <gtest/gtest.h>

using GameFramework::FloatsParser;

TEST(FloatsParser, NumbersInTheInvariantFormAndZeroForTheRest) {
  const std::vector<std::string> cells{"0.25", " 1 ", "-0.5", "1e-2", "word", "", "0,5", "nan", "3.5x"};
  EXPECT_EQ(FloatsParser::ParseFloat(cells),
            (std::vector<float>{0.25f, 1.0f, -0.5f, 0.01f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(FloatsParser::ParseFloat({}).empty());
}
