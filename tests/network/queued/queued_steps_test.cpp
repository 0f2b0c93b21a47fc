/*
 * Runs the queued network steps against a fake transport and checks three things for them: the
 * request they send, where they put the reply, and when they report their end. A step is executed,
 * its request is completed by hand, and the next rig frame delivers the reply. Most tests run one
 * step alone through a shared helper; others check chained steps or a step inside a sequence
 * trigger. Small fakes supply the selected cat, the worn apparel and the build number that go into
 * the requests.
 */
#include "network/queued/queued_steps.h"

#include <gtest/gtest.h>

#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/commands/item_commands.h"
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/login/device_id_parser.h"
#include "network/login/game_version_getter.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_command_sequence_trigger.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petslots/select_pet_content.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "support/achievement_fakes.h"
#include "support/call_recorder.h"
#include "support/protocol_rig.h"
#include "support/recording_currency.h"
#include "support/reward_fakes.h"

namespace {

using namespace GameNetwork;
using Engine::FakeHttpTransport;

class QueuedStepsTest : public ::testing::Test {
 protected:
  // Executes the step standalone, answers its request with `answer` and returns how often it ended.
  int RunWithAnswer(BaseQueuedCommand& step, const std::string& answer) {
    // Counting the endings, rather than noting that one happened, lets a caller's check for 1 also
    // catch a step that ends twice. The count belongs to this call, so the same step can be run
    // again and counted afresh.
    int ends = 0;
    auto endSubscription = step.RegisterOnEndOfExecuted([&] { ++ends; });
    step.Execute();
    // The step must still be waiting here: its request has been sent but not answered.
    EXPECT_EQ(ends, 0);
    rig.transport->CompleteLast(FakeHttpTransport::Ok(answer));
    // Completing the request is not enough; the reply reaches the step during the rig's frame.
    rig.Frame();
    return ends;
  }
  std::string LastPath() const {
    // Drops the base address from the URL, so the tests compare just the part that the command
    // adds.
    return rig.transport->LastRequest().url.substr(rig.webUrl->GetBaseAddress().size());
  }

  TestSupport::ProtocolRig rig;
  // Filled in by a lambda called on the spot, so each test starts with a known player, and request
  // bodies can be compared with "p1".
  std::shared_ptr<AccountInfo> account = [] {
    auto a = std::make_shared<AccountInfo>();
    a->playerId = "p1";
    return a;
  }();
  // Must stay above deviceId, whose initializer reads it; members are initialized in declaration
  // order.
  std::shared_ptr<Engine::Device> device = std::make_shared<Engine::Device>();
  std::shared_ptr<DeviceIDParser> deviceId = std::make_shared<DeviceIDParser>(device);
};

TEST_F(QueuedStepsTest, AStepGoneBeforeTheAnswerOfItsSharedCommandIsNotCalled) {
  // The test keeps its own reference to the command, so the command and its pending request
  // outlive the step. The step therefore has to drop its listener when it is destroyed, or the
  // reply would call into a dead object.
  auto command = rig.Make<GetPlayerIDCommand>();
  auto accountInfo = std::make_shared<AccountInfo>();
  auto step = std::make_unique<GetPlayerIDQueueCommand>(command, accountInfo, deviceId);
  int ends = 0;
  auto endSubscription = step->RegisterOnEndOfExecuted([&] { ++ends; });
  step->Execute();
  step.reset();
  rig.transport->CompleteLast(FakeHttpTransport::Ok(R"({"PlayerID":"42"})"));
  rig.Frame();
  EXPECT_EQ(ends, 0);
  // Compared with a newly made AccountInfo, which proves the reply left no trace without naming
  // the default value.
  EXPECT_EQ(accountInfo->playerId, AccountInfo().playerId);
}

TEST_F(QueuedStepsTest, GetPlayerIDStoresTheAccountAndBindingFlag) {
  const std::pair<const char*, bool> cases[] = {{"None", false}, {"FB", true}, {"Apple", true}};
  for (auto [type, bound] : cases) {
    AccountInfo fresh;
    // A new account for each case, so that a flag set by "FB" cannot carry over into the next one.
    auto accountInfo = std::make_shared<AccountInfo>(fresh);
    GetPlayerIDQueueCommand step(rig.Make<GetPlayerIDCommand>(), accountInfo, deviceId);
    // The account type is spliced into the middle of the JSON, so the text after it begins with
    // the closing quote of its value.
    EXPECT_EQ(RunWithAnswer(step, std::string(R"({"PlayerID":"42","AccountType":")") + type +
                                      R"(","CurrentDataVersion":3,"EnableAD":true})"),
              1);
    EXPECT_EQ(LastPath(), "GetPlayerID");
    // This request identifies the player by device, since the player ID is what the reply brings.
    EXPECT_EQ(rig.transport->LastRequest().body,
              R"({"DeviceID":")" + device->DeviceUniqueIdentifier() + "\"}");
    EXPECT_EQ(accountInfo->playerId, "42");
    // The flag follows whether the account is bound at all, not just the name it carries: "None"
    // gives false, while "FB" and "Apple" both give true.
    EXPECT_EQ(accountInfo->isBindingFB, bound) << type;
    EXPECT_EQ(accountInfo->CurrentDataVersion, 3);
    EXPECT_TRUE(accountInfo->EnableAD);
  }
}

TEST_F(QueuedStepsTest, GetAccountInfoStoresTheFourBalances) {
  GetAccountInfoQueueCommand step(rig.Make<GetAccountInfoCommand>(), account);
  EXPECT_EQ(RunWithAnswer(step, R"({"PlayerID":"p1","CurrentCredits":10,"CurrentDiamonds":20,)"
                                R"("CurrentYarns":30,"CurrentSilverVines":40})"),
            1);
  // The ID comes from the shared account, the same object that receives the balances below.
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1"})");
  EXPECT_EQ(account->CurrentCredits, 10);
  EXPECT_EQ(account->CurrentDiamonds, 20);
  EXPECT_EQ(account->CurrentYarns, 30);
  EXPECT_EQ(account->CurrentSilverVines, 40);
}

// The selected cat, as the test sets it.
struct FakeSelectPetContent : GameLogic::PetSlotSystem::ISelectPetContent {
  int GetSelectPetID() const override { return selectPetId; }
  int GetSelectRoomSlotIndex() const override { return 0; }
  int selectPetId = 0;
};

// Worn apparel as the test sets it; notes the cats asked for.
struct FakePetApparelInfoTempHolder : GameLogic::ApparelSystem::IPetApparelInfoTempHolder {
  std::vector<int> GetPetApparelsId(int petId) const override {
    // Noting the request changes a member inside a const method, which is why requestedPetIds is
    // mutable.
    requestedPetIds.push_back(petId);
    return apparels;
  }
  void AddPet(int) override {}
  void SetApparelId(int, int, GameLogic::ApparelSystem::ApparelType) override {}
  // The remaining methods give fixed answers, as the tests here set the worn apparel through the
  // list alone.
  int GetApparelId(int, GameLogic::ApparelSystem::ApparelType) const override { return -1; }
  bool IsWholeCoat(int) const override { return true; }
  std::vector<int> apparels;
  mutable std::vector<int> requestedPetIds;
};

struct FakeGameVersionGetter : IGameVersionGetter {
  int GetBuildNumber() const override { return buildNumber; }
  std::string GetGameVersion() const override { return ""; }
  int buildNumber = 0;
};

// A chained step that notes what it was executed with and ends when the test says so.
template <class Interface>
struct FakeChainedStep : Interface {
  // Notes the amount as it stands when the step starts, so a value set too late would show up as
  // an old one or as 0. It does not end the step; only Finish does, which lets a test look at the
  // state between two chained steps.
  void Execute() override { executedWith.push_back(amount); }
  Engine::Subscription RegisterOnEndOfExecuted(std::function<void()> action) override {
    return onEnd.Register(std::move(action));
  }
  void Finish() { onEnd.Invoke(); }
  std::vector<int> executedWith;
  int amount = 0;
  Engine::SingleListener<> onEnd;
};
struct FakeAddPassEXPQueueCommand : FakeChainedStep<GameLogic::RewardSystem::IAddPassEXPQueueCommand> {
  void SetAddExpAmount(int value) override { amount = value; }
};
struct FakeAddQuestIntimacyQueueCommand
    : FakeChainedStep<GameLogic::AchievementSystem::IAddQuestIntimacyQueueCommand> {
  void SetIntimacy(int value) override { amount = value; }
};

struct RecordingItemHolder : GameLogic::IAPSystem::GetPlayerItemCountProtocolHolder {
  void SetNetProtocolPackage(std::shared_ptr<GetPlayerItemCountResultPackage> reply) override {
    // Keeps the reply object itself, so the test can inspect the whole list after the step has
    // ended.
    last = reply;
  }
  std::shared_ptr<GetPlayerItemCountResultPackage> last;
};

TEST_F(QueuedStepsTest, GetPlayerItemCountHandsTheWholeReplyToItsHolder) {
  auto holder = std::make_shared<RecordingItemHolder>();
  GetPlayerItemCountQueueCommand step(rig.Make<GetPlayerItemCountCommand>(), account, holder);
  EXPECT_EQ(RunWithAnswer(step, R"({"Items":[{"id":1,"Count":5},{"id":2,"Count":0}]})"), 1);
  EXPECT_EQ(LastPath(), "GetPlayerItemCount");
  ASSERT_TRUE(holder->last);
  ASSERT_EQ(holder->last->Items.size(), 2u);
  // Item 2 with a count of 0 is still in the list: the size of 2 above shows that empty items are
  // not filtered out.
  EXPECT_EQ(holder->last->Items[0].Count, 5);
}

TEST_F(QueuedStepsTest, InteractiveCountStepsStoreTheFirstFourCounts) {
  // The answer carries six counts but the holder takes the first four, so 5 and 6 never appear in
  // the expected progress.
  const std::string answer =
      R"({"PlayerID":"p1","CurrentCount":{"Type0":1,"Type1":2,"Type2":3,"Type3":4,"Type4":5,"Type5":6}})";
  auto holder = std::make_shared<GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder>();
  GetPetInteractiveCountRecordQueueCommand get(rig.Make<GetPetInteractiveCountRecordCommand>(), account,
                                               holder);
  EXPECT_EQ(RunWithAnswer(get, answer), 1);
  EXPECT_EQ(LastPath(), "Player/GetPetInteractiveCountRecord");
  EXPECT_EQ(holder->GetProgress(), (std::vector<int>{1, 2, 3, 4}));

  AddPetInteractiveCountRecordQueueCommand add(rig.Make<AddPetInteractiveCountRecordCommand>(), account,
                                               holder);
  // Clears what the previous step stored; otherwise the progress check below would pass even if
  // the add step stored nothing.
  holder->SetProgressFromProtocol({});
  EXPECT_EQ(RunWithAnswer(add, answer), 1);
  // No interactive type has been set on the step yet, and it sends 0.
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1","InteractiveID":0})");
  EXPECT_EQ(holder->GetProgress(), (std::vector<int>{1, 2, 3, 4}));
  // The type is read at each execution, so the same step object sends 3 on its second run.
  add.SetInteractiveType(PetBubbleGameType::TeasingGame);
  RunWithAnswer(add, answer);
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1","InteractiveID":3})");
}

TEST_F(QueuedStepsTest, SwitchApparelsAndClientVersionSendTheirRecordsAndEndOnTheReply) {
  auto select = std::make_shared<FakeSelectPetContent>();
  select->selectPetId = 7;
  auto apparel = std::make_shared<FakePetApparelInfoTempHolder>();
  // The -1 entries must reach the request unchanged and in place, because the list is sent by
  // position.
  apparel->apparels = {1, -1, 3, -1, -1, 6};
  SwitchPlayerPetApparelsQueueCommand switchStep(rig.Make<SwitchPlayerPetApparelsCommand>(), account, select,
                                                 apparel);
  EXPECT_EQ(RunWithAnswer(switchStep, "{}"), 1);
  EXPECT_EQ(LastPath(), "SwitchPlayerPetApparels");
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1","PetID":7,"Apparels":[1,-1,3,-1,-1,6]})");
  // The holder is asked exactly once, and for the selected cat.
  EXPECT_EQ(apparel->requestedPetIds, std::vector<int>{7});

  auto version = std::make_shared<FakeGameVersionGetter>();
  version->buildNumber = 12;
  // Takes the device ID instead of the account, so it sends no player ID.
  UpdatePlayerClientVersionProtocolQueueCommand versionStep(
      rig.Make<UpdatePlayerClientVersionProtocolCommand>(), deviceId, version);
  EXPECT_EQ(RunWithAnswer(versionStep, "{}"), 1);
  EXPECT_EQ(LastPath(), "UpdatePlayerClientVersion");
  EXPECT_EQ(rig.transport->LastRequest().body,
            R"({"DeviceID":")" + device->DeviceUniqueIdentifier() + R"(","ClientVersion":12})");
}

TEST_F(QueuedStepsTest, IntimacyStepRunsThePassStepThenTheQuestStepAndEndsAfterTheQuest) {
  auto select = std::make_shared<FakeSelectPetContent>();
  select->selectPetId = 4;
  auto gain = std::make_shared<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>();
  // This gain is the number to follow: 250 goes into the request and later into both chained
  // steps, while the 900 in the reply goes to the holder alone.
  gain->AddIntimacy(250);
  auto holder = std::make_shared<AddPlayerPetIntimacyProtocolHolder>();
  auto pass = std::make_shared<FakeAddPassEXPQueueCommand>();
  auto quest = std::make_shared<FakeAddQuestIntimacyQueueCommand>();
  AddPlayerPetIntimacyQueueCommand step(rig.Make<AddPlayerPetIntimacyCommand>(), account, select, gain,
                                        holder, pass, quest);
  int ends = 0;
  auto endSubscription = step.RegisterOnEndOfExecuted([&] { ++ends; });
  step.Execute();
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1","PetID":4,"Intimacy":250})");
  rig.transport->CompleteLast(
      FakeHttpTransport::Ok(R"({"PlayerID":"p1","PetID":4,"Level":2,"CurrentIntimacy":900})"));
  rig.Frame();
  EXPECT_EQ(holder->GetPetId(), 4);
  EXPECT_EQ(holder->GetPetLevel(), 2);
  EXPECT_EQ(holder->GetPetIntimacy(), 900);
  // The reply starts the pass step with the gain of 250. The quest step has to wait until the pass
  // step ends, hence the empty list on the next line.
  EXPECT_EQ(pass->executedWith, std::vector<int>{250});
  EXPECT_TRUE(quest->executedWith.empty());
  pass->Finish();
  EXPECT_EQ(quest->executedWith, std::vector<int>{250});
  // Both the reply and the pass step are done, but the step reports its own end only after the
  // quest step.
  EXPECT_EQ(ends, 0);
  quest->Finish();
  EXPECT_EQ(ends, 1);
}

// Notes the coin counter at the moment it starts.
class ProbeStep : public DeferredQueuedCommand {
 public:
  explicit ProbeStep(std::shared_ptr<TestSupport::FakeCurrencyView> coin) : coin_(coin) {}
  void ExecuteCommand() override { coinWritesAtStart = static_cast<int>(coin_->numbers.size()); }
  // Starts at -1 so that a probe that never ran cannot be mistaken for one that saw no writes.
  int coinWritesAtStart = -1;

 private:
  std::shared_ptr<TestSupport::FakeCurrencyView> coin_;
};

TEST_F(QueuedStepsTest, CurrencyDisplayStepEndsBeforeTheCountersAreWritten) {
  TestSupport::FakeCounter counters[4];
  auto coin = counters[0].presenter, diamond = counters[1].presenter, yarn = counters[2].presenter,
       vine = counters[3].presenter;
  auto writer = std::make_shared<GameCurrencyNumberWriter>(account, coin, diamond, yarn, vine);
  auto display = std::make_shared<UpdateCurrencyDisplayQueueCommand>(
      std::make_shared<GetAccountInfoQueueCommand>(rig.Make<GetAccountInfoCommand>(), account), writer);
  // Watches the first counter, the one that shows the coins, and runs right behind the display
  // step.
  auto probe = std::make_shared<ProbeStep>(counters[0].view);
  QueuedCommandSequenceTrigger trigger;
  trigger.AppendRequestCommands({display, probe});
  trigger.Request();
  rig.transport->CompleteLast(FakeHttpTransport::Ok(
      R"({"PlayerID":"p1","CurrentCredits":1,"CurrentDiamonds":2,"CurrentYarns":3,"CurrentSilverVines":4})"));
  rig.Frame();
  // The reply ends the display step, which starts the probe inside that same call, before the
  // writer has touched the counters. A step queued behind this one must therefore not rely on the
  // displayed numbers being up to date when it starts.
  EXPECT_EQ(probe->coinWritesAtStart, 0);
  // By the end of the frame the coin counter has been written once, with the new balance.
  EXPECT_EQ(counters[0].view->numbers, std::vector<int>{1});
  EXPECT_EQ(diamond->GetCurrentAmount(), 2);
  EXPECT_EQ(yarn->GetCurrentAmount(), 3);
  EXPECT_EQ(vine->GetCurrentAmount(), 4);
}

}  // namespace

// The stand-ins of the chained steps note their amounts and end, so the intimacy step ends in the game too.
TEST_F(QueuedStepsTest, IntimacyStepEndsThroughTheChainedStandIns) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto gain = std::make_shared<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>();
  gain->AddIntimacy(30);
  AddPlayerPetIntimacyQueueCommand step(
      rig.Make<AddPlayerPetIntimacyCommand>(), account,
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>(), gain,
      std::make_shared<AddPlayerPetIntimacyProtocolHolder>(),
      std::make_shared<TestSupport::FakeAddPassEXPQueueCommand>(recorder),
      std::make_shared<TestSupport::FakeAddQuestIntimacyQueueCommand>(recorder));
  // One ending comes back without any further help from the test, unlike with the local fakes,
  // which wait for Finish.
  EXPECT_EQ(RunWithAnswer(step, R"({"PlayerID":"p1","PetID":0,"Level":1,"CurrentIntimacy":30})"), 1);
  // Nothing selected a cat here, so the selection gives 0 as the cat's ID.
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1","PetID":0,"Intimacy":30})");
  EXPECT_EQ(recorder->Calls(), (std::vector<std::string>{"AddPassEXPQueueCommand.Execute(30)",
                                                         "AddQuestIntimacyQueueCommand.Execute(30)"}));
}
