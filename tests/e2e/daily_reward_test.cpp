// The seven-day login panel from the room's button, with the clocks fixed at noon: the days of the shipped
// table, what the server reports as received, and the back button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

const std::string kPanel = "DailyRewardPanelView/DailyRewardDock";

TEST(DailyRewardE2E, ThePanelShowsTheWeekAndTheDaysTheServerCountsAsTaken) {
  CatgameSession session;
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  auto first = session.RunScript(E2E::EnterMainSceneScript() +
                                     "click DownloadConfirmView.downloadButton_\nwait 2\n"
                                     "click FunctionUIView.dailyRewardButton_\nwait 1\n"
                                     "expect " +
                                     kPanel + "0/dayIdTitle_: 第1天\n" + "expect " + kPanel +
                                     "0/awardAmountText_: 500\n" + "expect " + kPanel +
                                     "6/dayIdTitle_: 第7天\n" + "expect " + kPanel +
                                     "6/awardAmountText_: 3\n"
                                     "show\n"
                                     "click DailyRewardPanelView.backButton_\nwait 1\n"
                                     "show\n"
                                     "quit\n",
                                 {"--seed", "1", "--clock-offset", E2E::OffsetToNoonOf(15)});
  ASSERT_EQ(first.exitCode, 0) << E2E::Describe(first);
  EXPECT_EQ(E2E::Screen(first, 0).find("tick_"), std::string::npos) << E2E::Screen(first, 0);
  EXPECT_EQ(E2E::Screen(first, 1).find("DailyRewardPanelView"), std::string::npos) << E2E::Screen(first, 1);
  // The server counted the day's login: the first day of the cycle can be taken.
  EXPECT_EQ(column("SELECT login_days FROM players"), std::vector<long long>{1});

  // The first day was taken; the next server day opens the second.
  E2E::ServerExecute(session.DataFolder(),
                     "INSERT INTO login_awards (player_id, day_id) SELECT id, 0 FROM players");
  auto next = session.RunScript(E2E::EnterMainSceneScript(false) +
                                    "wait 2\n"
                                    "click FunctionUIView.dailyRewardButton_\nwait 1\n"
                                    "expect " +
                                    kPanel + "0/tick_: Received\n" + "expect " + kPanel +
                                    "1/awardAmountText_: 10\n"
                                    "show\n"
                                    "quit\n",
                                {"--seed", "1", "--clock-offset", E2E::OffsetToNoonOf(16)});
  ASSERT_EQ(next.exitCode, 0) << E2E::Describe(next);
  EXPECT_EQ(E2E::Screen(next, 0).find(kPanel + "1/tick_"), std::string::npos) << E2E::Screen(next, 0);
  EXPECT_EQ(column("SELECT login_days FROM players"), std::vector<long long>{2});
  EXPECT_EQ(next.errors.find("Exception"), std::string::npos) << E2E::Describe(next);
}

}  // namespace
