// The cats' coin bubbles in the built game: a cat's short coin cycle ends in a bubble over its head; a tap
// collects the cycle's coins on the screen and on the server, and the selected cat's card shows the running
// amount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

constexpr const char* kBubble = "PetAwardCreditBubbleUnitView0/clickBubbleButton_";

TEST(CoinBubbleE2E, ADueCycleShowsTheBubbleAndItsTapCollectsTheCycle) {
  CatgameSession session;
  auto args = session.StartCatsAtLevel(2);
  const std::string assets = session.CopyAssets();
  CatgameSession::SetCsvColumn(assets + "/Pet/PetAwardCredit.csv", "DurationTime", "5");
  args.insert(args.end(), {"--assets", assets});
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 8\n"
                                   "show\n"
                                   "expect PetAwardCreditBubbleUnitView0\n"
                                   "click PetAwardCreditBubbleUnitView0.clickBubbleButton_\n"
                                   "wait 1.5\n"
                                   "show\n"
                                   "expect currencies: coins 3020,\n"
                                   "click PetSlotButton0.uiButtonView_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string due = E2E::Screen(run, 0);
  EXPECT_NE(due.find(kBubble), std::string::npos) << due;
  EXPECT_NE(due.find("currencies: coins 3000,"), std::string::npos) << due;
  const std::string collected = E2E::Screen(run, 1);
  EXPECT_EQ(collected.find(kBubble), std::string::npos) << collected;
  // Cat 0 at level 2 earns 20 coins a cycle; the card counts the next cycle's part of it and its time.
  const std::string card = E2E::Screen(run, 2);
  EXPECT_NE(card.find("SelectPetView/awardCreditButton_/text_: "), std::string::npos) << card;
  EXPECT_EQ(card.find("SelectPetView/awardCreditButton_/text_: 20\n"), std::string::npos) << card;
  EXPECT_NE(card.find("awardCreditRemainTimeText_: 00:00:0"), std::string::npos) << card;
  EXPECT_EQ(card.find(kBubble), std::string::npos) << card;
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT credits FROM players"),
            std::vector<long long>{3020});
}

// The selected cat's card after 30 s of a 100 s cycle: its collect button pays the running amount it shows,
// on the screen and on the server, and the new cycle's button waits its 30 s again.
TEST(CoinBubbleE2E, TheCardsCollectButtonPaysTheRunningAmountAfterThirtySeconds) {
  CatgameSession session;
  auto args = session.StartCatsAtLevel(2);
  const std::string assets = session.CopyAssets();
  CatgameSession::SetCsvColumn(assets + "/Pet/PetAwardCredit.csv", "DurationTime", "100");
  args.insert(args.end(), {"--assets", assets});
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 2\n"
                                   "click PetSlotButton0.uiButtonView_\n"
                                   "wait 29\n"
                                   "show\n"
                                   "expect SelectPetView/awardCreditButton_/text_: 6\n"
                                   "click SelectPetView.awardCreditButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "expect currencies: coins 3006,\n"
                                   "expect awardCreditButton_ (not interactable)\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_NE(E2E::Screen(run, 1).find("awardCreditRemainTimeText_: 00:01:3"), std::string::npos)
      << E2E::Screen(run, 1);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT credits FROM players"),
            std::vector<long long>{3006});
}

}  // namespace
