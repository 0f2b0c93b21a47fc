// The feed room reached from the pet room's own buttons: its manual, its store and its game.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

namespace {

std::string Describe(const E2E::CatgameRun& run) {
  return "exit " + std::to_string(run.exitCode) + "\n--- output\n" + run.output + "--- errors\n" + run.errors;
}

// The screen shown by the n-th "show" of the run, from 0.
std::string Screen(const E2E::CatgameRun& run, int n) {
  std::string::size_type at = 0;
  for (int i = 0; i <= n; ++i) at = run.output.find("> show", at + 1);
  if (at == std::string::npos) return "";
  return run.output.substr(at, run.output.find("> ", at + 6) - at);
}

// The manual's page opens from its button and closes with its leave button; the game stays.
TEST(FeedRoomE2E, TheManualPageOpensAndCloses) {
  E2E::CatgameSession session;
  auto run = session.RunScript(
      E2E::EnterFeedRoomScript() +
          "expect button LittlePirrinGameObject/FeedRoomCanvas/GamblingStartView/startButton_\n"
          "click LittlePirrinManualButtonView.uiButtonView_\n"
          "wait 1\n"
          "expect LittlePirrinManualDetailView/leaveManualButton_\n"
          "click LittlePirrinManualDetailView.leaveManualButton_\n"
          "wait 1\n"
          "show\n"
          "quit\n",
      session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string closed = Screen(run, 0);
  EXPECT_EQ(closed.find("LittlePirrinManualDetailView"), std::string::npos) << closed;
  EXPECT_NE(closed.find("GamblingStartView/startButton_"), std::string::npos) << closed;
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << Describe(run);
}

// The buy button opens the store: its rows with their prices and names; its exit closes it.
TEST(FeedRoomE2E, TheStorePanelListsItsRowsAndCloses) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterFeedRoomScript() +
                                   "click LittlePirrinGameBuyCreditButtonView.buyButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "click GameSystemStoreView.exitButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "quit\n",
                               session.StartCatsAtLevel(2));
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
  const std::string store = Screen(run, 0);
  for (const char* row :
       {"StoreContentView0/itemAmount_: Lucky Coin", "StoreContentView0/consumedAmount_: 10",
        "StoreContentView4/itemAmount_: 1000 Coins", "StoreContentView6/consumedAmount_: 100"})
    EXPECT_NE(store.find(row), std::string::npos) << row << "\n" << store;
  const std::string closed = Screen(run, 1);
  EXPECT_EQ(closed.find("GameSystemStoreView/"), std::string::npos) << closed;
  EXPECT_NE(closed.find("GamblingStartView/startButton_"), std::string::npos) << closed;
}

}  // namespace
