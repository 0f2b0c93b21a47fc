/*
 * Moves the pet room between its normal view, the facility home page with a marker per area, and
 * the install mode of one area. EnterFacilityModeButtonSetter opens the home page.
 * FacilityHomePageSetter wires that page, so a touched area goes to
 * FacilityHomePageFacade::EnterFacilityMode and the exit button to ExitFacilityMode. One number
 * serves as area id, marker index and position in the area list, so those lists must keep the same
 * order. The area triggers are switched on when the home page opens and off when an area, the
 * store or the room takes over.
 */
#include "facilities/facility/facility_mode.h"

#include <fmt/format.h>

#include "bubbles/pet_bubble_presenter.h"
#include "engine/camera/camera.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectables.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/facility_hints.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility/facility_store.h"
#include "facilities/views/facility_view.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petslots/select_pet_presenter.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::FacilitySystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

namespace {

// Clones one marker under the parent and leaves it hidden, with its new hint closed, until
// SetFacilityActive turns it on. The returned pointer is a component of the clone, so the caller
// does not own it.
GameUI::SettingFacilityButtonView* MakeMarker(const Engine::ObjectTemplate& marker,
                                              Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& object = marker.Instantiate(parent);
  object.SetName(name);
  auto* view = object.GetComponent<GameUI::SettingFacilityButtonView>();
  ObjectChecker::CheckNull(view);
  view->SetUp();
  view->CloseNewHint();
  view->SetActive(false);
  return view;
}

}  // namespace

void FacilityHomePageView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.exitButton);
  // The template is not a pointer, so an empty one is reported by handing CheckNull a null of its
  // own, the same route a missing exit button takes.
  if (!parts_.settingFacilityButton) ObjectChecker::CheckNull(static_cast<const void*>(nullptr));
  // The page starts out of sight and waits for Open.
  ScreenViewBase::Hide();
}

// Appends to the lists without clearing them, so a second call would add a second set of markers.
// With 3 facility areas the markers are named SettingFacilityButtonView0 to
// SettingFacilityButtonView2, and the background markers count from 0 again under their own name.
void FacilityHomePageView::BuildHomePageButton(int facilityAreaAmount, int backgroundAreaAmount) {
  for (int i = 0; i < facilityAreaAmount; ++i) {
    settingFacilityButtons_.push_back(MakeMarker(parts_.settingFacilityButton, GetGameObject(),
                                                 fmt::format("SettingFacilityButtonView{}", i)));
    // A null anchor is added with each marker to keep both lists the same length.
    // SetFacilityAreaTransform can then write by index, and PlaceMarkers_ skips the marker until
    // its anchor is known.
    facilityAreaTransforms_.push_back(nullptr);
  }
  for (int i = 0; i < backgroundAreaAmount; ++i) {
    settingBgObjectButtons_.push_back(MakeMarker(parts_.settingFacilityButton, GetGameObject(),
                                                 fmt::format("SettingBgObjectButtonView{}", i)));
    backgroundObjectAreaTransforms_.push_back(nullptr);
  }
  parts_.exitButton->SetUp();
}

Engine::Subscription FacilityHomePageView::RegisterClickExitButtonEvent(std::function<void()> action) {
  return parts_.exitButton->RegisterOnClick(std::move(action));
}

// The index must belong to a marker that BuildHomePageButton has already made. Anything else
// throws std::out_of_range, including a negative index, which the cast turns into a huge one.
void FacilityHomePageView::SetFacilityAreaTransform(int index, Engine::Transform* anchor) {
  facilityAreaTransforms_.at(static_cast<std::size_t>(index)) = anchor;
}

// Shows the first markers and never hides one: after a call with 3, a call with 1 leaves all three
// on. An amount above the number of markers is capped, and 0 or less does nothing.
void FacilityHomePageView::SetFacilityActive(int amount) {
  for (int i = 0; i < amount && i < static_cast<int>(settingFacilityButtons_.size()); ++i)
    settingFacilityButtons_[static_cast<std::size_t>(i)]->SetActive(true);
}

void FacilityHomePageView::Open() {
  // OnUpdate reads this flag, so markers are projected only while the page is open.
  isActive_ = true;
  ScreenViewBase::Show();
}

void FacilityHomePageView::Close() {
  isActive_ = false;
  ScreenViewBase::Hide();
}

// Puts each marker over its anchor in the world in two steps: the anchor's position becomes a
// screen point through the camera, then that point becomes a local position in the canvas
// rectangle. Both steps use the same camera, otherwise the marker would drift away from its area.
// The screen point's depth is dropped.
void FacilityHomePageView::PlaceMarkers_(const std::vector<GameUI::SettingFacilityButtonView*>& markers,
                                         const std::vector<Engine::Transform*>& anchors) const {
  for (std::size_t i = 0; i < markers.size() && i < anchors.size(); ++i) {
    // A marker without an anchor keeps the position it had.
    if (anchors[i] == nullptr) continue;
    const Engine::Vector3 screen = lookCanvasCamera_->WorldToScreenPoint(anchors[i]->Position());
    Engine::Vector2 local;
    Engine::UI::ScreenPointToLocalPointInRectangle(*canvasRectTransform_, {screen.x, screen.y},
                                                   lookCanvasCamera_, local);
    markers[i]->SetAnchorPosition(local);
  }
}

// Positions are worked out anew on each call, so the markers stay on their areas while the camera
// moves. Nothing happens until both the camera and the canvas rectangle have been given to the
// view.
void FacilityHomePageView::OnUpdate() {
  if (!isActive_ || lookCanvasCamera_ == nullptr || canvasRectTransform_ == nullptr) return;
  PlaceMarkers_(settingFacilityButtons_, facilityAreaTransforms_);
  PlaceMarkers_(settingBgObjectButtons_, backgroundObjectAreaTransforms_);
}

void FacilityHomePageView::PlayClickExitButtonSound() { Play_(SoundClip::No); }

Engine::ObjectTemplate FacilityHomePageViewTemplate() {
  return Engine::ObjectTemplate("FacilityHomePageView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<FacilityHomePageView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners make the page stretch with its parent.
    rect->SetAnchors({0, 0}, {1, 1});
    view->SetRectTransform(rect);
    FacilityHomePageView::Parts parts;
    parts.settingFacilityButton =
        Engine::ObjectTemplate("SettingFacilityButtonView", [](Engine::GameObject& marker) {
          marker.AddComponent<Engine::UI::Button>();
          marker.AddComponent<Engine::UI::Image>();
          marker.AddComponent<Engine::RectTransform>()->SetSizeDelta({80, 80});
          auto* button = marker.AddComponent<GameUI::SettingFacilityButtonView>();
          Engine::GameObject& hint = marker.CreateChild("newHint_");
          // The hint image lies on the marker's button, so it must not take the raycast, or a
          // touch on it would miss the button.
          hint.AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
          button->SetParts(&hint);
        });
    auto* exit = GameUI::CreateUIButton(object, "exitButton_");
    exit->GetGameObject().AddComponent<Engine::RectTransform>()->SetAnchoredPosition({-420, 560});
    parts.exitButton = exit;
    // SetUpHook_ checks the exit button and the marker template, so the parts have to be in place
    // before the view is set up.
    view->SetParts(std::move(parts));
  });
}

void FacilityHomePagePresenter::SetUp() {
  // The callback reads onExit_ at the moment of the click, so FacilityHomePageSetter can register
  // its handler after this call. It also captures this presenter, which must live as long as the
  // subscription.
  exit_ = view_->RegisterClickExitButtonEvent([this] {
    view_->PlayClickExitButtonSound();
    onExit_();
  });
}

// Goes through all areas, with no look at how many are unlocked, unlike the marks in
// FacilityMarkLockViewer. An area without a touch button is passed over.
void TouchFacilityButtonSwitcher::EnableAllAreaTriggerButton() {
  for (auto* area : areaGroupSlot_->GetAllFacilityStatusSettingViews())
    if (auto* button = area->GetFacilityAreaButtonTriggerView()) button->OpenTrigger();
}

void TouchFacilityButtonSwitcher::DisableAllAreaTriggerButton() {
  for (auto* area : areaGroupSlot_->GetAllFacilityStatusSettingViews())
    if (auto* button = area->GetFacilityAreaButtonTriggerView()) button->CloseTrigger();
}

// Has to run before the marks are switched, since they work on this list. Clearing first lets it
// run again without doubling the entries. An area with no facility view still takes its place as a
// null, which keeps the position equal to the area id.
void FacilityMarkLockViewer::SetUp() {
  areaFacilityViews_.clear();
  for (auto* area : areaGroupSlot_->GetAllFacilityStatusSettingViews())
    areaFacilityViews_.push_back(area->GetFacilityView());
}

// Only the first unlockAreaAmount_ areas are touched, so unlocked areas are taken to be the lowest
// ids. With 2 unlocked out of 5, the marks of areas 0 and 1 change and those of 2 to 4 stay as
// they are.
void FacilityMarkLockViewer::SetFacilityAreaMarksActive(bool active) {
  for (int i = 0; i < unlockAreaAmount_ && i < static_cast<int>(areaFacilityViews_.size()); ++i)
    if (auto* view = areaFacilityViews_[static_cast<std::size_t>(i)]) view->SetAreaMarkActive(active);
}

// Clears the unlocked areas' marks before lighting one, so the mark of an earlier selection does
// not remain beside it. An id outside the list just leaves them cleared.
void FacilityMarkLockViewer::SetSelectedFacilityAreaMarkActive(int areaId) {
  SetFacilityAreaMarksActive(false);
  if (areaId >= 0 && areaId < static_cast<int>(areaFacilityViews_.size()))
    if (auto* view = areaFacilityViews_[static_cast<std::size_t>(areaId)]) view->SetAreaMarkActive(true);
}

void FacilityHintViewHandler::OpenHomePage() {
  homePagePresenter_->Open();
  markLockViewer_->SetFacilityAreaMarksActive(true);
  enterStorePresenter_->Open();
}

// Leaves the area marks and the store button to the caller; ExitFacilityMode switches off both
// around this call.
void FacilityHintViewHandler::ReturnPetRoomFromHomePage() {
  homePagePresenter_->Close();
  touchScreenSwitcher_->OpenTouch();
}

FacilityHomePageFacade::FacilityHomePageFacade(
    std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler,
    std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter,
    std::shared_ptr<FacilityPanelFacade> panelFacade, std::shared_ptr<AreaGroupSlot> areaGroupSlot,
    std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
    std::shared_ptr<FacilityHomePagePresenter> homePagePresenter,
    std::shared_ptr<FacilityMarkLockViewer> markLockViewer,
    std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher,
    std::shared_ptr<EnterFacilityStorePresenter> enterStorePresenter,
    std::shared_ptr<InstallFacilityPresenter> installFacilityPresenter,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer,
    std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelPresenter,
    std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter,
    std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler,
    std::shared_ptr<GameUI::FacilityEscapeObserver> escapeObserver,
    std::shared_ptr<NewFacilityHintHandler> newFacilityHintHandler,
    std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
    std::shared_ptr<FacilityStorePresenter> storePresenter)
    : installHandler_(std::move(installHandler)),
      rotateFacilityPresenter_(std::move(rotateFacilityPresenter)),
      panelFacade_(std::move(panelFacade)),
      areaGroupSlot_(std::move(areaGroupSlot)),
      areaFacilityPresenter_(std::move(areaFacilityPresenter)),
      homePagePresenter_(std::move(homePagePresenter)),
      markLockViewer_(std::move(markLockViewer)),
      touchFacilityButtonSwitcher_(std::move(touchFacilityButtonSwitcher)),
      enterStorePresenter_(std::move(enterStorePresenter)),
      installFacilityPresenter_(std::move(installFacilityPresenter)),
      soundPlayer_(std::move(soundPlayer)),
      roomLevelPresenter_(std::move(roomLevelPresenter)),
      petBubblePresenter_(std::move(petBubblePresenter)),
      functionButtonPresenter_(std::move(functionButtonPresenter)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      facilityHintViewHandler_(std::move(facilityHintViewHandler)),
      escapeObserver_(std::move(escapeObserver)),
      newFacilityHintHandler_(std::move(newFacilityHintHandler)),
      freeMoveCameraFacade_(std::move(freeMoveCameraFacade)),
      currencyDisplayer_(std::move(currencyDisplayer)),
      storePresenter_(std::move(storePresenter)) {}

FacilityHomePageFacade::~FacilityHomePageFacade() = default;

// Goes from the home page into the install mode of one area. The id must name an existing area,
// because the view found for it is used without a null check.
void FacilityHomePageFacade::EnterFacilityMode(int areaId) {
  FacilityStatusSettingView* area = areaGroupSlot_->GetFacilityStatusSettingView(areaId);
  Engine::Transform* pivot = area->GetFacilityPivot();
  const auto record = areaFacilityPresenter_->GetAreaFacility(areaId);
  // The facility id and the pivot's Y angle are read before the panel opens, so they describe the
  // area as it was on entry. An area with no record passes noneFacilityId_ instead of an id.
  installHandler_->SetPrevSceneObjectID(record ? record->facilityId : FacilityPanelHandler::noneFacilityId_);
  installHandler_->SetPrevSceneObjectAngle(pivot->EulerAngles().y);
  // The rotation panel needs to know which pivot it turns before it is shown further down.
  rotateFacilityPresenter_->SetPivotTransform(pivot);
  panelFacade_->OpenPanel(areaId);
  areaGroupSlot_->SwitchCamera(areaId);
  rotateFacilityPresenter_->Show();
  // Not every area has a dock trigger, hence the check.
  if (auto* trigger = area->GetPetDockTriggerView()) trigger->ForceOpenAreaTrigger();
  homePagePresenter_->Close();
  markLockViewer_->SetSelectedFacilityAreaMarkActive(areaId);
  // With the triggers off, a touch in the room cannot start another area's install mode while this
  // one is being edited.
  touchFacilityButtonSwitcher_->DisableAllAreaTriggerButton();
  enterStorePresenter_->Close();
  installFacilityPresenter_->Open();
  soundPlayer_->Play(SoundClip::Icon);
}

// Undoes EnterFacilityModeEvent_ by bringing back the four room panels it put away. The currency
// display and the install camera are not handled here; LeaveFacilityMode_ resets them right after
// this call.
void FacilityHomePageFacade::ExitFacilityMode() {
  roomLevelPresenter_->Open();
  petBubblePresenter_->Show();
  functionButtonPresenter_->Show();
  selectPetPresenter_->Open();
  selectPetPresenter_->StayDownAnimation();
  markLockViewer_->SetFacilityAreaMarksActive(false);
  // Else a touch on the room's floor would open an area's bag outside the mode.
  touchFacilityButtonSwitcher_->DisableAllAreaTriggerButton();
  facilityHintViewHandler_->ReturnPetRoomFromHomePage();
  enterStorePresenter_->Close();
  escapeObserver_->CloseFacility();
  // Facilities may have been placed during the mode, so the dot is worked out again from the
  // record.
  newFacilityHintHandler_->CheckNewFacilityHintActivation();
  freeMoveCameraFacade_->SwitchToAroundIslandMode();
}

// Only closes things. Bringing back the room's panels and switching off the area triggers is the
// work of ExitFacilityMode.
void FacilityHomePageFacade::HideAllInstallPanel() {
  currencyDisplayer_->EnterPetRoom();
  storePresenter_->Close();
  homePagePresenter_->Close();
  enterStorePresenter_->Close();
  markLockViewer_->SetFacilityAreaMarksActive(false);
}

FacilityHomePageSetter::FacilityHomePageSetter(
    std::shared_ptr<FacilityHomePagePresenter> homePagePresenter,
    std::shared_ptr<EnterFacilityStorePresenter> enterStorePresenter,
    std::shared_ptr<AreaGroupSlot> areaGroupSlot, std::shared_ptr<FacilityHomePageFacade> homePageFacade,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
    std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher,
    std::shared_ptr<FacilityStorePresenter> storePresenter,
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
    std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera)
    : homePagePresenter_(std::move(homePagePresenter)),
      enterStorePresenter_(std::move(enterStorePresenter)),
      areaGroupSlot_(std::move(areaGroupSlot)),
      homePageFacade_(std::move(homePageFacade)),
      currencyDisplayer_(std::move(currencyDisplayer)),
      touchFacilityButtonSwitcher_(std::move(touchFacilityButtonSwitcher)),
      storePresenter_(std::move(storePresenter)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      petRoomCamera_(std::move(petRoomCamera)) {}

FacilityHomePageSetter::~FacilityHomePageSetter() = default;

// The order matters: the markers are built first, one per area in list order, and only then are
// their anchors set, because the view throws for an index that has no marker yet.
void FacilityHomePageSetter::SetUp() {
  homePagePresenter_->SetUp();
  enterStorePresenter_->SetUp();
  const auto& areas = areaGroupSlot_->GetAllFacilityStatusSettingViews();
  homePagePresenter_->Build(static_cast<int>(areas.size()), backgroundAreaAmount_);
  for (std::size_t i = 0; i < areas.size(); ++i)
    homePagePresenter_->SetFacilityAreaTransform(static_cast<int>(i), areas[i]->GetFacilityBubbleAnchor());
  homePagePresenter_->RegisterClickExitButtonEvent([this] { LeaveFacilityMode_(); });
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // An area without a touch button keeps its marker and its number, but cannot be entered by
    // touch.
    if (auto* button = areas[i]->GetFacilityAreaButtonTriggerView()) {
      // The areas are touched in the room as the room's camera shows them.
      button->SetTouchCamera(petRoomCamera_->GetCamera());
      // Each callback keeps its own copy of the number, so the third area in the list always
      // enters area 2. The callbacks also capture this setter, so it must outlive the buttons' use
      // of them.
      const int areaId = static_cast<int>(i);
      button->RegisterOnClickAreaEvent([this, areaId] { homePageFacade_->EnterFacilityMode(areaId); });
    }
  }
  enterStorePresenter_->RegisterOnEnterButtonClickEvent([this] { OpenStore_(); });
}

void FacilityHomePageSetter::OnUpdate() { homePagePresenter_->OnUpdate(); }

void FacilityHomePageSetter::OpenStore_() {
  currencyDisplayer_->EnterFacilityMode();
  // Keeps touches meant for the store from opening an area in the room behind it.
  touchFacilityButtonSwitcher_->DisableAllAreaTriggerButton();
  storePresenter_->Open();
}

// The facade restores the room first; the currency display and the camera's install mode follow
// here, since the facade's exit covers neither.
void FacilityHomePageSetter::LeaveFacilityMode_() {
  homePageFacade_->ExitFacilityMode();
  currencyDisplayer_->EnterPetRoom();
  cameraSwitcher_->DisableInstallMode();
}

EnterFacilityModeButtonSetter::EnterFacilityModeButtonSetter(
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler,
    std::shared_ptr<FacilityMarkLockViewer> markLockViewer,
    std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelPresenter,
    std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
    std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher,
    std::shared_ptr<GameUI::FacilityEscapeObserver> escapeObserver)
    : activityButtonPresenter_(std::move(activityButtonPresenter)),
      facilityHintViewHandler_(std::move(facilityHintViewHandler)),
      markLockViewer_(std::move(markLockViewer)),
      roomLevelPresenter_(std::move(roomLevelPresenter)),
      petBubblePresenter_(std::move(petBubblePresenter)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      functionButtonPresenter_(std::move(functionButtonPresenter)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      touchFacilityButtonSwitcher_(std::move(touchFacilityButtonSwitcher)),
      escapeObserver_(std::move(escapeObserver)) {}

EnterFacilityModeButtonSetter::~EnterFacilityModeButtonSetter() = default;

// The callback captures this setter, so the setter has to stay alive while enter_ is subscribed.
void EnterFacilityModeButtonSetter::SetUp() {
  enter_ =
      activityButtonPresenter_->RegisterOnClickEnterFacilityModeButton([this] { EnterFacilityModeEvent_(); });
}

// Opens the home page and puts away the room's own panels. Each panel closed here is reopened in
// ExitFacilityMode, so a panel added to one of the two methods needs its counterpart in the other.
void EnterFacilityModeButtonSetter::EnterFacilityModeEvent_() {
  facilityHintViewHandler_->OpenHomePage();
  markLockViewer_->SetFacilityAreaMarksActive(true);
  roomLevelPresenter_->Close();
  petBubblePresenter_->Hide();
  selectPetPresenter_->Close();
  functionButtonPresenter_->Hide();
  // LeaveFacilityMode_ holds the matching DisableInstallMode.
  cameraSwitcher_->EnableInstallMode();
  // From here a touch on an area leads to FacilityHomePageFacade::EnterFacilityMode.
  touchFacilityButtonSwitcher_->EnableAllAreaTriggerButton();
  // Paired with CloseFacility in ExitFacilityMode, so the escape observer is told of both the
  // start and the end of the mode.
  escapeObserver_->EnterFacilityMode();
}

ENGINE_DI_FACTORY(FacilityHomePagePresenter)
ENGINE_DI_FACTORY(TouchFacilityButtonSwitcher)
ENGINE_DI_FACTORY(FacilityMarkLockViewer)
ENGINE_DI_FACTORY(FacilityHintViewHandler)
ENGINE_DI_FACTORY(FacilityHomePageFacade)
ENGINE_DI_FACTORY(FacilityHomePageSetter)
ENGINE_DI_FACTORY(EnterFacilityModeButtonSetter)

}  // namespace GameLogic::FacilitySystem
