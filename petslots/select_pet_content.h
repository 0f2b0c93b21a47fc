#pragma once
// The cat the player has selected: its id and room slot, read by every feature that acts on the current cat.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetSlotSystem {

class ISelectPetContent {
 public:
  virtual ~ISelectPetContent() = default;
  // Id of the selected cat; -1 when the selected slot holds none.
  virtual int GetSelectPetID() const = 0;
  // Room slot of the selected cat.
  virtual int GetSelectRoomSlotIndex() const = 0;
};

// Cat 0 in slot 0 until the first selection; never cleared, so a deselection keeps the last one.
class SelectPetContent : public ISelectPetContent {
 public:
  void SetSelectPetId(int petId) { selectPetID_ = petId; }
  void SetSelectRoomSlotIndex(int slot) { selectRoomSlotIndex_ = slot; }
  void InvokeSelectPetIndexChanged() { onSelectIndexChanged_.Invoke(); }
  // Replaces the one selection-changed listener.
  Engine::Subscription RegisterOnSelectIndexChanged(std::function<void()> action) {
    return onSelectIndexChanged_.Register(std::move(action));
  }
  int GetSelectPetID() const override { return selectPetID_; }
  int GetSelectRoomSlotIndex() const override { return selectRoomSlotIndex_; }

 private:
  int selectPetID_ = 0;
  int selectRoomSlotIndex_ = 0;
  Engine::SingleListener<> onSelectIndexChanged_;
};
ENGINE_DI_FACTORY_DECL(SelectPetContent)

// The empty slot whose button the player clicked, which the change panel then fills; -1 for none.
class SelectVacancySlotHolder {
 public:
  static constexpr int defaultIndex_ = -1;
  void SelectVacancySlotIndex(int slot) { selectSlotIndex_ = slot; }
  void UnselectVacancySlot() { selectSlotIndex_ = defaultIndex_; }
  bool IsSelectVacancySlot() const { return selectSlotIndex_ != defaultIndex_; }
  int GetSelectVacancySlot() const { return selectSlotIndex_; }

 private:
  int selectSlotIndex_ = defaultIndex_;
};
ENGINE_DI_FACTORY_DECL(SelectVacancySlotHolder)

}  // namespace GameLogic::PetSlotSystem
