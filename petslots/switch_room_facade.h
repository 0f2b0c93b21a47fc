#pragma once
// Switching between the pet room and the game rooms, with the pet card; a placeholder that records its calls
// until the switch lands.
#include <memory>

#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PetSlotSystem {

class SwitchRoomFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SwitchRoomFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SwitchRoomFacade", std::move(recorder)) {}
  void ClosePetCardFlow() { Record_("ClosePetCardFlow"); }
  void ClosePetCardWithoutStateMachine() { Record_("ClosePetCardWithoutStateMachine"); }
  // Raises the feed-room entry, as the room switch does.
  void EnterFeedRoom() {
    Record_("EnterFeedRoom");
    onEnterFeedingMode_.Invoke();
  }
  void EnterFeedRoomWithoutEscapeObserver() {
    Record_("EnterFeedRoomWithoutEscapeObserver");
    onEnterFeedingMode_.Invoke();
  }
  void EnterPinBallRoom() { Record_("EnterPinBallRoom"); }
  // Enter fires the feed-room entry.
  Engine::Subscription RegisterOnEnterFeedingMode(Engine::SingleListener<>::Action action) {
    Record_("RegisterOnEnterFeedingMode");
    return onEnterFeedingMode_.Register(std::move(action));
  }
  void EnterFeedingMode() { onEnterFeedingMode_.Invoke(); }

 private:
  Engine::SingleListener<> onEnterFeedingMode_;
};
ENGINE_DI_FACTORY_DECL(SwitchRoomFacade)

}  // namespace GameLogic::PetSlotSystem
