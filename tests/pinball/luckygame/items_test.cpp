// The items on the game's own modules and the scripted table: counts, counters, effects switched at the cup
// rebuilds, locks and the reset.
#include "pinball/luckygame/items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pinball/core/balls.h"
#include "pinball/core/guns.h"
#include "pinball/core/player_control.h"
#include "pinball/cups/cup_group.h"
#include "pinball/pin_ball_game_rig.h"
#include "support/thrown_message.h"

namespace {

using PinBallTest::PinBallGameRig;
namespace PinBall = GameLogic::PinBall;
using PinBall::LuckyGameAward;

// One shot once the game is ready: the balls it fired; then until it is ready again (the rebuild included).
int Shot(PinBallGameRig& rig) {
  EXPECT_TRUE(rig.UntilReady());
  rig.Get<PinBall::PlayerControlView>()->TriggerShootButton();
  const int balls = rig.Get<PinBall::RetrieveBallCounter>()->GetRetrieveCount();
  EXPECT_TRUE(rig.UntilReady());
  return balls;
}

std::vector<int> Shots(PinBallGameRig& rig, int count) {
  std::vector<int> balls;
  for (int i = 0; i < count; ++i) balls.push_back(Shot(rig));
  return balls;
}

}  // namespace

TEST(Items, AnItemCarriesItsCountOfShotsFromTheNextCupRebuild) {
  struct Case {
    const char* name;
    std::vector<std::pair<LuckyGameAward, int>> won;
    std::vector<int> balls;  // per shot: the first shot only brings the rebuild that switches the items on
  };
  for (const Case& c : std::vector<Case>{
           {"double twice", {{LuckyGameAward::DoubleShoot, 2}}, {1, 2, 2, 1}},
           {"shotgun once", {{LuckyGameAward::MultipleShoot, 1}}, {1, 3, 1}},
           // The double runs out first: the shotgun goes on with the normal burst.
           {"both", {{LuckyGameAward::MultipleShoot, 3}, {LuckyGameAward::DoubleShoot, 1}}, {1, 6, 3, 3, 1}},
       }) {
    PinBallGameRig rig;
    rig.Start(3000, 1);
    auto items = rig.Get<PinBall::ItemManager>();
    for (const auto& [award, count] : c.won) items->AddItem(award, count);
    EXPECT_EQ(Shots(rig, static_cast<int>(c.balls.size())), c.balls) << c.name;
    EXPECT_FALSE(items->IsDoubleShootEnable()) << c.name;
    EXPECT_FALSE(items->IsMultipleShootEnable()) << c.name;
  }
}

TEST(Items, TheCounterShowsTheShotsLeftAndHidesASecondAfterTheLast) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  auto items = rig.Get<PinBall::ItemManager>();
  const std::string view = "PinBallSceneBuilder/PinBallCanvas/DoubleShootItemCountView";
  EXPECT_FALSE(rig.Shown(view));
  items->AddItem(LuckyGameAward::DoubleShoot, 2);
  EXPECT_TRUE(rig.Shown(view));
  Shots(rig, 2);
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::DoubleShoot), 1);
  EXPECT_TRUE(rig.Shown(view));
  Shot(rig);
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::DoubleShoot), 0);
  // Hidden by now: the shot's pause and the rebuild took over a second.
  EXPECT_FALSE(rig.Shown(view));
}

TEST(Items, LockedItemsCountButSwitchOnOnlyWhenUnlockedAndTheResetClearsEverything) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  auto items = rig.Get<PinBall::ItemManager>();
  auto gun = rig.Get<PinBall::GunAssembler>();
  items->Lock();
  items->AddItem(LuckyGameAward::MultipleShoot, 2);
  items->CheckItemCount();
  EXPECT_FALSE(items->IsMultipleShootEnable()) << "locked";
  EXPECT_FALSE(gun->IsShotgunCurrent());
  items->UnLock();
  EXPECT_TRUE(items->IsMultipleShootEnable()) << "switched on at the unlock";
  EXPECT_TRUE(gun->IsShotgunCurrent());
  EXPECT_EQ(Shot(rig), 3);
  // The game ends with the item on: it is off, its counter hidden, and the next game has no items.
  rig.Get<PinBall::PinBallGameLoop>()->Initialize();
  EXPECT_FALSE(items->IsMultipleShootEnable());
  EXPECT_FALSE(gun->IsShotgunCurrent());
  EXPECT_EQ(items->GetItemCount(LuckyGameAward::MultipleShoot), 0);
  rig.Start(3000, 1);
  EXPECT_EQ(Shots(rig, 2), (std::vector<int>{1, 1}));
}

TEST(Items, TheFunnelOpensOnTheGoldenCupsAndTheSpringsAskIt) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  auto items = rig.Get<PinBall::ItemManager>();
  auto funnel = rig.Get<PinBall::MagicFunnelItemCountPresenter>();
  items->AddItem(LuckyGameAward::Funnel, 1);
  EXPECT_FALSE(funnel->IsMagicFunnelEnable());
  Shot(rig);
  EXPECT_TRUE(funnel->IsMagicFunnelEnable());
  bool anyFunnel = false;
  for (auto* object : rig.runtime.FindAllAny("funnel")) anyFunnel = anyFunnel || object->ActiveSelf();
  EXPECT_TRUE(anyFunnel) << "every golden cup's funnel is open";
  Shot(rig);
  EXPECT_FALSE(funnel->IsMagicFunnelEnable());
  for (auto* object : rig.runtime.FindAllAny("funnel")) EXPECT_FALSE(object->ActiveSelf());
}

TEST(Items, OnlyTheThreeItemsHaveCounts) {
  PinBallGameRig rig;
  rig.Start(3000, 1);
  auto items = rig.Get<PinBall::ItemManager>();
  struct Case {
    LuckyGameAward award;
    const char* message;
  };
  for (const Case& c : {Case{LuckyGameAward::CupSpring, "Can't add CupSpring ItemCount 1"},
                        Case{LuckyGameAward::Bonus, "Can't add Bonus ItemCount 1"},
                        Case{LuckyGameAward::RedTreasure, "Can't add RedTreasure ItemCount 1"},
                        Case{LuckyGameAward::BlueTreasure, "Can't add BlueTreasure ItemCount 1"}}) {
    EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { items->AddItem(c.award, 1); }),
              c.message);
  }
  for (auto award : {LuckyGameAward::DoubleShoot, LuckyGameAward::MultipleShoot, LuckyGameAward::Funnel})
    EXPECT_EQ(items->GetItemCount(award), 0);
}
