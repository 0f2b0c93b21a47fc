/*
 * Checks a set of developer commands one by one, each through Execute and then IsProgressing,
 * which tells whether the command is still waiting. Some finish inside Execute, such as the
 * version and ads panel commands; others stay open until a server answer or a queued step ends,
 * and the tests supply that end by hand. Where a command is pressed twice while open, the second
 * press must have no effect. The intimacy test builds its chain in a kernel, so the objects it
 * inspects have to be the very ones the chain uses.
 */
#include "ui/hotkeys/developer/developer_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/templates/template_binding.h"
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/commands/pet_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/server_version.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/select_pet_content.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/reward_initializers.h"
#include "support/achievement_fakes.h"
#include "support/award_credit_store.h"
#include "support/call_recorder.h"
#include "support/protocol_rig.h"
#include "support/recording_lock_pet_slot_facade.h"
#include "support/reward_fakes.h"
#include "support/room_cats.h"
#include "support/slot_strip.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/currency/currency_rig.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/hotkeys/developer/developer_hot_key_commands.h"

namespace {

using namespace GameUI;
using Strings = std::vector<std::string>;

// The three commands are built alike and know no version of their own; the set hands out the
// versions by position, so the index in the list, the number in the name and the recorded version
// must agree.
TEST(ChangeServerVersionHotKeyCommand, TheLoginPanelsThreeCommandsSetTheirVersions) {
  auto runtime = std::make_shared<Engine::Runtime>();
  GameNetwork::ServerVersionRecorder::Ensure(*runtime);
  auto tool = std::make_shared<GameNetwork::RecordServerVersionTool>(runtime);
  LoginDeveloperHotKeyCommands set(std::make_shared<ChangeServerVersionHotKeyCommand>(tool),
                                   std::make_shared<ChangeServerVersionHotKeyCommand>(tool),
                                   std::make_shared<ChangeServerVersionHotKeyCommand>(tool));
  auto commands = set.GetHotKeyCommands();
  // This has to stop the test on failure, since the loop indexes positions 0 to 2.
  ASSERT_EQ(commands.size(), 3u);
  // Each version differs from the one before it, so a command that recorded nothing would be
  // caught by the value left from the previous turn.
  for (int version : {2, 0, 1}) {
    EXPECT_EQ(commands[version]->GetHotKeyName(), "Set server version " + std::to_string(version) + ".");
    commands[version]->Execute();
    EXPECT_EQ(tool->GetServerDataVersion(), version);
    EXPECT_FALSE(commands[version]->IsProgressing());  // ends at once
  }
}

// The four grants and the balance refresh run as one chain, each request sent only after the
// previous answer. One press therefore takes five answers, and the command stays open for all of
// them.
TEST(AddCurrencyHotKeyCommand, GrantsEachCurrencyOnceAndEndsWhenTheBalancesArrive) {
  CurrencyTest::CurrencyRig r;
  AddCurrencyHotKeyCommand command(std::make_shared<AddCurrencyHandler>(
      r.account, r.rig.Make<GameNetwork::AddPlayerCreditCommand>(),
      r.rig.Make<GameNetwork::AddPlayerDiamondCommand>(), r.rig.Make<GameNetwork::AddPlayerYarnCommand>(),
      r.rig.Make<GameNetwork::AddPlayerSilverVineCommand>(),
      std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(r.AccountRefresh(), r.Writer())));
  command.Execute();
  command.Execute();  // pressed again while the requests are open
  // The credit grant is still the latest request after two presses, so neither the second press
  // nor the other grants have sent anything yet.
  EXPECT_EQ(r.rig.transport->LastRequest().body, R"({"PlayerID":"p1","AddCredit":100000,"ActionID":0})");
  // These answer the four grants. The command is still open afterwards because the GetAccountInfo
  // request it sent next has no answer yet.
  for (int i = 0; i < 4; ++i) r.Answer();
  EXPECT_TRUE(command.IsProgressing());
  r.Answer(CurrencyTest::CurrencyRig::Balances(1, 2, 3, 4));
  // The full list of paths also proves that the second press was dropped; had it been queued, the
  // grants would appear twice.
  EXPECT_EQ(r.Paths(), (Strings{"AddPlayerCredit", "AddPlayerDiamond", "AddPlayerYarn", "AddPlayerSilverVine",
                                "GetAccountInfo"}));
  EXPECT_FALSE(command.IsProgressing());
}

// A room whose selected cat is at level 7.
struct LevelSevenRoom : GameLogic::PetRoomSystem::PetRoomModel {
  // The base is built on null, so this room is good only for code that asks for the current cat
  // through the override below.
  LevelSevenRoom() : PetRoomModel(nullptr) {
    auto intimacy = std::make_shared<GameLogic::PetRoomSystem::PetIntimacyModel>();
    intimacy->SetPetIntimacy(7, 0);
    pet = std::make_shared<GameLogic::PetRoomSystem::PetModel>(intimacy, 0, 0);
  }
  std::shared_ptr<GameLogic::PetRoomSystem::PetModel> GetCurrentPetModel() const override { return pet; }
  // One model is kept and returned on every call, so anything that reads the cat sees the same
  // level.
  std::shared_ptr<GameLogic::PetRoomSystem::PetModel> pet;
};

// No cat is selected: the chain asks the server with the gain alone.
struct NoSelection : GameLogic::PetSlotSystem::ISelectPetContent {
  int GetSelectPetID() const override { return 4; }
  int GetSelectRoomSlotIndex() const override { return 0; }
};

// The request is never answered, so everything checked after Execute happens while the chain is
// still open. That is the point: the gain is cleared and the milestones are refreshed right after
// the start, without waiting for the server.
TEST(AddSelectedPetIntimacyHotKeyCommand,
     StartsTheChainFromTheCatsLevelThenClearsTheGainAndRefreshesTheMilestones) {
  namespace Room = GameLogic::PetRoomSystem;
  TestSupport::ProtocolRig rig;
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  Engine::Runtime runtime;
  TestSupport::RoomCats cats(runtime, 0);
  Engine::DI::Kernel kernel;  // the chain and the milestones as the room modules build them
  // The kernel does not own the runtime, which lives on the stack. The runtime is declared before
  // the kernel and so is destroyed after it; swapping the two would leave the bindings pointing at
  // a dead object.
  kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  TestSupport::BindSlotStrip(kernel, runtime);
  TestSupport::BindMemoryAwardCreditStore(kernel);
  kernel.Bind<Room::CompositePetViewContainer>().ToConstant(cats.container);
  GameFramework::TemplateBindingExtension::ToTemplate(kernel.Bind<Room::IPetRoomLevelUIView>(),
                                                      Room::PetRoomLevelUiViewTemplate(), "test")
      .InSingletonScope();
  kernel.Bind<Room::PetRoomLevelUIPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<Room::PetRoomPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<Room::CompositePetModel>().ToSelf().InSingletonScope();
  kernel.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
  TestSupport::BindFakeMileStoneFacade(kernel, recorder);
  kernel.Bind<GameLogic::PetSlotSystem::ILockPetSlotFacade>().To<TestSupport::RecordingLockPetSlotFacade>();
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  account->playerId = "p1";
  kernel.Bind<GameNetwork::AccountInfo>().ToConstant(account);
  kernel.Bind<GameNetwork::AddPlayerPetIntimacyCommand>().ToConstant(
      rig.Make<GameNetwork::AddPlayerPetIntimacyCommand>());
  kernel.Bind<GameNetwork::AddPetRoomEXPCommand>().ToConstant(rig.Make<GameNetwork::AddPetRoomEXPCommand>());
  kernel.Bind<GameNetwork::GetPetRoomInfoCommand>().ToConstant(
      rig.Make<GameNetwork::GetPetRoomInfoCommand>());
  kernel.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().ToConstant(std::make_shared<NoSelection>());
  kernel.Bind<GameNetwork::AddPlayerPetIntimacyProtocolHolder>().ToConstant(
      std::make_shared<GameNetwork::AddPlayerPetIntimacyProtocolHolder>());
  kernel.Bind<GameLogic::RewardSystem::IAddPassEXPQueueCommand>().ToConstant(
      std::make_shared<TestSupport::FakeAddPassEXPQueueCommand>(recorder));
  kernel.Bind<GameLogic::AchievementSystem::IAddQuestIntimacyQueueCommand>().ToConstant(
      std::make_shared<TestSupport::FakeAddQuestIntimacyQueueCommand>(recorder));
  TestSupport::BindFake<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger,
                        TestSupport::FakeCheckAchievementStatusCommandTrigger>(kernel, recorder);
  // The same room goes to the kernel and to the command, so both see the cat at level 7.
  auto room = std::make_shared<LevelSevenRoom>();
  kernel.Bind<Room::IPetRoomModel>().ToConstant(room);
  // The singleton scope matters for these holders: the test, the command and the chain must share
  // one instance. With a new object for each Get, an amount added by the command would never reach
  // the request.
  kernel.Bind<Room::IncreasePetIntimacyHolder>().ToSelf().InSingletonScope();
  kernel.Bind<Room::IncreasePetLevelHolder>().ToSelf().InSingletonScope();
  kernel.Bind<Room::GetPetRoomInfoProtocolHolder>().ToSelf().InSingletonScope();
  kernel.Bind<Room::PetRoomInfoConditionalCommandTrigger>().ToSelf().InSingletonScope();
  auto levels = kernel.Get<Room::IncreasePetLevelHolder>();
  auto gain = kernel.Get<Room::IncreasePetIntimacyHolder>();
  AddSelectedPetIntimacyHotKeyCommand command(room, levels, gain,
                                              kernel.Get<Room::PetRoomInfoConditionalCommandTrigger>(),
                                              kernel.Get<GameLogic::RewardSystem::MileStoneFacade>());
  command.SetIncreaseIntimacyAmount(50000);
  // A gain already waiting in the holder is added to, not replaced: 3 + 50000 gives the 50003
  // looked for in the request body.
  gain->AddIntimacy(3);
  command.Execute();
  ASSERT_EQ(rig.transport->Requests().size(), 1u);
  EXPECT_NE(rig.transport->LastRequest().url.find("AddPlayerPetIntimacy"), std::string::npos);
  EXPECT_NE(rig.transport->LastRequest().body.find("50003"), std::string::npos);
  // Clearing the holder keeps this gain from being counted again by the next request; the amount
  // is already in the body that was sent.
  EXPECT_EQ(gain->GetIncreaseIntimacyAmount(), 0);
  // The pass, quest and achievement fakes write to the same recorder, so a single entry also shows
  // that none of those steps has run before the answer.
  EXPECT_EQ(recorder->Calls(), (Strings{"MileStoneFacade.SetPetRoomInfo"}));
  EXPECT_TRUE(command.IsProgressing());  // until the chain ends
  // The test plays the server's part by setting the level reached. 9 - 7 = 2 comes out only if the
  // command stored the cat's level 7 as the starting level.
  levels->SetAfterPetLevel(9);
  EXPECT_EQ(levels->GetIncreasePetLevelAmount(), 2);
}

// Ends when the test says the server answered.
struct HeldPassExpStep : GameLogic::RewardSystem::IAddPassEXPQueueCommand {
  // Notes the amount set at the time of the run and does not invoke ended, so the step stays open
  // until the test does so.
  void Execute() override { executed.push_back(amount); }
  Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) override {
    return ended.Register(std::move(action));
  }
  void SetAddExpAmount(int value) override { amount = value; }
  Engine::SingleListener<> ended;
  int amount = 0;
  // A list instead of a flag, so that a second run would show up as a second entry.
  std::vector<int> executed;
};

// The second press comes while the step is held open, so the step must have run only once. Only
// the step's end signal closes the command.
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

// Both cameras start active. The roundabout camera is flipped twice and ends active, the intro
// camera once and ends inactive; the checks in between show that one command leaves the other's
// camera alone.
TEST(ToggleCameraCommands, EachFlipsItsCamerasObject) {
  Engine::Runtime runtime;
  auto* roundabout = GameLogic::PetRoomSystem::RoundaboutCameraTemplate()
                         .Instantiate(runtime)
                         .GetComponent<GameLogic::PetRoomSystem::RoundaboutCamera>();
  auto* intro = GameLogic::PetRoomSystem::IntroVirtualCameraTemplate()
                    .Instantiate(runtime)
                    .GetComponent<GameLogic::PetRoomSystem::IntroVirtualCamera>();
  // The cameras are components of objects that live in the runtime, so the commands get pointers
  // that do not own them and must not outlive the runtime.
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
  // The command ends as soon as the panel is shown; it does not wait for the panel to be closed.
  EXPECT_FALSE(command.IsProgressing());
}

}  // namespace
