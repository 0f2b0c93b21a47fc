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
  // The moment is fixed because the first test reads a countdown. From noon on 2027-01-15 to
  // 2027-02-28 23:59:59 there are 44 days and 11:59:59, and the pass is expected to show 45天, so a
  // started day counts as a whole one. Noon also leaves about twelve hours before the count
  // changes, far more than a run takes.
  const auto target = sys_days{year{2027} / January / 15} + hours(12);
  // The result is a signed count of whole seconds, with the fraction dropped. A machine already
  // past the target gets a negative offset: at 12:00:00 UTC on 2027-01-16 the text is "-86400".
  return std::to_string(duration_cast<seconds>(target - system_clock::now()).count());
}

// The prefixes that end in ": " are completed with a value where they are used, both in the
// script's expect lines and in searches of a captured screen, so their text has to match the
// screen listing exactly.
const std::string kPassCoins = "GameLogicControllerCanvas/creditView_/currencyText_: ";
const std::string kPassDiamonds = "GameLogicControllerCanvas/diamondView_/currencyText_: ";
const std::string kPassTip = "GameLogicControllerCanvas/SimpleTipView/title_: ";
// Unlike the prefixes above, this holds the whole entry with its value, so the same string can be
// expected before the claims and searched for as absent after them.
const std::string kPassDot = "FunctionUIView/seasonPassButton_/seasonPassHintObject_: New";
// A free cell repeats its row number at the end of the path (row 10 is
// SeasonPassContentView10/normalAwardContent_10), while a ticket cell's path ends in a bare
// underscore. Paths for other rows have to follow the same pattern.
const std::string kFreeRow0 = "SeasonPassContentView0/normalAwardContent_0";
const std::string kTicketRow0 = "SeasonPassContentView0/paidAwardContent_";

// A new player stands on the first row, so one free award can be claimed at once and the ticket
// award of that row stays locked until the ticket is bought. The order of the script matters: the
// dot is expected before the pass is opened, and the lock before the purchase.
TEST(SeasonPassE2E, TheFreeRowAndAfterTheTicketTheTicketRowAreClaimedAndTheDotGoes) {
  CatgameSession session;
  // Comparing the result with a one-element vector checks the number of rows returned as well as
  // the value.
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  const std::vector<std::string> args = {"--seed", "1", "--clock-offset", OffsetIntoTheSeason()};
  // The balances follow the claims: 3000 coins + 500 from the free row = 3500, and the 20 diamonds
  // of the ticket row bring that balance to 120. Each award tip is closed before the next click on
  // the pass.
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
  // This is an assertion that ends the test, because the screens read below exist only if the
  // script got as far as its show commands.
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  // Screen 0 was taken with the pass open, before any claim. Finding row 11 there shows that the
  // list reaches at least its twelfth row.
  EXPECT_NE(E2E::Screen(run, 0).find("SeasonPassContentView11/"), std::string::npos) << E2E::Screen(run, 0);
  // Screens are numbered by the script's show commands from 0, so 2 is the one after the exit
  // button. Adding a show earlier in the script shifts this index.
  const std::string closed = E2E::Screen(run, 2);
  // The search is case-sensitive, so the room's own seasonPassButton_ entry, with its small s,
  // does not match.
  EXPECT_EQ(closed.find("SeasonPassView"), std::string::npos) << closed;
  EXPECT_EQ(closed.find(kPassDot), std::string::npos) << "both reached rows are claimed\n" << closed;
  EXPECT_NE(closed.find(kPassCoins + "3500"), std::string::npos) << closed;
  // The server keeps both claims and the ticket, and granted the two awards.
  EXPECT_EQ(column("SELECT pass_normal_recv FROM players"), std::vector<long long>{1});
  // The two recv columns hold how many rows have been claimed, not the number of the last row:
  // claiming row 0 gives 1.
  EXPECT_EQ(column("SELECT pass_paid_recv FROM players"), std::vector<long long>{1});
  EXPECT_EQ(column("SELECT pass_ticket FROM players"), std::vector<long long>{1});
  // 3000 + 500 with nothing taken off, so the ticket did not cost coins.
  EXPECT_EQ(column("SELECT credits FROM players"), std::vector<long long>{3500});
  EXPECT_EQ(column("SELECT diamonds FROM players"), std::vector<long long>{120});
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

// Two runs share one session and so one data folder. The first creates the player, the database is
// then edited between the runs, and the second run logs in to the edited state. It claims four
// kinds of award, each with its own screens to close before the next click.
TEST(SeasonPassE2E, ApparelAsksForTheCatAFacilityShowsItsCardADrawAndASpecialAwardAreClaimed) {
  CatgameSession session;
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  const std::vector<std::string> args = {"--seed", "1", "--clock-offset", OffsetIntoTheSeason()};
  // Without this run there would be no player row for the UPDATE below to change. It also gets the
  // download question answered, so the second script does not click it.
  ASSERT_EQ(
      session
          .RunScript(
              E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\nquit\n", args)
          .exitCode,
      0);
  // Another session left the player on row 11 with the ticket, ticket rows 0 and 1 and free rows 0 to 9
  // claimed.
  E2E::ServerExecute(
      session.DataFolder(),
      "UPDATE players SET pass_level = 11, pass_ticket = 1, pass_normal_recv = 10, pass_paid_recv = 2");
  // With two ticket rows and ten free rows claimed, the next ones are ticket rows 2 and 3 and free
  // rows 10 and 11. The script claims them in that order, so each click falls on the first
  // unclaimed row of its side.
  const std::string apparelRow = "SeasonPassContentView2/paidAwardContent_";
  const std::string facilityRow = "SeasonPassContentView3/paidAwardContent_";
  // The stored level counts from 0 and the shown one from 1, so pass_level 11 is expected as 12.
  // The three show commands catch the allocation tip, the apparel's card and the facility's card,
  // which are screens 0, 1 and 2 below.
  auto run = session.RunScript(
      E2E::EnterMainSceneScript(false) +
          "wait 2\n"
          "click FunctionUIView.seasonPassButton_\nwait 1\n"
          "expect SeasonPassView/levelText_: 12\n"
          "expect " +
          apparelRow +
          "/CanReceiveHintObject: Claim\n"
          // The apparel goes to the cat picked on the allocation tip.
          "click " +
          apparelRow +
          "/ClickButton\nwait 1\n"
          "show\n"
          "click AllocationTipView.confirmButton_\nwait 3\n"
          "show\n"
          "click SpecialAwardCardView.goToHouseButton_\nwait 1\n"
          "expect " +
          apparelRow +
          "/ReceiveHintObject: Claimed\n"
          // The facility: added on the server, shown on the card.
          "click " +
          facilityRow +
          "/ClickButton\nwait 3\n"
          "show\n"
          "click SpecialAwardCardView.goToHouseButton_\nwait 1\n"
          "expect " +
          facilityRow +
          "/ReceiveHintObject: Claimed\n"
          // A free draw from a cat machine: claimed, then drawn.
          "click SeasonPassContentView10/normalAwardContent_10/ClickButton\nwait 2\n"
          "expect SeasonPassContentView10/normalAwardContent_10/ReceiveHintObject: Claimed\n"
          // The capsule opens and the drawn cat's card comes.
          "wait 5\n"
          "click SpecialAwardCardView.goToHouseButton_\nwait 1\n"
          // A special award is claimed and only tells so.
          "click SeasonPassContentView11/normalAwardContent_11/ClickButton\nwait 2\n"
          "expect " +
          kPassTip +
          "Please set special award performance flow.\n"
          "click SimpleTipView.confirmBtn_\nwait 1\n"
          "expect SeasonPassContentView11/normalAwardContent_11/ReceiveHintObject: Claimed\n"
          "quit\n",
      args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_NE(E2E::Screen(run, 0).find("AllocationTipView/confirmButton_"), std::string::npos)
      << E2E::Screen(run, 0);
  EXPECT_NE(E2E::Screen(run, 1).find("SpecialAwardCardView/petName_: 小魚乾"), std::string::npos)
      << E2E::Screen(run, 1);
  EXPECT_NE(E2E::Screen(run, 2).find("SpecialAwardCardView/goToHouseButton_"), std::string::npos)
      << E2E::Screen(run, 2);
  // Two ticket rows were claimed before the run and two in it: 2 + 2 = 4.
  EXPECT_EQ(column("SELECT pass_paid_recv FROM players"), std::vector<long long>{4});
  // 10 + 2 = 12. The special award on row 11 counts as claimed although the front end shows just a
  // message for it.
  EXPECT_EQ(column("SELECT pass_normal_recv FROM players"), std::vector<long long>{12});
  // One row means that a single cat received the apparel, the one confirmed on the allocation tip.
  EXPECT_EQ(column("SELECT count(*) FROM pet_apparels WHERE item_id = 30001"), std::vector<long long>{1});
  EXPECT_EQ(column("SELECT count(*) FROM scene_objects WHERE object_id = 5"), std::vector<long long>{1});
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

// When no cat is left to receive an apparel, the claim skips the question of which cat and pays
// coins instead. The setup therefore has to give the item to every cat before the second run logs
// in.
TEST(SeasonPassE2E, ApparelEveryCatOwnsIsPaidOutAtItsValue) {
  CatgameSession session;
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  const std::vector<std::string> args = {"--seed", "1", "--clock-offset", OffsetIntoTheSeason()};
  ASSERT_EQ(
      session
          .RunScript(
              E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\nquit\n", args)
          .exitCode,
      0);
  // Free row 5 is the bell collar (worth 200 coins), which every cat of the player owns already.
  E2E::ServerExecute(session.DataFolder(), "UPDATE players SET pass_level = 5, pass_normal_recv = 5");
  // The SELECT yields one row per cat. OR IGNORE passes over a cat that already has the collar,
  // where a plain INSERT would fail on the conflict and add nothing.
  E2E::ServerExecute(session.DataFolder(),
                     "INSERT OR IGNORE INTO pet_apparels SELECT player_id, pet_id, 3, 90001, 0 FROM pets");
  // Counted after the insert and before the claim, so the last comparison holds for whatever
  // number of cats the player has.
  const auto owners = column("SELECT count(*) FROM pet_apparels WHERE item_id = 90001");
  const std::string row = "SeasonPassContentView5/normalAwardContent_5";
  // Rows 0 to 4 count as claimed, which makes row 5 the next free one. The card's petName_ entry
  // carries the name of the award here, not of a cat. The coins are expected while the card is
  // still open, so they are paid before it is closed.
  auto run = session.RunScript(E2E::EnterMainSceneScript(false) +
                                   "wait 2\n"
                                   "click FunctionUIView.seasonPassButton_\nwait 1\n"
                                   "click " +
                                   row +
                                   "/ClickButton\nwait 3\n"
                                   "expect SpecialAwardCardView/petName_: 鈴鐺項圈\n"
                                   "expect conversionInfoView_/currencyAmount_: 200\n"
                                   "expect " +
                                   kPassCoins +
                                   "3200\n"
                                   "show\n"
                                   "click SpecialAwardCardView.goToHouseButton_\nwait 1\n"
                                   "expect " +
                                   row +
                                   "/ReceiveHintObject: Claimed\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  // The screen was taken with the card open, after the claim had gone through without an
  // allocation tip to confirm.
  EXPECT_EQ(E2E::Screen(run, 0).find("AllocationTipView/confirmButton_"), std::string::npos)
      << "no cat is asked for\n"
      << E2E::Screen(run, 0);
  // The starting 3000 coins plus the collar's value of 200.
  EXPECT_EQ(column("SELECT credits FROM players"), std::vector<long long>{3200});
  EXPECT_EQ(column("SELECT pass_normal_recv FROM players"), std::vector<long long>{6});
  // The claim still moves the free count from 5 to 6, but it adds no second collar to a cat.
  EXPECT_EQ(column("SELECT count(*) FROM pet_apparels WHERE item_id = 90001"), owners);
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

}  // namespace
