// The room's announcement dot: shown while a post's award waits to be claimed, gone once the device's record
// holds every post with an award.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "catgame_process.h"

namespace {

const std::string kDot = "FunctionUIView/announcementButton_/announcementHintObject_: New";

TEST(AnnouncementDotE2E, ShowsWhileAPostsAwardWaitsAndGoesWhenTheRecordHoldsThemAll) {
  E2E::CatgameSession session;
  auto first = session.RunScript(E2E::EnterMainSceneScript() +
                                     "click DownloadConfirmView.downloadButton_\nwait 2\n"
                                     "expect " +
                                     kDot + "\nquit\n",
                                 {"--seed", "1"});
  ASSERT_EQ(first.exitCode, 0) << E2E::Describe(first);
  // The shipped posts 1 to 3 carry awards; the device's record now says all three were taken.
  const std::string record = session.DataFolder() + "/AccountData/GainAnnouncementAward.txt";
  ASSERT_NE(E2E::ReadFile(record).find(R"({"Items":[]})"), std::string::npos) << E2E::ReadFile(record);
  std::ofstream(record, std::ios::trunc | std::ios::binary) << R"({"Items":[3,2,1]})"
                                                            << "\n";
  auto next = session.RunScript(E2E::EnterMainSceneScript(false) + "wait 2\nshow\nquit\n", {"--seed", "1"});
  ASSERT_EQ(next.exitCode, 0) << E2E::Describe(next);
  EXPECT_NE(E2E::Screen(next, 0).find("FunctionUIView/announcementButton_"), std::string::npos)
      << E2E::Screen(next, 0);
  EXPECT_EQ(E2E::Screen(next, 0).find(kDot), std::string::npos) << E2E::Screen(next, 0);
}

}  // namespace
