// A new player meets the first tutorial in the built game: after the intro animation the first guide shows
// over the blocking panel and the room's interface is closed; a cat at the pin-ball level meets that section;
// a returning player whose cats are past the tutorials on the server meets none of it.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

constexpr const char* kFirstGuide = "Meow! Nice to meet you. I am your new cat!";
constexpr const char* kSecondGuide = "Tap the bubble over my head to talk with me.";

TEST(TutorialE2E, ANewPlayerMeetsTheFirstGuideBehindTheBlockingPanel) {
  CatgameSession session;
  session.MeetTheTutorials();
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 2\n"
                               "show\n"
                               "wait 16\n"
                               "show\n"
                               "expect " +
                               kFirstGuide +
                               "\n"
                               "click SpotLightHintView.fullScreenButton_\n"
                               "wait 0.5\n"
                               "expect " +
                               kSecondGuide +
                               "\n"
                               "show\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  // During the intro animation: no guide yet, the room's interface and cats hidden.
  const std::string intro = E2E::Screen(run, 0);
  EXPECT_EQ(intro.find(kFirstGuide), std::string::npos) << intro;
  EXPECT_EQ(intro.find("FunctionUIView/shopButton_"), std::string::npos) << intro;
  EXPECT_EQ(intro.find("SelectPetView"), std::string::npos) << intro;
  EXPECT_EQ(intro.find("cat "), std::string::npos) << intro;
  const std::string first = E2E::Screen(run, 1);
  EXPECT_NE(first.find(std::string("CatConversationView/petConversationText_: ") + kFirstGuide),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("SpotLightHintView/fullScreenButton_"), std::string::npos) << first;
  const std::string second = E2E::Screen(run, 2);
  EXPECT_EQ(second.find(kFirstGuide), std::string::npos) << second;
  // Nothing of it is saved: the server's cat is as new as before.
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{0});
}

// Behind the first guide the room's buttons are closed: a click on the shop button reaches nothing and the
// guide stays.
TEST(TutorialE2E, TheRoomsButtonsAreOutOfReachDuringTheFirstGuide) {
  CatgameSession session;
  session.MeetTheTutorials();
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 18\n"
                               "click FunctionUIView.shopButton_\n"
                               "wait 0.5\n"
                               "expect " +
                               kFirstGuide + "\nquit\n");
  ASSERT_EQ(run.exitCode, 1) << E2E::Describe(run);
  EXPECT_NE(run.output.find("click FunctionUIView.shopButton_: inactive"), std::string::npos)
      << E2E::Describe(run);
  EXPECT_EQ(run.output.find("but it is not shown"), std::string::npos) << E2E::Describe(run);
  EXPECT_EQ(run.output.find("NavigationMenuView"), std::string::npos) << E2E::Describe(run);
}

// A cat at level 2 below 1000 intimacy meets the pin-ball section at once, behind the blocking panel with the
// room's interface closed; its touch button leads to the next guide.
TEST(TutorialE2E, ACatAtThePinBallLevelMeetsThePinBallSection) {
  CatgameSession session;
  session.MeetTheTutorials();
  auto run =
      session.RunScript(E2E::EnterMainSceneScript() +
                            "click DownloadConfirmView.downloadButton_\n"
                            "wait 2\n"
                            "expect TouchUIView/displayTransform_/txt: Play a game\n"
                            "show\n"
                            "click TouchUIView.touchBtn\n"
                            "wait 0.5\n"
                            "expect CatConversationView/petConversationText_: Pick the pin-ball game.\n"
                            "quit\n",
                        session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string guide = E2E::Screen(run, 0);
  EXPECT_NE(guide.find("I am level 2 now! Let us play a game together."), std::string::npos) << guide;
  EXPECT_EQ(guide.find("FunctionUIView"), std::string::npos) << guide;
  EXPECT_EQ(guide.find("SelectPetView"), std::string::npos) << guide;
}

TEST(TutorialE2E, AReturningPlayerPastTheTutorialsMeetsNoGuide) {
  CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 18\n"
                                   "show\n"
                                   "click FunctionUIView.shopButton_\n"
                                   "wait 1\n"
                                   "expect NavigationMenuView/closeButton_\n"
                                   "quit\n",
                               session.StartCatsAtLevel(3));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string room = E2E::Screen(run, 0);
  EXPECT_EQ(room.find(kFirstGuide), std::string::npos) << room;
  EXPECT_EQ(room.find("TeachingBlockView"), std::string::npos) << room;
  EXPECT_EQ(room.find("SpotLightHintView"), std::string::npos) << room;
}

}  // namespace
