/*
 * Checks the factory on three kinds of count: positive, zero and negative. The callback gets each
 * element by reference with its index, so what it writes must show up in the returned vector,
 * while the captured list proves the indexes run 0, 1, 2.
 */
#include "framework/toolkit/array_creator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameFramework::ArrayCreator;

TEST(ArrayCreator, MakesTheCountOfNewElementsAndHandsEachToTheCallbackInOrder) {
  std::vector<int> seen;
  const std::vector<std::string> made = ArrayCreator<std::string>::CreateArray(3, [&](std::string& e, int i) {
    // The element is still empty here, so the callback runs on a fresh value before anything is
    // written to it.
    EXPECT_TRUE(e.empty());
    e = "slot" + std::to_string(i);
    seen.push_back(i);
  });
  EXPECT_EQ(made, (std::vector<std::string>{"slot0", "slot1", "slot2"}));
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(ArrayCreator, WithoutACallbackTheElementsAreFresh) {
  EXPECT_EQ(ArrayCreator<int>::CreateArray(2), (std::vector<int>{0, 0}));
  EXPECT_TRUE(ArrayCreator<int>::CreateArray(0).empty());
}

TEST(ArrayCreator, ANegativeCountRaises) {
  EXPECT_THROW(ArrayCreator<int>::CreateArray(-1), GameFramework::ArgumentOutOfRangeException);
}

}  // namespace
