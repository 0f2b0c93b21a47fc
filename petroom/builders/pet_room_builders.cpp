/*
 * Joins objects that the container has injected into a working room. PetRoomBuilder hangs the
 * parts under the room root, PetRoomCanvasBuilder fills the main canvas in drawing order, and
 * PetRoomEffectCanvasBuilder prepares the effect canvas and shares its rectangle and camera. The
 * builders do not call each other; they meet in the injected canvases and the pet room camera.
 * BuildPetRoomCanvas comes before PetRoomBuilder's Build, which sets the same canvas up again. Two
 * templates describe the objects that carry the root and the room view.
 */
#include "petroom/builders/pet_room_builders.h"

#include "achievements/views/achievement_menu_views.h"
#include "ads/views/ads_prize_wheel_view.h"
#include "ads/views/ads_ui_view.h"
#include "apparel/views/apparel_room_pets.h"
#include "bubbles/pet_bubble_presenter.h"
#include "bubbles/pet_bubble_setters.h"
#include "bubbles/reward/increase_pet_intimacy_effect.h"
#include "bubbles/teasing/teasing_game_bar.h"
#include "bubbles/touching/pet_touching_game.h"
#include "bubbles/views/pet_bubble_views.h"
#include "bubbles/views/pet_conversation_content_view.h"
#include "bubbles/watching/bubble_game_timer.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/views/facility_stand_in_views.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/activity/activity_menu_view.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/holders/room_holders.h"
#include "petroom/intro/intro_cameras.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petroom/views/pet_view_root_table.h"
#include "petslots/buttons/pet_slot_button_view.h"
#include "petslots/card/pet_card_view.h"
#include "petslots/changing/change_pet_slot_view.h"
#include "petslots/gateway/select_game_view.h"
#include "petslots/joining/change_pet_slot_effect_views.h"
#include "petslots/views/pet_room_selection_ui.h"
#include "rewards/milestone_tip_view.h"
#include "rewards/views/announcement_views.h"
#include "rewards/views/daily_reward_views.h"
#include "rewards/views/milestone_views.h"
#include "rewards/views/season_pass_views.h"
#include "shop/views/gasha_pon_probability_tables_view.h"
#include "shop/views/gasha_pon_room_views.h"
#include "slotgame/menu/pet_card_manual.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "ui/cameras/free_move_camera.h"
#include "ui/cameras/pet_camera.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"
#include "ui/settings/setting_ui.h"

namespace GameLogic::PetRoomSystem {

// The component is added when the template's function runs on an object, not when this returns.
Engine::ObjectTemplate PetRoomRootTemplate() {
  return Engine::ObjectTemplate("PetRoomRoot",
                                [](Engine::GameObject& object) { object.AddComponent<PetRoomRoot>(); });
}

// Works like the root's template; the object gets its parent later, when PetRoomBuilder attaches
// the room view to the root.
Engine::ObjectTemplate PetRoomViewTemplate() {
  return Engine::ObjectTemplate("PetRoomView",
                                [](Engine::GameObject& object) { object.AddComponent<PetRoomView>(); });
}

// Leaves the part pointers null. The container fills them through InjectProperties, so Build needs
// a builder that came from the container.
PetRoomBuilder::PetRoomBuilder() = default;
// Releases only the builder's shares of the parts; a part lives on while someone else holds it.
PetRoomBuilder::~PetRoomBuilder() = default;

namespace {

// A part of the room as the root takes it: its object's transform and its set-up, whatever view class
// the part derives from.
struct RoomPart {
  // Borrowed, like the set-up pointer: the builder's shared pointer keeps the part alive while
  // Build uses both.
  Engine::Transform* transform = nullptr;
  GameFramework::ISetUp* setUp = nullptr;
};

// Converts at run time, so parts with unrelated view bases fit into one list. Part must be a
// complete type here, which is why the views' headers are included above.
template <class Part>
RoomPart PartOf(const std::shared_ptr<Part>& part) {
  // A cast across to a sibling base works only at run time. It gives null when the part is null or
  // is no component.
  auto* component = dynamic_cast<Engine::Component*>(part.get());
  auto* setUp = dynamic_cast<GameFramework::ISetUp*>(part.get());
  // Both results are checked before the return below dereferences the component.
  GameFramework::ObjectChecker::CheckNull(component);
  GameFramework::ObjectChecker::CheckNull(setUp);
  return {&component->GetTransform(), setUp};
}

}  // namespace

// The braced list is built whole before the loop body first runs, so the parts in it have been
// converted and checked before one of them is attached. They are then handled in the order
// written.
void PetRoomBuilder::Build() {
  // The root comes first, because everything below is attached to it.
  petRoomRoot_->SetUp();
  // The pet room canvas, set up by the canvas builder already, is set up a second time here.
  for (RoomPart part : {PartOf(petRoomCanvas_), PartOf(petRoomEffectCanvas_), PartOf(apparelRoomCanvas_),
                        PartOf(apparelRoomBackgroundCanvas_), PartOf(petRoomCamera_), PartOf(petCamera_),
                        PartOf(petRoomView_), PartOf(parkAnimatorPlayer_), PartOf(freeMoveCamera_),
                        PartOf(touchRayCast_), PartOf(moveBoundary_), PartOf(petViewRootTable_),
                        PartOf(areaGroupSlot_), PartOf(unlockAreaGroupParkView_)}) {
    // Attached before its own set-up, so the set-up runs with the part already under the root.
    petRoomRoot_->AddChild(*part.transform);
    part.setUp->SetUp();
  }
  // These are attached without a set-up call. PartOf still requires them to implement ISetUp,
  // since it checks both casts.
  for (RoomPart part : {PartOf(apparelPetCamera_), PartOf(apparelRoomPetView_), PartOf(outfitPetView_),
                        PartOf(changePetSlotParentView_)})
    petRoomRoot_->AddChild(*part.transform);
}

PetRoomCanvasBuilder::PetRoomCanvasBuilder() = default;
PetRoomCanvasBuilder::~PetRoomCanvasBuilder() = default;

// The canvas is configured before the first view goes in. From there the order of the calls is the
// drawing order, so moving a line can change which view covers which.
void PetRoomCanvasBuilder::BuildPetRoomCanvas() {
  GameUI::GameCanvas& canvas = *petRoomCanvas_;
  canvas.SetUp();
  canvas.SetGameCamera(*gameCamera_);
  canvas.SetCanvasDistance(1.0f);
  // One higher than the order PetRoomEffectCanvasBuilder gives its canvas.
  canvas.SetOrderInLayer(1);
  canvas.SetCanvasName("PetRoomCanvas");
  GameUI::AddViewAndSetUp(canvas, petBubbleView_);
  GameUI::AddViewAndSetUp(canvas, selectPetView_);
  // Set up only: unlike its neighbours it is not added to the canvas here.
  petSlotButtonView_->SetUp();
  GameUI::AddViewAndSetUp(canvas, activityMenuView_);
  GameUI::AddViewAndSetUp(canvas, functionUiView_);
  GameUI::AddViewAndSetUp(canvas, milestoneView_);
  GameUI::AddViewAndSetUp(canvas, mileStoneManualView_);
  GameUI::AddViewAndSetUp(canvas, petRoomLevelUiView_);
  GameUI::AddViewAndSetUp(canvas, petCardView_);
  GameUI::AddViewAndSetUp(canvas, selectGameView_);
  GameUI::AddViewAndSetUp(canvas, petCardManualView_);
  GameUI::AddViewAndSetUp(canvas, facilityHomePageView_);
  GameUI::AddViewAndSetUp(canvas, rotateFacilityView_);
  GameUI::AddViewAndSetUp(canvas, facilityBagView_);
  GameUI::AddViewAndSetUp(canvas, backgroundBagView_);
  GameUI::AddViewAndSetUp(canvas, installFacilityView_);
  GameUI::AddViewAndSetUp(canvas, enterFacilityStoreView_);
  GameUI::AddViewAndSetUp(canvas, facilityStoreView_);
  GameUI::AddViewAndSetUp(canvas, backgroundStoreView_);
  GameUI::AddViewAndSetUp(canvas, achievementMenuView_);
  GameUI::AddViewAndSetUp(canvas, achievementManualView_);
  GameUI::AddViewAndSetUp(canvas, dailyRewardPanelView_);
  GameUI::AddViewAndSetUp(canvas, todayDailyRewardView_);
  GameUI::AddViewAndSetUp(canvas, changePetSlotView_);
  GameUI::AddViewAndSetUp(canvas, settingUiView_);
  GameUI::AddViewAndSetUp(canvas, adsUiView_);
  GameUI::AddViewAndSetUp(canvas, adsPrizeWheelView_);
  GameUI::AddViewAndSetUp(canvas, announcementView_);
  GameUI::AddViewAndSetUp(canvas, announcementContentView_);
  GameUI::AddViewAndSetUp(canvas, petConversationContentView_);
  GameUI::AddViewAndSetUp(canvas, invisibleTouchView_);
  GameUI::AddViewAndSetUp(canvas, increasePetIntimacyEffectView_);
  GameUI::AddViewAndSetUp(canvas, bubbleGameTimerView_);
  GameUI::AddViewAndSetUp(canvas, petTouchingGameView_);
  GameUI::AddViewAndSetUp(canvas, preparingPetTouchingView_);
  GameUI::AddViewAndSetUp(canvas, teasingGameBarView_);
  GameUI::AddViewAndSetUp(canvas, seasonPassView_);
  GameUI::AddViewAndSetUp(canvas, seasonPassConfirmDialogView_);
  GameUI::AddViewAndSetUp(canvas, gaShaPonRoomView_);
  // The gacha panels stay where their templates put them.
  diamondDrawApparelPanelView_->SetUp();
  diamondDrawPetPanelView_->SetUp();
  yarnDrawApparelPanelView_->SetUp();
  yarnDrawPetPanelView_->SetUp();
  gaShaPonProbabilityTablesView_->SetUp();
  // Has to follow the set-up of both views: the menu was placed on the canvas above and now leaves
  // that place for the selection panel's anchor. Adding it to the canvas again later would undo
  // the move.
  activityMenuView_->SetParent(selectPetView_->GetAnchorTransform());
  // Added after the pop-ups, so the tip comes later in the drawing order than the views it may
  // appear over.
  GameUI::AddViewAndSetUp(canvas, mileStoneTipView_);
  GameUI::AddViewAndSetUp(canvas, achievementContentPool_);
}

PetRoomEffectCanvasBuilder::PetRoomEffectCanvasBuilder() = default;
PetRoomEffectCanvasBuilder::~PetRoomEffectCanvasBuilder() = default;

// The canvas is configured first and its rectangle handed out afterwards, so the receivers get the
// rectangle of a canvas that already has its camera and distance.
void PetRoomEffectCanvasBuilder::Build() {
  petRoomEffectCanvas_->SetUp();
  petRoomEffectCanvas_->SetGameCamera(petRoomCamera_->GetCamera());
  petRoomEffectCanvas_->SetCanvasDistance(3.5f);
  petRoomEffectCanvas_->SetOrderInLayer(0);
  petRoomEffectCanvas_->SetCanvasName("PetRoomEffectCanvas");
  // One rectangle for both receivers, passed as a plain pointer that does not keep the canvas
  // object alive.
  Engine::RectTransform* rect = petRoomEffectCanvas_->GetGameObject().GetRectTransform();
  petBubblePresenter_->SetCanvasRectTransform(rect);
  facilityHomePageView_->SetCanvasRectTransform(rect);
  // The same camera that draws the canvas, so that the receivers and the canvas agree on one view;
  // change it in these calls together.
  petBubblePresenter_->SetLookCanvasCamera(petRoomCamera_->GetCamera());
  facilityHomePageView_->SetLookCanvasCamera(petRoomCamera_->GetCamera());
}

ENGINE_DI_FACTORY(PetRoomBuilder)
ENGINE_DI_FACTORY(PetRoomCanvasBuilder)
ENGINE_DI_FACTORY(PetRoomEffectCanvasBuilder)

}  // namespace GameLogic::PetRoomSystem
