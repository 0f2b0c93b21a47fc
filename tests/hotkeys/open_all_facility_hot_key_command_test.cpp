/*
 * Runs the command that adds every facility in the settings table, with real queue commands over a
 * fake transport, so each request waits until the test answers it. The facilities are added one at
 * a time in table order, then the owned facilities are fetched once and passed to the recorded
 * initializer. Each test presses the command and then steps through the chain with AnswerLast.
 */
#include "ui/hotkeys/developer/open_all_facility_hot_key_command.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "facilities/build_facility_setting_table.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "framework/call_recorder.h"
#include "network/account/account_info.h"
#include "network/commands/room_object_commands.h"
#include "support/facility_fakes.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameUI;
namespace Facility = GameLogic::FacilitySystem;
using Strings = std::vector<std::string>;

struct FacilityRig {
  explicit FacilityRig(const std::vector<int>& facilityIds) {
    account->playerId = "p1";
    for (int id : facilityIds) table->Add({id, "", {}});
    // Built last in the constructor, since it takes the table, the account and the recorder; those
    // already exist through their member initializers.
    command = std::make_shared<OpenAllFacilityHotKeyCommand>(
        table,
        std::make_shared<Facility::AddPlayerSceneObjectQueueCommand>(
            rig.Make<GameNetwork::AddPlayerSceneObjectCommand>(), account),
        std::make_shared<Facility::GetPlayerOwnedFacilityInfoQueueCommand>(
            rig.Make<GameNetwork::GetPlayerOwnedFacilityInfoCommand>(), account),
        std::make_shared<TestSupport::FakePlayerOwnedFacilityInfoInitializer>(recorder));
  }
  // The path of the open request, then its answer.
  std::string AnswerLast() {
    // The address is copied before the answer is given, because the answer lets the command send
    // its next request, which then becomes the last one.
    const std::string url = rig.transport->LastRequest().url;
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok("{}"));
    rig.Frame();
    // Keeps what follows the last slash, so an address ending in "/AddPlayerSceneObject" gives
    // "AddPlayerSceneObject".
    return url.substr(url.rfind('/') + 1);
  }

  TestSupport::ProtocolRig rig;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<Facility::BuildFacilitySettingTable> table =
      std::make_shared<Facility::BuildFacilitySettingTable>();
  std::shared_ptr<GameFramework::CallRecorder> recorder = std::make_shared<GameFramework::CallRecorder>();
  std::shared_ptr<OpenAllFacilityHotKeyCommand> command;
};

TEST(OpenAllFacilityHotKeyCommand, AddsEachFacilityOnThePreviousAnswerThenRefreshesTheBag) {
  FacilityRig r({1001, 1002});
  r.command->Execute();
  // A press while the first request is open must be ignored; the total of three requests at the
  // end confirms it.
  r.command->Execute();
  EXPECT_EQ(r.rig.transport->LastRequest().body, R"({"PlayerID":"p1","ObjectID":1001})");
  EXPECT_EQ(r.AnswerLast(), "AddPlayerSceneObject");
  EXPECT_EQ(r.rig.transport->LastRequest().body, R"({"PlayerID":"p1","ObjectID":1002})");
  EXPECT_EQ(r.AnswerLast(), "AddPlayerSceneObject");
  // Both facilities are added by now, but the initializer may run only on the answer to the
  // refresh that follows.
  EXPECT_TRUE(r.recorder->Calls().empty());
  EXPECT_EQ(r.AnswerLast(), "GetPlayerOwnedFacilityInfo");
  EXPECT_EQ(r.recorder->Calls(),
            Strings{"PlayerOwnedFacilityInfoInitializer.InitializePlayerOwnedFacilityInfo"});
  EXPECT_FALSE(r.command->IsProgressing());
  EXPECT_EQ(r.rig.transport->Requests().size(), 3u);
}

// With nothing to add, the chain must go straight to the refresh; a command that waited for a
// first add answer would never end.
TEST(OpenAllFacilityHotKeyCommand, WithNoSettingsOnlyRefreshesTheBag) {
  FacilityRig r({});
  r.command->Execute();
  EXPECT_EQ(r.AnswerLast(), "GetPlayerOwnedFacilityInfo");
  EXPECT_FALSE(r.command->IsProgressing());
  EXPECT_EQ(r.rig.transport->Requests().size(), 1u);
}

}  // namespace
