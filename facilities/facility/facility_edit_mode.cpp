/*
 * Turns key presses and bag clicks into calls on the objects that run the cats, cameras, areas and
 * bags. The view stores one action per key, the three set-up classes fill those actions, and
 * CheckInput runs them when a key goes down. The view's key lists are the shared state: the cat
 * list must get its size before a cat action is registered, since a registration outside a list is
 * dropped. The stored actions capture the object that registered them, so that object must live as
 * long as the view is polled.
 */
#include "facilities/facility/facility_edit_mode.h"

#include <algorithm>
#include <iterator>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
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
#include "facilities/views/facility_view.h"
#include "facilities/views/pet_trigger_controllers.h"
#include "petroom/models/pet_status.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/free_move_camera.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_camera.h"
#include "ui/cameras/pet_room_camera.h"

namespace GameLogic::FacilitySystem {

namespace {

// Drops the action silently when the index is negative or past the end, so a list never grows
// here. With a list of 10, index 9 is stored and index 10 is ignored; an action already in place
// is replaced.
void Set(std::vector<std::function<void()>>& actions, int index, std::function<void()> action) {
  if (index >= 0 && index < static_cast<int>(actions.size()))
    actions[static_cast<std::size_t>(index)] = std::move(action);
}

// Runs the action of each key of the group that went down; as many keys as the group has actions.
template <std::size_t N>
void Poll(const Engine::Input& input, const Engine::KeyCode (&keys)[N],
          const std::vector<std::function<void()>>& actions) {
  // The shorter of the two lengths ends the loop: five keys with ten slots poll slots 0 to 4, and
  // an empty list polls nothing. The action is tested too, because a slot that was sized but not
  // filled holds an empty std::function, and calling that throws.
  for (std::size_t i = 0; i < N && i < actions.size(); ++i)
    if (input.GetKeyDown(keys[i]) && actions[i]) actions[i]();
}

constexpr int kCameraOnPriority = 100;
constexpr int kCameraOffPriority = 20;

}  // namespace

void FacilityEditModeView::RegisterFacilityKeyDownEvent(int index, std::function<void()> action) {
  Set(inputFacilityKeyDownEvents_, index, std::move(action));
}
void FacilityEditModeView::RegisterPetKeyDownEvent(int index, std::function<void()> action) {
  Set(inputPetKeyDownEvents_, index, std::move(action));
}
void FacilityEditModeView::RegisterBgKeyDownEvent(int index, std::function<void()> action) {
  Set(inputBgKeyDownEvent_, index, std::move(action));
}
void FacilityEditModeView::RegisterUnlockAreaEvent(int index, std::function<void()> action) {
  Set(inputUnlockAreaEvent_, index, std::move(action));
}

void FacilityEditModeView::CheckInput(const Engine::Input& input) {
  Poll(input, kFacilityKeys, inputFacilityKeyDownEvents_);
  Poll(input, kPetKeys, inputPetKeyDownEvents_);
  if (input.GetKeyDown(kChangeCameraKey) && inputChangeCamera_) inputChangeCamera_();
  Poll(input, kBgKeys, inputBgKeyDownEvent_);
  if (input.GetKeyDown(kHiddenAreaMarkKey) && inputHiddenAreaMarkEvent_) inputHiddenAreaMarkEvent_();
  // The keypad keys come from arithmetic, not from a table, so this relies on Keypad0 to Keypad9
  // having consecutive values: i = 3 gives Keypad3 and runs action 3. The list needs no bounds
  // test because it is built with kUnlockKeyAmount entries and is not resized.
  for (int i = 0; i < kUnlockKeyAmount; ++i) {
    const auto key = static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Keypad0) + i);
    if (input.GetKeyDown(key) && inputUnlockAreaEvent_[static_cast<std::size_t>(i)])
      inputUnlockAreaEvent_[static_cast<std::size_t>(i)]();
  }
}

FacilityEditModePresenter::FacilityEditModePresenter(
    std::shared_ptr<FacilityEditModeView> view, std::shared_ptr<BuildFacilityFactoryPresenter> builder,
    std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
    std::shared_ptr<GameUI::FreeMoveCamera> freeMoveCamera, std::shared_ptr<GameUI::PetCamera> petCamera,
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
    std::shared_ptr<PetMutualTriggerController> mutualTriggerController,
    std::shared_ptr<PetRoomSystem::PetStatusInitializer> petStatusInitializer,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
    std::shared_ptr<AreaGroupSlot> areaGroupSlot)
    : view_(std::move(view)),
      builder_(std::move(builder)),
      freeMoveCameraFacade_(std::move(freeMoveCameraFacade)),
      freeMoveCamera_(std::move(freeMoveCamera)),
      petCamera_(std::move(petCamera)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      mutualTriggerController_(std::move(mutualTriggerController)),
      petStatusInitializer_(std::move(petStatusInitializer)),
      pets_(std::move(pets)),
      areaGroupSlot_(std::move(areaGroupSlot)) {}

FacilityEditModePresenter::~FacilityEditModePresenter() = default;

// The key lists are sized before the registrations below: sizing them later would wipe the stored
// actions, and registering into an unsized list would store nothing.
void FacilityEditModePresenter::SetUp() {
  const int areas = areaGroupSlot_->GetFacilityStatusAmount();
  builder_->SetAreaAmount(areas);
  view_->SetFacilityKeyAmount(areas);
  view_->SetPetKeyAmount(PetAmount);
  builder_->SetUp();
  freeMoveCameraFacade_->SetUp();
  petCamera_->SetUp();
  // The 5 matches the number of keys in kPetKeys. With 3 cats, Q, W and E get an action; with 8
  // cats, the last three have no key.
  const int catKeys = std::min(5, pets_->GetPetAmount());
  for (int slot = 0; slot < catKeys; ++slot)
    view_->RegisterPetKeyDownEvent(slot, [this, slot] { OnPetKey_(slot); });
  view_->RegisterChangeCameraEvent([this] { OnChangeCamera_(); });
  mutualTriggerController_->SetUp();
  petStatusInitializer_->SetUp();
}

void FacilityEditModePresenter::OnPetKey_(int slot) {
  const auto pet = pets_->GetPetOfSlotIndex(slot);
  // No step selects a facility, so no cat is placed.
  if (!pet->IsInteractiveFacility() && currentSelectFacilityView_ != nullptr)
    currentSelectFacilityView_->EditModeOnPetEnter(*pet);
  petCamera_->SetLookAtTarget(*pet->GetTransform());
}

// Flips the flag first and then acts on the new value: the first press turns the free-move camera
// on at depth 100, the second closes the switcher's cameras and puts the depth at 20.
void FacilityEditModePresenter::OnChangeCamera_() {
  horizontalZoom_ = !horizontalZoom_;
  if (horizontalZoom_) {
    cameraSwitcher_->ActiveFreeMoveCamera();
    freeMoveCamera_->SetCameraDepth(kCameraOnPriority);
  } else {
    cameraSwitcher_->CloseAllCamera();
    freeMoveCamera_->SetCameraDepth(kCameraOffPriority);
  }
}

FacilityEditModeAreaSetter::FacilityEditModeAreaSetter(
    std::shared_ptr<FacilityBagPresenter> facilityBagPresenter,
    std::shared_ptr<BuildFacilitySettingTable> facilityArt, std::shared_ptr<FacilityEditModeView> view,
    std::shared_ptr<FacilityPanelFacade> panelFacade,
    std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
    std::shared_ptr<RotateFacilityPresenter> rotatePresenter,
    std::shared_ptr<SlotBackgroundPresenter> slotPresenter,
    std::shared_ptr<BackgroundBagPresenter> backgroundBagPresenter,
    std::shared_ptr<BackgroundPanelHandler> backgroundPanelHandler,
    std::shared_ptr<BuildBackgroundSettingView> backgroundArt, std::shared_ptr<AreaGroupSlot> areaGroupSlot,
    std::shared_ptr<RunToBgAreaSetter> runToBgAreaSetter,
    std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera)
    : facilityBagPresenter_(std::move(facilityBagPresenter)),
      facilityArt_(std::move(facilityArt)),
      view_(std::move(view)),
      panelFacade_(std::move(panelFacade)),
      areaFacilityPresenter_(std::move(areaFacilityPresenter)),
      rotatePresenter_(std::move(rotatePresenter)),
      slotPresenter_(std::move(slotPresenter)),
      backgroundBagPresenter_(std::move(backgroundBagPresenter)),
      backgroundPanelHandler_(std::move(backgroundPanelHandler)),
      backgroundArt_(std::move(backgroundArt)),
      areaGroupSlot_(std::move(areaGroupSlot)),
      runToBgAreaSetter_(std::move(runToBgAreaSetter)),
      petRoomCamera_(std::move(petRoomCamera)) {}

FacilityEditModeAreaSetter::~FacilityEditModeAreaSetter() = default;

void FacilityEditModeAreaSetter::SetUp() {
  const int areas = areaGroupSlot_->GetFacilityStatusAmount();
  areaFacilityPresenter_->SetAreaFacilityAmount(areas);
  std::vector<SlotBackgroundInfo> slots;
  for (int slot = 0; slot < kBackgroundSlotAmount; ++slot) slots.push_back({-1, slot});
  slotPresenter_->SetSlotBackgroundInfo(slots);
  std::vector<FacilityBagDefinition> facilities;
  for (const auto& row : facilityArt_->Get()) facilities.push_back({row.index, kFacilityAmount});
  facilityBagPresenter_->SetBag(std::move(facilities));
  std::vector<BackgroundBagDefinition> backgrounds;
  for (const auto& row : backgroundArt_->Get())
    backgrounds.push_back({row.index, BackgroundObjectType::All, kBackgroundAmount});
  backgroundBagPresenter_->SetBag(std::move(backgrounds));
  for (int area = 0; area < areas; ++area) {
    auto* button = areaGroupSlot_->GetFacilityStatusSettingView(area)->GetFacilityAreaButtonTriggerView();
    // The room camera must have been set up earlier, which
    // FacilityEditorModeCameraUIBuilder::Build does before this runs.
    button->SetTouchCamera(petRoomCamera_->GetCamera());
    // The area is captured by value, so each button keeps its own number after the loop has moved
    // on.
    button->RegisterOnClickAreaEvent([this, area] { OpenFacilityBag_(area); });
  }
  for (int key = 0; key < static_cast<int>(std::size(FacilityEditModeView::kBgKeySlots)); ++key) {
    // The key's position is looked up while wiring, so the action holds the slot and not the key:
    // key 0 (A) opens slot 7 and key 7 (C) opens slot 0.
    const int slot = FacilityEditModeView::kBgKeySlots[key];
    view_->RegisterBgKeyDownEvent(key, [this, slot] { OpenBackgroundBag_(slot); });
  }
  // The bag's buttons reach its presenter; no other set-up of this scene wires them.
  facilityBagPresenter_->SetUp();
  facilityExit_ = facilityBagPresenter_->RegisterOnClickExitButtonEvent([this] {
    facilityBagPresenter_->Close();
    areaGroupSlot_->CloseAllCamera();
    rotatePresenter_->HIde();
  });
  // No area camera is closed here, since OpenBackgroundBag_ closes them when it shows this bag.
  backgroundBagPresenter_->RegisterClickExitButton([this] {
    backgroundBagPresenter_->Hide();
    rotatePresenter_->HIde();
  });
  view_->RegisterHiddenAreaMarkEvent([this] { SwitchAreaMarks_(); });
  rotatePresenter_->SetUp();
  // Brings the markers into the state that isAreaMarkOpen_ starts with, so the first press of the
  // marker key hides them. SwitchAreaMarks_ later changes just the active state and leaves the
  // trigger alone.
  for (auto* area : areaGroupSlot_->GetAllFacilityStatusSettingViews()) {
    auto* button = area->GetFacilityAreaButtonTriggerView();
    button->GetGameObject().SetActive(true);
    button->OpenTrigger();
  }
  runToBgAreaSetter_->SetUp();
}

void FacilityEditModeAreaSetter::OnUpdate(float deltaTime) { panelFacade_->OnUpdate(deltaTime); }

// The pivot is set before the rotation controls appear, so they start on the clicked area. The
// same areaId then picks the panel and the camera, which keeps all three on one area.
void FacilityEditModeAreaSetter::OpenFacilityBag_(int areaId) {
  rotatePresenter_->SetPivotTransform(
      areaGroupSlot_->GetFacilityStatusSettingView(areaId)->GetFacilityPivot());
  rotatePresenter_->Show();
  facilityBagPresenter_->Open();
  panelFacade_->OpenPanel(areaId);
  areaGroupSlot_->SwitchCamera(areaId);
}

// The facility bag and the area cameras are closed first, so the background bag takes the place of
// the facility bag on the screen.
void FacilityEditModeAreaSetter::OpenBackgroundBag_(int slot) {
  facilityBagPresenter_->Close();
  areaGroupSlot_->CloseAllCamera();
  rotatePresenter_->Show();
  backgroundBagPresenter_->Show();
  backgroundPanelHandler_->OpenPanel(slot, BackgroundObjectType::All);
}

void FacilityEditModeAreaSetter::SwitchAreaMarks_() {
  isAreaMarkOpen_ = !isAreaMarkOpen_;
  for (auto* area : areaGroupSlot_->GetAllFacilityStatusSettingViews())
    area->GetFacilityAreaButtonTriggerView()->GetGameObject().SetActive(isAreaMarkOpen_);
}

// None of these registrations is dropped, because the loop and the view's list both take their
// length from kUnlockKeyAmount. Keypad 3 ends in UnlockArea(3).
void FacilityEditModeUnlockAreaEventSetter::SetUp() {
  for (int area = 0; area < FacilityEditModeView::kUnlockKeyAmount; ++area)
    view_->RegisterUnlockAreaEvent(area, [this, area] { unLockHandler_->UnlockArea(area); });
}

// These match the ENGINE_DI_FACTORY_DECL lines of the header and sit here, where the includes
// bring in the injected types.
ENGINE_DI_FACTORY(FacilityEditModePresenter)
ENGINE_DI_FACTORY(FacilityEditModeAreaSetter)
ENGINE_DI_FACTORY(FacilityEditModeUnlockAreaEventSetter)

}  // namespace GameLogic::FacilitySystem
