// The facility edit mode's keys and areas on the room's own pieces (the main scene's, which the edit mode
// reuses): full bags, each key's effect, and the background, marker and unlock keys.
#include "facilities/facility/facility_edit_mode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/backgrounds/background_bag.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/backgrounds/background_panel.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/views/pet_trigger_controllers.h"
#include "petroom/models/pet_status.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "support/main_scene_fixture.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/free_move_camera.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_camera.h"
#include "ui/cameras/pet_room_camera.h"

namespace {

using namespace GameLogic::FacilitySystem;
using Engine::KeyCode;

struct FacilityEditModeTest : TestSupport::MainSceneFixture {
  FacilityEditModeTest() : MainSceneFixture("catgame-facility-edit-mode") {}
  // The base set-up must run first, since everything below is taken from the container and the
  // runtime it prepares.
  void SetUp() override {
    MainSceneFixture::SetUp();
    // The runtime owns the view as a component, so the shared pointer handed round here is a
    // non-owning one. All three objects under test are given this same view, which is where the
    // keys are read.
    view =
        Engine::DI::NonOwning(Rt().CreateObject("FacilityEditModeView").AddComponent<FacilityEditModeView>());
    // Most collaborators are the room's own, so the tests can look at effects through Get. The
    // slot backgrounds are the exception: the setter gets a fresh presenter of its own.
    areaSetter = std::make_shared<FacilityEditModeAreaSetter>(
        Get<FacilityBagPresenter>(), Get<BuildFacilitySettingTable>(), view, Get<FacilityPanelFacade>(),
        Get<AreaFacilityPresenter>(), Get<RotateFacilityPresenter>(),
        std::make_shared<SlotBackgroundPresenter>(std::make_shared<SlotBackgroundModel>()),
        Get<BackgroundBagPresenter>(), Get<BackgroundPanelHandler>(), Get<BuildBackgroundSettingView>(),
        Get<AreaGroupSlot>(), Get<RunToBgAreaSetter>(), Get<GameUI::PetRoomCamera>());
    unlockSetter =
        std::make_shared<FacilityEditModeUnlockAreaEventSetter>(Get<MoveBoundaryUnLockHandler>(), view);
    presenter = std::make_shared<FacilityEditModePresenter>(
        view, Get<BuildFacilityFactoryPresenter>(), Get<GameUI::FreeMoveCameraFacade>(),
        Get<GameUI::FreeMoveCamera>(), Get<GameUI::PetCamera>(), Get<GameUI::CameraSwitcher>(),
        Get<PetMutualTriggerController>(), Get<GameLogic::PetRoomSystem::PetStatusInitializer>(),
        Get<GameLogic::PetRoomSystem::CompositePetViewContainer>(), Get<AreaGroupSlot>());
  }
  // One frame with the key down.
  void Press(KeyCode key) {
    // The view is asked for input directly between press and release, because the key has to be
    // down at that moment. The two frames afterwards let the effect reach the scene.
    Rt().GetInput().PressKey(key);
    view->CheckInput(Rt().GetInput());
    Rt().GetInput().ReleaseKey(key);
    Frames(2);
  }
  // Counts as shown when Find returns an object. The check after the exit click relies on Find
  // answering null for a button in a closed panel.
  bool Shown(const std::string& path) { return Rt().Find(path) != nullptr; }

  std::shared_ptr<FacilityEditModeView> view;
  std::shared_ptr<FacilityEditModeAreaSetter> areaSetter;
  std::shared_ptr<FacilityEditModeUnlockAreaEventSetter> unlockSetter;
  std::shared_ptr<FacilityEditModePresenter> presenter;
};

TEST_F(FacilityEditModeTest, TheBagsStartFullAndEveryAreaTakesTouches) {
  areaSetter->SetUp();
  const auto& facilities = Get<FacilityBagPresenter>()->GetBag();
  // The sizes are asserted before the loops, since a loop over an empty bag would pass without
  // checking anything.
  ASSERT_EQ(facilities.size(), 6u);
  for (const auto& entry : facilities) EXPECT_EQ(entry.facilityAmount, 5) << entry.facilityId;
  const auto backgrounds = Get<BackgroundBagPresenter>()->GetBag();
  ASSERT_EQ(backgrounds.size(), 6u);
  for (const auto& entry : backgrounds) EXPECT_EQ(entry.objectAmount, 10) << entry.objectId;
  // Samples the first, a middle and the last of the areas.
  for (int area : {0, 5, 9})
    EXPECT_TRUE(Get<AreaGroupSlot>()
                    ->GetFacilityStatusSettingView(area)
                    ->GetFacilityAreaButtonTriggerView()
                    ->IsTriggerOpen());
  // An area's touch opens the facility bag for it.
  Get<AreaGroupSlot>()->GetFacilityStatusSettingView(2)->GetFacilityAreaButtonTriggerView()->OnPress();
  // The press starts the opening of the panel and the switch to the area's camera, so frames must
  // pass before either is checked.
  Frames(30);
  EXPECT_TRUE(Shown("FacilityBagView/exitButton_"));
  EXPECT_TRUE(Get<AreaGroupSlot>()
                  ->GetFacilityStatusSettingView(2)
                  ->GetFacilityAreaView()
                  ->GetFacilityCamera()
                  ->ActiveSelf());
}

TEST_F(FacilityEditModeTest, EachKeysEffect) {
  // All three are set up because the keys below are shared out among them. With one missing, its
  // keys would be read without any effect.
  areaSetter->SetUp();
  unlockSetter->SetUp();
  presenter->SetUp();
  auto panel = Get<BackgroundPanelHandler>();
  // The background keys open the bag for their slots.
  const struct {
    // Counted as BackgroundSlotNumber does, the upper row of keys holds the second background slot
    // of an area and the lower row the first. Keys above one another belong to the same area: A is
    // 7 and Z is 6, both area 3, while D is 1 and C is 0, both area 0.
    KeyCode key;
    int slot;
  } backgroundKeys[] = {{KeyCode::A, 7}, {KeyCode::S, 3}, {KeyCode::D, 1}, {KeyCode::F, 5}, {KeyCode::G, 9},
                        {KeyCode::Z, 6}, {KeyCode::X, 2}, {KeyCode::C, 0}, {KeyCode::V, 4}, {KeyCode::B, 8}};
  // The bag is not closed between keys, so this also covers going from one slot to another while
  // it is open.
  for (const auto& c : backgroundKeys) {
    Press(c.key);
    EXPECT_EQ(panel->GetCurrentSelectedSlotId(), c.slot) << Engine::KeyCodeName(c.key);
    EXPECT_EQ(panel->GetCurrentSelectedSlotType(), BackgroundObjectType::All);
    EXPECT_TRUE(Shown("BackgroundBagView/exitButton_"));
  }
  // Closed through its own exit button, as a player would, so that the later keys start without an
  // open bag.
  Rt().Extension<Engine::UI::EventSystem>().Click("BackgroundBagView/exitButton_");
  Frames(2);
  EXPECT_FALSE(Shown("BackgroundBagView/exitButton_"));
  // H hides the area markers and shows them again.
  auto* marker = Get<AreaGroupSlot>()->GetFacilityStatusSettingView(0)->GetFacilityAreaButtonTriggerView();
  // One key does both: the first press hides the marker object and the second brings it back.
  Press(KeyCode::H);
  EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
  Press(KeyCode::H);
  EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
  // M: the free-move camera around the island, then every camera closed.
  Press(KeyCode::M);
  EXPECT_TRUE(presenter->IsHorizontalZoom());
  // The second press must leave the zoom state as it was before the first.
  Press(KeyCode::M);
  EXPECT_FALSE(presenter->IsHorizontalZoom());
  // Q: the camera follows cat 0; the facility keys do nothing.
  Press(KeyCode::Q);
  Press(KeyCode::Alpha1);
  // Keypad 1 unlocks area 1: its cats may walk there.
  EXPECT_FLOAT_EQ(Get<AreaGroupSlot>()->GetBoundary(1)->GetWorldBoundary().size.x, 1);
  // The width of the area's walking boundary tells locked from unlocked: it is 1 before the key
  // and 6 once the area is open.
  Press(KeyCode::Keypad1);
  // The boundary is checked after the unlocking has had time to play out, and not on the frame of
  // the key press.
  Frames(120);
  EXPECT_FLOAT_EQ(Get<AreaGroupSlot>()->GetBoundary(1)->GetWorldBoundary().size.x, 6);
}

}  // namespace
