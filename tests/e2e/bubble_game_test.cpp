// A bubble game in the built game: after the conversation delay a speech bubble shows over cat 0; its tap
// starts the seeded run's talking game, the cat says a line of its table, a tap anywhere ends it, the gain
// shows, the server holds the raised intimacy and the counted interaction, and a new bubble comes after the
// delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

using E2E::CatgameSession;

constexpr const char* kSpeechBubble = "PetConversationBubbleUnitView0/clickBubbleButton_";

TEST(BubbleGameE2E, ATalkingGameRaisesTheCatsIntimacyOnScreenAndOnTheServer) {
  CatgameSession session;
  auto args = session.StartCatsAtLevel(2);
  args.insert(args.end(), {"--seed", "1"});
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 32\n"
                                   "show\n"
                                   "expect PetConversationBubbleUnitView0\n"
                                   "click PetConversationBubbleUnitView0.clickBubbleButton_\n"
                                   "wait 4\n"
                                   "show\n"
                                   "expect petConversationText_: Mochi: Do you have a snack?\n"
                                   "click InvisibleTouchView.fullScreenButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "expect increaseIntimacyNumber_: 35\n"
                                   "wait 3\n"
                                   "show\n"
                                   "wait 31\n"
                                   "show\n"
                                   "expect PetConversationBubbleUnitView0\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string tapped = E2E::Screen(run, 1);
  EXPECT_EQ(tapped.find(kSpeechBubble), std::string::npos) << tapped;
  const std::string gained = E2E::Screen(run, 2);
  EXPECT_EQ(gained.find("petConversationText_"), std::string::npos) << gained;
  const std::string after = E2E::Screen(run, 3);
  EXPECT_EQ(after.find(kSpeechBubble), std::string::npos) << after;
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{1000 + 35});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT count FROM interactions WHERE type = 0"),
            std::vector<long long>{1});
}

// The seed that draws the watching game: the cat asks to be watched and sits, the countdown runs down from 5,
// the gain shows, the cat walks off, and the server counts a watching game.
TEST(BubbleGameE2E, AWatchingGameCountsDownAndRaisesTheCatsIntimacy) {
  CatgameSession session;
  auto args = session.StartCatsAtLevel(2);
  args.insert(args.end(), {"--seed", "5"});
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 32\n"
                                   "click PetConversationBubbleUnitView0.clickBubbleButton_\n"
                                   "wait 3\n"
                                   "show\n"
                                   "expect petConversationText_: 看著我！\n"
                                   "wait 1\n"
                                   "show\n"
                                   "expect timerNumber_: 5\n"
                                   "wait 2\n"
                                   "show\n"
                                   "expect timerNumber_: 3\n"
                                   "wait 4.75\n"
                                   "show\n"
                                   "expect increaseIntimacyNumber_: 35\n"
                                   "wait 4\n"
                                   "show\n"
                                   "expect cat Pet0: slot 0, RandomMoving\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_NE(E2E::Screen(run, 0).find("cat Pet0: slot 0, Facility, animator SitWaiting"), std::string::npos)
      << E2E::Screen(run, 0);
  EXPECT_EQ(E2E::Screen(run, 3).find("timerNumber_"), std::string::npos) << E2E::Screen(run, 3);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{1000 + 35});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT count FROM interactions WHERE type = 1"),
            std::vector<long long>{1});
}

// The seed that draws the touching game: the cat asks to be stroked; four strokes fill the bar, the gain
// shows, the cat walks off, and the server counts a touching game.
TEST(BubbleGameE2E, ATouchingGameStrokedToAFullBarRaisesTheCatsIntimacy) {
  CatgameSession session;
  auto args = session.StartCatsAtLevel(2);
  args.insert(args.end(), {"--seed", "3"});
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 32\n"
                                   "click PetConversationBubbleUnitView0.clickBubbleButton_\n"
                                   "wait 4\n"
                                   "show\n"
                                   "expect petConversationText_: 摸摸我吧！\n"
                                   "drag 540 100 540 1800 0.5\n"
                                   "show\n"
                                   "expect animator TouchingLoop\n"
                                   "drag 540 1800 540 100 0.5\n"
                                   "drag 540 100 540 1800 0.5\n"
                                   "drag 540 1800 540 100 0.5\n"
                                   "wait 1\n"
                                   "show\n"
                                   "expect increaseIntimacyNumber_: 35\n"
                                   "wait 2\n"
                                   "show\n"
                                   "expect cat Pet0: slot 0, RandomMoving\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_EQ(E2E::Screen(run, 1).find("petConversationText_"), std::string::npos) << E2E::Screen(run, 1);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT intimacy FROM pets WHERE pet_id = 0"),
            std::vector<long long>{1000 + 35});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT count FROM interactions WHERE type = 2"),
            std::vector<long long>{1});
}

}  // namespace
