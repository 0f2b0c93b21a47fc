/*
 * Runs the editing of one area's facility, from opening the bag panel to leaving it.
 * FacilityPanelFacade saves the area's state, points FacilityPanelHandler at the area and has it
 * draw the page with that area's facility. Clicks on the panel then change the bag, the area
 * record and the built facility locally, with nothing sent to the server. FacilityBagSetter ends
 * the edit: confirm hands the recorded facility and its angle to the install handler, while exit
 * rebuilds from the saved state. The area records and the bag are shared by these classes, so each
 * step reads what the step before it wrote.
 */
#include "facilities/facility/facility_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/new_area_hints.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility/switch_facility_holder.h"
#include "facilities/localdata/facility_hint_records.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::FacilitySystem {

namespace {
// The areas the bag setter keeps records for.
constexpr int kFacilityAreas = 10;
}  // namespace

// Pages count from 0, in the same way as DrawPage_ reads them: page times buttons plus button
// gives the bag index.
int FacilityPanelPageFinder::FindSelectedFacilityPage(int areaId) const {
  const int buttons = bagPresenter_->GetPageButtonAmount();
  // This comes before the division below, which a view without buttons would turn into a division
  // by zero.
  if (buttons <= 0) return 0;
  const auto record = areaFacilityPresenter_->GetAreaFacility(areaId);
  if (!record || record->facilityId == FacilityBagModel::facilityNotExist_) return 0;
  const auto& bag = bagPresenter_->GetBag();
  // The first matching entry decides. With 3 buttons a page, a facility at bag index 7 gives 7 / 3
  // = page 2, where it sits on button 7 - 2 * 3 = 1.
  for (std::size_t i = 0; i < bag.size(); ++i)
    if (bag[i].facilityId == record->facilityId) return static_cast<int>(i) / buttons;
  // A facility can stand in an area while the bag has no entry for it; the panel then opens on its
  // first page.
  return 0;
}

// The page finder is built from the members, not from the parameters, which are already moved from
// by then. The end-of-animation action captures this, so it must not run after the handler is
// gone.
FacilityPanelHandler::FacilityPanelHandler(std::shared_ptr<FacilityBagPresenter> bagPresenter,
                                           std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                                           std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                                           std::shared_ptr<BuildFacilitySettingTable> settingTable,
                                           std::shared_ptr<INewFacilityHintLocalTxtHolder> newFacilityHints,
                                           std::shared_ptr<NewFacilityAreaHintRecorder> newAreaHints,
                                           std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder,
                                           std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter,
                                           std::shared_ptr<BuildFacilityFactoryPresenter> builder,
                                           std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock)
    : bagPresenter_(std::move(bagPresenter)),
      areaFacilityPresenter_(std::move(areaFacilityPresenter)),
      areaGroupSlot_(std::move(areaGroupSlot)),
      settingTable_(std::move(settingTable)),
      newFacilityHints_(std::move(newFacilityHints)),
      newAreaHints_(std::move(newAreaHints)),
      switchFacilityHolder_(std::move(switchFacilityHolder)),
      rotateFacilityPresenter_(std::move(rotateFacilityPresenter)),
      builder_(std::move(builder)),
      petRoomBlock_(std::move(petRoomBlock)),
      pageFinder_(bagPresenter_, areaFacilityPresenter_),
      endBuildAnimation_([this] { EndBuildAnimation_(); }) {}

FacilityPanelHandler::~FacilityPanelHandler() = default;

// A missing record and a record of an empty area both come out as noneFacilityId_, so callers need
// a single comparison for "nothing stands here".
int FacilityPanelHandler::AreaFacilityId_() const {
  const auto record = areaFacilityPresenter_->GetAreaFacility(currentAreaId_);
  return record ? record->facilityId : noneFacilityId_;
}

// The cancel button stands for the empty area, so it takes the mark that a facility button would
// otherwise have. DrawPage_ sets the facility marks afterwards.
void FacilityPanelHandler::ResetFacilityBagPanel() {
  bagPresenter_->UnselectAllButton();
  if (AreaFacilityId_() == noneFacilityId_) bagPresenter_->SelectedCancelButton();
}

// Works for the area given to SetCurrentFacilityArea, and can run again at every opening because
// the earlier handlers are dropped first.
void FacilityPanelHandler::InitializeFacilityBagContent() {
  subscriptions_.clear();
  const int buttons = bagPresenter_->GetPageButtonAmount();
  const int entries = bagPresenter_->GetFacilityVarietyAmount();
  // Paging is needed just when the entries outnumber the buttons: 6 entries on 6 buttons fit one
  // page, while a seventh opens the page buttons.
  if (buttons < entries) {
    bagPresenter_->OpenPageButton();
    pageIndexHolder_.SetIndexRange(buttons, entries);
    // The index moves before the redraw, because DrawPage_ takes the page to show from the holder.
    subscriptions_.push_back(bagPresenter_->RegisterOnClickPrevPageButtonEvent([this] {
      pageIndexHolder_.Prev();
      DrawPage_();
    }));
    subscriptions_.push_back(bagPresenter_->RegisterOnClickNextPageButtonEvent([this] {
      pageIndexHolder_.Next();
      DrawPage_();
    }));
  } else {
    bagPresenter_->ClosePageButton();
  }
  subscriptions_.push_back(bagPresenter_->RegisterOnClickCancelButtonEvent([this] { EmptyArea_(); }));
  // The page is chosen after the range is set, and drawn last, so the first drawing already shows
  // the area's own facility.
  pageIndexHolder_.SwitchToPage(pageFinder_.FindSelectedFacilityPage(currentAreaId_));
  DrawPage_();
}

// Fills the buttons from the current page of the bag and sets both states of each mark explicitly,
// since a button still carries what the previous page left on it.
void FacilityPanelHandler::DrawPage_() {
  const int buttons = bagPresenter_->GetPageButtonAmount();
  const auto& bag = bagPresenter_->GetBag();
  const std::vector<int> newIds = newFacilityHints_->GetNewFacilityIds();
  const int areaFacility = AreaFacilityId_();
  // These handles are kept apart from the paging ones because a redraw can run inside a prev or
  // next click, and clearing subscriptions_ there would drop the handler being executed.
  buttonSubscriptions_.clear();
  for (int k = 0; k < buttons; ++k) {
    // On page 2 with 4 buttons, button 1 shows bag index 2 * 4 + 1 = 9. If the bag holds 9
    // entries, the last index is 8, so that button is closed.
    const int i = pageIndexHolder_.GetCurrentIndex() * buttons + k;
    if (i >= static_cast<int>(bag.size())) {
      bagPresenter_->CloseFacilityButton(k);
      continue;
    }
    const FacilityBagDefinition entry = bag[static_cast<std::size_t>(i)];
    bagPresenter_->OpenFacilityButton(k);
    bagPresenter_->SetFacilityAmount(k, entry.facilityAmount);
    bagPresenter_->SetFacilitySprite(k, settingTable_->GetSprite(entry.facilityId));
    // The click keeps the button index and the facility id by value, so it does not depend on the
    // loop's variables or on a reference into the bag.
    buttonSubscriptions_.push_back(bagPresenter_->RegisterClickFacilityButton(
        k, [this, k, id = entry.facilityId] { PutFacility_(k, id); }));
    if (entry.facilityId == areaFacility) {
      bagPresenter_->SelectedFacility(k);
    } else {
      bagPresenter_->UnselectFacility(k);
    }
    if (std::find(newIds.begin(), newIds.end(), entry.facilityId) != newIds.end()) {
      bagPresenter_->OpenNewFacilityHint(k);
    } else {
      bagPresenter_->CloseNewFacilityHint(k);
    }
  }
}

// Writes the counts and nothing else, leaving marks, sprites and click handlers as they are.
// Buttons past the end of the bag are skipped; DrawPage_ has closed them.
void FacilityPanelHandler::ResetFacilityAmount() {
  const int buttons = bagPresenter_->GetPageButtonAmount();
  const auto& bag = bagPresenter_->GetBag();
  for (int k = 0; k < buttons; ++k) {
    const int i = pageIndexHolder_.GetCurrentIndex() * buttons + k;
    if (i < static_cast<int>(bag.size()))
      bagPresenter_->SetFacilityAmount(k, bag[static_cast<std::size_t>(i)].facilityAmount);
  }
}

// Swaps the area's facility locally: the old one goes back to the bag, the new one leaves it, and
// the area is rebuilt. The server hears of it on confirm.
void FacilityPanelHandler::PutFacility_(int buttonIndex, int facilityId) {
  bagPresenter_->PlayClickFacilityButtonSound();
  // Choosing a facility uses up both hints, the area's and the facility's own; the button's hint
  // is closed directly, since the page is not redrawn here.
  newAreaHints_->CancelFacilityNew(currentAreaId_);
  newFacilityHints_->RemoveNewFacility(facilityId);
  bagPresenter_->CloseNewFacilityHint(buttonIndex);
  FacilityStatusSettingView* area = areaGroupSlot_->GetFacilityStatusSettingView(currentAreaId_);
  // The facility still standing is released, and its pet let go, before the record and the build
  // below replace it.
  switchFacilityHolder_->ReleaseFacility(currentAreaId_);
  if (auto* trigger = area->GetPetDockTriggerView()) trigger->OnPetRelease();
  // Read before SetAreaFacility overwrites the record; afterwards the old id would be lost and
  // could not go back to the bag. A tap on the facility already standing takes the same path: it
  // is handed back, then taken out again.
  const int standing = AreaFacilityId_();
  if (standing != noneFacilityId_) bagPresenter_->AddFacility(standing, 1);
  bagPresenter_->DecreaseFacility(facilityId);
  bagPresenter_->UnselectAllButton();
  bagPresenter_->SelectedFacility(buttonIndex);
  areaFacilityPresenter_->SetAreaFacility({facilityId, currentAreaId_});
  // A newly placed facility starts at angle 0, whatever turn the one before it had.
  rotateFacilityPresenter_->ResetRotation();
  builder_->BuildFacilityInArea(currentAreaId_, facilityId);
  // Two entries may have changed, the returned one and the taken one, and both can be on this
  // page, so the whole page's counts are written again.
  ResetFacilityAmount();
  switchFacilityHolder_->SetFacilityTemplateStatusByArea(currentAreaId_);
  // The trigger is looked up again after the build, so nothing here relies on the earlier pointer.
  // It stays inactive while the animation plays; EndBuildAnimation_ turns it on.
  if (auto* trigger = area->GetPetDockTriggerView()) trigger->GetGameObject().SetActive(false);
  if (auto* animator = area->GetFacilityPivotAnimator()) animator->Play("Show");
  // The room block stays up until the timer fires. That timer advances through OnUpdate, so
  // without updates the block would not be lifted.
  petRoomBlock_->Show();
  timers_.Invoke(endBuildAnimation_, areaGroupSlot_->GetBuildAnimDuration());
}

// Undoes the two things PutFacility_ set for the length of the animation. The block is hidden even
// when the area has no dock trigger.
void FacilityPanelHandler::EndBuildAnimation_() {
  if (auto* trigger = areaGroupSlot_->GetFacilityStatusSettingView(currentAreaId_)->GetPetDockTriggerView())
    trigger->GetGameObject().SetActive(true);
  petRoomBlock_->Hide();
}

// The counterpart of PutFacility_ for the cancel button: the facility returns to the bag and the
// area is built with noneFacilityId_. There is no animation, so neither the room block nor the
// timer is used.
void FacilityPanelHandler::EmptyArea_() {
  ResetFacilityBagPanel();
  switchFacilityHolder_->ReleaseFacility(currentAreaId_);
  // An area that is already empty returns nothing to the bag, so repeated clicks do not raise a
  // count.
  const int standing = AreaFacilityId_();
  if (standing != noneFacilityId_) bagPresenter_->AddFacility(standing, 1);
  if (auto* trigger = areaGroupSlot_->GetFacilityStatusSettingView(currentAreaId_)->GetPetDockTriggerView())
    trigger->OnPetRelease();
  builder_->BuildFacilityInArea(currentAreaId_, noneFacilityId_);
  areaFacilityPresenter_->SetAreaFacility({noneFacilityId_, currentAreaId_});
  switchFacilityHolder_->SetFacilityTemplateStatusByArea(currentAreaId_);
  ResetFacilityAmount();
}

void FacilityPanelFacade::OpenPanel(int areaId) {
  const auto record = areaFacilityPresenter_->GetAreaFacility(areaId);
  // Saved before the panel can change anything, as this is the state that exit restores. An area
  // without a record is saved as noneFacilityId_.
  beforeInstall_->Save(areaId, record ? record->facilityId : FacilityPanelHandler::noneFacilityId_,
                       rotateFacilityPresenter_->GetRotateFacilityAngle());
  // The area has to be set first: the reset and the page search below both read it from the
  // handler.
  handler_->SetCurrentFacilityArea(areaId);
  handler_->ResetFacilityBagPanel();
  handler_->InitializeFacilityBagContent();
  handler_->ResetFacilityAmount();
  bagPresenter_->Open();
}

// The content is checked before Hide, which dereferences it. The view therefore starts hidden and
// needs its content assigned before set-up.
void InstallFacilityView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(installFacilityContent_);
  Hide();
}

void InstallFacilityView::Show() {
  ScreenViewBase::Show();
  installFacilityContent_->SetActive(true);
}

void InstallFacilityView::Hide() {
  ScreenViewBase::Hide();
  installFacilityContent_->SetActive(false);
}

Engine::ObjectTemplate InstallFacilityViewTemplate() {
  return Engine::ObjectTemplate("InstallFacilityView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<InstallFacilityView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    // The content is a child of the view's own object, and the view receives a plain pointer to
    // it.
    Engine::GameObject& content = object.CreateChild("installFacilityContent_");
    content.AddComponent<Engine::RectTransform>();
    view->SetInstallFacilityContent(&content);
  });
}

FacilityBagSetter::FacilityBagSetter(std::shared_ptr<FacilityBagPresenter> bagPresenter,
                                     std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                                     std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                                     std::shared_ptr<BeforeInstallAreaFacilityHolder> beforeInstall,
                                     std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter,
                                     std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler,
                                     std::shared_ptr<AreaFacilityInstaller> areaFacilityInstaller,
                                     std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler,
                                     std::shared_ptr<InstallFacilityPresenter> installFacilityPresenter,
                                     std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer,
                                     std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder,
                                     std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher)
    : bagPresenter_(std::move(bagPresenter)),
      areaFacilityPresenter_(std::move(areaFacilityPresenter)),
      areaGroupSlot_(std::move(areaGroupSlot)),
      beforeInstall_(std::move(beforeInstall)),
      rotateFacilityPresenter_(std::move(rotateFacilityPresenter)),
      installHandler_(std::move(installHandler)),
      areaFacilityInstaller_(std::move(areaFacilityInstaller)),
      facilityHintViewHandler_(std::move(facilityHintViewHandler)),
      installFacilityPresenter_(std::move(installFacilityPresenter)),
      ownedInitializer_(std::move(ownedInitializer)),
      switchFacilityHolder_(std::move(switchFacilityHolder)),
      touchFacilityButtonSwitcher_(std::move(touchFacilityButtonSwitcher)) {}

FacilityBagSetter::~FacilityBagSetter() = default;

// The records are sized before the buttons are wired. The two subscriptions are kept as members so
// that exit and confirm stay registered after this method returns.
void FacilityBagSetter::SetUp() {
  areaFacilityPresenter_->SetAreaFacilityAmount(kFacilityAreas);
  bagPresenter_->SetUp();
  exit_ = bagPresenter_->RegisterOnClickExitButtonEvent([this] { Cancel_(); });
  confirm_ = bagPresenter_->RegisterOnClickConfirmButtonEvent([this] { Confirm_(); });
}

// The part shared by confirm and exit. It closes the panel and the editing controls and gives the
// room its triggers back, but leaves the area record and the saved state alone, so both callers
// can still read them afterwards.
void FacilityBagSetter::LeaveEditing_() {
  bagPresenter_->Close();
  facilityHintViewHandler_->OpenHomePage();
  areaGroupSlot_->CloseAllCamera();
  for (auto* area : areaGroupSlot_->GetAllFacilityStatusSettingViews()) {
    // This goes through the areas' views, not just the edited one; an area without a dock trigger
    // is skipped.
    if (auto* trigger = area->GetPetDockTriggerView()) trigger->ForceOpenAreaTrigger();
  }
  touchFacilityButtonSwitcher_->EnableAllAreaTriggerButton();
  rotateFacilityPresenter_->HIde();
  installFacilityPresenter_->Close();
}

// Sends what the area holds now. An emptied area goes out as -1, so removing a facility is an
// install too.
void FacilityBagSetter::Confirm_() {
  LeaveEditing_();
  const int areaId = beforeInstall_->GetAreaId();
  const auto record = areaFacilityPresenter_->GetAreaFacility(areaId);
  GameNetwork::SceneObjectInstallData data;
  data.AreaID = areaId;
  data.SlotID = 0;
  data.TargetObjectID = record ? record->facilityId : FacilityPanelHandler::noneFacilityId_;
  // Hiding the rotation view above does not change the angle in its model, so it can still be read
  // here.
  data.Angle = rotateFacilityPresenter_->GetRotateFacilityAngle();
  installHandler_->Install(data);
}

// Puts the bag back first, then compares the area with its saved state. Opened with facility 12
// and swapped to 15, it is rebuilt with 12 at the saved angle; swapped on to 12 again, the ids
// match and the pivot alone is turned.
void FacilityBagSetter::Cancel_() {
  LeaveEditing_();
  ownedInitializer_->InitializePlayerOwnedFacilityInfo();
  const int areaId = beforeInstall_->GetAreaId();
  const auto record = areaFacilityPresenter_->GetAreaFacility(areaId);
  const int current = record ? record->facilityId : FacilityPanelHandler::noneFacilityId_;
  if (current != beforeInstall_->GetFacilityId()) {
    // The facility tried out in the panel is released before the saved one is built in its place.
    switchFacilityHolder_->ReleaseFacility(areaId);
    areaFacilityInstaller_->BuildFacility(
        {areaId, 0, beforeInstall_->GetFacilityId(), beforeInstall_->GetFacilityAngle()});
    return;
  }
  // Only turned: the server kept the saved angle, so the pivot turns back to it.
  if (areaGroupSlot_->IsFacilityIndexExist(areaId)) {
    areaGroupSlot_->GetFacilityStatusSettingView(areaId)->GetFacilityPivot()->SetRotation(
        Engine::Quaternion::Euler({0, beforeInstall_->GetFacilityAngle(), 0}));
  }
}

// Defines the factories that the header declares. FacilityPanelPageFinder has none, because
// FacilityPanelHandler creates its own.
ENGINE_DI_FACTORY(BeforeInstallAreaFacilityHolder)
ENGINE_DI_FACTORY(FacilityPanelHandler)
ENGINE_DI_FACTORY(FacilityPanelFacade)
ENGINE_DI_FACTORY(InstallFacilityPresenter)
ENGINE_DI_FACTORY(FacilityBagSetter)

}  // namespace GameLogic::FacilitySystem
