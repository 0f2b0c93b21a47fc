#include "petroom/builders/pet_room_builders.h"

#include "achievements/views/achievement_stand_in_views.h"
#include "ads/views/ads_stand_in_views.h"
#include "apparel/views/apparel_room_stand_in_views.h"
#include "bubbles/pet_bubble_setters.h"
#include "bubbles/views/room_bubble_stand_in_views.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "facilities/views/facility_stand_in_views.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/activity/activity_menu_view.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/pet_room_stand_ins.h"
#include "petroom/views/room_stand_in_views.h"
#include "petslots/views/select_pet_stand_in_views.h"
#include "rewards/views/room_reward_stand_in_views.h"
#include "shop/views/gasha_pon_stand_in_views.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/cameras/pet_room_camera_stand_ins.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"
#include "ui/settings/setting_ui.h"

namespace GameLogic::PetRoomSystem {

Engine::ObjectTemplate PetRoomRootTemplate() {
  return Engine::ObjectTemplate("PetRoomRoot",
                                [](Engine::GameObject& object) { object.AddComponent<PetRoomRoot>(); });
}

PetRoomBuilder::PetRoomBuilder() = default;
PetRoomBuilder::~PetRoomBuilder() = default;

namespace {

// A view of a part of the room: the part's own view class, whatever it derives from.
template <class Part>
GameFramework::SceneObjectViewBase& ViewOf(const std::shared_ptr<Part>& part) {
  auto* view = dynamic_cast<GameFramework::SceneObjectViewBase*>(part.get());
  GameFramework::ObjectChecker::CheckNull(view);
  return *view;
}

}  // namespace

void PetRoomBuilder::Build() {
  petRoomRoot_->SetUp();
  // The pet room canvas, set up by the canvas builder already, is set up a second time here.
  for (GameFramework::SceneObjectViewBase* part :
       {&ViewOf(petRoomCanvas_), &ViewOf(petRoomEffectCanvas_), &ViewOf(apparelRoomCanvas_),
        &ViewOf(apparelRoomBackgroundCanvas_), &ViewOf(petRoomCamera_), &ViewOf(petCamera_),
        &ViewOf(petRoomView_), &ViewOf(parkAnimatorPlayer_), &ViewOf(freeMoveCamera_), &ViewOf(touchRayCast_),
        &ViewOf(moveBoundary_), &ViewOf(petViewRootTable_), &ViewOf(areaGroupSlot_),
        &ViewOf(unlockAreaGroupParkView_)}) {
    petRoomRoot_->AddChild(*part);
    part->SetUp();
  }
  for (GameFramework::SceneObjectViewBase* part :
       {&ViewOf(apparelPetCamera_), &ViewOf(apparelRoomPetView_), &ViewOf(outfitPetView_),
        &ViewOf(changePetSlotParentView_)})
    petRoomRoot_->AddChild(*part);
}

PetRoomCanvasBuilder::PetRoomCanvasBuilder() = default;
PetRoomCanvasBuilder::~PetRoomCanvasBuilder() = default;

void PetRoomCanvasBuilder::BuildPetRoomCanvas() {
  GameUI::GameCanvas& canvas = *petRoomCanvas_;
  canvas.SetUp();
  canvas.SetGameCamera(*gameCamera_);
  canvas.SetCanvasDistance(1.0f);
  canvas.SetOrderInLayer(1);
  canvas.SetCanvasName("PetRoomCanvas");
  GameUI::AddViewAndSetUp(canvas, petBubbleView_);
  GameUI::AddViewAndSetUp(canvas, selectPetView_);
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
  GameUI::AddViewAndSetUp(canvas, preparePreparingPetTouchingView_);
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
  activityMenuView_->SetParent(selectPetView_->GetAnchorTransform());
  GameUI::AddViewAndSetUp(canvas, mileStoneTipView_);
  GameUI::AddViewAndSetUp(canvas, achievementContentPool_);
}

PetRoomEffectCanvasBuilder::PetRoomEffectCanvasBuilder() = default;
PetRoomEffectCanvasBuilder::~PetRoomEffectCanvasBuilder() = default;

void PetRoomEffectCanvasBuilder::Build() {
  petRoomEffectCanvas_->SetUp();
  petRoomEffectCanvas_->SetGameCamera(petRoomCamera_->GetCamera());
  petRoomEffectCanvas_->SetCanvasDistance(3.5f);
  petRoomEffectCanvas_->SetOrderInLayer(0);
  petRoomEffectCanvas_->SetCanvasName("PetRoomEffectCanvas");
  Engine::RectTransform* rect = petRoomEffectCanvas_->GetGameObject().GetRectTransform();
  petBubblePresenter_->SetCanvasRectTransform(rect);
  facilityHomePageView_->SetCanvasRectTransform(rect);
  petBubblePresenter_->SetLookCanvasCamera(petRoomCamera_->GetCamera());
  facilityHomePageView_->SetLookCanvasCamera(petRoomCamera_->GetCamera());
}

ENGINE_DI_FACTORY(PetRoomBuilder)
ENGINE_DI_FACTORY(PetRoomCanvasBuilder)
ENGINE_DI_FACTORY(PetRoomEffectCanvasBuilder)

}  // namespace GameLogic::PetRoomSystem
