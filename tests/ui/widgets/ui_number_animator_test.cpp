/*
 * Checks how a shown number counts towards a target in steps of a hundredth of a second. The rig
 * builds the number and its animator on one object; the tests then feed time through AddTime and
 * read the number back after each frame, so no real time passes. The cases cover step size, when a
 * count becomes a jump, an interrupted count, and the limits on duration and set-up.
 */
#include "ui/widgets/ui_number_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"

using GameFramework::Numbers::UINumber;
using GameUI::UINumberAnimator;

namespace {

// A counting number on an object with four digit slots, set up; each frame is 0.01 s.
struct CountingNumber {
  // The UINumber must be on the object before SetUp, which throws without it. The digit slots are
  // created first as children, each with an Image.
  CountingNumber() {
    std::vector<Engine::Sprite> digits;
    for (int i = 0; i < 10; ++i) digits.emplace_back(std::to_string(i));
    auto& object = runtime.CreateObject("CreditNumber");
    for (int i = 0; i < 4; ++i)
      object.CreateChild("NumberImage" + std::to_string(i)).AddComponent<Engine::UI::Image>();
    number = object.AddComponent<UINumber>(UINumber::Settings{.numberSprites = digits});
    counter = object.AddComponent<UINumberAnimator>();
    counter->SetUp();
  }
  // The value shown after each of n frames.
  std::vector<int> Frames(int n) {
    std::vector<int> shown;
    for (int i = 0; i < n; ++i) {
      counter->AddTime(0.01f);
      shown.push_back(number->GetNumber());
    }
    return shown;
  }

  Engine::Runtime runtime;
  UINumber* number = nullptr;
  UINumberAnimator* counter = nullptr;
};

}  // namespace

TEST(UINumberAnimator, CountsUpOneStepPerHundredthOfASecondAndEndsOnTheTarget) {
  CountingNumber rig;
  // Sets the start value at once: the distance is then 200, and each step adds 2. Frame 50 shows
  // 100 + 50 * 2 = 200, and 110 frames leave ten to spare after the hundredth step.
  rig.counter->SetNumberWithoutAnimation(100);
  rig.counter->SetNumberWithIncreasingAnimation(300, 5.0f);
  auto shown = rig.Frames(110);
  EXPECT_EQ(shown.front(), 102);  // 1 % of 200 per step
  EXPECT_EQ(shown[49], 200);
  EXPECT_EQ(shown.back(), 300);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
  // Ended: a later frame changes nothing, and the next count starts from 300.
  rig.counter->SetNumberWithIncreasingAnimation(301, 0);
  EXPECT_EQ(rig.Frames(200).back(), 301);
}

// Upward counts jump when the target is not above the shown value, downward ones when it is not
// below. From 10 to 110 one step is 1 % of 100, so the first frame shows 11; from 110 to 10 it
// shows 109.
TEST(UINumberAnimator, WhenToCountAndWhenToJump) {
  struct Case {
    const char* what;
    int shownFirst;  // shown at once before
    bool increasing;
    int target;
    int afterOneFrame;
  };
  const Case cases[] = {
      {"up by at least one counts", 10, true, 110, 11},  {"up to the same value jumps", 10, true, 10, 10},
      {"up to a lower value jumps", 10, true, 5, 5},     {"down counts", 110, false, 10, 109},
      {"down from nothing shown jumps", 0, false, 0, 0}, {"down to a higher value jumps", 10, false, 50, 50},
  };
  for (const auto& c : cases) {
    // A new rig for each case, so no unfinished count leaks into the next.
    CountingNumber rig;
    rig.counter->SetNumberWithoutAnimation(c.shownFirst);
    if (c.increasing) {
      rig.counter->SetNumberWithIncreasingAnimation(c.target, 0);
    } else {
      rig.counter->SetNumberWithDecreasingAnimation(c.target);
    }
    EXPECT_EQ(rig.Frames(1).back(), c.afterOneFrame) << c.what;
    EXPECT_EQ(rig.Frames(150).back(), c.target) << c.what;
  }
}

TEST(UINumberAnimator, ANewCountDuringOneFinishesTheOldTargetFirst) {
  CountingNumber rig;
  rig.counter->SetNumberWithoutAnimation(0);
  rig.counter->SetNumberWithIncreasingAnimation(100, 0);
  // Ten frames leave the first count well short of 100, so the jump to 100 below can only come
  // from the second call.
  rig.Frames(10);
  rig.counter->SetNumberWithIncreasingAnimation(300, 0);
  EXPECT_EQ(rig.number->GetNumber(), 100);  // the old target at once
  EXPECT_EQ(rig.Frames(1).back(), 102);     // then 1 % of the 200 left
  EXPECT_EQ(rig.Frames(150).back(), 300);
}

TEST(UINumberAnimator, ADurationNotLongerThanTheStepIntervalIsRefused) {
  CountingNumber rig;
  try {
    // Equal to the interval is already refused, not just shorter.
    rig.counter->SetTotalIncreasedDuration(0.01f);
    FAIL() << "no exception";
  } catch (const GameFramework::ArgumentException& e) {
    EXPECT_EQ(std::string(e.what()),
              "total duration cant smaller than interval, total duration: 0.01, interval0.01");
  }
  // The same counter still accepts a valid duration: 0.5 s at 0.01 s a step makes 50 steps, and
  // the 51st frame is spare.
  rig.counter->SetTotalIncreasedDuration(0.5f);
  rig.counter->SetNumberWithIncreasingAnimation(100, 0);
  EXPECT_EQ(rig.Frames(51).back(), 100);
}

TEST(UINumberAnimator, SetUpNeedsTheNumberOnItsObject) {
  Engine::Runtime runtime;
  auto* counter = runtime.CreateObject("Bare").AddComponent<UINumberAnimator>();
  EXPECT_THROW(counter->SetUp(), GameFramework::NullReferenceException);
}
