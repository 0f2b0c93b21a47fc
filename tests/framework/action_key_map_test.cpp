/*
 * Exercises a map from hot keys to actions: entries are added under a pressed key with an optional
 * held key, and an update runs those that match the input's current frame. The key pair identifies
 * an entry, so adding the same pair again throws. Input must be told when a frame ends, because a
 * press counts only in its own frame.
 */
#include "framework/application/action_key_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "framework/exceptions.h"

using namespace GameFramework;
using Engine::KeyCode;

TEST(ActionKeyMap, SameKeysTwiceIsRejectedWithTheirNames) {
  ActionKeyMap map;
  map.Add(ActionOfKey(KeyCode::A, [] {}));
  try {
    map.Add(ActionOfKey(KeyCode::A, [] {}));
    FAIL() << "duplicate accepted";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "cant add same hot key event, longPressedKey: None,pressedKey: A");
  }
  // With a held key the same pressed key forms a different pair, so it is accepted once and
  // refused the second time.
  EXPECT_NO_THROW(map.Add(ActionOfKey(KeyCode::LeftShift, KeyCode::A, [] {})));
  EXPECT_THROW(map.Add(ActionOfKey(KeyCode::LeftShift, KeyCode::A, [] {})), Exception);
}

TEST(ActionKeyMap, RunsEntriesWhosePressAndHeldKeyMatchThisFrame) {
  ActionKeyMap map;
  std::vector<std::string> ran;
  map.Add(ActionOfKey(KeyCode::A, [&] { ran.push_back("A"); }));
  map.Add(ActionOfKey(KeyCode::LeftShift, KeyCode::A, [&] { ran.push_back("Shift+A"); }));
  map.Add(ActionOfKey(KeyCode::B, [&] { ran.push_back("B"); }));

  struct Frame {
    std::vector<KeyCode> press;
    std::vector<std::string> expected;
  };
  // No key is released between these frames. Shift in the third frame therefore does not trigger
  // Shift+A, since A is held but not newly pressed, and B runs in the fourth although Shift is
  // down.
  const std::vector<Frame> frames = {
      {{KeyCode::A}, {"A"}},
      {{}, {}},  // A still held: no new press
      {{KeyCode::LeftShift}, {}},
      {{KeyCode::B}, {"B"}},
  };
  Engine::Input input;
  for (size_t i = 0; i < frames.size(); ++i) {
    for (KeyCode key : frames[i].press) input.PressKey(key);
    ran.clear();
    map.OnUpdate(input);
    EXPECT_EQ(ran, frames[i].expected) << "frame " << i;
    input.EndFrame();
  }
  // Shift held from before, A pressed again: both the plain and the shifted entry run, in order.
  input.ReleaseKey(KeyCode::A);
  input.EndFrame();
  input.PressKey(KeyCode::A);
  ran.clear();
  map.OnUpdate(input);
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "Shift+A"}));
}
