/*
 * Checks that the console keeps lines in order with their levels, and that equally seeded
 * generators agree.
 */
#include "engine/core/console.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

TEST(Console, KeepsLinesInOrderWithLevels) {
  Engine::Console console;
  console.Log("a");
  console.LogWarning("b");
  console.LogError("c");
  ASSERT_EQ(console.Lines().size(), 3u);
  EXPECT_EQ(console.Lines()[1].level, Engine::ConsoleLevel::Warning);
  EXPECT_EQ(console.Lines()[2].text, "c");
  EXPECT_TRUE(console.Contains("b"));
}

TEST(Random, SameSeedReplaysAndRangesHoldTheirEnds) {
  Engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int x = a.Range(0, 3);
    EXPECT_EQ(x, b.Range(0, 3));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 3);
    float f = a.Range(1.0f, 2.0f);
    // Drawn only to keep b level with a; otherwise the next integers would differ.
    b.Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
  // An empty integer range gives its lower end.
  EXPECT_EQ(a.Range(5, 5), 5);
}
