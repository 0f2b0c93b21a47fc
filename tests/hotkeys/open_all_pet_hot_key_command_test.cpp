/*
 * Runs the command that adds every cat in the settings and then restarts each cat's coin cycle,
 * over a fake transport and a game clock set to a known noon. The cats are added one by one, each
 * on the previous answer, and then the player's cat list is fetched. Only when that list arrives
 * are the cycles, the new-cat hints and the apparel entries written, since the room slots in it
 * decide which cycles run. The test answers each request by hand and checks the state between
 * answers.
 */
#include "ui/hotkeys/developer/open_all_pet_hot_key_command.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_initializers.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "network/serverdata/server_clock.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/pet_info_finder.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "support/apparel_fakes.h"
#include "support/call_recorder.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameUI;
using GameFramework::MakeDateTime;
namespace Room = GameLogic::PetRoomSystem;
namespace Slots = GameLogic::PetSlotSystem;
using Strings = std::vector<std::string>;

struct OpenAllPetRig {
  OpenAllPetRig() {
    account->playerId = "p1";
    // The server's noon is paired with the device's present moment, so the game time counts from
    // noon and the expected cycle times can be written out exactly.
    clock->SetServerFocusTime(MakeDateTime(2024, 3, 1, 12, 0, 0));
    clock->SetClientFocusTime(GameNetwork::DeviceLocalNow(runtime->GetClock()));
    // Cat 3 is placed before cat 1, so the test can tell the order of the settings from the order
    // of the ids.
    Room::PetExternalSetting second, first;
    second.petId = 3;
    first.petId = 1;
    auto finder = std::make_shared<Room::PetInfoFinder>(
        std::make_shared<Room::PetInfoTable>(),
        std::make_shared<Room::PetExternalSettingTable>(std::vector<Room::PetExternalSetting>{second, first}),
        nullptr);
    // The second number is the length of the cat's coin cycle in seconds: 600 makes cat 3 due at
    // 12:10 and 60 makes cat 1 due at 12:01.
    table->Add({3, 600, {}});
    table->Add({1, 60, {}});
    command = std::make_shared<OpenAllPetHotKeyCommand>(
        finder, account, rig.Make<GameNetwork::AddNewPetCommand>(),
        std::make_shared<Room::GetPlayerPetListQueueCommand>(rig.Make<GameNetwork::GetPlayerPetListCommand>(),
                                                             petList, account),
        petList, clock, table, statuses,
        std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(recorder), apparel);
  }
  // Answers the open request and runs a frame, after which the command has moved on to its next
  // step. The empty object is enough for the add requests; the list request needs a body with the
  // cats in it.
  void Answer(const std::string& body = "{}") {
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(body));
    rig.Frame();
  }
  std::string LastBody() const { return rig.transport->LastRequest().body; }

  TestSupport::ProtocolRig rig;
  std::shared_ptr<Engine::Runtime> runtime =
      std::make_shared<Engine::Runtime>(std::make_shared<Engine::FakeClock>());
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> clock =
      std::make_shared<GameNetwork::GameDateTimeTempHolder>(
          std::make_shared<GameNetwork::ClientTimeTempHolder>(),
          std::make_shared<GameNetwork::GetServerTimeTempHolder>(), runtime);
  std::shared_ptr<Slots::PetAwardCreditTable> table = std::make_shared<Slots::PetAwardCreditTable>();
  // The queue command and the tested command must share this holder: the first is given it to
  // store the fetched list, the second to read the room slots.
  std::shared_ptr<Room::GetPlayerPetListProtocolHolder> petList =
      std::make_shared<Room::GetPlayerPetListProtocolHolder>();
  // The reader inside takes the same credit table and runtime as the rest of the rig, so the
  // cycles and the clock stay in step.
  std::shared_ptr<Slots::PetAwardCreditStatusLocalTxtHolder> statuses =
      std::make_shared<Slots::PetAwardCreditStatusLocalTxtHolder>(
          std::make_shared<Slots::PetAwardCreditStatusLocalTempReader>(table, runtime));
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TestSupport::RecordingPetApparelInfoTempHolder> apparel =
      std::make_shared<TestSupport::RecordingPetApparelInfoTempHolder>();
  std::shared_ptr<OpenAllPetHotKeyCommand> command;
};

TEST(OpenAllPetHotKeyCommand, AddsEachCatOnThePreviousAnswerThenRestartsEveryCatsCoinCycle) {
  OpenAllPetRig r;
  r.command->Execute();
  r.command->Execute();  // pressed again while the requests are open
  // One request after two presses shows that the second was ignored, and also that cat 1 waits for
  // cat 3's answer.
  ASSERT_EQ(r.rig.transport->Requests().size(), 1u);
  EXPECT_EQ(r.LastBody(), R"({"PlayerID":"p1","PetID":3})");
  r.Answer();
  EXPECT_EQ(r.LastBody(), R"({"PlayerID":"p1","PetID":1})");
  r.Answer();
  EXPECT_NE(r.rig.transport->LastRequest().url.find("GetPlayerPetList"), std::string::npos);
  EXPECT_TRUE(r.command->IsProgressing());
  // Adding the cats has not touched the cycles; they depend on the list that is still to come.
  EXPECT_TRUE(r.statuses->GetPetsAwardCreditStatus().empty());

  // The list names cat 1 first, yet the cycles, hints and apparel entries below come out as 3, 1,
  // so their order follows the settings and not the answer.
  r.Answer(R"({"PlayerID":"p1","PetStates":[{"PetID":1,"RoomSlot":-1},{"PetID":3,"RoomSlot":2}]})");
  const auto noon = MakeDateTime(2024, 3, 1, 12, 0, 0);
  const auto& cycles = r.statuses->GetPetsAwardCreditStatus();
  // Stops the test on a wrong size, because both entries are indexed below.
  ASSERT_EQ(cycles.size(), 2u);
  EXPECT_EQ(cycles[0].petId, 3);
  EXPECT_EQ(cycles[0].remainUpdateTime, MakeDateTime(2024, 3, 1, 12, 10, 0));
  // Cat 3 sits in room slot 2, so its cycle runs. Cat 1 has slot -1 and gets a due time as well,
  // but its cycle is stopped.
  EXPECT_FALSE(cycles[0].isStop);
  EXPECT_EQ(cycles[0].startStopTime, noon);
  EXPECT_EQ(cycles[1].petId, 1);
  EXPECT_EQ(cycles[1].remainUpdateTime, MakeDateTime(2024, 3, 1, 12, 1, 0));
  EXPECT_TRUE(cycles[1].isStop) << "in no room slot";
  EXPECT_EQ(r.recorder->Calls(), (Strings{"NewApparelHintStatusHandler.AddNewPet(3)",
                                          "NewApparelHintStatusHandler.AddNewPet(1)"}));
  EXPECT_EQ(r.apparel->AddedPets(), (std::vector<int>{3, 1}));
  EXPECT_FALSE(r.command->IsProgressing());
  // Two adds and one list request: writing the cycles, hints and apparel entries sends nothing
  // more to the server.
  EXPECT_EQ(r.rig.transport->Requests().size(), 3u);
}

}  // namespace
