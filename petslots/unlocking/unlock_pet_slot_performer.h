#pragma once
// The unlock show of the slots the room level opened: the strip rolls to their page, each slot's effect
// plays in turn and its button opens, then the next locked slot is offered.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"

namespace GameUI {
class IPetRoomBlock;
}

namespace GameLogic::PetSlotSystem {

class GetPetSlotStatusProtocolHolder;
class PetSlotButtonPresenter;
class RollingPetPresenter;

class UnlockPetSlotPerformer {
 public:
  static constexpr float delayStartTime = 0.5f;
  static constexpr float delayUnlockTime = 0.3f;
  static constexpr float unlockAnimTime = 2.0f;

  using Inject = Engine::DI::Deps<GameUI::IPetRoomBlock, RollingPetPresenter, PetSlotButtonPresenter,
                                  GetPetSlotStatusProtocolHolder>;
  UnlockPetSlotPerformer(std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                         std::shared_ptr<RollingPetPresenter> rollingPetPresenter,
                         std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
                         std::shared_ptr<GetPetSlotStatusProtocolHolder> petSlotStatusHolder);

  // Nothing for an empty list.
  void PerformanceUnlockSlot(const std::vector<int>& unlockSlots);
  Engine::Subscription RegisterOnPerformanceEndEvent(std::function<void()> action) {
    return onPerformanceEndEvent_.Register(std::move(action));
  }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void EndPerformance_();

  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<RollingPetPresenter> rollingPetPresenter_;
  std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<GetPetSlotStatusProtocolHolder> petSlotStatusHolder_;
  float startTime_ = delayStartTime;
  int lastIndex_ = 0;
  Engine::SingleListener<> onPerformanceEndEvent_;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(UnlockPetSlotPerformer)

}  // namespace GameLogic::PetSlotSystem
