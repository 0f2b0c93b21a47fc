// The touching game's bar: each update applies the latest drag step, hearts at most every 1.3 s, ten idle
// seconds end the game, and a full bar completes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubbles/touching/pet_touching_game.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace {

namespace Bubbles = GameLogic::PetBubbleSystem;
using Strings = std::vector<std::string>;

class RecordingTouchingView : public Bubbles::IPetTouchingGameView {
 public:
  float DragDistance() const override { return step; }
  void Show() override {}
  void Hide() override {}
  void ShowHeart() override {}
  void HideHeart() override {}
  void SetTouchProgress(float percentage) override { bar = percentage; }
  float GetShowAnimDuration() const override { return 0.4f; }
  float GetHideAnimDuration() const override { return 0.6f; }
  void PlayShowAnim() override {}
  void PlayHideAnim() override {}
  void PlayGainIntimacyAnim() override { ++jumps; }
  void InitializeUIState() override {}
  void PlayCompleteGameSound() override {}
  float step = 0;
  float bar = -1;
  int jumps = 0;
};

// The presenter with its fixed tuning over a recording view; each callback noted with the update's time.
struct Stroking {
  Stroking() {
    presenter.SetUp();
    auto& m = *presenter.Model();
    m.onIdleTooLongEvent = [this] { events.push_back("idle@" + Now()); };
    m.onCompleteGameEvent = [this] { events.push_back("complete@" + Now()); };
    m.onTouchingStartEvent = [this] { events.push_back("start@" + Now()); };
    presenter.onTouchingEffectEvent = [this] { events.push_back("hearts@" + Now()); };
    presenter.GameStart();
  }
  // Updates of 0.1 s with this drag step (pixels) for the given seconds.
  void Hold(float step, float seconds) {
    view->step = step;
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
      ++tenths;
      presenter.OnUpdate(0.1f);
    }
  }
  std::string Now() const { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }
  std::shared_ptr<RecordingTouchingView> view = std::make_shared<RecordingTouchingView>();
  Bubbles::PetTouchingGamePresenter presenter{view, std::make_shared<Bubbles::PetTouchingGameModel>()};
  Strings events;
  int tenths = 0;
};

TEST(TouchingGame, WithoutADragTheGameFailsAtTenSeconds) {
  Stroking s;
  s.Hold(0, 9.9f);
  EXPECT_TRUE(s.events.empty());
  s.Hold(0, 0.1f);
  EXPECT_EQ(s.events, Strings{"idle@10.0"});
  s.Hold(10, 5);  // over: no more steps
  EXPECT_EQ(s.events, Strings{"idle@10.0"});
  EXPECT_FALSE(s.presenter.Model()->IsPlayingGame());
}

// Strokes with pauses under ten seconds go on; the hearts come with the first stroke, then at most every 1.3
// s.
TEST(TouchingGame, StrokesWithPausesGoOnAndHeartsCoolDown) {
  Stroking s;
  s.Hold(1, 0.1f);  // the first stroke
  EXPECT_EQ(s.events, (Strings{"hearts@0.1", "start@0.1"}));
  s.Hold(1, 1.1f);  // to 1.2: within the cool-down
  EXPECT_EQ(s.events.size(), 2u);
  s.Hold(1, 0.3f);  // the cool-down ends on the way to 1.5
  EXPECT_EQ(s.events.size(), 3u);
  s.Hold(0, 9.0f);  // a pause of 9 s
  s.Hold(1, 0.1f);  // fires at once after the long pause, and the game goes on
  EXPECT_EQ(s.events.back(), "hearts@10.6");
  EXPECT_TRUE(s.presenter.Model()->IsPlayingGame());
}

// A 20-pixel step held still adds 0.004 per update; lifting the finger stops the bar.
TEST(TouchingGame, AHeldStepKeepsFillingUntilTheFingerLifts) {
  Stroking s;
  s.Hold(20, 0.5f);
  EXPECT_NEAR(s.view->bar, 5 * 0.004f, 1e-6f);
  s.Hold(0, 1.0f);
  EXPECT_NEAR(s.view->bar, 5 * 0.004f, 1e-6f);
}

// The completing update shows the progress reached, above 1, and nothing more comes.
TEST(TouchingGame, AFullBarCompletesInTheUpdateThatReachesIt) {
  Stroking s;
  s.Hold(4900, 0.1f);
  EXPECT_EQ(s.events, (Strings{"hearts@0.1", "start@0.1"}));
  s.Hold(600, 0.1f);
  EXPECT_NEAR(s.view->bar, 1.1f, 1e-5f);
  EXPECT_EQ(s.events.back(), "complete@0.2");
  s.Hold(600, 1.0f);
  EXPECT_NEAR(s.view->bar, 1.1f, 1e-5f);
}

// A step that arrives in the update reaching the idle limit is not counted: the game fails.
TEST(TouchingGame, AStepInTheUpdateReachingTheLimitIsNotCounted) {
  Stroking s;
  s.Hold(0, 9.9f);
  s.Hold(5000, 0.1f);
  EXPECT_EQ(s.events, Strings{"idle@10.0"});
}

TEST(TouchingGameView, DragStepsAndTheBar) {
  Engine::Runtime runtime;
  auto* view = Bubbles::PetTouchingGameViewTemplate()
                   .Instantiate(runtime)
                   .GetComponent<Bubbles::PetTouchingGameView>();
  view->SetUp();
  EXPECT_FALSE(view->IsActive());
  view->OnDragging({10, 10});  // not begun: nothing
  EXPECT_EQ(view->DragDistance(), 0.0f);
  view->OnBeginDrag({0, 0});
  view->OnDragging({3, 4});
  EXPECT_FLOAT_EQ(view->DragDistance(), 5.0f);
  view->OnDragging({3, 4});  // the same point: a zero step
  EXPECT_FLOAT_EQ(view->DragDistance(), 0.0f);
  view->OnDragging({3, 14});
  view->OnEndDrag();
  EXPECT_EQ(view->DragDistance(), 0.0f);
  view->SetTouchProgress(0.5f);
  EXPECT_FLOAT_EQ(view->GetGameObject().FindChild("intimacyBarRect_")->GetTransform().LocalScale().y, 0.5f);
  view->InitializeUIState();
  EXPECT_FLOAT_EQ(view->GetGameObject().FindChild("intimacyBarRect_")->GetTransform().LocalScale().y, 0.0f);
  EXPECT_GT(view->GetHideAnimDuration(), 0.0f);

  Bubbles::PetTouchingGameView::Parts noHeart;
  view->SetParts(noHeart);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
