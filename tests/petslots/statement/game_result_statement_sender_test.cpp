// The statement's server chain against the local server on 127.0.0.1: the order of its requests for the
// kinds of result, what the server keeps afterwards, the cat's new values in the room, and a failed
// request that stops the chain.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "achievements/achievement_status.h"
#include "achievements/add_quest_intimacy_queue_command.h"
#include "engine/container/kernel.h"
#include "network/commands/currency_commands.h"
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/game_currency_number_writer.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/holders/room_holders.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/login/pet_login_initializers.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "petslots/select_pet_content.h"
#include "petslots/statement/add_pin_ball_game_record_queue_command.h"
#include "petslots/statement/game_result_statement_protocol_sender.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "support/achievement_fakes.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/recording_lock_pet_slot_facade.h"
#include "support/recording_select_pet.h"
#include "support/reward_fakes.h"

namespace {

using namespace GameLogic::PetSlotSystem;
namespace Room = GameLogic::PetRoomSystem;
using Presenter = GameLogic::LittlePirrinGame::GameCurrencyPresenter;
using Strings = std::vector<std::string>;

// Cat 0 in room slot 0, as the account starts.
struct Selection : ISelectPetContent {
  // Both getters return constants, so the chain works on cat 0 in slot 0 whatever a test does. The
  // cat that SetUp adds to the room has to keep these numbers, or the intimacy checks would look
  // at a cat that is not the selected one.
  int GetSelectPetID() const override { return 0; }
  int GetSelectRoomSlotIndex() const override { return 0; }
};

// Builds the sender through the kernel with the room's own holders and models, while the network
// commands come from the rig and talk to the local server. Rewards, achievements, the slot lock
// and the cat selection are fakes or recording versions that write to one recorder. Replies arrive
// only while the transport is polled, so a test has to poll after it sends.
struct StatementSenderTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override {
    Start("statement-chain");
    auto& k = kernel;
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    k.Bind<GameNetwork::AccountInfo>().ToConstant(account);
    Command<GameNetwork::AddPlayerPetIntimacyCommand>();
    Command<GameNetwork::AddPetRoomEXPCommand>();
    Command<GameNetwork::GetPetRoomInfoCommand>();
    Command<GameNetwork::AddPlayerCreditCommand>();
    Command<GameNetwork::AddPlayerDiamondCommand>();
    Command<GameNetwork::AddPlayerYarnCommand>();
    Command<GameNetwork::AddPlayerSilverVineCommand>();
    Command<GameNetwork::PlayerUseCreditCommand>();
    Command<GameNetwork::GetAccountInfoCommand>();
    Command<GameNetwork::AddPinBallGameRecordCommand>();
    k.Bind<ISelectPetContent>().ToConstant(std::make_shared<Selection>());
    // Bound as one shared constant, so whoever fills this reply and whoever reads it meet in the
    // same object.
    k.Bind<GameNetwork::AddPlayerPetIntimacyProtocolHolder>().ToConstant(intimacyReply);
    k.Bind<GameLogic::RewardSystem::IAddPassEXPQueueCommand>().ToConstant(
        std::make_shared<TestSupport::FakeAddPassEXPQueueCommand>(recorder));
    k.Bind<GameLogic::AchievementSystem::IAddQuestIntimacyQueueCommand>().ToConstant(
        std::make_shared<TestSupport::FakeAddQuestIntimacyQueueCommand>(recorder));
    k.Bind<Room::IPetRoomModel>().To<Room::PetRoomModel>().InSingletonScope();
    k.Bind<ILockPetSlotFacade>().To<TestSupport::RecordingLockPetSlotFacade>().InSingletonScope();
    k.Bind<SelectPetControl>().To<TestSupport::RecordingSelectPetControl>().InSingletonScope();
    // All four presenters have the same type and are told apart only by the tag of the place they
    // are injected into. A binding without its tag would leave the kernel no way to choose between
    // coins, diamonds, yarn and silver vine.
    k.Bind<Presenter>().ToConstant(coins).WhenTargetHas<GameUI::CoinTreasureTag>();
    k.Bind<Presenter>().ToConstant(std::make_shared<Presenter>()).WhenTargetHas<GameUI::DiamondTreasureTag>();
    k.Bind<Presenter>().ToConstant(yarns).WhenTargetHas<GameUI::YarnTreasureTag>();
    k.Bind<Presenter>()
        .ToConstant(std::make_shared<Presenter>())
        .WhenTargetHas<GameUI::SilverVineTreasureTag>();
    Single<Room::GetPetRoomInfoProtocolHolder>();
    Single<Room::IncreasePetIntimacyHolder>();
    Single<Room::IncreasePetLevelHolder>();
    Single<Room::IncreasePetRoomLevelHolder>();
    Single<Room::IncreasePetStartHolder>();
    Single<Room::PetRoomStatusModel>();
    Single<Room::GetPlayerPetListProtocolHolder>();
    Single<Room::SpendTotalCreditHolder>();
    TestSupport::BindFake<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger,
                          TestSupport::FakeCheckAchievementStatusCommandTrigger>(k, recorder);
    Single<Room::PetRoomInfoConditionalCommandTrigger>();
    Single<PinBallGameRecordProtocolHolder>();
    Single<GameScoreExchanger>();
    Single<GameResultStatementProtocolSender>();
    // Cat 0 at level 1 with no intimacy in slot 0, as the server has it.
    GameNetwork::GetPlayerPetListResultPackage list;
    list.PetStates = {{0, 1, 0, 0, 0, {}}};
    kernel.Get<Room::GetPlayerPetListProtocolHolder>()->SetPetList(list);
    cat = std::make_shared<Room::PetModel>(std::make_shared<Room::PetIntimacyModel>(), 0, 0);
    // The cat needs 500 to leave level 1. A gain of 600 from level 1 with 0 therefore ends at
    // level 2 with 100 left, which the level case below expects.
    cat->SetUpgradeLevelSetting({0, {500, 1500, 2500}});
    Get<Room::IPetRoomModel>()->AddRoomPet(cat);
    Get<Room::IPetRoomModel>()->SetPetModelState(0, 0);
    cat->SetPetIntimacy(1, 0);
    Get<Room::GetPetRoomInfoProtocolHolder>()->SetPetRoomInfo(1, 0);
    Get<Room::IncreasePetLevelHolder>()->SetBeforePetLevel(1);
  }
  void TearDown() override { Stop(); }
  // Further requests go as a new account of the same server.
  void NewAccount(const std::string& deviceId) {
    // The account is created by calling the server's handler directly. The device ID is pasted
    // into the JSON text unescaped, so it must hold no quote or backslash; the blanks and commas
    // of the case names are fine.
    auto created = nlohmann::json::parse(
        server.Handle("CreateAccount", R"({"DeviceID":")" + deviceId + R"(","DeviceInfo":"test phone"})")
            .body);
    playerId = created["PlayerID"].get<std::string>();
    token = created[GameNetwork::ProtocolHeaders::kSessionTokenMember].get<std::string>();
    // Player ID and session token belong together: the sender's token and the shared account
    // object change in the same step, so that the chain's next requests go out for the new player.
    rig.sender->SetSessionToken(token);
    account->playerId = playerId;
  }
  template <class T>
  void Single() {
    // Singleton scope matters here: the tests write gains, spent coins and levels through Get, and
    // the sender must read them from the same instance.
    kernel.Bind<T>().ToSelf().InSingletonScope();
  }
  template <class T>
  void Command() {
    // Made at once and bound as a constant, so every user of a command type shares one command
    // wired to the rig's sender.
    kernel.Bind<T>().ToConstant(rig.Make<T>());
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel.Get<T>();
  }
  // The gain and the coins spent, as the statement's entry leaves them.
  void Result(int gain, int spent) {
    // The holder is shared by all cases and adds up what it is given, so it is emptied first.
    // Without that, a gain of 99 after one of 250 would count as 349.
    auto intimacy = Get<Room::IncreasePetIntimacyHolder>();
    intimacy->ResetIntimacyAmount();
    intimacy->AddIntimacy(gain);
    Get<Room::SpendTotalCreditHolder>()->SetSpendCreditAmount(spent);
  }
  // Sends the chain and waits for its end; the count of its end events.
  int SendAndWait() {
    auto sender = Get<GameResultStatementProtocolSender>();
    int ends = 0;
    // Registered before sending, so that the end cannot be missed. The counter is captured by
    // reference and lives only as long as this call.
    sender->RegisterOnceOnReceivedGameResultProtocolEvent([&] { ++ends; });
    sender->SendGameResultProtocol();
    // If the polling gives up before the end event, the count stays 0 and the caller's comparison
    // with 1 fails.
    TestSupport::PollUntil(*transport, [&] { return ends > 0; });
    return ends;
  }
  // The paths sent since the log was cleared, with their bodies' amounts.
  Strings Sent() {
    Strings sent;
    for (const auto& message : rig.Messages()) {
      // Only messages that begin with the send mark count; other entries in the log, such as
      // replies, are passed over.
      if (message.find("[Status]:Send") != 0) continue;
      const auto url = message.find("[URL]:");
      const auto content = message.find(" [Content]:");
      // The mark "[URL]:" has 6 characters. In "[Status]:Send [URL]:a/AddPlayerYarn [Content]:" it
      // stands at 14 and the content mark at 35, so the path starts at 20 and has 35 - 14 - 6 = 15
      // characters. The body is cut off.
      const std::string path = message.substr(url + 6, content - url - 6);
      // Keeps what follows the last slash, here "AddPlayerYarn". A path without a slash is kept
      // whole, because npos + 1 wraps to 0.
      sent.push_back(path.substr(path.rfind('/') + 1));
    }
    return sent;
  }
  nlohmann::json Account() {
    // Asks the server itself, so the balances compared are the ones it stored and not the client's
    // copy.
    return nlohmann::json::parse(Call("GetAccountInfo", R"({"PlayerID":")" + playerId + R"("})"));
  }

  Engine::DI::Kernel kernel;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> intimacyReply =
      std::make_shared<GameNetwork::AddPlayerPetIntimacyProtocolHolder>();
  std::shared_ptr<Presenter> coins = std::make_shared<Presenter>();
  std::shared_ptr<Presenter> yarns = std::make_shared<Presenter>();
  std::shared_ptr<Room::PetModel> cat;
};

TEST_F(StatementSenderTest, EachResultSendsItsRequestsInOrderAndTheServerKeepsThem) {
  // One yarn is earned for each full 100 of gain: 250 gives 2 (20 to 22), 99 gives none and so no
  // yarn request, 600 gives 6 (20 to 26). A negative gain sends no intimacy request, but the coins
  // are still paid: 3000 - 50 = 2950. Each change of yarn or coins is followed by its own account
  // request, and a level gained puts the room's two requests before the yarn.
  const struct {
    const char* name;
    int gain, spent;
    Strings sent;
    int yarns, credits;   // the server's balances after, from 20 yarns and 3000 coins
    int level, intimacy;  // the cat's, in the room after
  } cases[] = {
      {"gain 250, coins spent",
       250,
       30,
       {"AddPlayerPetIntimacy", "AddPlayerYarn", "GetAccountInfo", "PlayerUseCredit", "GetAccountInfo"},
       22,
       2970,
       1,
       250},
      {"gain 99, nothing spent", 99, 0, {"AddPlayerPetIntimacy"}, 20, 3000, 1, 99},
      {"a lost game", -40, 50, {"PlayerUseCredit", "GetAccountInfo"}, 20, 2950, 1, 0},
      {"a level gained",
       600,
       0,
       {"AddPlayerPetIntimacy", "AddPetRoomEXP", "GetPetRoomInfo", "AddPlayerYarn", "GetAccountInfo"},
       26,
       3000,
       2,
       100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh account each time: the server's cat back at level 1.
    NewAccount(std::string("statement-") + c.name);
    // The room's cat is a local object that a new account does not touch. Left at 250 from the
    // first case, it would end the second at 349 instead of 99.
    cat->SetPetIntimacy(1, 0);
    // The game's entry leaves the cat's level from before the game.
    Get<Room::IncreasePetLevelHolder>()->SetBeforePetLevel(1);
    // Cleared after the account is made and just before the chain, so that the list compared below
    // holds this case's requests alone.
    rig.log->Clear();
    // The recorder keeps the calls of earlier cases, so its present size marks where this case's
    // calls begin.
    auto before = recorder->Calls().size();
    Result(c.gain, c.spent);
    ASSERT_EQ(SendAndWait(), 1);
    EXPECT_EQ(Sent(), c.sent);
    // Read after the sent list is compared, so this request cannot be counted among the chain's.
    // Within the loop the name hides the rig's account object.
    const auto account = Account();
    EXPECT_EQ(account["CurrentYarns"].get<int>(), c.yarns);
    EXPECT_EQ(account["CurrentCredits"].get<int>(), c.credits);
    EXPECT_EQ(cat->GetLevel(), c.level);
    EXPECT_EQ(cat->GetCurrentIntimacy(), c.intimacy);
    // The selected-cat panel redraws once, at the end.
    const auto calls = recorder->Calls();
    EXPECT_EQ(std::count(calls.begin() + static_cast<long>(before), calls.end(),
                         "SelectPetControl.SetCurrentPetExp"),
              1);
  }
}

TEST_F(StatementSenderTest, APinBallRecordAddsToTheTotalsAndTheReplyFillsTheHolder) {
  auto command = kernel.Get<AddPinBallGameRecordQueueCommand>();
  int ends = 0;
  // Registered once for both games, so the count runs on: 1 after the first reply, 2 after the
  // second.
  auto end = command->RegisterOnEndOfExecuted([&] { ++ends; });
  for (int game = 1; game <= 2; ++game) {
    GameLogic::PinBall::GameResult result;
    result.SpendBalls = 12;
    result.FishCupCount = 2;
    result.GoldenCupCount = 1;
    result.WinScore = 900;  // not a total
    command->SetGameResult(result);
    command->Execute();
    EXPECT_EQ(ends, game - 1);  // the reply comes in a later frame
    ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return ends == game; }));
    auto holder = Get<PinBallGameRecordProtocolHolder>();
    // Each request carries only its own game's numbers, so 24 balls, 4 fish cups and 2 golden cups
    // after the second game show that the server adds them up and that the reply replaces the
    // holder's values.
    EXPECT_EQ(holder->GetBallCount(), 12 * game);
    EXPECT_EQ(holder->GetFishCupCount(), 2 * game);
    EXPECT_EQ(holder->GetGoldCupCount(), game);
  }
}

TEST_F(StatementSenderTest, AFailedRequestShowsTheConnectionPanelAndTheRestIsNotSent) {
  // The server goes away before anything is sent, so the very first request fails. TearDown stops
  // the rig a second time, which Stop has to bear.
  Stop();
  rig.log->Clear();
  Result(250, 30);
  auto sender = Get<GameResultStatementProtocolSender>();
  int ends = 0;
  sender->RegisterOnceOnReceivedGameResultProtocolEvent([&] { ++ends; });
  sender->SendGameResultProtocol();
  // No end event is expected here, so the wait is for the message panel instead of the helper that
  // waits for the chain's end.
  ASSERT_TRUE(TestSupport::PollUntil(
      *transport, [&] { return rig.view->visible == TestSupport::FakeNetworkPanelView::Part::Message; }));
  // The same gain and spending send five requests when the server answers; here the first one
  // failing holds back the other four.
  EXPECT_EQ(Sent(), Strings{"AddPlayerPetIntimacy"});
  EXPECT_EQ(ends, 0);
  // The cat's intimacy is raised only once the server has answered, so a failed request leaves it
  // at 0.
  EXPECT_EQ(cat->GetCurrentIntimacy(), 0);
}

}  // namespace
