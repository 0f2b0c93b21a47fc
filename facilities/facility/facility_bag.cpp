/*
 * Keeps the counts of free facilities and links the bag panel's buttons to the actions registered
 * by other code. The presenter passes data calls to the model and display calls to the view;
 * neither triggers the other, so after a change in count the caller has to update the button
 * itself. The initializer replaces the whole bag from the owned-facility answer and then tells its
 * listener.
 */
#include "facilities/facility/facility_bag.h"

#include "engine/container/factory.h"
#include "facilities/facility/facility_bag_views.h"
#include "facilities/facility/owned_scene_objects.h"
#include "framework/audio/audio_clips.h"

namespace GameLogic::FacilitySystem {

using GameFramework::Audio::SoundClip;

// The amount is added as given, with no lower limit. With {5, 2} in the bag, adding 3 of id 5
// gives {5, 5}, while adding 3 of id 8 appends {8, 3}.
void FacilityBagModel::AddFacility(int facilityId, int amount) {
  if (facilityId == facilityNotExist_) return;
  for (auto& entry : bag_) {
    if (entry.facilityId == facilityId) {
      entry.facilityAmount += amount;
      return;
    }
  }
  bag_.push_back({facilityId, amount});
}

// An entry that reaches 0 stays in the list, so the positions of the others do not shift. From {7,
// 2}, three calls for id 7 return {true, 7, 1}, {true, 7, 0} and {false, 7, 0}. The returned id
// tells a used-up facility from one that was not in the bag, which gives -1.
TakeOffFacilityBag FacilityBagModel::DecreaseFacility(int facilityId) {
  for (auto& entry : bag_) {
    if (entry.facilityId != facilityId) continue;
    if (entry.facilityAmount <= 0) return {false, facilityId, 0};
    --entry.facilityAmount;
    return {true, facilityId, entry.facilityAmount};
  }
  return {false, facilityNotExist_, 0};
}

FacilityBagPresenter::FacilityBagPresenter(std::shared_ptr<FacilityBagModel> model,
                                           std::shared_ptr<IFacilityBagView> view)
    : model_(std::move(model)), view_(std::move(view)) {}

// Needs one call before the panel is used; a second call would bind every button again. The
// callbacks capture this, and their subscriptions are kept in the presenter. Each callback plays
// its sound before it invokes the action.
void FacilityBagPresenter::SetUp() {
  auto bind = [this](Engine::Subscription subscription) {
    buttonSubscriptions_.push_back(std::move(subscription));
  };
  bind(view_->RegisterOnClickCancelButton([this] {
    view_->PlaySound(SoundClip::Icon);
    onCancel_.Invoke();
  }));
  bind(view_->RegisterOnClickPrevPageButton([this] {
    view_->PlaySound(SoundClip::Icon);
    onPrevPage_.Invoke();
  }));
  bind(view_->RegisterOnClickNextPageButton([this] {
    view_->PlaySound(SoundClip::Icon);
    onNextPage_.Invoke();
  }));
  bind(view_->RegisterOnClickConfirmButton([this] {
    view_->PlaySound(SoundClip::Yes);
    onConfirm_.Invoke();
  }));
  bind(view_->RegisterOnClickExitButton([this] {
    view_->PlaySound(SoundClip::No);
    onExit_.Invoke();
  }));
}

void FacilityBagPresenter::Open() { view_->Show(); }
void FacilityBagPresenter::Close() { view_->Hide(); }
int FacilityBagPresenter::GetPageButtonAmount() const { return view_->GetPageButtonAmount(); }
void FacilityBagPresenter::OpenPageButton() { view_->OpenPageButton(); }
void FacilityBagPresenter::ClosePageButton() { view_->ClosePageButton(); }
void FacilityBagPresenter::OpenFacilityButton(int index) { view_->OpenFacilityButton(index); }
void FacilityBagPresenter::CloseFacilityButton(int index) { view_->CloseFacilityButton(index); }
void FacilityBagPresenter::SetFacilityAmount(int index, int amount) {
  view_->SetFacilityAmount(index, amount);
}
void FacilityBagPresenter::SetFacilitySprite(int index, const Engine::Sprite& sprite) {
  view_->SetFacilitySprite(index, sprite);
}
Engine::Subscription FacilityBagPresenter::RegisterClickFacilityButton(int index,
                                                                       std::function<void()> action) {
  return view_->RegisterClickFacilityButton(index, std::move(action));
}
void FacilityBagPresenter::SelectedFacility(int index) { view_->SelectedFacility(index); }
void FacilityBagPresenter::UnselectFacility(int index) { view_->UnselectFacility(index); }
void FacilityBagPresenter::SelectedCancelButton() { view_->SelectedCancelButton(); }
void FacilityBagPresenter::UnselectAllButton() { view_->UnselectAllButton(); }
void FacilityBagPresenter::OpenNewFacilityHint(int index) { view_->OpenNewFacilityHint(index); }
void FacilityBagPresenter::CloseNewFacilityHint(int index) { view_->CloseNewFacilityHint(index); }
void FacilityBagPresenter::PlayClickFacilityButtonSound() { view_->PlaySound(SoundClip::Icon); }

void PlayerOwnedFacilityInfoInitializer::InitializePlayerOwnedFacilityInfo() {
  std::vector<FacilityBagDefinition> bag;
  // The count is the available amount from the answer. Rows are copied one to one without merging,
  // so bag positions match the answer's order.
  for (const auto& info : holder_->GetSceneObjectInfos()) bag.push_back({info.ObjectID, info.AvlAmount});
  bagPresenter_->SetBag(std::move(bag));
  // Invoked after SetBag, so a listener that reads the bag sees the new content. Counts changed
  // locally by AddFacility or DecreaseFacility have been replaced by then.
  onBagRebuilt_.Invoke();
}

ENGINE_DI_FACTORY(FacilityBagModel)
ENGINE_DI_FACTORY(FacilityBagPresenter)
ENGINE_DI_FACTORY(PlayerOwnedFacilityInfoInitializer)

}  // namespace GameLogic::FacilitySystem
