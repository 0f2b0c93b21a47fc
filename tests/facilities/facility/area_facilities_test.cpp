// Each area's facility: the start-up build from the stored slots, the builder, and the one placement path
// against the local server on 127.0.0.1.
#include "facilities/facility/area_facilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility/switch_facility_holder.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "facilities/views/facility_view.h"
#include "network/commands/room_object_commands.h"
#include "support/captured_log.h"
#include "support/fakes.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "ui/network/pet_room_block.h"

namespace {

using namespace GameLogic::FacilitySystem;
using GameNetwork::AreaSlotInfo;
using Strings = std::vector<std::string>;

// The shipped room's area group with the builder, the area records and the installer over it.
struct AreaRoom {
  // The room is put together from the inside out: the area group first, since the builder and the
  // installer both take a handle to it, and the builder before the installer, which is given it.
  // The handle is non-owning because the runtime keeps the group as a component of its "Room"
  // object.
  AreaRoom() {
    areas = AreaGroupSlotTemplate().InstantiateAs<AreaGroupSlot>(runtime.CreateObject("Room"));
    auto group = Engine::DI::NonOwning(areas);
    builder = std::make_shared<BuildFacilityFactoryPresenter>(
        std::make_shared<BuildFacilityModel>(), group,
        std::make_shared<BuildFacilitySettingTable>(ShippedFacilityArt()));
    builder->SetAreaAmount(10);
    builder->SetUp();
    // Sizing comes before the first lookup. Until the amount is set, a lookup answers nothing at
    // all, as the presenter test below shows, and Recorded would then read through an empty
    // result.
    records->SetAreaFacilityAmount(10);
    installer = std::make_shared<AreaFacilityInstaller>(
        builder, records, group, std::make_shared<SwitchFacilityHolder>(group, builder, nullptr, nullptr));
  }
  // The names of the objects standing under the area's pivot.
  Strings Standing(int area) {
    // Children already marked destroyed are skipped, because the start-up test replaces a facility
    // and looks again without stepping the runtime. A replaced object must not be counted beside
    // its successor.
    Strings names;
    for (auto* child :
         areas->GetFacilityStatusSettingView(area)->GetFacilityPivot()->GetGameObject().GetChildren())
      if (!child->IsDestroyed()) names.push_back(child->Name());
    return names;
  }
  // Reads through the record without a check, so the area must lie in 0 to 9. An area with no
  // facility has a record whose id is -1.
  int Recorded(int area) { return records->GetAreaFacility(area)->facilityId; }
  bool ViewHasFacility(int area) {
    return areas->GetFacilityStatusSettingView(area)->GetFacilityView()->IsFacilityExist();
  }
  // The yaw is in degrees and comes back within one positive turn, so an angle set as -30 reads as
  // 330.
  float PivotYaw(int area) {
    return areas->GetFacilityStatusSettingView(area)->GetFacilityPivot()->EulerAngles().y;
  }

  // Declared first so that it is destroyed last: members go in reverse order, and the builder,
  // records and installer must be gone before the objects they point into.
  Engine::Runtime runtime;
  AreaGroupSlot* areas = nullptr;
  std::shared_ptr<BuildFacilityFactoryPresenter> builder;
  std::shared_ptr<AreaFacilityPresenter> records =
      std::make_shared<AreaFacilityPresenter>(std::make_shared<AreaFacilityModel>());
  std::shared_ptr<AreaFacilityInstaller> installer;
};

// One row of the start-up test: the stored slots going in and the room expected afterwards. A slot
// reads as area, slot, object and angle, so {1, 0, 3, 0} is facility 3 in area 1, unturned. Object
// -1 stands for an empty slot.
struct StartUpCase {
  const char* name;
  std::vector<AreaSlotInfo> slots;
  std::vector<int> recorded;                        // per area 0 .. 2
  Strings area1;                                    // what stands in area 1
  // Rows that say nothing about backgrounds expect all four slots to stay empty.
  std::vector<int> backgrounds = {-1, -1, -1, -1};  // background slots 0 .. 3
};

TEST(GetPlayerAreaSlotInfoInitializer, BuildsEachAreasFacilityFromTheStoredSlots) {
  // In the last row {1, 2, 1002, 0} lands in background slot 2 x 1 + 2 - 1 = 3, and {0, 2, 1005,
  // 0} in slot 1. The row {0, 3, 1004, 0} names a slot beyond the two backgrounds of an area. Run
  // through the same sum it would give 2 and overwrite the 1001 of area 1, so the expected 1001
  // also shows that it is dropped.
  const std::vector<StartUpCase> cases = {
      {"all empty", {{0, 0, -1, 0}, {1, 0, -1, 0}, {1, 1, -1, 0}}, {-1, -1, -1}, {}},
      {"one each", {{0, 0, 2, 0}, {1, 0, 3, 0}}, {2, 3, -1}, {"CatBedFacility"}},
      {"the second record of an area replaces the first",
       {{1, 0, 1, 0}, {1, 0, 5, 0}},
       {-1, 5, -1},
       {"CatTunnelFacility"}},
      {"background slots change no facility and are recorded as slots 2 x area + slot - 1",
       {{1, 1, 1001, 0}, {1, 2, 1002, 0}, {2, 0, 4, 0}, {0, 2, 1005, 0}, {0, 1, -1, 0}, {0, 3, 1004, 0}},
       {-1, -1, 4},
       {},
       {-1, 1005, 1001, 1002}},
  };
  for (const auto& c : cases) {
    // A new room for each row, so that no facility or record carries over from the row before.
    AreaRoom room;
    auto holder = std::make_shared<GetPlayerAreaSlotInfoProtocolHolder>();
    holder->SetAreaSlotInfos(c.slots);
    auto backgrounds = std::make_shared<SlotBackgroundPresenter>(std::make_shared<SlotBackgroundModel>());
    // Every background slot gets an empty record first, so a slot that no stored row mentions can
    // still be looked up and reads -1.
    std::vector<SlotBackgroundInfo> empty;
    for (int slot = 0; slot < kBackgroundSlotAmount; ++slot) empty.push_back({-1, slot});
    backgrounds->SetSlotBackgroundInfo(empty);
    GetPlayerAreaSlotInfoInitializer(holder, room.installer, backgrounds)
        .InitializeGetPlayerAreaSlotInfoReceiverData();
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(backgrounds->GetSlotBackground(slot)->objectId, c.backgrounds[static_cast<std::size_t>(slot)])
          << c.name << " background slot " << slot;
    for (int area = 0; area < 3; ++area) {
      EXPECT_EQ(room.Recorded(area), c.recorded[static_cast<std::size_t>(area)])
          << c.name << " area " << area;
      // The record and the area's view are filled separately, so both are checked: the view must
      // hold a facility exactly when the record is not -1.
      EXPECT_EQ(room.ViewHasFacility(area), c.recorded[static_cast<std::size_t>(area)] != -1) << c.name;
    }
    // Comparing the whole list also catches a leftover. In the replacement row, facility 1 must be
    // gone and not merely joined by facility 5.
    EXPECT_EQ(room.Standing(1), c.area1) << c.name;
  }
}

TEST(AreaFacilityInstaller, TurnsThePivotToTheAngleAndKeepsTheInstanceStraight) {
  AreaRoom room;
  // Area 2, slot 0, facility 1, turned by -30 degrees. The angle goes to the pivot and the
  // instance keeps an identity local rotation. If both were turned, the facility would stand at
  // twice the angle.
  room.installer->BuildFacility({2, 0, 1, -30});
  EXPECT_NEAR(room.PivotYaw(2), 330, 1e-3);
  auto* instance = room.builder->GetAreaFacilityObject(2);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetTransform().LocalRotation(), Engine::Quaternion::Identity());
  EXPECT_NE(room.builder->GetFacilityTemplateViewByArea(2), nullptr);
  // The area's view and the builder must share one template view. Two separate ones could drift
  // apart after a swap.
  EXPECT_EQ(room.areas->GetFacilityStatusSettingView(2)->GetFacilityView()->GetFacilityTemplateView(),
            room.builder->GetFacilityTemplateViewByArea(2));
}

TEST(BuildFacilityFactoryPresenter, NoFacilityEmptiesTheAreaAndAnIdWithoutArtBuildsNothing) {
  // Created before the room, so it already listens while the room is built and outlives everything
  // that may log.
  TestSupport::CapturedLog log;
  AreaRoom room;
  room.builder->BuildFacilityInArea(0, 1);
  // Id -1 is the way to clear an area: the object, the builder's flag and the template view must
  // all go together.
  room.builder->BuildFacilityInArea(0, -1);
  EXPECT_TRUE(room.Standing(0).empty());
  EXPECT_FALSE(room.builder->IsFacilityExist(0));
  EXPECT_EQ(room.builder->GetFacilityTemplateViewByArea(0), nullptr);
  // An id without art is no failure for the caller: the area stays empty and one warning names the
  // facility and the area.
  room.builder->BuildFacilityInArea(1, 99);
  EXPECT_TRUE(room.Standing(1).empty());
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "No art for facility 99: area 1 stays empty."), 1);
}

TEST(AreaFacilityPresenter, RecordsByAreaAndNoneForAnAreaWithoutOne) {
  AreaFacilityPresenter records(std::make_shared<AreaFacilityModel>());
  EXPECT_FALSE(records.GetAreaFacility(0));
  records.SetAreaFacilityAmount(10);
  // The facility id comes first and the area second, the other way round from the install data:
  // this is facility 4 in area 3.
  records.SetAreaFacility({4, 3});
  EXPECT_EQ(records.GetAreaFacility(3)->facilityId, 4);
  // Two kinds of nothing: area 9 is the last valid one and has a record with id -1, while area 10
  // is out of range and has no record. Callers must test the result before reading the id.
  EXPECT_EQ(records.GetAreaFacility(9)->facilityId, -1);
  EXPECT_FALSE(records.GetAreaFacility(10));
}

TEST(BackgroundSlotNumbers, NumberTheTwoBackgroundSlotsOfEachAreaAcrossTheRoom) {
  for (int area = 0; area < 10; ++area) {
    // Slot 0 of an area holds its facility, so the backgrounds start at slot 1. Area 3, slot 2
    // gives 2 x 3 + 2 - 1 = 7, and 7 must lead back to area 3 and slot 2.
    for (int slot = 1; slot <= 2; ++slot) {
      const int number = BackgroundSlotNumber(area, slot);
      EXPECT_EQ(number, 2 * area + slot - 1);
      EXPECT_EQ(BackgroundSlotArea(number), area);
      EXPECT_EQ(BackgroundSlotSlot(number), slot);
    }
  }
}

// Keeps both the number of Show calls and the current state. The tests wait on the state and use
// the count to tell that a confirm blocked the room once, or not at all.
struct CountingBlock : GameUI::IPetRoomBlock {
  void Show() override {
    ++shows;
    shown = true;
  }
  void Hide() override { shown = false; }
  int shows = 0;
  bool shown = false;
};

// Notes the call instead of refilling a bag, so a test can tell whether the handler asked for the
// bag to be rebuilt.
class RecordingOwnedInitializer : public TestSupport::Fake<PlayerOwnedFacilityInfoInitializer> {
 public:
  using Fake::Fake;
  void InitializePlayerOwnedFacilityInfo() override { Note_("InitializePlayerOwnedFacilityInfo"); }
};

// The handler against the local server: a new player owning two of facility 1, with area 0 open.
struct PlacementTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override {
    Start("placement");
    // Two calls give the player two of facility 1, so one is still free after the first install.
    for (int i = 0; i < 2; ++i) Call("AddPlayerSceneObject", Body(R"("ObjectID":1)"));
    // The handler works on the installer of this fixture's room, so what it restores after a
    // refusal can be read back through the room.
    handler = std::make_shared<InstallPlayerSceneObjectHandler>(
        block, rig.Make<GameNetwork::InstallPlayerSceneObjectCommand>(),
        rig.Make<GameNetwork::ChangeSceneObjectAngleCommand>(),
        rig.Make<GameNetwork::GetPlayerAreaSlotInfoCommand>(),
        std::make_shared<GetPlayerOwnedFacilityInfoQueueCommand>(
            rig.Make<GameNetwork::GetPlayerOwnedFacilityInfoCommand>(), account, owned),
        std::make_shared<RecordingOwnedInitializer>(calls), room.installer, account);
  }
  void TearDown() override { Stop(); }
  std::string Player() const { return R"({"PlayerID":")" + playerId + R"("})"; }
  // Puts the player id in front of the given members, which must be ready JSON text and not empty.
  // The tests compare the result with the sent text literally, so the order of members and forms
  // such as 30.0 matter.
  std::string Body(const std::string& members) const {
    return R"({"PlayerID":")" + playerId + R"(",)" + members + "}";
  }
  // The screen's confirm: the slot as found, then the placement; waits until the room is released.
  void Confirm(int prevId, float prevAngle, GameNetwork::SceneObjectInstallData data) {
    // The previous id and angle must be set before Install, which compares them with the new data
    // to choose between installing, turning and sending nothing.
    handler->SetPrevSceneObjectID(prevId);
    handler->SetPrevSceneObjectAngle(prevAngle);
    handler->Install(data);
    // A failed assertion returns from this helper alone, and the calling test runs on.
    ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return !block->shown; }));
  }
  // The server's slot 0 records as "area:object@angle".
  Strings ServerFacilities() {
    // Asked through Call, which leaves no entry in Sent(), so the tests can read the server's
    // state between their counts of requests. The angle is cut to a whole number: 45.5 is listed
    // as 45.
    Strings slots;
    auto answer = nlohmann::json::parse(Call("GetPlayerAreaSlotInfo", Player()));
    for (const auto& slot : answer["AreaSlotInfos"])
      if (slot["SlotID"] == 0 && slot["ObjectID"] != -1)
        slots.push_back(std::to_string(slot["AreaID"].get<int>()) + ":" +
                        std::to_string(slot["ObjectID"].get<int>()) + "@" +
                        std::to_string(slot["Angle"].get<int>()));
    return slots;
  }

  AreaRoom room;
  std::shared_ptr<CountingBlock> block = std::make_shared<CountingBlock>();
  std::shared_ptr<TestSupport::CallRecorder> calls = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> owned =
      std::make_shared<GetPlayerOwnedFacilityInfoProtocolHolder>();
  std::shared_ptr<InstallPlayerSceneObjectHandler> handler;
};

TEST_F(PlacementTest, ANewObjectInstallsWithItsAngleAndTheOwnedCountsAreReadAgain) {
  Confirm(-1, 0, {0, 0, 1, 30});
  EXPECT_EQ(Sent(), (Strings{"InstallPlayerSceneObject " +
                                 Body(R"("AreaID":0,"SlotID":0,"TargetObjectID":1,"Angle":30.0)"),
                             "GetPlayerOwnedFacilityInfo " + Player()}));
  EXPECT_EQ(block->shows, 1);
  EXPECT_EQ(ServerFacilities(), Strings{"0:1@30"});
  // Two are owned and one now stands in area 0, so one is left free.
  EXPECT_EQ(owned->GetSceneObjectInfos().front().AvlAmount, 1);
  EXPECT_TRUE(calls->Calls().empty());  // the bag kept its own swap
}

TEST_F(PlacementTest, TheSameObjectAtAnotherAngleOnlyTurnsAndNoChangeSendsNothing) {
  Confirm(-1, 0, {0, 0, 1, 30});
  const std::size_t before = Sent().size();
  // The id is still 1 and only the angle differs, so a single turn request goes out, and the owned
  // counts are not read again because none of them changed.
  Confirm(1, 30, {0, 0, 1, 45.5f});
  EXPECT_EQ(Sent().back(), "ChangeAreaSlotAngle " + Body(R"("AreaID":0,"SlotID":0,"Angle":45.5)"));
  EXPECT_EQ(Sent().size(), before + 1);
  EXPECT_EQ(ServerFacilities(), Strings{"0:1@45"});
  handler->Install({0, 0, 1, 45.5f});  // the values last recorded are 1 at 30: a turn again
  // Install does not update the previous values itself. Setting the angle here makes the next
  // Install see facility 1 at 45.5 on both sides, which is no change.
  handler->SetPrevSceneObjectAngle(45.5f);
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return !block->shown; }));
  const int shows = block->shows;
  handler->Install({0, 0, 1, 45.5f});
  EXPECT_FALSE(block->shown);
  EXPECT_EQ(block->shows, shows);
  // The two turns account for both added requests; the third Install added none.
  EXPECT_EQ(Sent().size(), before + 2);
}

TEST_F(PlacementTest, ARefusedInstallRestoresTheAreaFromTheServerAndRebuildsTheBag) {
  Confirm(-1, 0, {0, 0, 1, 0});
  room.installer->BuildFacility({0, 0, 2, 0});  // the local swap the server refuses: none of 2 is owned
  Confirm(1, 0, {0, 0, 2, 0});
  const Strings sent = Sent();
  // The first confirm sent two requests, the install and the owned counts. The refused one adds
  // its install, the read of the areas and the owned counts, which makes five. This is an
  // assertion because the lines below index into the list.
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[2].rfind("InstallPlayerSceneObject ", 0), 0u);
  EXPECT_EQ(sent[3].rfind("GetPlayerAreaSlotInfo ", 0), 0u);
  EXPECT_EQ(sent[4].rfind("GetPlayerOwnedFacilityInfo ", 0), 0u);
  // Facility 1 was never built locally in this test, so finding it here shows that the area was
  // rebuilt from the server's answer.
  EXPECT_EQ(room.Recorded(0), 1);
  EXPECT_EQ(room.Standing(0), Strings{"CatTowerFacility"});
  EXPECT_EQ(calls->Calls(), Strings{"PlayerOwnedFacilityInfoInitializer.InitializePlayerOwnedFacilityInfo"});
}

TEST_F(PlacementTest, ARefusedInstallIntoALockedEmptyAreaEmptiesThatAreaAndNoOther) {
  Confirm(-1, 0, {0, 0, 1, 0});
  // Confirm leaves the local room alone, so the facility the server already holds in area 0 is
  // built by hand. It must survive the refusal in area 3.
  room.installer->BuildFacility({0, 0, 1, 0});
  room.installer->BuildFacility({3, 0, 1, 0});  // area 3 is locked on the server
  Confirm(-1, 0, {3, 0, 1, 0});
  EXPECT_EQ(room.Recorded(3), -1);
  EXPECT_TRUE(room.Standing(3).empty());
  EXPECT_EQ(room.Recorded(0), 1);
  EXPECT_EQ(room.Standing(0), Strings{"CatTowerFacility"});
  EXPECT_EQ(ServerFacilities(), Strings{"0:1@0"});
}

}  // namespace
