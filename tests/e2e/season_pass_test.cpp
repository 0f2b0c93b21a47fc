// The season pass through the room's button, with the clocks fixed inside the shipped season: the header,
// claiming the free row, buying the ticket, claiming the ticket row, and the hint dot after the exit.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

// The clock offset that puts the run at 12:00:00 UTC on 2027-01-15, inside the shipped season (which ends
// 2027-02-28 23:59:59), whatever the machine's date.
std::string OffsetIntoTheSeason() {
  using namespace std::chrono;
  const auto target = sys_days{year{2027} / January / 15} + hours(12);
  return std::to_string(duration_cast<seconds>(target - system_clock::now()).count());
}

const std::string kPassCoins = "GameLogicControllerCanvas/creditView_/currencyText_: ";
const std::string kPassDiamonds = "GameLogicControllerCanvas/diamondView_/currencyText_: ";
const std::string kPassTip = "GameLogicControllerCanvas/SimpleTipView/title_: ";
const std::string kPassDot = "FunctionUIView/seasonPassButton_/seasonPassHintObject_: New";
const std::string kFreeRow0 = "SeasonPassContentView0/normalAwardContent_0";
const std::string kTicketRow0 = "SeasonPassContentView0/paidAwardContent_";

TEST(SeasonPassE2E, TheFreeRowAndAfterTheTicketTheTicketRowAreClaimedAndTheDotGoes) {
  CatgameSession session;
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  const std::vector<std::string> args = {"--seed", "1", "--clock-offset", OffsetIntoTheSeason()};
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\nwait 2\n"
                                   "expect " +
                                   kPassDot +
                                   "\n"
                                   "click FunctionUIView.seasonPassButton_\nwait 1\n"
                                   "expect SeasonPassView/levelText_: 1\n"
                                   "expect SeasonPassView/seasonText_: 2\n"
                                   "expect SeasonPassView/deadlineText_: 45天\n"
                                   "expect SeasonPassView/remainExpText_: 100\n"
                                   "expect " +
                                   kFreeRow0 +
                                   "/RewardAmountText: 500\n"
                                   "expect " +
                                   kFreeRow0 +
                                   "/CanReceiveHintObject: Claim\n"
                                   "expect " +
                                   kTicketRow0 +
                                   "/LockHintObject: Locked\n"
                                   "expect " +
                                   kPassCoins +
                                   "3000\n"
                                   "show\n"
                                   // The free row: its 500 coins, with the award tip.
                                   "click " +
                                   kFreeRow0 +
                                   "/ClickButton\nwait 2\n"
                                   "expect " +
                                   kPassCoins +
                                   "3500\n"
                                   "expect MileStoneTipView/awardAmount_: 500\n"
                                   "expect " +
                                   kFreeRow0 +
                                   "/ReceiveHintObject: Claimed\n"
                                   "show\n"
                                   "click MileStoneTipView.leaveButton_\nwait 1\n"
                                   // The ticket, paid at the store.
                                   "click SeasonPassView.purchaseButton_\nwait 1\n"
                                   "click SeasonPassConfirmDialogView.confirmButton_\nwait 2\n"
                                   "expect " +
                                   kPassTip +
                                   "購買成功\n"
                                   "click SimpleTipView.confirmBtn_\nwait 1\n"
                                   "expect SeasonPassView/alreadyPurchaseHintObject_: Ticket owned\n"
                                   "expect " +
                                   kTicketRow0 +
                                   "/CanReceiveHintObject: Claim\n"
                                   // The ticket row: its 20 diamonds.
                                   "click " +
                                   kTicketRow0 +
                                   "/ClickButton\nwait 2\n"
                                   "expect " +
                                   kPassDiamonds +
                                   "120\n"
                                   "expect MileStoneTipView/awardAmount_: 20\n"
                                   "click MileStoneTipView.leaveButton_\nwait 1\n"
                                   "click SeasonPassView.exitButton_\nwait 1\n"
                                   "show\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_NE(E2E::Screen(run, 0).find("SeasonPassContentView11/"), std::string::npos) << E2E::Screen(run, 0);
  const std::string closed = E2E::Screen(run, 2);
  EXPECT_EQ(closed.find("SeasonPassView"), std::string::npos) << closed;
  EXPECT_EQ(closed.find(kPassDot), std::string::npos) << "both reached rows are claimed\n" << closed;
  EXPECT_NE(closed.find(kPassCoins + "3500"), std::string::npos) << closed;
  // The server keeps both claims and the ticket, and granted the two awards.
  EXPECT_EQ(column("SELECT pass_normal_recv FROM players"), std::vector<long long>{1});
  EXPECT_EQ(column("SELECT pass_paid_recv FROM players"), std::vector<long long>{1});
  EXPECT_EQ(column("SELECT pass_ticket FROM players"), std::vector<long long>{1});
  EXPECT_EQ(column("SELECT credits FROM players"), std::vector<long long>{3500});
  EXPECT_EQ(column("SELECT diamonds FROM players"), std::vector<long long>{120});
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

}  // namespace
