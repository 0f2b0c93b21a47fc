// The lucky game on the game's own modules: hearts flying to the fish slots and the buffer, the draw, the
// roller per award, the award queue and the item pop-ups' timelines and grants.
#include "pinball/luckygame/lucky_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "pinball/core/player_control.h"
#include "pinball/luckygame/item_awards.h"
#include "pinball/luckygame/items.h"
#include "pinball/pin_ball_game_rig.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;
using PinBall::LuckyGameAward;

constexpr float kFrame = 1.0f / 60.0f;

// Frames until no heart is in flight.
void UntilArrived(PinBallGameRig& rig) {
  // The frame limit ends the wait even if a heart never lands; the checks that follow then fail
  // instead of the test hanging.
  auto presenter = rig.Get<PinBall::LuckyGamePresenter>();
  for (int i = 0; i < 600 && presenter->GetHiddenHeartNumber() > 0; ++i) rig.Frame();
}

// Name of the state that layer 0 of the roller's animator is in, which tells which award's
// animation is running.
std::string RollerState(PinBallGameRig& rig) {
  return rig.runtime.FindAny("LuckyGameView")
      ->GetComponent<Engine::Animator>()
      ->GetCurrentAnimatorStateInfo(0)
      .name;
}

}  // namespace

TEST(LuckyGame, FiveHeartsBuyADrawAndLaterHeartsWaitInTheBufferWhichShowsTheWholeCount) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  auto presenter = rig.Get<PinBall::LuckyGamePresenter>();
  auto procedure = rig.Get<PinBall::LuckyGameProcedure>();
  auto view = rig.Get<PinBall::LuckyGameView>();
  // One heart short of a draw, so four slots fill and the fifth stays empty.
  for (int i = 0; i < 4; ++i) presenter->AddHeart(i);
  UntilArrived(rig);
  EXPECT_EQ(presenter->GetHeartNumber(), 4);
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(view->IsFishFilled(slot), slot < 4) << slot;
  // Four arrived and one in flight: not run over, though no draw can start yet.
  presenter->AddHeart(4);
  // A heart still in flight keeps the lucky game open. Looking only at the arrived hearts would
  // report the end too early, just before the fifth one lands and starts a draw.
  EXPECT_FALSE(procedure->IsLuckyGameRunOver());
  EXPECT_FALSE(presenter->IsPlaying());
  UntilArrived(rig);
  // Landing and starting are separate steps: one more frame lets the game see the five arrived
  // hearts and start the draw.
  rig.Frame();
  EXPECT_TRUE(presenter->IsPlaying()) << "the fifth heart starts the draw";
  // The draw is paid when it starts, 5 - 5 = 0, so hearts arriving during the roller already count
  // towards the next one.
  EXPECT_EQ(presenter->GetHeartNumber(), 0);
  EXPECT_FALSE(view->IsBufferNumberShown());
  // A sixth heart during the roller flies to the buffer count, which shows it; the slots stay full.
  presenter->AddHeart(2);
  UntilArrived(rig);
  EXPECT_EQ(presenter->GetHeartNumber(), 1);
  EXPECT_TRUE(view->IsBufferNumberShown());
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(view->IsFishFilled(slot)) << slot;
  // The draw's end: the slots show the one heart, the buffer hides.
  for (int i = 0; i < 700 && presenter->IsPlaying(); ++i) rig.Frame();
  // The loop above also stops at its frame limit, so this check is what proves that the draw has
  // ended.
  EXPECT_FALSE(presenter->IsPlaying());
  EXPECT_TRUE(view->IsFishFilled(0));
  EXPECT_FALSE(view->IsFishFilled(1));
  EXPECT_FALSE(view->IsBufferNumberShown());
  // Leaving mid-game: nothing of the lucky game is left.
  rig.Get<PinBall::PinBallGameLoop>()->Initialize();
  // One heart was left over from the draw, so the reset has something to clear both in the count
  // and in the first slot.
  EXPECT_EQ(presenter->GetHeartNumber(), 0);
  EXPECT_FALSE(view->IsFishFilled(0));
  EXPECT_TRUE(procedure->IsLuckyGameRunOver());
}

TEST(LuckyGame, TheRollerOfEachAwardStartsHalfASecondInAndEndsAfterItsTime) {
  // The time runs from the start of the roller, not from the call of PlayAnimation, which comes
  // half a second earlier.
  struct Case {
    LuckyGameAward award;
    const char* state;
    float time;
  };
  for (const Case& c :
       {Case{LuckyGameAward::Bonus, "Game_1", 8.433f}, Case{LuckyGameAward::DoubleShoot, "Game_2", 6.2f},
        Case{LuckyGameAward::CupSpring, "Game_3", 6.867f}, Case{LuckyGameAward::Funnel, "Game_5", 7.033f},
        Case{LuckyGameAward::RedTreasure, "Game_6", 8.2f},
        Case{LuckyGameAward::MultipleShoot, "Game_4", 7.033f},
        Case{LuckyGameAward::BlueTreasure, "Game_7", 8.1f}}) {
    // Each award gets its own game, so the roller starts from the None state and the end event of
    // one award cannot be counted for another.
    PinBallGameRig rig;
    rig.Start(3000, 1);
    auto view = rig.Get<PinBall::LuckyGameView>();
    int ended = 0;
    view->RegisterAnimationEndEvent([&] { ++ended; });
    view->PlayAnimation(c.award);
    // The steps close in on both moments. 0.49 s is just before the start at 0.5 s and 0.51 s just
    // after it. For Bonus the next step leads to 8.923 s, just before the end at 0.5 + 8.433 =
    // 8.933 s, and the last one to 8.963 s.
    rig.runtime.Step(0.49f);
    EXPECT_EQ(RollerState(rig), "None") << c.state;
    rig.runtime.Step(0.02f);
    EXPECT_EQ(RollerState(rig), c.state);
    rig.runtime.Step(c.time - 0.02f);
    EXPECT_EQ(ended, 0) << c.state;
    rig.runtime.Step(0.04f);
    EXPECT_EQ(ended, 1) << c.state;
  }
}

TEST(LuckyGame, APopUpShowsFliesAndGrantsItsItemOnItsOwnTimeWhileShootingIsOff) {
  struct Case {
    const char* view;
    LuckyGameAward item;
    // Shots the item must hold after one pop-up; the double shoot brings 2, the others 1.
    int granted;
  };
  for (const Case& c : {Case{"GetDoubleShootItemView", LuckyGameAward::DoubleShoot, 2},
                        Case{"GetFunnelItemView", LuckyGameAward::Funnel, 1},
                        Case{"GetMultipleShootItemView", LuckyGameAward::MultipleShoot, 1}}) {
    PinBallGameRig rig;
    rig.Start(3000, 1);
    auto queue = rig.Get<PinBall::LuckyGameAwardQueue>();
    auto control = rig.Get<PinBall::PlayerControlPresenter>();
    // The three presenters are separate types, so they are held through their common base, which
    // is also what the queue takes.
    std::shared_ptr<PinBall::GetLuckyGameAwardPresenter> popUp;
    if (c.item == LuckyGameAward::DoubleShoot) popUp = rig.Get<PinBall::GetDoubleShootItemPresenter>();
    if (c.item == LuckyGameAward::Funnel) popUp = rig.Get<PinBall::GetFunnelItemPresenter>();
    if (c.item == LuckyGameAward::MultipleShoot) popUp = rig.Get<PinBall::GetMultipleShootItemPresenter>();
    // The pop-up is prepared first and queued afterwards. Once it is queued, the view is expected
    // on screen with shooting off, before any time has passed.
    popUp->OnShowGetItemUI();
    queue->AddAward(popUp);
    const std::string view = std::string("PinBallSceneBuilder/PinBallCanvas/") + c.view;
    EXPECT_TRUE(rig.Shown(view)) << c.view;
    EXPECT_FALSE(control->IsShootEnabled());
    auto* animator = rig.runtime.FindAny(view)->GetComponent<Engine::Animator>();
    // The queue's time is passed in by hand. The animator runs on the runtime's time instead, so
    // the step below is needed for it to reach the Fly state.
    for (int i = 0; i < 6; ++i) queue->OnUpdate(0.25f);  // 1.5 s
    rig.runtime.Step(0.2f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Fly") << c.view;
    queue->OnUpdate(0.5f);  // 2 s
    EXPECT_TRUE(rig.Shown(view)) << c.view;
    EXPECT_FALSE(popUp->IsEnd());
    // Brings the time fed to the queue to 2.5 s. In this one update the pop-up ends, hides, gives
    // its item and allows shooting again.
    queue->OnUpdate(0.5f);
    EXPECT_TRUE(popUp->IsEnd());
    EXPECT_FALSE(rig.Shown(view)) << c.view;
    EXPECT_TRUE(control->IsShootEnabled());
    EXPECT_EQ(rig.Get<PinBall::ItemManager>()->GetItemCount(c.item), c.granted) << c.view;
    EXPECT_TRUE(queue->AllAwardPassed());
  }
}

TEST(LuckyGame, QueuedPopUpsRunOneAfterAnotherAndEveryDrawGrantsOnce) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  auto queue = rig.Get<PinBall::LuckyGameAwardQueue>();
  auto items = rig.Get<PinBall::ItemManager>();
  auto doubleShoot = rig.Get<PinBall::GetDoubleShootItemPresenter>();
  auto funnel = rig.Get<PinBall::GetFunnelItemPresenter>();
  // Three draws in a row: double shoot, the funnel, double shoot again.
  for (const std::shared_ptr<PinBall::GetLuckyGameAwardPresenter>& popUp :
       std::vector<std::shared_ptr<PinBall::GetLuckyGameAwardPresenter>>{doubleShoot, funnel, doubleShoot}) {
    // The same double-shoot presenter is queued twice, so it has to start over on its second turn
    // instead of still counting as ended.
    popUp->OnShowGetItemUI();
    queue->AddAward(popUp);
  }
  const std::string funnelView = "PinBallSceneBuilder/PinBallCanvas/GetFunnelItemView";
  // 26 updates of 0.1 s make 2.6 s, just past the 2.5 s within which a single pop-up ends. Each of
  // the three batches therefore finishes one pop-up and leaves the following one barely begun.
  for (int i = 0; i < 26; ++i) queue->OnUpdate(0.1f);
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::DoubleShoot), 2);
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::Funnel), 0) << "the funnel's time ran only from its turn";
  EXPECT_TRUE(rig.Shown(funnelView));
  EXPECT_FALSE(queue->AllAwardPassed());
  for (int i = 0; i < 26; ++i) queue->OnUpdate(0.1f);
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::Funnel), 1);
  for (int i = 0; i < 26; ++i) queue->OnUpdate(0.1f);
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::DoubleShoot), 4) << "the second double shoot grants too";
  // One further update gives the queue a turn after the last grant before it is asked whether
  // everything has passed.
  queue->OnUpdate(0.1f);
  EXPECT_TRUE(queue->AllAwardPassed());
}
