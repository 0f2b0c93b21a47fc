#pragma once
// The cats' bubbles in the room.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace GameLogic::PetBubbleSystem {

// Stand-in: records its calls.
class PetBubblePresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetBubblePresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetBubblePresenter", std::move(recorder)) {}
  virtual void Show() { Record_("Show"); }
  virtual void Hide() { Record_("Hide"); }
  // The effect canvas builder gives the bubbles their canvas and camera.
  virtual void SetCanvasRectTransform(Engine::RectTransform* rectTransform) {
    canvasRect_ = rectTransform;
    Record_("SetCanvasRectTransform");
  }
  virtual void SetLookCanvasCamera(Engine::Camera* camera) {
    lookCamera_ = camera;
    Record_("SetLookCanvasCamera");
  }
  virtual Engine::RectTransform* CanvasRectTransform() const { return canvasRect_; }
  virtual Engine::Camera* LookCanvasCamera() const { return lookCamera_; }

 private:
  Engine::RectTransform* canvasRect_ = nullptr;
  Engine::Camera* lookCamera_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(PetBubblePresenter)

}  // namespace GameLogic::PetBubbleSystem
