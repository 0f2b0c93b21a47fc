#pragma once
// The bubble features the pet room sets up and ticks; stand-ins until they land, recording their calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace GameLogic::PetBubbleSystem {

// The room's bubbles, as the effect canvas builder gives them their canvas and camera.
class PetBubblePresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetBubblePresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetBubblePresenter", std::move(recorder)) {}
  void SetCanvasRectTransform(Engine::RectTransform* rectTransform) {
    canvasRect_ = rectTransform;
    Record_("SetCanvasRectTransform");
  }
  void SetLookCanvasCamera(Engine::Camera* camera) {
    lookCamera_ = camera;
    Record_("SetLookCanvasCamera");
  }
  Engine::RectTransform* CanvasRectTransform() const { return canvasRect_; }
  Engine::Camera* LookCanvasCamera() const { return lookCamera_; }

 private:
  Engine::RectTransform* canvasRect_ = nullptr;
  Engine::Camera* lookCamera_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(PetBubblePresenter)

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
