/*
 * Runs the cat editor scene on a real runtime and checks that its keys bring the cat into the
 * expected states. The fixture creates the cat from its view template, hands it to the scene's
 * root and steps the runtime, which reads the keys and moves the animator on.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "slotgame/shell/little_game_cat.h"
#include "slotgame/testing/feed_room_cat_editor_scene_composition_root.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;
using Engine::KeyCode;
using State = Feed::FeedRoomPetStateType;

constexpr float kCatEditorFrame = 1.0f / 60.0f;

struct CatEditorSceneTest : ::testing::Test {
  CatEditorSceneTest() {
    Engine::GameObject& cats = Feed::LittleGameCatViewTemplate().Instantiate(runtime);
    cat = cats.FindChild("PetStar1Model")->GetComponent<Feed::LittlePirrinCatAnimator>();
    Feed::FeedRoomCatEditorSceneCompositionRoot::Settings settings;
    settings.catView = cat;
    runtime.CreateObject("FeedRoomCatEditorScene")
        .AddComponent<Feed::FeedRoomCatEditorSceneCompositionRoot>(settings);
    // One step passes before any key goes down, so the tests start from a scene that is already
    // running.
    runtime.Step(kCatEditorFrame);
  }
  // The keys go down together for one frame and are let go after it.
  void Press(std::initializer_list<KeyCode> keys) {
    // The step after the release gives the scene a frame with the keys up, so pressing the same
    // key in the next call counts as a new press.
    for (KeyCode key : keys) runtime.GetInput().PressKey(key);
    runtime.Step(kCatEditorFrame);
    for (KeyCode key : keys) runtime.GetInput().ReleaseKey(key);
    runtime.Step(kCatEditorFrame);
  }

  Engine::Runtime runtime;
  Feed::LittlePirrinCatAnimator* cat = nullptr;
};

TEST_F(CatEditorSceneTest, EachKeyPlaysItsAnimation) {
  struct Case {
    std::initializer_list<KeyCode> keys;
    State state;
  };
  for (const Case& c :
       {Case{{KeyCode::L}, State::UseItem}, Case{{KeyCode::I}, State::Waiting},
        Case{{KeyCode::U, KeyCode::H}, State::UpgradeHappy},
        Case{{KeyCode::U, KeyCode::I}, State::UpgradeWaiting}, Case{{KeyCode::H}, State::UpgradeWaiting},
        Case{{KeyCode::C}, State::UpgradeWaiting}, Case{{KeyCode::I}, State::Waiting}}) {
    Press(c.keys);
    EXPECT_EQ(cat->GetCurrentTriggerType(), c.state) << static_cast<int>(c.keys.size());
  }
  Press({KeyCode::E});
  // Any of the three fruit animations is accepted, so the test does not depend on which one is
  // picked.
  const State eating = cat->GetCurrentTriggerType();
  EXPECT_TRUE(eating == State::EatFruit1 || eating == State::EatFruit2 || eating == State::EatFruit3);
}

TEST_F(CatEditorSceneTest, TheCatAnimatorRunsOnTheFrameTime) {
  Press({KeyCode::L});
  // Must hold before the loop, which would otherwise end at once and prove nothing about the timed
  // return.
  ASSERT_EQ(cat->GetCurrentTriggerType(), State::UseItem);
  // The timed item state returns to waiting by itself once its clip has played.
  for (int frame = 0; frame < 10 * 60 && cat->GetCurrentTriggerType() == State::UseItem; ++frame)
    runtime.Step(kCatEditorFrame);
  // The loop stops on a change of state or after 600 frames, which is ten seconds; this check
  // tells the two apart.
  EXPECT_EQ(cat->GetCurrentTriggerType(), State::Waiting);
  EXPECT_TRUE(runtime.GetConsole().Lines().empty());
}

}  // namespace
