#include "ui/hotkeys/developer/developer_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/call_recorder.h"
#include "network/commands/currency_commands.h"
#include "network/serverdata/server_version.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/reward_initializers.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/currency/currency_rig.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/hotkeys/developer/developer_hot_key_commands.h"

namespace {

using namespace GameUI;
using Strings = std::vector<std::string>;

TEST(ChangeServerVersionHotKeyCommand, TheLoginPanelsThreeCommandsSetTheirVersions) {
  auto runtime = std::make_shared<Engine::Runtime>();
  GameNetwork::ServerVersionRecorder::Ensure(*runtime);
  auto tool = std::make_shared<GameNetwork::RecordServerVersionTool>(runtime);
  LoginDeveloperHotKeyCommands set(std::make_shared<ChangeServerVersionHotKeyCommand>(tool),
                                   std::make_shared<ChangeServerVersionHotKeyCommand>(tool),
                                   std::make_shared<ChangeServerVersionHotKeyCommand>(tool));
  auto commands = set.GetHotKeyCommands();
  ASSERT_EQ(commands.size(), 3u);
  for (int version : {2, 0, 1}) {
    EXPECT_EQ(commands[version]->GetHotKeyName(), "Set server version " + std::to_string(version) + ".");
    commands[version]->Execute();
    EXPECT_EQ(tool->GetServerDataVersion(), version);
    EXPECT_FALSE(commands[version]->IsProgressing());  // ends at once
  }
}

TEST(AddCurrencyHotKeyCommand, GrantsEachCurrencyOnceAndEndsWhenTheBalancesArrive) {
  CurrencyTest::CurrencyRig r;
  AddCurrencyHotKeyCommand command(std::make_shared<AddCurrencyHandler>(
      r.account, r.rig.Make<GameNetwork::AddPlayerCreditCommand>(),
      r.rig.Make<GameNetwork::AddPlayerDiamondCommand>(), r.rig.Make<GameNetwork::AddPlayerYarnCommand>(),
      r.rig.Make<GameNetwork::AddPlayerSilverVineCommand>(),
      std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(r.AccountRefresh(), r.Writer())));
  command.Execute();
  command.Execute();  // pressed again while the requests are open
  EXPECT_EQ(r.rig.transport->LastRequest().body, R"({"PlayerID":"p1","AddCredit":100000,"ActionID":0})");
  for (int i = 0; i < 4; ++i) r.Answer();
  EXPECT_TRUE(command.IsProgressing());
  r.Answer(CurrencyTest::CurrencyRig::Balances(1, 2, 3, 4));
  EXPECT_EQ(r.Paths(), (Strings{"AddPlayerCredit", "AddPlayerDiamond", "AddPlayerYarn", "AddPlayerSilverVine",
                                "GetAccountInfo"}));
  EXPECT_FALSE(command.IsProgressing());
}

// A room whose selected cat is at level 7.
struct LevelSevenRoom : GameLogic::PetRoomSystem::PetRoomModel {
  LevelSevenRoom() {
    auto intimacy = std::make_shared<GameLogic::PetRoomSystem::PetIntimacyModel>();
    intimacy->SetPetIntimacy(7, 0);
    pet = std::make_shared<GameLogic::PetRoomSystem::PetModel>(intimacy, 0, 0);
  }
  std::shared_ptr<GameLogic::PetRoomSystem::PetModel> GetCurrentPetModel() const override { return pet; }
  std::shared_ptr<GameLogic::PetRoomSystem::PetModel> pet;
};

TEST(AddSelectedPetIntimacyHotKeyCommand,
     StartsTheChainFromTheCatsLevelThenClearsTheGainAndRefreshesTheMilestones) {
  namespace Room = GameLogic::PetRoomSystem;
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  auto levels = std::make_shared<Room::IncreasePetLevelHolder>();
  auto gain = std::make_shared<Room::IncreasePetIntimacyHolder>();
  AddSelectedPetIntimacyHotKeyCommand command(
      std::make_shared<LevelSevenRoom>(), levels, gain,
      std::make_shared<Room::PetRoomInfoConditionalCommandTrigger>(recorder),
      std::make_shared<GameLogic::RewardSystem::MileStoneFacade>(recorder));
  command.SetIncreaseIntimacyAmount(50000);
  gain->AddIntimacy(3);
  command.Execute();
  EXPECT_EQ(recorder->Calls(),
            (Strings{"PetRoomInfoConditionalCommandTrigger.Request", "MileStoneFacade.SetPetRoomInfo"}));
  EXPECT_EQ(gain->GetIncreaseIntimacyAmount(), 0);
  levels->SetAfterPetLevel(9);
  EXPECT_EQ(levels->GetIncreasePetLevelAmount(), 2);
  EXPECT_FALSE(command.IsProgressing());  // the chain ended
}

// Ends when the test says the server answered.
struct HeldPassExpStep : GameLogic::RewardSystem::IAddPassEXPQueueCommand {
  void Execute() override { executed.push_back(amount); }
  Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) override {
    return ended.Register(std::move(action));
  }
  void SetAddExpAmount(int value) override { amount = value; }
  Engine::SingleListener<> ended;
  int amount = 0;
  std::vector<int> executed;
};

TEST(AddSeasonPassExpHotKeyCommand, RunsTheStepWithItsAmountAndEndsWithIt) {
  auto step = std::make_shared<HeldPassExpStep>();
  AddSeasonPassExpHotKeyCommand command(step);
  command.SetExpAmount(1000000);
  command.Execute();
  command.Execute();
  EXPECT_EQ(step->executed, std::vector<int>{1000000});
  step->ended.Invoke();
  EXPECT_FALSE(command.IsProgressing());
}

TEST(ToggleCameraCommands, EachFlipsItsCamerasObject) {
  Engine::Runtime runtime;
  auto* roundabout = GameLogic::PetRoomSystem::RoundaboutCameraTemplate()
                         .Instantiate(runtime)
                         .GetComponent<GameLogic::PetRoomSystem::RoundaboutCamera>();
  auto* intro = GameLogic::PetRoomSystem::IntroVirtualCameraTemplate()
                    .Instantiate(runtime)
                    .GetComponent<GameLogic::PetRoomSystem::IntroVirtualCamera>();
  ToggleThirdPersonCameraCommand third(Engine::DI::NonOwning(roundabout));
  ToggleIntroCameraCommand introCommand(Engine::DI::NonOwning(intro));
  third.Execute();
  EXPECT_FALSE(roundabout->IsActive());
  EXPECT_TRUE(intro->IsActive());
  introCommand.Execute();
  third.Execute();
  EXPECT_TRUE(roundabout->IsActive());
  EXPECT_FALSE(intro->IsActive());
}

TEST(OpenAdsDebugUIHotKeyCommand, ShowsTheAdsPanel) {
  Engine::Runtime runtime;
  auto* view = UIDebugViewTemplate().Instantiate(runtime).GetComponent<UIDebugView>();
  view->SetUp();
  OpenAdsDebugUIHotKeyCommand command(Engine::DI::NonOwning(view));
  command.Execute();
  EXPECT_TRUE(view->IsActive());
  EXPECT_FALSE(command.IsProgressing());
}

}  // namespace
