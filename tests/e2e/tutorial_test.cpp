// A new player meets the first tutorial in the built game and plays it to its end, the server then holding
// what it gave, and the pin-ball section follows in the same session and is played to the room; a cat at
// the pin-ball level meets that section at the start; a returning player whose cats are past the tutorials
// on the server meets none of it.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

constexpr const char* kFirstGuide = "Meow! Nice to meet you. I am your new cat!";
constexpr const char* kSecondGuide = "Tap the bubble over my head to talk with me.";
constexpr const char* kPinBallGuide = "TouchUIView/displayTransform_/txt: Play a game";

// From the loading's download dialog through the first tutorial's last guide.
const std::string kFirstTutorialScript = std::string(
                                             "click DownloadConfirmView.downloadButton_\n"
                                             "wait 2\n"
                                             "show\n"
                                             "wait 14.2\n"
                                             "expect ") +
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
                                         "show\n"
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
                                         "click SpotLightHintView.fullScreenButton_\n";

// From the pin-ball section's first guide through its last: the select-game panel and the pin-ball room, the
// tutorial's 300 coins counted up on the game's credit (3300), three shots, the leave dialog and the
// statement, the gacha room's scripted draw with its unbox and award card, and the apparel room.
std::string PinBallSectionScript() {
  const std::string touch = "click TouchUIView.touchBtn\n";
  return std::string("expect ") + kPinBallGuide + "\n" + touch + "wait 1.5\n" +
         "expect Pick the pin-ball game.\n" + touch + "wait 3\n" +
         "expect PinBallCanvas/CreditView/creditNumber_: 3300\n"
         "expect Shoot the balls into the cups!\n" +
         touch + "wait 7\n" + touch + "wait 7\n" + touch + "wait 7\n" +
         "expect PinBallCanvas/CreditView/creditNumber_: 3297\n"
         "expect Well played! Now leave the game.\n" +
         touch + "wait 1.5\nexpect Yes, we are done for now.\n" + touch + "wait 3\n" +
         "expect Here is what we earned together.\n" + touch + "wait 1.5\n" +
         "expect Let us visit the gacha machines.\n" + touch + "wait 2\n" +
         "expect This machine has clothes for me.\n" + touch + "wait 2\n" +
         "expect Draw once, it is on me!\n" + touch + "wait 1.5\nexpect Give it to me, please.\nshow\n" +
         touch + "wait 1\nexpect DrawUnboxView/caption_: Opening...\n" +
         "wait 4\nexpect A new outfit!\nshow\n" + touch + "wait 1.5\nexpect Let me try it on.\n" + touch +
         "wait 2.5\n" + "expect Tap the outfit.\n" + touch + "wait 2.5\n" +
         "expect ApparelButtonView0/selectedApparelHint_: Worn\n" + "expect How do I look?\n" + touch +
         "wait 1\n" + "expect Thank you! Enjoy your days with me.\n" +
         "click SpotLightHintView.fullScreenButton_\nwait 1\n";
}

// The first tutorial played through its guides: the bubble, the talk, the achievement window; at its end the
// server holds the talk's intimacy (cat 0 at level 2) and one talk, and the pin-ball section's first guide
// follows at once, the room's buttons behind its panel.
TEST(TutorialE2E, ANewPlayerPlaysTheFirstTutorialAndMeetsThePinBallSection) {
  CatgameSession session;
  session.MeetTheTutorials();
  auto run = session.RunScript(E2E::EnterMainSceneScript() + kFirstTutorialScript +
                               "wait 1\n"
                               "show\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  // During the intro animation: no guide yet, the room's interface and cats hidden.
  const std::string intro = E2E::Screen(run, 0);
  EXPECT_EQ(intro.find(kFirstGuide), std::string::npos) << intro;
  EXPECT_EQ(intro.find("FunctionUIView/shopButton_"), std::string::npos) << intro;
  EXPECT_EQ(intro.find("SelectPetView"), std::string::npos) << intro;
  EXPECT_EQ(intro.find("cat "), std::string::npos) << intro;
  // The talk's level-up plays: the strip shows level 2 and a star flies to the room's level bar.
  const std::string talk = E2E::Screen(run, 1);
  EXPECT_NE(talk.find("SelectPetView/levelTxt_: Lv.2"), std::string::npos) << talk;
  EXPECT_NE(talk.find("PetRoomLevelUiView/flyingStarNumber_: 1"), std::string::npos) << talk;
  // After the last guide: the pin-ball section's first guide behind its panel, the shop out of reach.
  const std::string next = E2E::Screen(run, 2);
  EXPECT_NE(next.find(kPinBallGuide), std::string::npos) << next;
  EXPECT_NE(next.find("TeachingBlockView"), std::string::npos) << next;
  EXPECT_NE(next.find("FunctionUIView/shopButton_ (blocked by GameLogicControllerCanvas/"), std::string::npos)
      << next;
  EXPECT_EQ(run.errors.find("Transit failed!"), std::string::npos) << E2E::Describe(run);
  // The server: the talk's intimacy lifted cat 0 to level 2 below 1000 intimacy, and one talk is counted.
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT level FROM pets WHERE pet_id = 0"),
            std::vector<long long>{2});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{100});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT count FROM interactions WHERE type = 0"),
            std::vector<long long>{1});
  // A player who left there meets the pin-ball section again at the next start.
  auto again =
      session.RunScript(E2E::EnterMainSceneScript(false) + "wait 2\nexpect " + kPinBallGuide + "\nquit\n");
  ASSERT_EQ(again.exitCode, 0) << E2E::Describe(again);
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

// A new player plays both sections in one session: at the end the allocation dialog, the unbox and the award
// card are closed, the announcement board opens and its close hands the room back with its buttons free of
// the tutorial's covers, and the server holds the gift apparel owned and worn by cat 0, the tutorial's coins
// and the pin-ball game.
TEST(TutorialE2E, ANewPlayerPlaysBothSectionsThroughToTheRoom) {
  CatgameSession session;
  session.MeetTheTutorials();
  auto run = session.RunScript(E2E::EnterMainSceneScript() + kFirstTutorialScript + "wait 1\n" +
                                   PinBallSectionScript() +
                                   // The section's end opens the board; the cat is not yet past the section's
                                   // level, so the close is plain.
                                   "expect button PetRoomRoot/PetRoomCanvas/AnnouncementView/closeButton_\n"
                                   "click AnnouncementView.closeButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "quit\n",
                               {"--seed", "1"});
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  // The allocation dialog until the confirm, then the gift's card after the unbox.
  EXPECT_NE(E2E::Screen(run, 2).find("AllocationTipView"), std::string::npos) << E2E::Screen(run, 2);
  const std::string card = E2E::Screen(run, 3);
  EXPECT_EQ(card.find("AllocationTipView"), std::string::npos) << card;
  EXPECT_EQ(card.find("DrawUnboxView"), std::string::npos) << card;
  EXPECT_NE(card.find("SpecialAwardCardView/petName_: 草帽"), std::string::npos) << card;
  const std::string end = E2E::Screen(run, 4);
  for (const char* gone : {"TeachingBlockView", "SpotLightHintView", "AllocationTipView", "DrawUnboxView",
                           "SpecialAwardCardView"})
    EXPECT_EQ(end.find(gone), std::string::npos) << gone << "\n" << end;
  // The room's buttons are back, none behind a guide, the dialog or the card.
  EXPECT_NE(end.find("FunctionUIView/shopButton_"), std::string::npos) << end;
  // The server: cat 0 owns the gift apparel and wears it.
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT item_id FROM pet_apparels WHERE pet_id = 0"),
            std::vector<long long>{10001});
  const auto worn =
      E2E::ServerColumn(session.DataFolder(), "SELECT instr(worn, '10001') > 0 FROM pets WHERE pet_id = 0");
  EXPECT_EQ(worn, std::vector<long long>{1});
  // The three balls of the game are recorded; the coins are the start's 3000, less the three balls, plus
  // the tutorial's 300.
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT pinball_balls FROM players"),
            std::vector<long long>{3});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT credits FROM players"),
            std::vector<long long>{3297});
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
