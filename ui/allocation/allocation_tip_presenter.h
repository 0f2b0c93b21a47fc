#pragma once
// Which cat receives an item: the per-button statuses with their selection rule and layout order, and
// the presenter that draws them on the allocation dialog for the feature that opened it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "ui/allocation/allocation_tip_view.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class PetInfoFinder;
class PetInfoSorter;
}  // namespace GameLogic::PetRoomSystem

namespace GameUI {

class AllocationTipModel {
 public:
  using Inject = Engine::DI::Deps<GameLogic::PetRoomSystem::PetInfoSorter>;
  explicit AllocationTipModel(std::shared_ptr<GameLogic::PetRoomSystem::PetInfoSorter> petInfoSorter)
      : petInfoSorter_(std::move(petInfoSorter)) {}
  // n statuses, all not owned.
  void SetAllocationAmount(int n);
  void UnselectAllPet();
  void AddSlotState(AllocationSlotState state) { slotStates_.push_back(state); }
  // Selecting a cat turns the one selected before back into an owned cat.
  void SetTipButtonStatus(int petId, AllocationTipUIStatus status);
  // A cat without a button is an error.
  AllocationTipUIStatus GetPetStatus(int petId) const;
  AllocationTipUIStatus GetPetStatusByButtonIndex(int index) const;
  // -1 when the cat has no button.
  int GetButtonIndexByPetId(int petId) const;
  // The first owned cat in layout order, or -1.
  int GetFirstOwnedPetId();
  // The player's cats by rarity, highest first, each with its button and its place.
  std::vector<SwapAllocationData> GetSwapAllocationData();

 private:
  int ExistingButton_(int petId) const;
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoSorter> petInfoSorter_;
  std::vector<AllocationTipUIStatus> allocationStatuses_;
  std::vector<AllocationSlotState> slotStates_;
  int buttonOrder_ = 0;
};
ENGINE_DI_FACTORY_DECL(AllocationTipModel)

class AllocationTipPresenter {
 public:
  virtual ~AllocationTipPresenter() = default;
  using Inject =
      Engine::DI::Deps<AllocationTipModel, AllocationTipView, GameLogic::PetRoomSystem::PetInfoFinder,
                       GameFramework::LocalizationTextHandler,
                       GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>;
  AllocationTipPresenter(std::shared_ptr<AllocationTipModel> model, std::shared_ptr<AllocationTipView> view,
                         std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> petInfoFinder,
                         std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                         std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>
                             getPlayerPetListProtocolHolder);
  // Makes the buttons and gives each its cat's name and face.
  void SetUp();
  // Every cat not owned, then the player's cats owned; the buttons are not redrawn.
  virtual void InitializeAllPet();
  void SetAllocationTipStatus(int petId, AllocationTipUIStatus status) {
    model_->SetTipButtonStatus(petId, status);
  }
  virtual void SelectedPet(int petId);
  AllocationTipUIStatus GetPetStatus(int petId) const { return model_->GetPetStatus(petId); }
  int GetFirstOwnedPetId() { return model_->GetFirstOwnedPetId(); }
  // Draws every button from its status, then lays the player's cats out by rarity.
  void RefreshAllocationUiStatus();
  void RegisterOnClickAllocationButton(int petId, std::function<void()> action);
  void RegisterOnClickConfirmButton(std::function<void()> action) {
    view_->RegisterOnClickConfirmButton(std::move(action));
  }
  // Run once when the player cancels the choice (cleared by InitializeAllPet).
  void RegisterOnClickCancelEvent(std::function<void()> action) { onClickCancel_ = std::move(action); }
  virtual void Show();
  virtual void Hide() { view_->Hide(); }
  void PlayOnClickAllocationButtonSound() const { view_->PlayOnClickAllocationButtonSound(); }
  void PlayOnClickConfirmButtonSound() const { view_->PlayOnClickConfirmButtonSound(); }

 private:
  void OnClickCancelButtonEvent_();
  void SortPetButtonByRule_();
  std::shared_ptr<AllocationTipModel> model_;
  std::shared_ptr<AllocationTipView> view_;
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::function<void()> onClickCancel_ = [] {};
};
ENGINE_DI_FACTORY_DECL(AllocationTipPresenter)

}  // namespace GameUI
