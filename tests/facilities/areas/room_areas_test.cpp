// The room's areas: the move boxes, the union of the unlocked areas and the login's unlocking.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "facilities/area_unlock_initializer.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_unlock_setters.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/get_player_room_area_info_holder.h"
#include "framework/exceptions.h"
#include "support/captured_log.h"
#include "support/thrown_message.h"

namespace {

namespace Facilities = GameLogic::FacilitySystem;
using GameFramework::Cube;

// Checks how area boxes become the box in which the room's cats may move. At login the holder
// keeps the reply's areas, the initializer unlocks as many in UnlockAreaContent, and the boundary
// setter puts the union of the unlocked areas into the room's MoveBoundary. The first tests pin
// down the arithmetic of a single box and of the union, the fixture runs the login path, and the
// last test covers the list checks that MoveBoundaryUnLockHandler makes in SetUp.
Facilities::AreaSize Area(float pivotX, float width, float y = 0, float z = 0, float depth = 4) {
  Facilities::AreaSize area;
  area.cube = {{pivotX, y, z}, {width, 1, depth}};
  return area;
}

TEST(MoveBoundary, WorldBoxIsTheLocalBoxMovedByThePositionAndScaledInXAndZ) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("Box");
  object.GetTransform().SetLocalPosition({10, 2, 0});
  object.GetTransform().SetLocalScale({0.5f, 3, 2});
  auto* boundary = object.AddComponent<Facilities::MoveBoundary>();
  // The pivot is moved but not scaled: x is 10 - 2 = 8, and the width is 4 * 0.5 = 2, giving 7 to
  // 9. Depth is 3 * 2 = 6. The height is 2 + 1 = 3, so the y scale of 3 has no part in it.
  boundary->SetLocalBoundary({{-2, 1, 0}, {4, 1, 3}});
  // Held by reference on purpose: the later checks read the new values through it and compare its
  // address.
  const Cube& world = boundary->GetWorldBoundary();
  EXPECT_FLOAT_EQ(world.left(), 7);
  EXPECT_FLOAT_EQ(world.right(), 9);
  EXPECT_FLOAT_EQ(world.size.z, 6);
  EXPECT_FLOAT_EQ(boundary->GetBoundaryPositionY(), 3);
  // Updated in place: a holder of the box sees the new values.
  boundary->SetPivot({0, 0, 0});
  boundary->ResetBoundary();
  EXPECT_FLOAT_EQ(world.pivot.x, 10);
  EXPECT_EQ(&boundary->GetWorldBoundary(), &world);
}

// The extremes only determine the expected centre. The width is listed separately because it need
// not equal right minus left.
struct UnionCase {
  const char* name;
  std::vector<Facilities::AreaSize> areas;
  float left, right, width;
};

TEST(UnlockAreaContent, UnionSpansTheExtremesAndSumsTheWidths) {
  // In the overlapping case the areas span -3 to 3 and 2 to 8. The centre is (-3 + 8) / 2 = 2.5,
  // while the width is 6 + 6 = 12 and not the 11 between the extremes. The first case shows that a
  // negative size counts by its absolute value.
  const std::vector<UnionCase> cases = {
      {"one area, negative size", {Area(3, -6, 2, 1, -4)}, 0, 6, 6},
      {"touching", {Area(0, 6), Area(6, 6)}, -3, 9, 12},
      {"overlapping by one", {Area(0, 6), Area(5, 6)}, -3, 8, 12},
      {"right to left", {Area(6, 6), Area(0, 6), Area(-6, 6)}, -9, 9, 18},
  };
  for (const auto& c : cases) {
    auto content =
        std::make_shared<Facilities::UnlockAreaContent>(std::make_shared<Facilities::AreaSizeTable>(c.areas));
    // One call unlocks one area, in table order, so this opens the whole table.
    for (std::size_t i = 0; i < c.areas.size(); ++i) content->UnLockNext();
    const Cube box = content->GetUnLockBoundary();
    EXPECT_FLOAT_EQ(box.pivot.x, (c.left + c.right) / 2) << c.name;
    EXPECT_FLOAT_EQ(box.size.x, c.width) << c.name;
    // Height and z centre come from the first area; just the first case has values other than zero
    // here.
    EXPECT_FLOAT_EQ(box.pivot.y, c.areas.front().cube.pivot.y) << c.name;
    EXPECT_FLOAT_EQ(box.pivot.z, c.areas.front().cube.pivot.z) << c.name;
    EXPECT_FLOAT_EQ(box.size.z, 4) << c.name;
  }
}

class AreaUnLockInitializerTest : public ::testing::Test {
 protected:
  AreaUnLockInitializerTest() {
    boundary_ = Facilities::MoveBoundaryTemplate().InstantiateAs<Facilities::MoveBoundary>(
        runtime_.CreateObject("Room"));
    content_ = std::make_shared<Facilities::UnlockAreaContent>(
        std::make_shared<Facilities::AreaSizeTable>(Facilities::ShippedRoomAreas()));
    // The initializer and both setters share one content, so the areas it unlocks are the ones the
    // setters read. The boundary is wrapped in a shared_ptr that owns nothing, because the object
    // belongs to runtime_ and must not be deleted twice.
    initializer_ = std::make_shared<Facilities::AreaUnLockInitializer>(
        content_, std::make_shared<Facilities::UnLockAreaCameraSetter>(content_, nullptr),
        std::make_shared<Facilities::AreUnLockMovingBoundarySetter>(
            std::shared_ptr<Facilities::MoveBoundary>(std::shared_ptr<void>(), boundary_), content_));
  }
  // The login's step: the reply's areas stored, then as many unlocked.
  void Login(int areas) {
    // Default entries are enough, since only their number matters to the unlocking.
    holder_.SetUnlockInfo(std::vector<GameNetwork::RoomAreaInfo>(static_cast<std::size_t>(areas)));
    initializer_->InitArea(holder_.GetUnlockProgress());
  }

  // Declared first and so destroyed last: boundary_ points to a component that lives in this
  // runtime.
  Engine::Runtime runtime_;
  Facilities::MoveBoundary* boundary_ = nullptr;
  std::shared_ptr<Facilities::UnlockAreaContent> content_;
  std::shared_ptr<Facilities::AreaUnLockInitializer> initializer_;
  Facilities::GetPlayerRoomAreaInfoHolder holder_;
};

TEST_F(AreaUnLockInitializerTest, NoAreasUnlockNothingAndKeepTheEditorBox) {
  Login(0);
  EXPECT_EQ(content_->GetLatestUnLockIndex(), 0);
  // The first area would give this same box, so it is the count of 0 above that proves nothing was
  // unlocked.
  EXPECT_FLOAT_EQ(boundary_->GetWorldBoundary().size.x, 6);
  EXPECT_FLOAT_EQ(boundary_->GetWorldBoundary().pivot.x, 0);
}

TEST_F(AreaUnLockInitializerTest, SomeAreasWidenTheRoomBoxOverThem) {
  std::vector<GameNetwork::RoomAreaInfo> infos(3);
  infos[1].Activated = true;  // the flags do not count
  holder_.SetUnlockInfo(infos);
  initializer_->InitArea(holder_.GetUnlockProgress());
  EXPECT_EQ(content_->GetLatestUnLockIndex(), 3);
  EXPECT_FLOAT_EQ(boundary_->GetWorldBoundary().left(), -3);
  // Three areas of 6 side by side, starting at -3, end at -3 + 18 = 15.
  EXPECT_FLOAT_EQ(boundary_->GetWorldBoundary().right(), 15);
}

TEST_F(AreaUnLockInitializerTest, MoreAreasThanTheRoomHasOpenAllAndWarn) {
  // Has to exist before the login to catch its warning.
  TestSupport::CapturedLog log;
  Login(12);
  // The surplus of two is dropped and does not fail the login; ten areas of 6 make the width of 60
  // below.
  EXPECT_EQ(content_->GetLatestUnLockIndex(), 10);
  EXPECT_FALSE(content_->CanUnLockNextArea());
  EXPECT_FLOAT_EQ(boundary_->GetWorldBoundary().size.x, 60);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "The server lists 12 room areas; the room has 10."), 1);
}

TEST(MoveBoundaryUnLockHandler, TheRoomsListsMustCoverEveryAreaAtSetUp) {
  Engine::Runtime runtime;
  auto& room = Facilities::AreaGroupSlotTemplate().Instantiate(runtime.CreateObject("Room"));
  auto* areas = room.GetComponent<Facilities::AreaGroupSlot>();
  auto* steps = room.GetComponent<Facilities::MoveBoundarySettingView>();
  auto* park =
      Facilities::UnlockAreaGroupParkViewTemplate().InstantiateAs<Facilities::UnlockAreaGroupParkView>(
          runtime.CreateObject("Park"));
  // Builds a new handler for each check over the same components, so changes made to steps and
  // park in between are seen. The null collaborators play no part in the failures expected here.
  auto handler = [&] {
    return Facilities::MoveBoundaryUnLockHandler(Engine::DI::NonOwning(areas), nullptr,
                                                 Engine::DI::NonOwning(park), Engine::DI::NonOwning(steps),
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  };
  auto shipped = Facilities::ShippedUnlockSteps(Facilities::ShippedRoomAreas(), *areas);
  // One step short of the areas, which gives 9 of 10.
  shipped.pop_back();
  steps->SetAreas(shipped);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { handler().SetUp(); }),
            "The room's unlock steps cover 9 of its 10 areas.");
  // Starts again from a full list, so that the bad index is the only thing left to complain about.
  shipped = Facilities::ShippedUnlockSteps(Facilities::ShippedRoomAreas(), *areas);
  shipped[4].unlockArea = 12;
  steps->SetAreas(shipped);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { handler().SetUp(); }),
            "The room's boundaries have no entry 12 for unlock step 4.");
  // Valid steps go back in first; otherwise their error could hide the one about the obstacles.
  steps->SetAreas(Facilities::ShippedUnlockSteps(Facilities::ShippedRoomAreas(), *areas));
  park->SetObstacles({});
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { handler().SetUp(); }),
            "The room's obstacles cover 0 of its 10 areas.");
}

}  // namespace
