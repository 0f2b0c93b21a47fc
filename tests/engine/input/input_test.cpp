/*
 * Feeds key, mouse and touch events into Input by hand and reads them back as game code would,
 * with EndFrame as the border between two frames. What is held survives EndFrame, while a press or
 * release edge, a movement or an axis value is gone after it. Tests on a bare Input call EndFrame
 * themselves; the last one leaves that to a Runtime.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;

TEST(Input, KeyGoesDownOnceIsHeldAndComesUp) {
  Input input;
  input.PressKey(KeyCode::Escape);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  input.EndFrame();
  input.PressKey(KeyCode::Escape);  // still held: no second press
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  input.ReleaseKey(KeyCode::Escape);
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
  input.EndFrame();
  EXPECT_FALSE(input.GetKeyUp(KeyCode::Escape));
}

TEST(Input, TouchPhasesAcrossFrames) {
  Input input;
  // 7 is the finger's id, used for later moves and the end of the touch. GetTouch takes a position
  // in the list instead, so the same finger is read at 0.
  input.BeginTouch(7, {10, 20});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  input.EndFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  // From (10, 20) to (13, 16) the delta is (3, -4).
  input.MoveTouch(7, {13, 16});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaPosition.x, 3);
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaPosition.y, -4);
  input.EndFrame();
  input.MoveTouch(7, {13, 16});  // a finger that pauses is stationary
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaPosition.x, 0);
  input.EndTouch(7);
  // An ended touch stays in the list until EndFrame, so that code reading it in this frame can
  // still see the Ended phase.
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  input.EndFrame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_THROW(input.GetTouch(0), std::out_of_range);
}

TEST(Input, FirstTouchIsMirroredAsMouseButtonZeroUnlessSwitchedOff) {
  Input input;
  input.BeginTouch(1, {5, 6});
  input.BeginTouch(2, {50, 60});
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(input.MousePosition().x, 5);
  input.EndFrame();
  input.MoveTouch(2, {90, 90});  // the second finger does not move the mouse
  input.MoveTouch(1, {15, 6});
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FLOAT_EQ(input.MousePosition().x, 15);
  // The first finger went from x 5 to 15, so the axis reads 10 times the sensitivity; the second
  // finger's jump from 50 to 90 adds nothing.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 10 * Input::kMouseAxisSensitivity);
  input.EndTouch(1);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  input.EndFrame();

  Input plain;
  plain.SetMouseMirrorsFirstTouch(false);
  plain.BeginTouch(1, {5, 6});
  EXPECT_FALSE(plain.GetMouseButtonDown(0));
}

TEST(Input, AxesLastOneFrame) {
  Input input;
  // Set one frame early to give the movement a starting point: x then changes by 90 - 100 = -10
  // and y by 120 - 100 = 20.
  input.SetMousePosition({100, 100, 0});
  input.EndFrame();
  input.SetMousePosition({90, 120, 0});
  input.Scroll(0.1f);
  input.SetAxis("Horizontal", 1);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), -10 * Input::kMouseAxisSensitivity);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), 20 * Input::kMouseAxisSensitivity);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.1f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1);
  EXPECT_TRUE(input.HasAxis("Horizontal"));
  // An axis that was never set reads 0, just like one at rest, so only HasAxis tells the two
  // apart.
  EXPECT_FALSE(input.HasAxis("Jump"));
  EXPECT_FLOAT_EQ(input.GetAxis("Jump"), 0);
  input.EndFrame();
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0);
}

TEST(KeyCode, NamesRoundTrip) {
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
  // None survives the round trip as well, but it is also the result for an unknown name, as the
  // last check shows, so it cannot serve as proof that a name was valid.
  for (KeyCode key : {KeyCode::Escape, KeyCode::LeftShift, KeyCode::A, KeyCode::Z, KeyCode::Alpha3,
                      KeyCode::F12, KeyCode::Keypad0, KeyCode::Keypad9, KeyCode::None}) {
    EXPECT_EQ(Engine::KeyCodeFromName(Engine::KeyCodeName(key)), key) << Engine::KeyCodeName(key);
  }
  EXPECT_EQ(Engine::KeyCodeName(KeyCode::LeftShift), "LeftShift");
  EXPECT_EQ(Engine::KeyCodeName(KeyCode::Q), "Q");
  EXPECT_EQ(Engine::KeyCodeName(KeyCode::Keypad7), "Keypad7");
  EXPECT_EQ(static_cast<int>(KeyCode::Keypad0), 256);
  EXPECT_EQ(Engine::KeyCodeFromName("Nope"), KeyCode::None);
}

#include "engine/core/runtime.h"

TEST(Input, TheRuntimeClearsEdgesAfterEachFrame) {
  Engine::Runtime runtime;
  struct Reader : Engine::Component {
    void Update() override { downs += GetRuntime().GetInput().GetKeyDown(KeyCode::Escape) ? 1 : 0; }
    int downs = 0;
  };
  auto* reader = runtime.CreateObject("Reader").AddComponent<Reader>();
  runtime.GetInput().PressKey(KeyCode::Escape);
  // The press was made before this Step, so its Update counts it, and the edge is cleared
  // afterwards. Clearing before Update would give 0, and not clearing at all would give 2.
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(reader->downs, 1);
  EXPECT_TRUE(runtime.GetInput().GetKey(KeyCode::Escape));
}
