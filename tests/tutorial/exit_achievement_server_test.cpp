// "ExitAchievement" against the local server on 127.0.0.1: the intimacy chain, then the interaction count,
// then the window closes; the server then holds the talk's intimacy and one interaction.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "achievements/localdata/daily_play_records.h"
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/queued_steps.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petslots/select_pet_content.h"
#include "support/achievement_fakes.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/reward_fakes.h"
#include "tutorial/step_test_rig.h"
#include "tutorial/steps/achievement_steps.h"

namespace {

using Strings = std::vector<std::string>;

// Cat 0 in room slot 0, as the account starts.
struct FirstCat : GameLogic::PetSlotSystem::ISelectPetContent {
  int GetSelectPetID() const override { return 0; }
  int GetSelectRoomSlotIndex() const override { return 0; }
};

// The server is started in SetUp, after the members below are constructed, so those members use
// just the step rig. The commands that need the account and the connection are built in the test
// body.
struct ExitAchievementServerTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override { Start("exit-achievement"); }
  void TearDown() override { Stop(); }

  // Must stay the first member: recorder and intimacy are initialised from it, and members are
  // constructed in declaration order.
  TestSupport::StepTestRig steps;
  std::shared_ptr<TestSupport::CallRecorder> recorder = steps.rig.recorder;
  std::shared_ptr<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder> intimacy =
      steps.rig.Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>();
  // Separate from the rig's own holder. The interaction command receives it, and the test reads it
  // at the end to see what the answer brought.
  std::shared_ptr<GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder> bubbleGames =
      std::make_shared<GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder>();
};

TEST_F(ExitAchievementServerTest, SendsTheIntimacyChainThenTheInteractionAndTheServerKeepsBoth) {
  // The intimacy command is real, but its pass and quest follow-ups are fakes on the recorder.
  // That is why the whole chain adds one request to the sent list and not three.
  auto addIntimacy = std::make_shared<GameNetwork::AddPlayerPetIntimacyQueueCommand>(
      rig.Make<GameNetwork::AddPlayerPetIntimacyCommand>(), account, std::make_shared<FirstCat>(), intimacy,
      std::make_shared<GameNetwork::AddPlayerPetIntimacyProtocolHolder>(),
      std::make_shared<TestSupport::FakeAddPassEXPQueueCommand>(recorder),
      std::make_shared<TestSupport::FakeAddQuestIntimacyQueueCommand>(recorder));
  auto interaction = std::make_shared<GameNetwork::AddPetInteractiveCountRecordQueueCommand>(
      rig.Make<GameNetwork::AddPetInteractiveCountRecordCommand>(), account, bubbleGames);
  // Built by hand because it needs the two real commands. The touch presenter still comes from the
  // rig, so PressTouch reaches this step.
  GameLogic::TutorialSystem::ExitAchievementStep step(
      steps.rig.Get<GameLogic::TutorialSystem::TeachingElementDisplayHandler>(),
      steps.rig.Get<GameLogic::TutorialSystem::TouchUIPresenter>(),
      steps.rig.Get<GameLogic::AchievementSystem::AchievementHandler>(), addIntimacy, intimacy,
      TutorialStepFakes::ConversationSetting(), interaction,
      std::make_shared<TestSupport::FakeDailyPetBubbleGameLocalTxtHolder>(),
      steps.rig.Get<GameLogic::PetSlotSystem::SelectedPetAwardCreditStatusTimer>());
  int ended = 0;
  step.SetStepData(TestSupport::Step("ExitAchievement", true, true));
  // Registered before Active, since the wait below depends on this counter.
  step.RegisterOnExecuteEnd([&] { ++ended; });
  // The pending 200 and the conversation setting's 50 make the 250 expected in the request and on
  // the server.
  intimacy->AddIntimacy(200);
  step.Active();
  ASSERT_TRUE(steps.PressTouch());
  // The answers arrive over HTTP, so the transport is polled until the step reports its end.
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return ended > 0; }));
  EXPECT_EQ(ended, 1);
  // An entry is the request's name, a space and its JSON body, so cutting at the first space
  // leaves the name.
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "AddPlayerPetIntimacy");
  EXPECT_NE(sent[0].find(R"("Intimacy":250)"), std::string::npos) << sent[0];
  EXPECT_EQ(sent[1].substr(0, sent[1].find(' ')), "AddPetInteractiveCountRecord");
  const Strings calls = steps.rig.Calls();
  // Guards back(), which is undefined on an empty vector. Just the last call is compared, because
  // the fake follow-ups write to the same log.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "AchievementHandler.HideAchievementPanel");
  // The server: the cat's gain and one talk; the talk's answer is the bubble-game counts.
  const std::string player = R"({"PlayerID":")" + playerId + R"("})";
  auto pets = nlohmann::json::parse(Call("GetPlayerPetList", player));
  ASSERT_EQ(pets["PetStates"].size(), 1u);
  EXPECT_EQ(pets["PetStates"][0]["CurrentIntimacy"].get<int>(), 250);
  auto counts = nlohmann::json::parse(Call("Player/GetPetInteractiveCountRecord", player));
  EXPECT_EQ(counts["CurrentCount"]["Type0"].get<int>(), 1) << counts.dump();
  // The holder started without any answer in it, so a count of 1 here shows that the interaction's
  // answer was stored. The check for empty protects the index on the next line.
  ASSERT_FALSE(bubbleGames->GetProgress().empty());
  EXPECT_EQ(bubbleGames->GetProgress()[0], 1);
}

}  // namespace
