// The cat award against the local server on 127.0.0.1, over the real HTTP client.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/http/curl_http_transport.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/commands/pet_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "network/records/protocol_headers.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/award_processors.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "rewards/special_award_card_presenter.h"
#include "server/game_server.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/protocol_rig.h"
#include "support/reward_fakes.h"
#include "ui/currency/add_currency_handler.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;

// Real client commands run against a server started for each test. The processor, the list step
// and the tests share one petList and one account, so what a command brings back is visible to the
// assertions.
struct PetAwardServerTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override {
    Start("pet-award");
    // The first number is the id a cat is awarded by, and the last is what an owned cat pays out:
    // awarding pet 0 again is expected to add 30 silver vines.
    pets->Add({0, 0, 0, 0, PetRarity::Star1, 30});
    pets->Add({5, 0, 0, 0, PetRarity::Star3, 60});
    // The processor below receives this same step, so a refresh it starts fills the petList the
    // tests look at.
    listStep = std::make_shared<GetPlayerPetListQueueCommand>(
        rig.Make<GameNetwork::GetPlayerPetListCommand>(), petList, account);
    // Filled before the processor is built, because the currency writer is handed these four
    // pointers during that construction.
    for (auto& counter : counters)
      counter = std::make_shared<GameLogic::LittlePirrinGame::GameCurrencyPresenter>();
    processor = std::make_shared<PetAwardProcessor>(
        std::make_shared<PetInfoFinder>(
            pets, std::make_shared<PetExternalSettingTable>(ShippedPetExternalSettings()),
            std::make_shared<GameFramework::LocalizationTextHandler>(nullptr)),
        petList, std::make_shared<ApparelSpecialAwardCardPresenter>(card),
        std::make_shared<GameUI::AddCurrencyHandler>(
            account, rig.Make<GameNetwork::AddPlayerCreditCommand>(),
            rig.Make<GameNetwork::AddPlayerDiamondCommand>(), rig.Make<GameNetwork::AddPlayerYarnCommand>(),
            rig.Make<GameNetwork::AddPlayerSilverVineCommand>(),
            std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(
                std::make_shared<GameNetwork::GetAccountInfoQueueCommand>(
                    rig.Make<GameNetwork::GetAccountInfoCommand>(), account),
                std::make_shared<GameNetwork::GameCurrencyNumberWriter>(account, counters[0], counters[1],
                                                                        counters[2], counters[3]))),
        rig.Make<GameNetwork::AddNewPetCommand>(), listStep, account);
    // The client must know which cats are owned before an award can tell an owned one from a new
    // one. A fatal failure in here also keeps the test body from running, as GoogleTest skips it
    // when SetUp fails fatally.
    ReadList();
  }
  void TearDown() override { Stop(); }

  // Registers the end callback before executing, so that even an immediate finish is counted, then
  // polls the transport until the step reports its end.
  void ReadList() {
    int ends = 0;
    auto end = listStep->RegisterOnEndOfExecuted([&] { ++ends; });
    listStep->Execute();
    ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return ends > 0; }));
  }
  // Asks the server object directly instead of going through the transport, so the answer is there
  // at once and shows the server's own state, not what the client believes.
  nlohmann::json Server(const std::string& path) {
    return nlohmann::json::parse(server
                                     .Handle(path, R"({"PlayerID":")" + playerId + R"("})",
                                             GameNetwork::ProtocolHeaders::kBearerPrefix + token)
                                     .body);
  }
  // Looks at everything recorded since the last Clear, so a test that expects a second card has to
  // clear the recorder first.
  bool CardShown() const {
    const auto& calls = recorder->Calls();
    return std::find(calls.begin(), calls.end(), "SpecialAwardCardPresenter.Open") != calls.end();
  }

  std::shared_ptr<GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GetPlayerPetListProtocolHolder>();
  std::shared_ptr<GetPlayerPetListQueueCommand> listStep;  // made once the rig talks to the server
  std::shared_ptr<PetInfoTable> pets = std::make_shared<PetInfoTable>();
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  // Declared after recorder because its initialiser uses it, and members are initialised in
  // declaration order.
  std::shared_ptr<GameLogic::RewardSystem::SpecialAwardCardPresenter> card =
      std::make_shared<TestSupport::FakeSpecialAwardCardPresenter>(recorder);
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> counters[4];
  std::shared_ptr<PetAwardProcessor> processor;
};

TEST_F(PetAwardServerTest, AnOwnedCatIsOneSilverVineGrantAndANewOneJoinsWithItsCard) {
  ASSERT_TRUE(petList->IsPlayerOwnedPet(0));
  // Read beforehand so the checks hold for whatever balance the account starts with; from 100, the
  // counter would have to reach 130.
  const int silverVines = Server("GetAccountInfo")["CurrentSilverVines"].get<int>();
  processor->AddAwardPet(0);
  EXPECT_TRUE(CardShown());  // the exchanged-cat card at once
  // The card needs no answer, but the grant does: the fourth counter changes once the new balance
  // has come back.
  ASSERT_TRUE(TestSupport::PollUntil(*transport,
                                     [&] { return counters[3]->GetCurrentAmount() == silverVines + 30; }));
  EXPECT_EQ(Server("GetAccountInfo")["CurrentSilverVines"].get<int>(), silverVines + 30);
  // Still one entry, so the owned cat was paid out and not added a second time.
  EXPECT_EQ(Server("GetPlayerPetList")["PetStates"].size(), 1u);

  // Drops the first card's Open, which would otherwise make the next check fail.
  recorder->Clear();
  processor->AddAwardPet(5);
  // Checked before any polling: a new cat's card has to wait for the server.
  EXPECT_FALSE(CardShown());
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return CardShown(); }));
  EXPECT_TRUE(petList->IsPlayerOwnedPet(5));  // the list was read before the card
  // Pet 5 is Star3 and the card is given 2. The index fixes the rarity as the fourth call since
  // Clear.
  EXPECT_EQ(recorder->Calls()[3], "SpecialAwardCardPresenter.SetAwardRarity(2)");
  EXPECT_EQ(Server("GetPlayerPetList")["PetStates"].size(), 2u);
}

TEST_F(PetAwardServerTest, AJoinTheServerRefusesShowsNothing) {
  // Sent straight to the server, so petList keeps what SetUp read and the processor still treats
  // pet 5 as new.
  server.Handle("AddNewPet", R"({"PlayerID":")" + playerId + R"(","PetID":5})",
                GameNetwork::ProtocolHeaders::kBearerPrefix + token);  // owned, yet not in the client's list
  processor->AddAwardPet(5);
  // The logged error marks the end of the refused join; checking for a missing card any earlier
  // would prove nothing.
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] {
    return rig.log->Count(Logging::LogLevelEnum::Error, "Error add new pet form common command") == 1;
  }));
  EXPECT_FALSE(CardShown());
  EXPECT_FALSE(petList->IsPlayerOwnedPet(5));  // no list refresh
}

}  // namespace
