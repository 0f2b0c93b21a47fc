#include "ui/hotkeys/developer/open_all_facility_hot_key_command.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "facilities/build_facility_setting_table.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "network/account/account_info.h"
#include "network/commands/room_object_commands.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameUI;
namespace Facility = GameLogic::FacilitySystem;

struct FacilityRig {
  explicit FacilityRig(const std::vector<int>& facilityIds) {
    account->playerId = "p1";
    for (int id : facilityIds) table->Add({id, "", {}, {}});
    command = std::make_shared<OpenAllFacilityHotKeyCommand>(
        table,
        std::make_shared<Facility::AddPlayerSceneObjectQueueCommand>(
            rig.Make<GameNetwork::AddPlayerSceneObjectCommand>(), account,
            std::make_shared<Facility::AddPlayerSceneObjectProtocolHolder>()),
        std::make_shared<Facility::GetPlayerOwnedFacilityInfoQueueCommand>(
            rig.Make<GameNetwork::GetPlayerOwnedFacilityInfoCommand>(), account, owned),
        std::make_shared<Facility::PlayerOwnedFacilityInfoInitializer>(owned, bag));
  }
  // The path of the open request, then its answer.
  std::string AnswerLast(const std::string& answer = "{}") {
    const std::string url = rig.transport->LastRequest().url;
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(answer));
    rig.Frame();
    return url.substr(url.rfind('/') + 1);
  }

  TestSupport::ProtocolRig rig;
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<Facility::BuildFacilitySettingTable> table =
      std::make_shared<Facility::BuildFacilitySettingTable>();
  std::shared_ptr<Facility::GetPlayerOwnedFacilityInfoProtocolHolder> owned =
      std::make_shared<Facility::GetPlayerOwnedFacilityInfoProtocolHolder>();
  // The bag's model only: the panel's view takes no part in filling it.
  std::shared_ptr<Facility::FacilityBagPresenter> bag = std::make_shared<Facility::FacilityBagPresenter>(
      std::make_shared<Facility::FacilityBagModel>(), nullptr);
  std::shared_ptr<OpenAllFacilityHotKeyCommand> command;
};

TEST(OpenAllFacilityHotKeyCommand, AddsEachFacilityOnThePreviousAnswerThenRefreshesTheBag) {
  FacilityRig r({1001, 1002});
  r.command->Execute();
  r.command->Execute();
  EXPECT_EQ(r.rig.transport->LastRequest().body, R"({"PlayerID":"p1","ObjectID":1001})");
  EXPECT_EQ(r.AnswerLast(), "AddPlayerSceneObject");
  EXPECT_EQ(r.rig.transport->LastRequest().body, R"({"PlayerID":"p1","ObjectID":1002})");
  EXPECT_EQ(r.AnswerLast(), "AddPlayerSceneObject");
  EXPECT_TRUE(r.bag->GetBag().empty());
  EXPECT_EQ(r.AnswerLast(R"({"AmountInfos":[{"ObjectID":1001,"TotalAmount":2,"AvlAmount":1},)"
                         R"({"ObjectID":1002,"TotalAmount":1,"AvlAmount":1}]})"),
            "GetPlayerOwnedFacilityInfo");
  ASSERT_EQ(r.bag->GetBag().size(), 2u);
  EXPECT_EQ(r.bag->GetBag()[0].facilityId, 1001);
  EXPECT_EQ(r.bag->GetBag()[0].facilityAmount, 1);
  EXPECT_EQ(r.bag->GetBag()[1].facilityId, 1002);
  EXPECT_FALSE(r.command->IsProgressing());
  EXPECT_EQ(r.rig.transport->Requests().size(), 3u);
}

TEST(OpenAllFacilityHotKeyCommand, WithNoSettingsOnlyRefreshesTheBag) {
  FacilityRig r({});
  r.command->Execute();
  EXPECT_EQ(r.AnswerLast(), "GetPlayerOwnedFacilityInfo");
  EXPECT_FALSE(r.command->IsProgressing());
  EXPECT_EQ(r.rig.transport->Requests().size(), 1u);
}

}  // namespace
