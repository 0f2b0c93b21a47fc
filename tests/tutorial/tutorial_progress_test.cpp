// What runs and what was completed, and the tests on the first cat.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "tutorial/tutorial_services.h"

namespace {

using GameLogic::TutorialSystem::TutorialLocalDataAccesser;
using GameLogic::TutorialSystem::TutorialProgressChecker;
using GameLogic::TutorialSystem::TutorialProgressRecorder;
using GameLogic::TutorialSystem::TutorialSection;

// GoogleTest builds the fixture anew for each test, so every recorder starts over its own new data
// accesser and no completion carries over from another test.
struct TutorialProgressRecorderTest : ::testing::Test {
  TutorialProgressRecorder recorder{std::make_shared<TutorialLocalDataAccesser>()};
};

TEST_F(TutorialProgressRecorderTest, ASectionRunsUntilItIsCompletedAndIsCompletedOnce) {
  EXPECT_FALSE(recorder.IsTeaching());
  // Asked while nothing runs: an idle recorder must answer false for a named section too, not just
  // for the general question above.
  EXPECT_FALSE(recorder.IsSectionRunning(TutorialSection::Milestone));
  recorder.StartSection(TutorialSection::PinBallGame);
  EXPECT_TRUE(recorder.IsSectionRunning(TutorialSection::PinBallGame));
  EXPECT_FALSE(recorder.IsSectionRunning(TutorialSection::BubbleGame));
  recorder.CompleteSection(TutorialSection::PinBallGame);
  // The repeat finds no section running and this one already recorded; it must neither fail nor
  // take a second place in the list, which the four completions below would show.
  recorder.CompleteSection(TutorialSection::PinBallGame);
  EXPECT_FALSE(recorder.IsTeaching());
  EXPECT_TRUE(recorder.IsNotTeaching());
  EXPECT_FALSE(recorder.IsSectionRunning(TutorialSection::PinBallGame));
  EXPECT_TRUE(recorder.IsSectionCompleted(TutorialSection::PinBallGame));
  // Once in the list: four more sections still fit in it.
  for (auto section : {TutorialSection::Milestone, TutorialSection::LittlePirrinGame,
                       TutorialSection::InstallFacility, TutorialSection::BubbleGame})
    recorder.CompleteSection(section);
  // The earliest and the latest of the five recorded sections are checked, so neither an
  // overwritten first entry nor a dropped last one goes unnoticed.
  EXPECT_TRUE(recorder.IsSectionCompleted(TutorialSection::PinBallGame));
  EXPECT_TRUE(recorder.IsSectionCompleted(TutorialSection::BubbleGame));
}

TEST_F(TutorialProgressRecorderTest, CompletingAnotherSectionEndsTheRunningOne) {
  recorder.StartSection(TutorialSection::BubbleGame);
  // The section completed here is not the one started: teaching stops all the same, but only the
  // section named in the call is recorded, so BubbleGame stays uncompleted.
  recorder.CompleteSection(TutorialSection::InstallFacility);
  EXPECT_FALSE(recorder.IsTeaching());
  EXPECT_TRUE(recorder.IsSectionCompleted(TutorialSection::InstallFacility));
  EXPECT_FALSE(recorder.IsSectionCompleted(TutorialSection::BubbleGame));
}

TEST_F(TutorialProgressRecorderTest, DefaultDataForgetsTheCompletedSections) {
  recorder.CompleteSection(TutorialSection::Milestone);
  recorder.WriteDefaultData();
  EXPECT_FALSE(recorder.IsSectionCompleted(TutorialSection::Milestone));
}

// (level, intimacy) of the first cat -> pin-ball completed, pin-ball may start, conversation tutorial.
TEST(TutorialProgressCheckerTest, TheFirstCatsLevelAndIntimacyBounds) {
  // At level 2 the two pin-ball answers leave a gap: 999 may still start, 1001 counts as
  // completed, and exactly 1000 is neither. Level 3 is completed even at intimacy 0, and level 1
  // is in conversation at 0 and at 5.
  const std::vector<std::tuple<int, int, bool, bool, bool>> cases = {
      {1, 0, false, false, true},   {1, 5, false, false, true},     {2, 0, false, true, false},
      {2, 999, false, true, false}, {2, 1000, false, false, false}, {2, 1001, true, false, false},
      {3, 0, true, false, false},
  };
  for (const auto& [level, intimacy, completed, enabled, conversation] : cases) {
    auto petList = std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
    GameNetwork::GetPlayerPetListResultPackage reply;
    // The first cat is the one with id 0, placed second on purpose. A checker that took the list's
    // first entry would see level 9 and report completed in every row, failing the first one.
    reply.PetStates = {{3, 9, 9999}, {0, level, intimacy}};
    petList->SetPetList(reply);
    TutorialProgressChecker checker(petList);
    EXPECT_EQ(checker.IsPlayerCompletedPinBallGameTutorial(), completed) << level << " " << intimacy;
    EXPECT_EQ(checker.IsPlayerEnableStartPinBallGameTutorial(), enabled) << level << " " << intimacy;
    EXPECT_EQ(checker.IsPlayerInConversationTutorial(), conversation) << level << " " << intimacy;
  }
}

TEST(TutorialProgressCheckerTest, NoFirstCatIsABlankRecord) {
  auto petList = std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  GameNetwork::GetPlayerPetListResultPackage reply;
  // Cat 1 has the values of the {2, 0} row above, so mistaking it for the first cat would make the
  // start check true. The conversation check must be false as well: a missing cat is not taken for
  // a level 1 cat.
  reply.PetStates = {{1, 2, 0}};
  petList->SetPetList(reply);
  TutorialProgressChecker checker(petList);
  EXPECT_FALSE(checker.IsPlayerCompletedPinBallGameTutorial());
  EXPECT_FALSE(checker.IsPlayerEnableStartPinBallGameTutorial());
  EXPECT_FALSE(checker.IsPlayerInConversationTutorial());
}

}  // namespace
