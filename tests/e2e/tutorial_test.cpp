// A new player meets the first tutorial in the built game and plays it to its end, the server then holding
// what it gave; a cat at the pin-ball level meets that section; a returning player whose cats are past the
// tutorials on the server meets none of it.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

constexpr const char* kFirstGuide = "Meow! Nice to meet you. I am your new cat!";
constexpr const char* kSecondGuide = "Tap the bubble over my head to talk with me.";

// The first tutorial played through its guides: the bubble, the talk, the achievement window; at its end the
// server holds the talk's intimacy (cat 0 at level 2) and one talk, and the room's shop opens.
TEST(TutorialE2E, ANewPlayerPlaysTheFirstTutorialToItsEnd) {
  CatgameSession session;
  session.MeetTheTutorials();
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 2\n"
                               "show\n"
                               "wait 14.2\n"
                               "expect " +
                               kFirstGuide +
                               "\n"
                               "wait 1\n"
                               "expect " +
                               kSecondGuide +
                               "\n"
                               "click SpotLightHintView.fullScreenButton_\n"
                               "wait 0.5\n"
                               "expect Talking with me makes us closer friends.\n"
                               "click SpotLightHintView.fullScreenButton_\n"
                               "wait 3\n"
                               "expect TouchUIView/displayTransform_/txt: Achievements\n"
                               "click TouchUIView.touchBtn\n"
                               "wait 0.5\n"
                               "expect Your first achievement is done!\n"
                               "click TouchUIView.touchBtn\n"
                               "wait 1.5\n"
                               "expect Claim its award whenever one is done.\n"
                               "click SpotLightHintView.fullScreenButton_\n"
                               "wait 0.5\n"
                               "expect Close the window to go back to the room.\n"
                               "click TouchUIView.touchBtn\n"
                               "wait 1\n"
                               "expect Come and play with me again soon!\n"
                               "click SpotLightHintView.fullScreenButton_\n"
                               "wait 1\n"
                               "show\n"
                               "click FunctionUIView.shopButton_\n"
                               "wait 1\n"
                               "expect NavigationMenuView/closeButton_\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  // During the intro animation: no guide yet, the room's interface and cats hidden.
  const std::string intro = E2E::Screen(run, 0);
  EXPECT_EQ(intro.find(kFirstGuide), std::string::npos) << intro;
  EXPECT_EQ(intro.find("FunctionUIView/shopButton_"), std::string::npos) << intro;
  EXPECT_EQ(intro.find("SelectPetView"), std::string::npos) << intro;
  EXPECT_EQ(intro.find("cat "), std::string::npos) << intro;
  // After the last guide: no panel, no guide, the room's buttons back.
  const std::string room = E2E::Screen(run, 1);
  EXPECT_EQ(room.find("TeachingBlockView"), std::string::npos) << room;
  EXPECT_EQ(room.find("SpotLightHintView"), std::string::npos) << room;
  EXPECT_NE(room.find("FunctionUIView/shopButton_"), std::string::npos) << room;
  EXPECT_EQ(run.errors.find("Transit failed!"), std::string::npos) << E2E::Describe(run);
  // The server: the talk's intimacy lifted cat 0 to level 2 below 1000 intimacy, and one talk is counted.
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT level FROM pets WHERE pet_id = 0"),
            std::vector<long long>{2});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{100});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT count FROM interactions WHERE type = 0"),
            std::vector<long long>{1});
  // The next start meets the pin-ball section.
  auto next = session.RunScript(E2E::EnterMainSceneScript(false) +
                                "wait 2\n"
                                "expect TouchUIView/displayTransform_/txt: Play a game\n"
                                "quit\n");
  ASSERT_EQ(next.exitCode, 0) << E2E::Describe(next);
}

// Behind the first tutorial's guides the room's buttons are closed: a click on the shop button reaches
// nothing and the guide stays.
TEST(TutorialE2E, TheRoomsButtonsAreOutOfReachDuringTheFirstGuide) {
  CatgameSession session;
  session.MeetTheTutorials();
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 18\n"
                               "click FunctionUIView.shopButton_\n"
                               "wait 0.5\n"
                               "expect " +
                               kSecondGuide + "\nquit\n");
  ASSERT_EQ(run.exitCode, 1) << E2E::Describe(run);
  EXPECT_NE(run.output.find("click FunctionUIView.shopButton_: inactive"), std::string::npos)
      << E2E::Describe(run);
  EXPECT_EQ(run.output.find("but it is not shown"), std::string::npos) << E2E::Describe(run);
  EXPECT_EQ(run.output.find("NavigationMenuView"), std::string::npos) << E2E::Describe(run);
}

// A cat at level 2 below 1000 intimacy meets the pin-ball section at once: its first guide opens the room's
// interface behind the blocking panel, out of reach; its touch button leads to the next guide.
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
                            "wait 1.5\n"
                            "expect CatConversationView/petConversationText_: Pick the pin-ball game.\n"
                            "quit\n",
                        session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string guide = E2E::Screen(run, 0);
  EXPECT_NE(guide.find("I am level 2 now! Let us play a game together."), std::string::npos) << guide;
  EXPECT_NE(guide.find("FunctionUIView/shopButton_ (blocked by GameLogicControllerCanvas/"),
            std::string::npos)
      << guide;
  EXPECT_EQ(guide.find("FunctionUIView/shopButton_\n"), std::string::npos) << guide;
}

// The pin-ball section played through its guides: the select-game panel and the pin-ball room, the tutorial's
// 300 coins counted up on the game's credit, three shots, the leave dialog and the statement, then the gacha
// room's scripted draw and the apparel room, and the section's last guide.
TEST(TutorialE2E, ThePinBallSectionPlaysTheGameTheGachaRoomAndTheApparelRoom) {
  CatgameSession session;
  session.MeetTheTutorials();
  auto args = session.StartCatsAtLevel(2);
  args.insert(args.end(), {"--seed", "1"});
  const std::string touch = "click TouchUIView.touchBtn\n";
  auto run = session.RunScript(
      E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\n" + touch +
          "wait 1.5\n" + "expect Pick the pin-ball game.\n" + touch + "wait 3\n" +
          "expect PinBallCanvas/CreditView/creditNumber_: 3300\n"
          "expect Shoot the balls into the cups!\n" +
          touch + "wait 7\n" + touch + "wait 7\n" + touch + "wait 7\n" +
          "expect PinBallCanvas/CreditView/creditNumber_: 3297\n"
          "expect Well played! Now leave the game.\n" +
          touch + "wait 1.5\nexpect Yes, we are done for now.\n" + touch + "wait 3\n" +
          "expect Here is what we earned together.\n" + touch + "wait 1.5\n" +
          "expect Let us visit the gacha machines.\n" + touch + "wait 2\n" +
          "expect This machine has clothes for me.\n" + touch + "wait 2\n" +
          "expect Draw once, it is on me!\n" + touch + "wait 1.5\nexpect Give it to me, please.\n" + touch +
          "wait 0.5\n" + "expect A new outfit!\n" + touch + "wait 1.5\nexpect Let me try it on.\n" + touch +
          "wait 2.5\n" + "expect Tap the outfit.\n" + touch + "wait 2.5\n" +
          "expect ApparelButtonView0/selectedApparelHint_: Worn\n" + "expect How do I look?\n" + touch +
          "wait 1\n" + "expect Thank you! Enjoy your days with me.\n" +
          "click SpotLightHintView.fullScreenButton_\nwait 1\nshow\nquit\n",
      args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string end = E2E::Screen(run, 0);
  EXPECT_EQ(end.find("TeachingBlockView"), std::string::npos) << end;
  EXPECT_EQ(end.find("SpotLightHintView"), std::string::npos) << end;
  // The server: cat 0 owns the gift apparel and wears it.
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT item_id FROM pet_apparels WHERE pet_id = 0"),
            std::vector<long long>{10001});
  const auto worn =
      E2E::ServerColumn(session.DataFolder(), "SELECT instr(worn, '10001') > 0 FROM pets WHERE pet_id = 0");
  EXPECT_EQ(worn, std::vector<long long>{1});
}

TEST(TutorialE2E, AReturningPlayerPastTheTutorialsMeetsNoGuide) {
  CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 18\n" +
                                   E2E::kPastTheBoard +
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
