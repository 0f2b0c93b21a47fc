// The number display's developer controller: A plays 10, 20 and 30 with their console lines, R resets.
#include "facilities/facility/test_scene_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "rewards/views/treasure_box_panel_number_animator.h"

namespace {

using Strings = std::vector<std::string>;

// The test's own display: records what it is asked and keeps the display actions.
class FakeNumberAnimator : public GameLogic::RewardSystem::TreasureBoxPanelNumberAnimator {
 public:
  void SetUp() override { calls.push_back("SetUp"); }
  // Records the numbers as one comma-separated text, so a wrong value or order shows up in the
  // call list.
  void SetDisplayedNumbers(std::vector<int> numbers) override {
    std::string text = "SetDisplayedNumbers(";
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? "," : "") + std::to_string(numbers[i]);
    calls.push_back(text + ")");
    // Drops earlier actions and makes one empty place per number. RegisterOnDisplayOf uses at(),
    // so registering before the numbers are set, or past their count, throws instead of passing
    // unseen.
    actions.assign(numbers.size(), nullptr);
  }
  void RegisterOnDisplayOf(int index, std::function<void()> action) override {
    calls.push_back("RegisterOnDisplayOf(" + std::to_string(index) + ")");
    actions.at(static_cast<std::size_t>(index)) = std::move(action);
  }
  void PlayCurrentDisplayNumber() override { calls.push_back("PlayCurrentDisplayNumber"); }
  // Summed up rather than recorded: an entry for each frame would break the exact call lists
  // below.
  void AddTime(float deltaTime) override { time += deltaTime; }
  void Init() override { calls.push_back("Init"); }
  Strings calls;
  std::vector<std::function<void()>> actions;
  float time = 0;
};

TEST(TestSceneController, KeyAPlaysThreeNumbersWithTheirLinesAndKeyRResets) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("TestScene");
  auto* animator = object.AddComponent<FakeNumberAnimator>();
  // The display is handed over before the first Step, since by the end of that frame it must have
  // been set up and given its 0.25 seconds.
  object.AddComponent<GameLogic::FacilitySystem::TestSceneController>()->SetAnimator(animator);
  runtime.Step(0.25f);
  EXPECT_EQ(animator->calls, Strings{"SetUp"});
  EXPECT_FLOAT_EQ(animator->time, 0.25f) << "the display runs on the frame time";
  runtime.GetInput().PressKey(Engine::KeyCode::A);
  runtime.Step(0.25f);
  runtime.GetInput().ReleaseKey(Engine::KeyCode::A);
  // The order matters as well: the numbers come first, then one action for each, and play starts
  // last, when all three actions are in place.
  EXPECT_EQ(animator->calls,
            (Strings{"SetUp", "SetDisplayedNumbers(10,20,30)", "RegisterOnDisplayOf(0)",
                     "RegisterOnDisplayOf(1)", "RegisterOnDisplayOf(2)", "PlayCurrentDisplayNumber"}));
  // The fake never displays anything, so the test fires the kept actions itself to get their
  // console lines.
  for (const auto& action : animator->actions) action();
  EXPECT_TRUE(runtime.GetConsole().Contains("first"));
  EXPECT_TRUE(runtime.GetConsole().Contains("second"));
  EXPECT_TRUE(runtime.GetConsole().Contains("third"));
  runtime.GetInput().PressKey(Engine::KeyCode::R);
  runtime.Step(0.25f);
  EXPECT_EQ(animator->calls.back(), "Init");
}

}  // namespace
