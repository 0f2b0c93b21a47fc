// The rewarded ad from the room's ad button: the first cooldown, the ad window, a watched ad's prize wheel
// with the prize on the counters and on the server, an ad closed early, and the period's ads used up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::ServerColumn;

// Ends after "00:" so that a caller can leave the seconds open or pin their first digit: with "2"
// appended, 00:20 to 00:29 all match.
constexpr const char* kCountdown = "FunctionUIView/advertisingButton_/timeObject_/timeText_: 00:";

// Into the room, past the first start's 30-second wait, then the ad button and its window.
std::string OpenAdWindowScript() {
  // The 30-second wait has to outlast the first cooldown before the ad button is clicked.
  // Expecting 5 remaining ads ties this script to a session that has not used one yet. The closing
  // show is screen 0 of the run, so a caller's own screens count from 1.
  return E2E::EnterMainSceneScript() +
         "click DownloadConfirmView.downloadButton_\n"
         "wait 2\n"
         "expect " +
         kCountdown +
         "\n"
         "wait 30\n"
         "click FunctionUIView.advertisingButton_\n"
         "wait 1\n"
         "expect AdsUIView/remainWatchTimeText_: 5\n"
         "expect button PetRoomRoot/PetRoomCanvas/AdsUIView/playAdsButton_\n"
         "show\n";
}

// The run's arguments: cats from level 2, the ad networks' outcome and a seed of the game's draws.
std::vector<std::string> Args(E2E::CatgameSession& session, const std::string& outcome) {
  std::vector<std::string> args = session.StartCatsAtLevel(2);
  // With a fixed seed the wheel's draw repeats from run to run; the exact prize and balances
  // expected of a watched ad depend on it.
  args.insert(args.end(), {"--ads-outcome", outcome, "--seed", "1"});
  return args;
}

// The cats' player starts with 3000 coins and 100 diamonds, so a 100-coin prize must give 3100
// coins and leave the diamonds alone, while the stored ad count falls from 5 to 4. Screen 1 is
// taken with the wheel open, screen 2 after the 8-second wait.
TEST(AdsE2E, AWatchedAdSpinsTheWheelGrantsThePrizeAndStartsTheCooldown) {
  E2E::CatgameSession session;
  // Seed 1 draws the room level 1 row's first prize: 100 coins.
  auto run =
      session.RunScript(OpenAdWindowScript() +
                            "click AdsUIView.playAdsButton_\n"
                            "wait 1\n"
                            "expect number PetRoomRoot/PetRoomCanvas/AdsPrizeWheelView/wheelAwardText_: 100\n"
                            "expect AdsPrizeWheelView/drawAwardImages_0/drawAwardAmount: 100\n"
                            "show\n"
                            "wait 8\n"
                            "expect creditView_/currencyText_: 3100\n"
                            "expect currencies: coins 3100, diamonds 100\n"
                            "expect " +
                            kCountdown +
                            "2\n"
                            "show\n"
                            "quit\n",
                        Args(session, "finished"));
  // An assertion, since the screens read below depend on the script having run through to its
  // quit.
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_EQ(E2E::Screen(run, 1).find("AdsUIView/"), std::string::npos)
      << "the grant's answer hid the window under the wheel\n"
      << E2E::Screen(run, 1);
  const std::string after = E2E::Screen(run, 2);
  EXPECT_EQ(after.find("AdsPrizeWheelView"), std::string::npos) << "the wheel has closed\n" << after;
  EXPECT_EQ(after.find("PetRoomBlock"), std::string::npos) << "the room takes touches again\n" << after;

  const std::string& data = session.DataFolder();
  EXPECT_EQ(ServerColumn(data, "SELECT credits FROM players"), (std::vector<long long>{3100}));
  EXPECT_EQ(ServerColumn(data, "SELECT diamonds FROM players"), (std::vector<long long>{100}));
  // The file begins with the UTF-8 byte order mark. The literal is split because a hex escape
  // takes in every hex digit after it: joined, "\xBF4" would be read as one escape.
  EXPECT_EQ(E2E::ReadFile(data + "/AccountData/AdsDailyAmount.txt"),
            "\xEF\xBB\xBF"
            "4\n");
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

TEST(AdsE2E, AnAdClosedEarlyCostsNothing) {
  E2E::CatgameSession session;
  // The ad button is clicked again with no 30-second wait, so the window can open only if the
  // unfinished ad started no cooldown. The count must still read 5.
  auto run = session.RunScript(OpenAdWindowScript() +
                                   "click AdsUIView.playAdsButton_\n"
                                   "wait 2\n"
                                   "show\n"
                                   "click FunctionUIView.advertisingButton_\n"
                                   "wait 1\n"
                                   "expect AdsUIView/remainWatchTimeText_: 5\n"
                                   "expect currencies: coins 3000, diamonds 100\n"
                                   "quit\n",
                               Args(session, "not-finished"));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string closed = E2E::Screen(run, 1);
  EXPECT_EQ(closed.find("AdsUIView/"), std::string::npos) << closed;
  EXPECT_EQ(closed.find("AdsPrizeWheelView/"), std::string::npos) << closed;
  EXPECT_EQ(closed.find(kCountdown), std::string::npos) << "no cooldown\n" << closed;
  const std::string& data = session.DataFolder();
  EXPECT_EQ(ServerColumn(data, "SELECT credits FROM players"), (std::vector<long long>{3000}));
  // A prize could also be an item, so the coins alone would not show that nothing was granted. An
  // empty column means no row has a count above zero.
  EXPECT_EQ(ServerColumn(data, "SELECT count FROM items WHERE count > 0"), (std::vector<long long>{}));
  EXPECT_EQ(E2E::ReadFile(data + "/AccountData/AdsDailyAmount.txt"),
            "\xEF\xBB\xBF"
            "5\n");
}

TEST(AdsE2E, WithThePeriodsAdsUsedUpTheButtonNamesTheNextRefill) {
  E2E::CatgameSession session;
  // The game has not run yet in this session, and opening an output stream does not create missing
  // folders.
  std::filesystem::create_directories(session.DataFolder() + "/AccountData");
  // The stream is a temporary, closed at the end of this statement, so the zero is on disk before
  // the game starts.
  std::ofstream(session.DataFolder() + "/AccountData/AdsDailyAmount.txt", std::ios::binary) << "0\n";
  // The shared window script does not fit here: it expects a countdown and 5 remaining ads, and
  // neither appears once the count is zero.
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 2\n"
                                   "show\n"
                                   "click FunctionUIView.advertisingButton_\n"
                                   "wait 0.5\n"
                                   "expect SimpleTipView/title_: \n"
                                   "show\n"
                                   "quit\n",
                               Args(session, "finished"));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  // The exhausted look: no countdown, and the reset label holds no text.
  const std::string room = E2E::Screen(run, 0);
  // Finding the button first gives the next check its meaning; on a screen without the button, a
  // missing countdown would prove nothing.
  EXPECT_NE(room.find("FunctionUIView/advertisingButton_"), std::string::npos) << room;
  EXPECT_EQ(room.find("advertisingButton_/timeObject_"), std::string::npos) << room;
  const std::string tip = E2E::Screen(run, 1);
  // Only the full-hour ending is matched, so the result does not depend on the time of day the
  // test runs.
  EXPECT_NE(tip.find(":00\n"), std::string::npos) << "the next refill's hour\n" << tip;
  EXPECT_EQ(tip.find("AdsUIView/"), std::string::npos) << tip;
}

}  // namespace
