/*
 * Follows the candy effect from its start to the release of the input block, and checks the pace
 * at which tickets fly. The fake view and the fake block write to one recorder, so a test sees the
 * order of calls across both. Stepping the runtime moves the delay that closes the block, and
 * Calls() empties the recorder, so that each reading covers the time since the one before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/timer/delay_event_trigger.h"
#include "shop/views/item_effect_views.h"
#include "slotgame/game/feed_room_effect_views.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/shell/intimacy_candy_effect.h"
#include "slotgame/shell/ticket_anim_speed.h"
#include "support/call_recorder.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::LittlePirrinGame;
using GameNetwork::ItemEnum;
using Strings = std::vector<std::string>;

// Stands in for the effect's view. The sprite's name goes into the record so that a test can tell
// which picture was chosen.
class CandyView : public GameLogic::IAPSystem::IIntimacyCandyEffectView {
 public:
  explicit CandyView(std::shared_ptr<TestSupport::CallRecorder> recorder) : recorder_(std::move(recorder)) {}
  void SetEffectSprite(const Engine::Sprite& sprite) override {
    recorder_->Record("sprite " + sprite.Name());
  }
  void PlayShowAnim() override { recorder_->Record("show"); }
  void CloseAfterPlayedExitAnim() override { recorder_->Record("exit"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The runtime's frames are the delay's clock.
// The input block, as the presenter opens and closes it.
class RecordingBlock : public IFeedRoomFrontBlockView {
 public:
  explicit RecordingBlock(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void Show() override { recorder_->Record("FeedRoomFrontBlockPresenter.Open"); }
  void Hide() override { recorder_->Record("FeedRoomFrontBlockPresenter.Close"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

struct CandyRig {
  CandyRig() {
    // The member initialisers have run by now, so the presenter already exists and finds these
    // sprites through the warehouse it was given. The fruit must pick the middle one.
    items->SetSprites({Engine::Sprite("coin"), Engine::Sprite("candy"), Engine::Sprite("firework")});
  }
  Strings Calls() {
    Strings calls = recorder->Calls();
    recorder->Clear();
    return calls;
  }
  Engine::Runtime runtime{nullptr, 1};
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  GameUI::SpriteWareHouse* items = runtime.CreateObject("Items").AddComponent<GameUI::SpriteWareHouse>();
  // The warehouse and the console belong to the runtime, so they are passed as shared pointers
  // without an owner. The members used here have to be declared above the presenter.
  IntimacyCandyEffectPresenter presenter{
      std::make_shared<CandyView>(recorder),
      std::shared_ptr<GameUI::SpriteWareHouse>(std::shared_ptr<void>{}, items),
      std::make_shared<GameFramework::Timer::DelayEventTrigger>(runtime),
      std::make_shared<FeedRoomFrontBlockPresenter>(std::make_shared<RecordingBlock>(recorder)),
      std::shared_ptr<Engine::Console>(std::shared_ptr<void>{}, &runtime.GetConsole())};
};

TEST(IntimacyCandyEffectPresenter, ShowsTheItemsPictureBehindTheBlockForOneAndAQuarterSeconds) {
  CandyRig rig;
  rig.presenter.ShowEffect(ItemEnum::IntimacyFruit);
  EXPECT_EQ(rig.Calls(), (Strings{"sprite candy", "FeedRoomFrontBlockPresenter.Open", "show"}));
  EXPECT_TRUE(rig.runtime.GetConsole().Contains("show candy"));
  // 1.0 + 0.125 = 1.125 s leaves the block open; another 0.125 s makes 1.25 s and closes it, once.
  rig.runtime.Step(1.0f);
  rig.runtime.Step(0.125f);
  EXPECT_EQ(rig.Calls(), Strings{});
  rig.runtime.Step(0.125f);
  EXPECT_EQ(rig.Calls(), Strings{"FeedRoomFrontBlockPresenter.Close"});
  rig.runtime.Step(5.0f);
  EXPECT_EQ(rig.Calls(), Strings{});
}

TEST(IntimacyCandyEffectPresenter, ASecondStartKeepsTheBlockUntilItsOwnDelayEnds) {
  CandyRig rig;
  rig.presenter.ShowEffect(ItemEnum::IntimacyFruit);
  rig.runtime.Step(1.0f);
  rig.presenter.ShowEffect(ItemEnum::IntimacyFruit);
  // Drops the records of both starts, so that what follows shows closings alone.
  rig.Calls();
  rig.runtime.Step(0.25f);  // the first start's delay would end here
  // The second start came at 1.0 s, so its delay ends at 2.25 s; this step reaches 2.125 s.
  rig.runtime.Step(0.875f);
  EXPECT_EQ(rig.Calls(), Strings{});
  rig.runtime.Step(0.125f);
  EXPECT_EQ(rig.Calls(), Strings{"FeedRoomFrontBlockPresenter.Close"});
}

TEST(IntimacyCandyEffectPresenter, CloseEffectPlaysTheExitAndTellsTheLog) {
  CandyRig rig;
  // Nothing was shown before this. Closing still plays the exit, and it does not touch the block.
  rig.presenter.CloseEffect();
  EXPECT_EQ(rig.Calls(), Strings{"exit"});
  EXPECT_TRUE(rig.runtime.GetConsole().Contains("exit candy"));
  EXPECT_FALSE(rig.runtime.GetConsole().Contains("show candy"));
}

TEST(GetTicketAnimSpeedCalculator, TicketsOfAScoreFlyInFiveSeconds) {
  const struct {
    int score;
    // Five seconds shared among the tickets: a score of 50 gives 5 / 50 = 0.1 s. Zero and negative
    // scores give 0 and not an infinite or negative interval.
    float interval;
  } cases[] = {{50, 0.1f}, {1, 5.0f}, {3, 5.0f / 3.0f}, {0, 0.0f}, {-4, 0.0f}};
  GetTicketAnimSpeedCalculator calculator;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_FLOAT_EQ(calculator.GetEachTicketInterval(c.score), c.interval);
  }
}

}  // namespace
