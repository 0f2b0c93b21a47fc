/*
 * Runs the sample scene of the count-down bar as a user would, by clicking its start button,
 * tapping keys and stepping frames. What happened is read from outside: from the lines in the
 * runtime's console, the width of the bar and the text and position of the labels. The fixture
 * builds a new scene for each test, so logs and counters start empty.
 */
#include "petroom/progress/testing/test_count_down_progress_bar_animator_feature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"

namespace {

using GameLogic::PetRoomSystem::TestCountDownProgressBarAnimatorFeature;
using GameLogic::PetRoomSystem::TestCountDownProgressBarAnimatorFeatureTemplate;
using Strings = std::vector<std::string>;

constexpr float kFrame = 0.01f;  // the step interval of the sample configuration

struct FeatureTest : ::testing::Test {
  // One frame passes after the scene is built, so that its components have started before a test
  // clicks or taps.
  FeatureTest() {
    TestCountDownProgressBarAnimatorFeatureTemplate().Instantiate(runtime);
    runtime.Step(kFrame);
  }
  Strings Log() {
    Strings lines;
    for (const auto& line : runtime.GetConsole().Lines()) lines.push_back(line.text);
    return lines;
  }
  // Press and release each get a frame of their own. Without the frame after the release, a second
  // tap of the same key could not be told from one long press.
  void Tap(Engine::KeyCode key) {
    runtime.GetInput().PressKey(key);
    runtime.Step(kFrame);
    runtime.GetInput().ReleaseKey(key);
    runtime.Step(kFrame);
  }
  void ClickStart() {
    ASSERT_EQ(runtime.Extension<Engine::UI::EventSystem>().Click(
                  "TestCountDownProgressBarAnimatorFeature/startBtn_"),
              Engine::UI::ClickResult::Clicked);
  }
  float BarWidth() const {
    return runtime.FindAny("SimpleProgressBarView/bar_")
        ->GetComponent<Engine::RectTransform>()
        ->SizeDelta()
        .x;
  }
  Engine::GameObject& Label(const std::string& name) const {
    return *runtime.FindAny("AutoSortTextView/" + name);
  }

  Engine::Runtime runtime;
};

TEST_F(FeatureTest, APlayFeedsTheTotalInStepsAndLogsEachOne) {
  EXPECT_TRUE(Log().empty());  // set up, not started
  ClickStart();
  // The total needs three steps, 100 + 100 + 50. The spare frames show that nothing more is logged
  // after "End".
  for (int frame = 0; frame < 5; ++frame) runtime.Step(kFrame);
  // Maximum 100 from 0, total 250 in steps of 100: two full bars, then half a bar.
  EXPECT_EQ(Log(), (Strings{"Start from : 0", "Total increased : 250", "Max amount : 100", "OnFull",
                            "remain amount 0", "OnFull", "remain amount 0", "remain amount 50", "End"}));
  EXPECT_FLOAT_EQ(BarWidth(), 153.0f);  // half of the 306 long bar
}

TEST_F(FeatureTest, ASecondPlayStartsAgainFromTheConfiguration) {
  ClickStart();
  for (int frame = 0; frame < 5; ++frame) runtime.Step(kFrame);
  const std::size_t firstRun = Log().size();
  ClickStart();
  for (int frame = 0; frame < 5; ++frame) runtime.Step(kFrame);
  const Strings log = Log();
  // The sizes must match before the log is cut at firstRun. The second half then equals the first,
  // down to "Start from : 0", although the first play left the bar at 50.
  ASSERT_EQ(log.size(), 2 * firstRun);
  EXPECT_EQ(Strings(log.begin() + static_cast<long>(firstRun), log.end()),
            Strings(log.begin(), log.begin() + static_cast<long>(firstRun)));
}

TEST_F(FeatureTest, KeysCountOnTheStackedLabelsAndSpaceClearsThem) {
  Tap(Engine::KeyCode::C);
  Tap(Engine::KeyCode::S);
  Tap(Engine::KeyCode::S);
  Engine::GameObject& stars = Label("starLabel_");
  Engine::GameObject& coins = Label("coinLabel_");
  // A label shows the count from before the tap: two taps of S read 1, one tap of C reads 0, and
  // the third S below reads 2.
  EXPECT_EQ(stars.GetComponent<Engine::UI::Text>()->GetText(), "1");
  EXPECT_EQ(coins.GetComponent<Engine::UI::Text>()->GetText(), "0");
  // Stacked in the order they got a text: coins first, stars one step (-50) below.
  EXPECT_FLOAT_EQ(coins.GetComponent<Engine::RectTransform>()->LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(stars.GetComponent<Engine::RectTransform>()->LocalPosition().y, -50.0f);
  EXPECT_EQ(stars.GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Show");
  Tap(Engine::KeyCode::Space);
  // Space empties the stack but not the counters, so the next star label moves up to the first
  // place and goes on counting.
  EXPECT_FALSE(stars.ActiveSelf());
  EXPECT_FALSE(coins.ActiveSelf());
  Tap(Engine::KeyCode::S);
  EXPECT_EQ(stars.GetComponent<Engine::UI::Text>()->GetText(), "2");  // the counter goes on
  EXPECT_FLOAT_EQ(stars.GetComponent<Engine::RectTransform>()->LocalPosition().y,
                  0.0f);  // first of the new stack
}

}  // namespace
