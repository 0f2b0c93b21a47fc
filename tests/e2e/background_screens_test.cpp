// The background bag and store in the built game: they are built with the room, but no control of the room
// or of its facility mode opens them, so the screen never lists them.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

namespace {

TEST(BackgroundScreensE2E, NeitherTheRoomNorItsFacilityModeShowsTheBackgroundBagOrStore) {
  E2E::CatgameSession session;
  const auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                     "click DownloadConfirmView.downloadButton_\nwait 2\n"
                                     "show\n"
                                     "click FunctionUIView.facilityButton_\nwait 1\n"
                                     "expect FacilityHomePageView/exitButton_\n"
                                     "show\n"
                                     "click FacilityHomePageView.exitButton_\nwait 1\n"
                                     "quit\n");
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const char* const shownViews[] = {"FunctionUIView", "FacilityHomePageView"};
  for (int screen = 0; screen < 2; ++screen) {
    const std::string shown = E2E::Screen(run, screen);
    ASSERT_NE(shown.find(shownViews[screen]), std::string::npos) << E2E::Describe(run);
    EXPECT_EQ(shown.find("BackgroundBagView"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("BackgroundStoreView"), std::string::npos) << shown;
  }
}

}  // namespace
