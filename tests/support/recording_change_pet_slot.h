#pragma once
// The slot-change panel's facade as its callers see it, recording "ChangePetSlotFacade.SetUp" and
// ".ShowPanel" (EndSwap runs the swap-end action as an applied change does), and the regulator's login
// placing as a list of (cat, slot) and its swaps.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"
#include "petslots/change_pet_slot_facade.h"
#include "petslots/change_pet_slot_regulator.h"
#include "petslots/changing/change_pet_slot_information.h"
#include "support/call_recorder.h"

namespace TestSupport {

class RecordingChangePetSlotFacade : public GameLogic::PetSlotSystem::ChangePetSlotFacade {
 public:
  explicit RecordingChangePetSlotFacade(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : ChangePetSlotFacade(nullptr, nullptr), recorder_(std::move(recorder)) {}
  void SetUp() override { recorder_->Record("ChangePetSlotFacade.SetUp"); }
  void ShowPanel() override { recorder_->Record("ChangePetSlotFacade.ShowPanel"); }
  Engine::Subscription RegisterOnSwapPetEndEvent(std::function<void(int)> action) override {
    return onSwapPetEnd_.Register(std::move(action));
  }
  void EndSwap(int slot) { onSwapPetEnd_.Invoke(slot); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::SingleListener<int> onSwapPetEnd_;
};

class RecordingChangePetSlotRegulator : public GameLogic::PetSlotSystem::ChangePetSlotRegulator {
 public:
  RecordingChangePetSlotRegulator()
      : ChangePetSlotRegulator(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  void SetPetSetting(int petId, int slot) override { placed.emplace_back(petId, slot); }
  void SwapPetSetting(const GameLogic::PetSlotSystem::ChangePetSlotInformation& information) override {
    swapped.push_back(information);
  }
  std::vector<std::pair<int, int>> placed;
  std::vector<GameLogic::PetSlotSystem::ChangePetSlotInformation> swapped;
};

}  // namespace TestSupport
