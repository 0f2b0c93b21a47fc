#pragma once
// Starts the selected cat's intimacy request chain when a gain is pending (stand-in until the chain lands:
// records the request and ends at once).
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetRoomSystem {

class PetRoomInfoConditionalCommandTrigger : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetRoomInfoConditionalCommandTrigger(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetRoomInfoConditionalCommandTrigger", std::move(recorder)) {}
  Engine::Subscription RegisterOnTriggerEndEvent(std::function<void()> action) {
    return onTriggerEnd_.Register(std::move(action));
  }
  void Request() {
    Record_("Request");
    onTriggerEnd_.Invoke();
  }

 private:
  Engine::SingleListener<> onTriggerEnd_;
};
ENGINE_DI_FACTORY_DECL(PetRoomInfoConditionalCommandTrigger)

}  // namespace GameLogic::PetRoomSystem
