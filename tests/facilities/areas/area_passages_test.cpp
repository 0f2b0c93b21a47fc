// The room's passages and run-to spots: set up once, each a facility the cats can dock on.
#include "facilities/areas/area_passages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/views/facility_template_view.h"
#include "facilities/views/facility_view.h"
#include "framework/exceptions.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "support/room_cats.h"
#include "support/thrown_message.h"

namespace {

using namespace GameLogic::FacilitySystem;

// Runs the setter on the shipped room and checks how the parts are linked: each instance hangs
// under its passage's pivot, and the passage's FacilityView refers to that same instance and takes
// its animation view and dock points from it.
TEST(SwitchAreaSetter, SetsUpEachPassageAsAFacilityStandingAtItsPivot) {
  Engine::Runtime runtime;
  TestSupport::RoomCats cats(runtime, 0);
  auto* areas = AreaGroupSlotTemplate().InstantiateAs<AreaGroupSlot>(runtime.CreateObject("Room"));
  // The component belongs to its game object, so the setter gets a pointer that does not own it.
  SwitchAreaSetter(Engine::DI::NonOwning(areas), cats.container, nullptr).SetUp();
  const auto& passages = areas->GetAllSwitchAreaStatusSettingViews();
  // Stops the test if the room has a different number of passages; with none, the loop below would
  // pass without checking anything.
  ASSERT_EQ(passages.size(), 18u);
  for (auto* passage : passages) {
    FacilityTemplateView* instance = passage->GetFacilityTemplateView();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetTransform().Parent(), passage->GetPivotTransform());
    FacilityView* view = passage->GetFacilityView();
    EXPECT_TRUE(view->IsFacilityExist());
    EXPECT_EQ(view->GetFacilityTemplateView(), instance);
    EXPECT_EQ(view->GetFacilityAnimView(), instance->GetFacilityAnimEvent());
    EXPECT_EQ(view->GetDockTransforms(), instance->GetPetDockTransforms());
  }
}

// With no passages there is nothing to set up and the setter returns normally. A passage with its
// views in place but an empty template makes it throw.
TEST(SwitchAreaSetter, ARoomWithoutPassagesSetsUpAndAPassageWithoutTemplateStopsIt) {
  Engine::Runtime runtime;
  TestSupport::RoomCats cats(runtime, 0);
  auto& root = runtime.CreateObject("Room");
  auto* areas = root.AddComponent<AreaGroupSlot>();
  areas->SetBuildFacilityAnimClip("Build", 1);
  EXPECT_NO_THROW(SwitchAreaSetter(Engine::DI::NonOwning(areas), cats.container, nullptr).SetUp());

  auto& object = root.CreateChild("Passage");
  auto* passage = object.AddComponent<SwitchAreaStatusSettingView>();
  auto* view = object.AddComponent<FacilityView>();
  auto* trigger = object.AddComponent<GameLogic::PetRoomSystem::PetDockTriggerView>();
  // The last argument is the empty template; the other parts are real, so the exception comes from
  // the template.
  passage->SetParts(&object.GetTransform(), view, trigger, Engine::ObjectTemplate());
  areas->SetSwitchAreaStatusSettingViews({passage});
  EXPECT_THROW(SwitchAreaSetter(Engine::DI::NonOwning(areas), cats.container, nullptr).SetUp(),
               GameFramework::NullReferenceException);
}

// Three spots meet two templates. The amounts are not refused up front: both instances already
// exist when the exception is thrown.
TEST(RunToBgAreaSetter, MoreSpotsThanTemplatesIsAnArgumentErrorAfterTheInstancesAreMade) {
  Engine::Runtime runtime;
  TestSupport::RoomCats cats(runtime, 0);
  auto& root = runtime.CreateObject("Room");
  std::vector<FacilityView*> views;
  std::vector<GameLogic::PetRoomSystem::PetDockTriggerView*> triggers;
  std::vector<Engine::Transform*> pivots;
  // Each spot gets a view, a trigger and a pivot, so these three lists have equal lengths and the
  // templates alone fall short.
  for (int i = 0; i < 3; ++i) {
    auto& spot = root.CreateChild("Spot" + std::to_string(i));
    views.push_back(spot.AddComponent<FacilityView>());
    triggers.push_back(spot.AddComponent<GameLogic::PetRoomSystem::PetDockTriggerView>());
    pivots.push_back(&spot.GetTransform());
  }
  auto* spots = root.AddComponent<RunToBgAreaSlotView>();
  spots->SetParts(views, {FacilityTemplateViewTemplate("A"), FacilityTemplateViewTemplate("B")}, triggers,
                  pivots);
  RunToBgAreaSetter setter(Engine::DI::NonOwning(spots), cats.container, nullptr);
  // Compares the whole message, so any change to its wording fails here.
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { setter.SetUp(); }),
            "FacilityArea's RunToBgAreaSlotView setting argument error. Please check amount is current.");
  // One instance per template remains after the failure; nothing is rolled back.
  EXPECT_EQ(spots->GetFacilityTemplateViews().size(), 2u);
}

// With matching amounts, spots and instances are paired by position in their lists.
TEST(RunToBgAreaSetter, TheShippedSpotsEachTakeTheirInstance) {
  Engine::Runtime runtime;
  TestSupport::RoomCats cats(runtime, 0);
  auto* spots =
      AreaGroupSlotTemplate().Instantiate(runtime.CreateObject("Room")).GetComponent<RunToBgAreaSlotView>();
  ASSERT_NE(spots, nullptr);
  RunToBgAreaSetter(Engine::DI::NonOwning(spots), cats.container, nullptr).SetUp();
  const auto& views = spots->GetRunToAreaViews();
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(views.size(), spots->GetFacilityTemplateViews().size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->GetFacilityTemplateView(), spots->GetFacilityTemplateViews()[i]);
    EXPECT_TRUE(views[i]->IsFacilityExist());
  }
}

}  // namespace
