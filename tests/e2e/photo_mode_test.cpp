// Photo mode in the running game: a picture taken with game time stopped is saved as the last picture, and
// the first share of the day closes the mode and pays 3 diamonds, on screen and on the server.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

std::string TakeAndShareScript() {
  return "click FunctionUIView.takePhotoButton_\n"
         "wait 0.5\n"
         "click ScreenShotView.confirmButton_\n"
         "wait 0.3\n"
         "expect ScreenShotView/shareButton_\n"
         "show\n"
         "click ScreenShotView.shareButton_\n"
         "wait 1\n";
}

TEST(PhotoModeE2E, TheFirstShareOfTheDayPaysThreeDiamondsOnceAndClosesTheMode) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 2\n"
                                   "expect currencies: coins 3000, diamonds 100,\n" +
                                   TakeAndShareScript() +
                                   "expect currencies: coins 3000, diamonds 103,\n"
                                   "show\n" +
                                   TakeAndShareScript() +
                                   "show\n"
                                   "click ScreenShotView.againButton_\n"
                                   "wait 0.5\n"
                                   "click ScreenShotView.exitButton_\n"
                                   "wait 1\n"
                                   "expect currencies: coins 3000, diamonds 103,\n"
                                   "show\n"
                                   "quit\n",
                               session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string result = E2E::Screen(run, 0);
  EXPECT_NE(result.find("ScreenShotView/resultPanel_/shareHintObject_: +3"), std::string::npos) << result;
  const std::string paid = E2E::Screen(run, 1);
  EXPECT_EQ(paid.find("ScreenShotView/"), std::string::npos) << paid;
  EXPECT_NE(paid.find("FunctionUIView/takePhotoButton_"), std::string::npos) << paid;
  // The second time the award is gone: no hint, and sharing leaves the mode open.
  EXPECT_EQ(E2E::Screen(run, 2).find("shareHintObject_"), std::string::npos) << E2E::Screen(run, 2);
  EXPECT_NE(E2E::Screen(run, 3).find("ScreenShotView/shareButton_"), std::string::npos)
      << E2E::Screen(run, 3);
  EXPECT_NE(
      run.errors.find("share sheet: " + session.DataFolder() + "/TempPetPirrin.png \"Subject goes here\""),
      std::string::npos)
      << run.errors;
  EXPECT_TRUE(std::filesystem::exists(session.DataFolder() + "/TempPetPirrin.png"));
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT diamonds FROM players"),
            (std::vector<long long>{103}));
  EXPECT_NE(E2E::ReadFile(session.DataFolder() + "/AccountData/DailyScreenShotAward.txt").find("True"),
            std::string::npos);
}

}  // namespace
