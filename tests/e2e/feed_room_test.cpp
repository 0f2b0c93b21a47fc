// The feed room reached from the pet room's own buttons: its manual, its store and its game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

// The select-game panel's arrows step the slot game's bet ratio: the next ratio (10) waits for room level 2
// and its entry takes no clicks; back at 1 the game is entered.
TEST(FeedRoomE2E, TheRatioArrowsStepTheBetRatioAndALockedRatioCannotBeEntered) {
  E2E::CatgameSession session;
  const std::string panel = "PetRoomRoot/PetRoomCanvas/SelectGameView/";
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 2\n"
                                   "click PetSlotButton0.uiButtonView_\n"
                                   "wait 1\n"
                                   "click ActivityMenuView.interactButton\n"
                                   "wait 1\n"
                                   "click SelectGameView.littlePirrinRightButton_\n"
                                   "wait 0.5\n"
                                   "show\n"
                                   "click SelectGameView.littlePirrinLeftButton_\n"
                                   "wait 0.5\n"
                                   "show\n"
                                   "click SelectGameView.enterLittlePirrinGameButton_\n"
                                   "wait 2\n"
                                   "show\n"
                                   "quit\n",
                               session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string locked = E2E::Screen(run, 0);
  EXPECT_NE(locked.find("text " + panel + "littlePirrinRatioText_: 10\n"), std::string::npos) << locked;
  EXPECT_NE(locked.find("text " + panel + "littlePirrinUnLockConditionText_: "), std::string::npos) << locked;
  EXPECT_NE(locked.find("button " + panel + "enterLittlePirrinGameButton_ (not interactable)\n"),
            std::string::npos)
      << locked;
  EXPECT_EQ(locked.find("GamblingStartView/startButton_"), std::string::npos) << locked;
  const std::string back = E2E::Screen(run, 1);
  EXPECT_NE(back.find("text " + panel + "littlePirrinRatioText_: 1\n"), std::string::npos) << back;
  EXPECT_EQ(back.find("littlePirrinUnLockConditionText_"), std::string::npos) << back;
  const std::string entered = E2E::Screen(run, 2);
  EXPECT_NE(entered.find("GamblingStartView/startButton_"), std::string::npos) << entered;
  EXPECT_EQ(entered.find(panel), std::string::npos) << entered;
}

// The manual's page opens from its button and closes with its leave button; the game stays.
TEST(FeedRoomE2E, TheManualPageOpensAndCloses) {
  E2E::CatgameSession session;
  auto run = session.RunScript(
      E2E::EnterFeedRoomScript() +
          "expect button LittlePirrinGameObject/FeedRoomCanvas/GamblingStartView/startButton_\n"
          "click LittlePirrinManualButtonView.uiButtonView_\n"
          "wait 1\n"
          "expect LittlePirrinManualDetailView/leaveManualButton_\n"
          "click LittlePirrinManualDetailView.leaveManualButton_\n"
          "wait 1\n"
          "show\n"
          "quit\n",
      session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string closed = Screen(run, 0);
  EXPECT_EQ(closed.find("LittlePirrinManualDetailView"), std::string::npos) << closed;
  EXPECT_NE(closed.find("GamblingStartView/startButton_"), std::string::npos) << closed;
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << Describe(run);
}

// The buy button opens the store: its rows with their prices and names; its exit closes it.
TEST(FeedRoomE2E, TheStorePanelListsItsRowsAndCloses) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterFeedRoomScript() +
                                   "click LittlePirrinGameBuyCreditButtonView.buyButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "click GameSystemStoreView.exitButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "quit\n",
                               session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string store = Screen(run, 0);
  for (const char* row : {"StoreContentView0/storeItemInfoView_/itemName_: Lucky Coin",
                          "StoreContentView0/consumedInfoView_/consumedAmountTxt_: 10",
                          "StoreContentView4/storeItemInfoView_/itemName_: 1000 Coins",
                          "StoreContentView6/consumedInfoView_/consumedAmountTxt_: 100",
                          "StoreContentView5/remainPurchaseText_: 今日剩餘 3/3 次"})
    EXPECT_NE(store.find(row), std::string::npos) << row << "\n" << store;
  const std::string closed = Screen(run, 1);
  EXPECT_EQ(closed.find("GameSystemStoreView/"), std::string::npos) << closed;
  EXPECT_NE(closed.find("GamblingStartView/startButton_"), std::string::npos) << closed;
}

using E2E::kFeedRoomCredit;
using E2E::SeededFeedRoom;

// Rounds played with the game's buttons: the coins brought in become the credit, a bet on all nine lamps
// is taken from it at each start, and after the round the start button is back with the bets kept. The
// same seed plays the same rounds.
TEST(FeedRoomE2E, RoundsTakeTheBetsFromTheCreditAndASeedRepeatsThem) {
  const std::string script =
      E2E::EnterFeedRoomScript() + "expect " + kFeedRoomCredit +
      "3000\n"
      "click IncreaseAllView.increaseAllInOneTimeButton_\n"
      "wait 0.2\n"
      "expect number LittlePirrinGameObject/FeedRoomCanvas/CurrentBetView/currentBetNumber_: 9\n"
      "click GamblingStartView.startButton_\n"
      "wait 0.5\n"
      "expect " +
      kFeedRoomCredit +
      "2991\n"
      "wait 8\n"
      "show\n"
      "click GamblingStartView.startButton_\n"
      "wait 0.5\n"
      "expect " +
      kFeedRoomCredit +
      "2982\n"
      "wait 8\n"
      "show\n"
      "quit\n";
  E2E::CatgameSession first;
  auto run = first.RunScript(script, SeededFeedRoom(first));
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  for (int round = 0; round < 2; ++round) {
    const std::string after = Screen(run, round);
    EXPECT_NE(after.find("button LittlePirrinGameObject/FeedRoomCanvas/GamblingStartView/startButton_"),
              std::string::npos)
        << round << "\n"
        << after;
    for (int lamp = 0; lamp < 9; ++lamp)
      EXPECT_NE(after.find("BetNumbersView/betsNumbers_" + std::to_string(lamp) + ": 1"), std::string::npos)
          << round << " " << lamp << "\n"
          << after;
  }
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << Describe(run);

  E2E::CatgameSession second;
  auto again = second.RunScript(script, SeededFeedRoom(second));
  ASSERT_EQ(again.exitCode, 0) << Describe(again);
  EXPECT_EQ(Screen(again, 0), Screen(run, 0));
  EXPECT_EQ(Screen(again, 1), Screen(run, 1));
}

// A seeded feed-room run whose copied wheel tables make every special award the given one.
E2E::CatgameRun PlayOneRoundWithOnlySpecialAward(const std::string& award, const std::string& waits) {
  E2E::CatgameSession session;
  const std::string assets = session.CopyAssets();
  const std::string table = assets + "/WheelAward/SpecialAwardProbabilities.csv";
  for (const char* kind : {"SmallBar", "BigBar", "Fruit", "Gold", "Train"})
    E2E::CatgameSession::SetCsvColumn(table, kind, kind == award ? "1" : "0");
  auto args = SeededFeedRoom(session);
  args.insert(args.end(), {"--assets", assets});
  return session.RunScript(E2E::EnterFeedRoomScript() +
                               "click IncreaseAllView.increaseAllInOneTimeButton_\n"
                               "wait 0.2\n"
                               "click GamblingStartView.startButton_\n" +
                               waits + "quit\n",
                           args);
}

// With wheel tables that make every special award a gold one, the round's gold pop-up shows the gold
// number and the bet, then hides after its clip.
TEST(FeedRoomE2E, AGoldRoundShowsTheGoldPopUpThenHidesIt) {
  auto run = PlayOneRoundWithOnlySpecialAward("Gold", "wait 4.5\nshow\nwait 3.5\nshow\n");
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string popUp = Screen(run, 0);
  EXPECT_NE(popUp.find("number LittlePirrinGameObject/FeedRoomCanvas/LoveAwardView/betNumber_: 9"),
            std::string::npos)
      << popUp;
  EXPECT_NE(popUp.find("LoveAwardView/gainRateNumber_: "), std::string::npos) << popUp;
  EXPECT_EQ(popUp.find("LoveAwardView/gainRateNumber_: 0\n"), std::string::npos) << popUp;
  const std::string after = Screen(run, 1);
  EXPECT_EQ(after.find("LoveAwardView"), std::string::npos) << after;
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << Describe(run);
}

// With wheel tables that make every special award a train, the train banner shows while the train runs
// round the ring and is gone once the round's show is over.
TEST(FeedRoomE2E, ATrainRoundShowsTheTrainBannerThenHidesIt) {
  auto run = PlayOneRoundWithOnlySpecialAward("Train", "wait 6\nshow\nwait 10\nshow\n");
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string banner = Screen(run, 0);
  EXPECT_NE(banner.find("text LittlePirrinGameObject/FeedRoomCanvas/TrainAwardView/TrainBannerText: Train"),
            std::string::npos)
      << banner;
  const std::string after = Screen(run, 1);
  EXPECT_EQ(after.find("TrainAwardView"), std::string::npos) << after;
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << Describe(run);
}

}  // namespace
