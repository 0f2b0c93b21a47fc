#pragma once
// The bubble features the pet room sets up and ticks; stand-ins until they land, recording their calls.
#include <fmt/format.h>

#include <memory>

#include "bubbles/pet_bubble_presenter.h"
#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace GameLogic::PetBubbleSystem {

class PetAwardCreditEventHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetAwardCreditEventHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetAwardCreditEventHandler", std::move(recorder)) {}
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  void StartInvokeOpenBubbleEvent() { Record_("StartInvokeOpenBubbleEvent"); }
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditEventHandler)

STAND_IN_RECORDING_SERVICE(PetBubbleSetter, GameFramework::RecordingSetUpService)

}  // namespace GameLogic::PetBubbleSystem
