// The achievement window a player sees, with cat 0 started at level 3 (its level quest's first step
// reached): the room's button opens it on the Daily tab, the tabs switch, the reached step is claimed on the
// cat-level tab (the tip, the coins raised by its 500, the row on the quest's next step), the next start
// shows the server's step, and the close button hands the room back. The day's login reward (500 coins)
// comes first, with the announcement board's close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

const std::string kTab = "click NavigationMenuView/buttons_/UIButtonView";
const std::string kRow0 = "AchievementContentView0/";
const std::string kCoins = "GameLogicControllerCanvas/creditView_/currencyText_: ";

std::string OpenPetLevelTab() {
  return "click FunctionUIView.achievementButton_\nwait 1\n" + kTab + "2\nwait 0.5\n";
}

TEST(AchievementE2E, TheReachedLevelStepIsClaimedOnTheServerAndTheRowMovesOnAcrossARestart) {
  CatgameSession session;
  auto args = session.StartCatsAtLevel(3);
  args.insert(args.end(), {"--seed", "1"});
  auto run =
      session.RunScript(E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\n" +
                            E2E::kPastTheBoard +
                            "expect newAchievementHintObject_: New\n"
                            "click FunctionUIView.achievementButton_\nwait 1\n"
                            // The Daily tab: today's spending rows.
                            "expect " +
                            kRow0 +
                            "achievementButton_/lockBlock_: Locked\n"
                            "show\n" +
                            kTab + "1\nwait 0.5\n" + "expect " + kRow0 +
                            "achievementDescription: Light 50 coin lamps\n" + kTab +
                            "3\nwait 0.5\n"
                            "expect " +
                            kRow0 + "achievementDescription: Talk with a cat 5 times\n" + kTab +
                            "2\nwait 0.5\n"
                            "expect " +
                            kRow0 +
                            "achievementDescription: Mochi reaches level 3\n"
                            "expect " +
                            kRow0 +
                            "achievementExp/progress: 3/3\n"
                            "expect " +
                            kCoins +
                            "3500\n"
                            "click " +
                            kRow0 +
                            "achievementButton_/gainedButton_\nwait 1\n"
                            "expect MileStoneTipView/awardAmount_: 500\n"
                            "expect " +
                            kCoins +
                            "4000\n"
                            "expect " +
                            kRow0 +
                            "achievementButton_/gainedBlock_: Claimed\n"
                            "show\n"
                            "click MileStoneTipView.leaveButton_\nwait 1\n" +
                            kTab +
                            "2\nwait 0.5\n"
                            "expect " +
                            kRow0 +
                            "achievementDescription: Mochi reaches level 6\n"
                            "expect " +
                            kRow0 +
                            "achievementExp/progress: 3/6\n"
                            "show\n"
                            "click NavigationMenuView.closeButton_\nwait 1\n"
                            "show\n"
                            "quit\n",
                        args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string closed = E2E::Screen(run, 3);
  EXPECT_EQ(closed.find("AchievementMenuView"), std::string::npos) << closed;
  EXPECT_EQ(closed.find("PetRoomBlock"), std::string::npos) << "the room takes touches again\n" << closed;
  const std::string& data = session.DataFolder();
  EXPECT_EQ(E2E::ServerColumn(data, "SELECT credits FROM players"), std::vector<long long>{4000});
  EXPECT_EQ(E2E::ServerColumn(data, "SELECT progress FROM quests WHERE quest_type = 4 AND quest_id = 0"),
            std::vector<long long>{1});

  // The next start reads the step back from the server.
  auto next = session.RunScript(E2E::EnterMainSceneScript(false) + "wait 3\n" + E2E::kPastTheBoardAgain +
                                    OpenPetLevelTab() + "expect " + kRow0 +
                                    "achievementDescription: Mochi reaches level 6\n"
                                    "expect " +
                                    kRow0 +
                                    "achievementExp/progress: 3/6\n"
                                    "show\nquit\n",
                                args);
  ASSERT_EQ(next.exitCode, 0) << E2E::Describe(next);
}

}  // namespace
