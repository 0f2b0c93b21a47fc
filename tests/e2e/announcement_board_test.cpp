// The announcement board of a player past the pin-ball tutorial, the clocks at noon: it opens by itself at
// the start and covers the room; a coin post's award is claimed once, on the screen and on the server; the
// board's first close claims the day's login reward, whose card and seven-day panel follow, and then the
// room takes touches. A second start on the same server day pays nothing again; the back key closes the
// board.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

const std::string kBoardCoins = "GameLogicControllerCanvas/creditView_/currencyText_: ";
const std::string kBoardDetail = "AnnouncementContentView/";
// The shipped posts newest last: row 1 is the maintenance post of 1000 coins.
const std::string kCoinPost = "AnnouncementUnitView1";

TEST(AnnouncementBoardE2E, ACoinPostAndTheDaysLoginRewardArePaidOnceOnTheScreenAndOnTheServer) {
  CatgameSession session;
  std::vector<std::string> args = session.StartCatsAtLevel(3);
  const std::string noon = E2E::OffsetToNoonOf(15);
  args.insert(args.end(), {"--data", session.DataFolder(), "--seed", "1", "--clock-offset", noon});
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  {
    E2E::GameChild game(args);
    game.Send(E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\n" +
              "expect " + kCoinPost + "/eventNewsTitleText_: Maintenance finished\n" + "expect " + kCoinPost +
              "/awardHintObject_: New\n"
              "show\n"
              "click " +
              kCoinPost +
              ".enterDetailButton_\nwait 0.5\n"
              "expect " +
              kBoardDetail + "awardObject_/awardAmountText_: X 1000\n" + "expect " + kBoardCoins +
              "3000\n"
              "click AnnouncementContentView.rewardButton_\nwait 1\n"
              "expect MileStoneTipView/awardAmount_: 1000\n"
              "expect " +
              kBoardDetail + "alreadyRewardObject_: Claimed\n" + "expect " + kBoardCoins +
              "4000\n"
              "click MileStoneTipView.leaveButton_\nwait 1\n"
              "click AnnouncementContentView.rewardButton_\nwait 1\n"
              "expect " +
              kBoardCoins +
              "4000\n"
              "click AnnouncementContentView.exitButton_\nwait 0.5\n"
              "show\n"
              "click AnnouncementView.closeButton_\nwait 0.5\n"
              "expect TodayDailyRewardView/currentRewardDayIDText_: 第1天獎勵\n"
              "expect TodayDailyRewardView/currentRewardText_: 已獲得 金幣500\n"
              "show\n"
              "wait 2\n"
              "expect DailyRewardPanelView/DailyRewardDock0/tick_: Received\n"
              "expect currencies: coins 4500\n"
              "show\n"
              "click DailyRewardPanelView.backButton_\nwait 1\n"
              "show\nwait 0\n");
    const std::string before = game.ReadUntil("> wait 0\n");
    const auto point = E2E::TouchPoint(before.substr(before.rfind("--- scene Main")), "Pet0");
    ASSERT_TRUE(point.has_value()) << before;
    game.Send(fmt::format("touch {} {}\nshow\nquit\n", point->first, point->second));
    ASSERT_EQ(game.Finish(), 0) << game.Output();
    const std::string& out = game.Output();
    const std::string board = E2E::Screen({0, out, ""}, 0);
    EXPECT_NE(board.find("FunctionUIView/shopButton_ (blocked by PetRoomRoot/PetRoomCanvas/AnnouncementView"),
              std::string::npos)
        << board;
    const std::string claimed = E2E::Screen({0, out, ""}, 1);
    EXPECT_EQ(claimed.find(kCoinPost + "/awardHintObject_"), std::string::npos) << claimed;
    const std::string card = E2E::Screen({0, out, ""}, 2);
    EXPECT_NE(card.find("TodayDailyRewardView/currentRewardText_"), std::string::npos) << card;
    EXPECT_EQ(card.find("AnnouncementView"), std::string::npos) << card;
    const std::string touched =
        out.substr(out.find(fmt::format("> touch {} {}", point->first, point->second)));
    EXPECT_NE(E2E::CatLine(touched, "Pet0").find(", Touching,"), std::string::npos) << touched;
  }
  // The server paid the post's 1000 and the first day's 500 once.
  EXPECT_EQ(column("SELECT credits FROM players"), std::vector<long long>{4500});
  EXPECT_EQ(column("SELECT day_id FROM login_awards"), std::vector<long long>{0});
  EXPECT_NE(
      E2E::ReadFile(session.DataFolder() + "/AccountData/GainAnnouncementAward.txt").find(R"({"Items":[2]})"),
      std::string::npos);

  // The same server day again: the board opens with the post claimed, the back key closes it and no day is
  // paid, so no card and no panel follow.
  auto again = session.RunScript(E2E::EnterMainSceneScript(false) +
                                     "wait 2\n"
                                     "expect button PetRoomRoot/PetRoomCanvas/AnnouncementView/closeButton_\n"
                                     "back\nwait 3\n"
                                     "show\n"
                                     "quit\n",
                                 {"--server-data", args[1], "--seed", "1", "--clock-offset", noon});
  ASSERT_EQ(again.exitCode, 0) << E2E::Describe(again);
  const std::string room = E2E::Screen(again, 0);
  EXPECT_EQ(room.find("AnnouncementView"), std::string::npos) << room;
  EXPECT_EQ(room.find("TodayDailyRewardView"), std::string::npos) << room;
  EXPECT_EQ(room.find("DailyRewardPanelView"), std::string::npos) << room;
  EXPECT_NE(room.find("FunctionUIView/shopButton_"), std::string::npos) << room;
  EXPECT_EQ(column("SELECT credits FROM players"), std::vector<long long>{4500});
  EXPECT_EQ(column("SELECT count(*) FROM login_awards"), std::vector<long long>{1});
}

}  // namespace
