/*
 * Drives the slot game's four item effects (candy, cheese, firework and coin) through recording
 * fakes and compares the calls they leave. A confirmed use enters through the item's fake use
 * flow, which runs the callback that SetUp registered; for the three items that last for rounds,
 * the shared handler then takes one round off at a time and closes an item when its count reaches
 * 0. The fakes of a rig write to one recorder, so the order of calls across different objects can
 * be checked. Many tests clear that log just before the step they look at.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "petslots/pet_card_presenter.h"
#include "shop/additional_drawer_setter.h"
#include "shop/item_effect_presenters.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/award/magnification_modifiers.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/items/item_presenters_handler.h"
#include "slotgame/shell/intimacy_candy_effect.h"
#include "slotgame/shell/little_game_cat.h"
#include "support/call_recorder.h"
#include "support/recording_cat.h"
#include "support/recording_pet_card_view.h"
#include "support/shop_fakes.h"

namespace {

using namespace GameLogic::LittlePirrinGame;
namespace Shop = GameLogic::IAPSystem;
using GameNetwork::ItemEnum;
using Names = std::vector<std::string>;

// Stands in for the candy's visual effect. The base gets null for its five dependencies, which
// works as long as callers stay with the two overrides: they record and never reach into the base.
class RecordingCandyEffect : public IntimacyCandyEffectPresenter, TestSupport::RecordingService {
 public:
  explicit RecordingCandyEffect(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : IntimacyCandyEffectPresenter(nullptr, nullptr, nullptr, nullptr, nullptr),
        RecordingService("IntimacyCandyEffectPresenter", std::move(recorder)) {}
  // The item is logged as its enum number, so a candy shows up as ShowEffect(1).
  void ShowEffect(ItemEnum item) override { Record_(fmt::format("ShowEffect({})", static_cast<int>(item))); }
  void CloseEffect() override { Record_("CloseEffect"); }
};

// The four item controls over the recording effects; each control has its own use flow and counter.
struct ItemRig {
  // The order matters: the parser gets its presenter and the ten starting values of 10 before a
  // percentage is applied, SetUp ties the use flows to the presenters, and the recorder is cleared
  // last so that a test does not see the registration calls.
  ItemRig() {
    parser->SetPresenter(magnifications);
    magnifications->SetInitMagnificationsLeftToRight(std::vector<int>(10, 10));
    magnifications->Revert();
    setter.SetUp();
    recorder->Clear();
  }
  // Makes a new flow per call, so a use confirmed in one control's flow does not run another
  // control's callback, while all of them log to the same recorder.
  std::shared_ptr<TestSupport::FakeItemEffectExecutionHandler> UseFlow() {
    return std::make_shared<TestSupport::FakeItemEffectExecutionHandler>(recorder);
  }
  template <class Recording>
  std::shared_ptr<Recording> Recording_() {
    return std::make_shared<Recording>(recorder);
  }
  // The end of a round, as the player state's leaving runs it.
  void EndRound() { handler.ReduceItemByOneRound(); }
  // Reads what the parser's current percentage makes of the ten values: at 1.5 each 10 becomes 15.
  // The result is held by value before Revert puts the starting values back, so one reading does
  // not affect the next.
  std::vector<int> Magnifications() {
    parser->ApplyPercentage();
    auto scaled = magnifications->GetLeftToRightMagnifications();
    magnifications->Revert();
    return scaled;
  }

  // Members are initialised in the order written, so the recorder has to stand first: the cat, the
  // use flows and the recording effects below take it in their initialisers.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<MagnificationPercentageParser> parser = std::make_shared<MagnificationPercentageParser>();
  std::shared_ptr<MockMagnificationPresenter> magnifications = std::make_shared<MockMagnificationPresenter>();
  std::shared_ptr<LittleGameCatPresenter> cat =
      std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(recorder);
  std::shared_ptr<TestSupport::FakeItemEffectExecutionHandler> candyUse = UseFlow(), cheeseUse = UseFlow(),
                                                               fireworkUse = UseFlow(), coinUse = UseFlow();
  std::shared_ptr<GameLogic::PetSlotSystem::PetCardPresenter> petCard =
      std::make_shared<GameLogic::PetSlotSystem::PetCardPresenter>(
          std::make_shared<TestSupport::RecordingPetCardView>());
  std::shared_ptr<BigIntimacyCandyPresenter> candy = std::make_shared<BigIntimacyCandyPresenter>(
      std::make_shared<GamblingItemRoundPresenter>(), candyUse, Recording_<RecordingCandyEffect>(), cat);
  std::shared_ptr<HotCheesePresenter> cheese =
      std::make_shared<HotCheesePresenter>(std::make_shared<GamblingItemRoundPresenter>(), cheeseUse, parser,
                                           Recording_<TestSupport::FakeHotCheeseEffectPresenter>(), cat);
  std::shared_ptr<ShinningFireworkPresenter> firework = std::make_shared<ShinningFireworkPresenter>(
      std::make_shared<GamblingItemRoundPresenter>(), fireworkUse,
      Recording_<TestSupport::FakeAdditionalDrawerSetter>(),
      Recording_<TestSupport::FakeShinningFireworkEffectPresenter>(), cat);
  // Unlike the other three, the coin has no round counter and is not given to the handler below;
  // it takes the pet card instead, from which it works out its bonus.
  std::shared_ptr<LuckyCoinPresenter> coin = std::make_shared<LuckyCoinPresenter>(
      coinUse, petCard, Recording_<TestSupport::FakeLuckCoinEffectPresenter>(), cat);
  // Setter and handler are built from the presenters, so they must stay below them. The setter's
  // order, with the coin second, is the order in which SetUp connects the items.
  ItemEffectPresenterSetter setter{candy, coin, cheese, firework};
  ItemPresentersHandler handler{candy, cheese, firework};
};

// The percentage is a fraction that GetIncreasedPercent gives back unchanged, as with 0.25.
Shop::IncreaseAddingAmountOfIntimacyItem Candy(int round, float percentage) {
  Shop::IncreaseAddingAmountOfIntimacyItem item;
  item.itemType = ItemEnum::IntimacyFruit;
  item.round = round;
  item.attackPercentage = percentage;
  return item;
}
// The percentage is a factor on the magnifications, not an amount added: 1.5 turns 10 into 15.
Shop::IncreaseMagnificationItem Cheese(int round, float percentage) {
  Shop::IncreaseMagnificationItem item;
  item.itemType = ItemEnum::Cheese;
  item.round = round;
  item.magPercentage = percentage;
  return item;
}
// The magnification goes to the additional drawer setter as it is, so 3.0 is logged as
// SetMagnification(3).
Shop::IncreaseAdditionalTriggerProbItem Firework(int round, float magnification) {
  Shop::IncreaseAdditionalTriggerProbItem item;
  item.itemType = ItemEnum::ShinningFirework;
  item.round = round;
  item.magnification = magnification;
  return item;
}
// The percent is the fraction of the pet card's level credit to add. No round is set, as the coin
// acts at once.
Shop::IncreaseCreditItem Coin(float percent) {
  Shop::IncreaseCreditItem item;
  item.itemType = ItemEnum::LuckyCoin;
  item.increasePercent = percent;
  return item;
}

// The end event belongs to the step from 1 to 0; a call made when the count is already 0 neither
// fires it nor goes negative.
TEST(GamblingItemRoundPresenter, CountsDownAndEndsOnceAtZero) {
  GamblingItemRoundPresenter rounds;
  int ends = 0;
  auto s = rounds.RegisterOnCountDownEndEvent([&] { ++ends; });
  rounds.ReduceOneRound();
  EXPECT_EQ(rounds.GetCurrentRound(), 0) << "nothing to take at 0";
  EXPECT_EQ(ends, 0);
  rounds.SetNumber(2);
  rounds.IncreaseBy(1);
  EXPECT_EQ(rounds.GetCurrentRound(), 3);
  // Four calls on a count of 3: the third reaches 0 and fires the event, the fourth finds 0 and
  // does nothing.
  for (int i = 0; i < 4; ++i) rounds.ReduceOneRound();
  EXPECT_EQ(rounds.GetCurrentRound(), 0);
  EXPECT_EQ(ends, 1);
  rounds.IncreaseBy(1);  // a new use restarts the count
  rounds.ReduceOneRound();
  EXPECT_EQ(ends, 2);
  rounds.SetNumber(4);
  rounds.InitializeNumber();
  EXPECT_EQ(rounds.GetCurrentRound(), 0);
}

// The rig's constructor has already run SetUp, so the log is cleared and SetUp run again to see
// its calls alone. The numbers follow the setter's order: candy 1, coin 0, cheese 3, firework 2.
// Candy and coin set their item before they register, cheese and firework register first, and the
// expected list pins that difference too.
TEST(ItemEffectPresenterSetter, TiesEachControlToItsItemInOrder) {
  ItemRig rig;
  rig.recorder->Clear();
  rig.setter.SetUp();
  EXPECT_EQ(rig.recorder->Calls(), (Names{"ItemEffectExecutionHandler.SetExecutionOfItem(1)",
                                          "ItemEffectExecutionHandler.RegisterOnExecuteEffect",
                                          "ItemEffectExecutionHandler.SetExecutionOfItem(0)",
                                          "ItemEffectExecutionHandler.RegisterOnExecuteEffect",
                                          "ItemEffectExecutionHandler.RegisterOnExecuteEffect",
                                          "ItemEffectExecutionHandler.SetExecutionOfItem(3)",
                                          "ItemEffectExecutionHandler.RegisterOnExecuteEffect",
                                          "ItemEffectExecutionHandler.SetExecutionOfItem(2)"}));
}

// A round is taken off when it ends, not when it starts, so the round played right after the use
// still sees all 3.
TEST(BigIntimacyCandyPresenter, ACandyOfThreeRoundsLastsThroughTheNextThreeRounds) {
  ItemRig rig;
  rig.candyUse->ExecuteConfirmedUse(Candy(3, 0.25f));
  EXPECT_EQ(rig.recorder->Calls(),
            (Names{"IntimacyCandyEffectPresenter.ShowEffect(1)", "LittleGameCatPresenter.PlayUseItemAnim"}));
  EXPECT_FLOAT_EQ(rig.candy->GetIncreasedPercent(), 0.25f);
  std::vector<int> remaining;
  for (int round = 0; round < 4; ++round) {
    remaining.push_back(rig.candy->GetRemainSkillRounds());  // what the round's feeding sees
    rig.EndRound();
  }
  EXPECT_EQ(remaining, (std::vector<int>{3, 2, 1, 0}));
  // The fourth EndRound finds the count at 0 and logs nothing, so the last call is still the close
  // from the third.
  EXPECT_EQ(rig.recorder->Calls().back(), "IntimacyCandyEffectPresenter.CloseEffect");
}

// Rounds add up while the percentage is replaced: 2 rounds, less one played, plus 2 new ones make
// 3, and the factor goes from 1.5 to 2.0, which gives 20 and not 30.
TEST(HotCheesePresenter, ASecondCheeseAddsItsRoundsAtItsOwnPercentage) {
  ItemRig rig;
  rig.cheeseUse->ExecuteConfirmedUse(Cheese(2, 1.5f));
  EXPECT_EQ(rig.Magnifications(), std::vector<int>(10, 15));
  rig.EndRound();
  rig.cheeseUse->ExecuteConfirmedUse(Cheese(2, 2.0f));
  EXPECT_EQ(rig.Magnifications(), std::vector<int>(10, 20));
  // Drops the calls logged by the two uses, so that an empty log after the next rounds means
  // nothing has closed.
  rig.recorder->Clear();
  for (int round = 0; round < 2; ++round) rig.EndRound();
  EXPECT_TRUE(rig.recorder->Calls().empty()) << "3 rounds: still on after two";
  rig.EndRound();
  // The counter's end and the close both run the close step.
  EXPECT_EQ(rig.recorder->Calls(),
            (Names{"HotCheeseEffectPresenter.Close", "LittleGameCatPresenter.PlayLittlePirrinIdleAnim",
                   "HotCheeseEffectPresenter.Close", "LittleGameCatPresenter.PlayLittlePirrinIdleAnim"}));
}

TEST(ShinningFireworkPresenter, RaisesTheExtraLampsChanceForItsRoundsThenReverts) {
  ItemRig rig;
  rig.fireworkUse->ExecuteConfirmedUse(Firework(1, 3.0f));
  EXPECT_EQ(rig.recorder->Calls(),
            (Names{"AdditionalDrawerSetter.SetMagnification(3)", "AdditionalDrawerSetter.ApplyNewPercentage",
                   "ShinningFireworkEffectPresenter.Show(2)", "LittleGameCatPresenter.PlayUseItemAnim"}));
  rig.recorder->Clear();
  rig.EndRound();
  const Names revert{"AdditionalDrawerSetter.Revert", "ShinningFireworkEffectPresenter.Close",
                     "LittleGameCatPresenter.PlayLittlePirrinIdleAnim"};
  // As with the cheese, the close step runs twice when the last round ends, so the same three
  // calls are expected two times in a row.
  Names twice = revert;
  twice.insert(twice.end(), revert.begin(), revert.end());
  EXPECT_EQ(rig.recorder->Calls(), twice);
}

TEST(ItemPresentersHandler, LeavingTheGameClosesOnlyTheItemsStillInEffect) {
  ItemRig rig;
  rig.handler.Close();
  rig.EndRound();
  EXPECT_TRUE(rig.recorder->Calls().empty()) << "nothing in effect: nothing closed, no counter moved";
  rig.candyUse->ExecuteConfirmedUse(Candy(5, 0.1f));
  rig.recorder->Clear();
  // Closing with 5 rounds left also sets the count to 0, so no rest of the candy is carried into a
  // later game. The candy's close is logged once here, unlike the doubled close of cheese and
  // firework.
  rig.handler.Close();
  EXPECT_EQ(rig.recorder->Calls(), Names{"IntimacyCandyEffectPresenter.CloseEffect"});
  EXPECT_EQ(rig.candy->GetRemainSkillRounds(), 0);
}

// Each item closes as its own last round ends, in the order fruit, cheese, firework.
TEST(ItemPresentersHandler, EachItemClosesAsItsLastRoundEnds) {
  ItemRig rig;
  // The items are used in the reverse of their closing order, so the expected lists come from the
  // handler's order and not from the order of use.
  rig.fireworkUse->ExecuteConfirmedUse(Firework(2, 2.0f));
  rig.cheeseUse->ExecuteConfirmedUse(Cheese(1, 2.0f));
  rig.candyUse->ExecuteConfirmedUse(Candy(2, 0.5f));
  std::vector<Names> closes;
  for (int round = 0; round < 3; ++round) {
    rig.recorder->Clear();
    rig.EndRound();
    Names closed;
    // Keeps the close and revert calls and leaves out the cat's idle animation, which cheese and
    // firework also start as they close.
    for (const auto& call : rig.recorder->Calls())
      if (call.find("Close") != std::string::npos || call.find("Revert") != std::string::npos)
        closed.push_back(call);
    closes.push_back(closed);
  }
  // The first round takes the cheese from 1 to 0 while candy and firework go from 2 to 1; the
  // second takes those two to 0, candy first; the third has nothing left to close.
  EXPECT_EQ(closes[0], (Names{"HotCheeseEffectPresenter.Close", "HotCheeseEffectPresenter.Close"}));
  EXPECT_EQ(closes[1], (Names{"IntimacyCandyEffectPresenter.CloseEffect", "AdditionalDrawerSetter.Revert",
                              "ShinningFireworkEffectPresenter.Close", "AdditionalDrawerSetter.Revert",
                              "ShinningFireworkEffectPresenter.Close"}));
  EXPECT_EQ(closes[2], Names{});
}

TEST(LuckyCoinPresenter, AddsThePetCardsLevelCreditTimesItsFractionTruncated) {
  struct Case {
    int levelCredit;
    float percent;
    int bonus;
  };
  // The product is cut, not rounded: 301 times 0.5 is 150.5 and gives 150, and 7 times 0.99 is
  // 6.93 and gives 6, where rounding would give 7.
  const Case cases[] = {{301, 0.5f, 150}, {100, 0.3f, 30}, {7, 0.99f, 6}};
  for (const auto& c : cases) {
    // A new rig per case starts with an empty log, so the whole list can be compared with this
    // case's two calls.
    ItemRig rig;
    rig.petCard->SetLevelCredit(c.levelCredit);  // nothing in the game sets it
    rig.coinUse->ExecuteConfirmedUse(Coin(c.percent));
    EXPECT_EQ(rig.recorder->Calls(), (Names{fmt::format("LuckCoinEffectPresenter.ShowEffect(0, {})", c.bonus),
                                            "LittleGameCatPresenter.PlayUseItemAnim"}));
  }
  // As the game is wired the card's credit is 0, so the coin adds nothing.
  ItemRig rig;
  rig.coinUse->ExecuteConfirmedUse(Coin(0.5f));
  EXPECT_EQ(rig.recorder->Calls().front(), "LuckCoinEffectPresenter.ShowEffect(0, 0)");
}

// The row is checked before anything changes: the exception passes out through the use flow, the
// count stays at 0 and no effect or cat animation is started.
TEST(ItemEffectPresenters, ARowOfAnotherItemIsRefused) {
  ItemRig rig;
  EXPECT_THROW(rig.candyUse->ExecuteConfirmedUse(Cheese(2, 1.5f)), GameFramework::ArgumentException);
  EXPECT_EQ(rig.candy->GetRemainSkillRounds(), 0);
  EXPECT_TRUE(rig.recorder->Calls().empty());
}

}  // namespace
