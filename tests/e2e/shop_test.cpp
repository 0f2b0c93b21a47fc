// The shop window reached from the pet room and from the diamond counter: its tabs, the back key and its
// close button.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

namespace {

const std::string kTabs = "GameLogicControllerCanvas/NavigationMenuView/buttons_/UIButtonView";
const std::string kClose = "button GameLogicControllerCanvas/NavigationMenuView/closeButton_";

TEST(ShopE2E, TheShopOpensFromTheRoomStaysOnBackAndClosesWithItsButton) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 2\n"
                                   "click FunctionUIView.shopButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "back\n"
                                   "wait 1\n"
                                   "show\n"
                                   "click NavigationMenuView/buttons_/UIButtonView3\n"
                                   "wait 0.5\n"
                                   "click NavigationMenuView.closeButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "click FunctionUIView.shopButton_\n"
                                   "wait 1\n"
                                   "click NavigationMenuView.closeButton_\n"
                                   "wait 1\n"
                                   "click diamondView_.plusBtn_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "quit\n",
                               session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string opened = E2E::Screen(run, 0);
  for (int tab = 0; tab < 4; ++tab)
    EXPECT_NE(opened.find("button " + kTabs + std::to_string(tab) + "\n"), std::string::npos) << opened;
  EXPECT_NE(opened.find(kClose), std::string::npos) << opened;
  EXPECT_NE(E2E::Screen(run, 1).find(kClose), std::string::npos) << "the back key leaves the shop open";
  const std::string closed = E2E::Screen(run, 2);
  EXPECT_EQ(closed.find("NavigationMenuView"), std::string::npos) << closed;
  EXPECT_NE(closed.find("FunctionUIView/shopButton_"), std::string::npos) << closed;
  EXPECT_NE(E2E::Screen(run, 3).find(kClose), std::string::npos) << "the diamond counter opens the shop";
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

}  // namespace
