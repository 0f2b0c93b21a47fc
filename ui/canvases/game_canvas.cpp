/*
 * Configures the engine canvas and camera behind two view wrappers and builds the templates for
 * both. The setters reach their component through Canvas_ or Camera_, which run the lookup on
 * first use, so an object can be configured before its set-up. Layer names become a culling mask
 * through CullingMaskOf, shared by the camera setter and the camera template.
 */
#include "ui/canvases/game_canvas.h"

#include <cstdint>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "framework/toolkit/object_checker.h"

namespace GameUI {

void GameCanvas::SetUpHook_() {
  canvas_ = GetGameObject().GetComponent<Engine::UI::Canvas>();
  GameFramework::ObjectChecker::CheckNull(canvas_);
}

Engine::UI::Canvas& GameCanvas::Canvas_() {
  if (canvas_ == nullptr) SetUpHook_();
  return *canvas_;
}

// GetCamera returns the stored pointer without a lookup, so the camera must have been set up, or
// used through a setter such as SetDepth, beforehand; otherwise null is passed on.
void GameCanvas::SetGameCamera(GameCamera& camera) { Canvas_().SetWorldCamera(camera.GetCamera()); }
void GameCanvas::SetGameCamera(Engine::Camera* camera) { Canvas_().SetWorldCamera(camera); }
void GameCanvas::SetCanvasDistance(float distance) { Canvas_().SetPlaneDistance(distance); }
void GameCanvas::SetOrderInLayer(int order) { Canvas_().SetSortingOrder(order); }
void GameCanvas::SetCanvasName(const std::string& name) { GetGameObject().SetName(name); }
void GameCanvas::SetCanvasRenderMode(Engine::UI::RenderMode mode) { Canvas_().SetRenderMode(mode); }

void GameCamera::SetUpHook_() {
  camera_ = GetGameObject().GetComponent<Engine::Camera>();
  GameFramework::ObjectChecker::CheckNull(camera_);
  // Not checked, as a camera without a listener is allowed.
  audioListener_ = GetGameObject().GetComponent<Engine::AudioListener>();
}

Engine::Camera& GameCamera::Camera_() {
  if (camera_ == nullptr) SetUpHook_();
  return *camera_;
}

void GameCamera::SetOrthographicSize(float size) { Camera_().SetOrthographicSize(size); }
void GameCamera::SetDepth(int depth) { Camera_().SetDepth(static_cast<float>(depth)); }

void GameCamera::CloseAudioListener() {
  // The listener is found only in set-up, so a call before that does nothing.
  if (audioListener_ != nullptr) audioListener_->SetEnabled(false);
}

void GameCamera::SetCullingMask(const std::vector<std::string>& layerNames) {
  Camera_().SetCullingMask(CullingMaskOf(layerNames));
}

int CullingMaskOf(const std::vector<std::string>& layerNames) {
  // Summed in unsigned arithmetic: a repeated name carries into the next bit, as the game's sum does.
  std::uint32_t mask = 0;
  // Layers 5 and 8 give 32 + 256 = 288, while layer 5 twice gives 64, which is bit 6. An index of
  // -1 masks to 31.
  for (const auto& name : layerNames)
    mask += std::uint32_t{1} << (static_cast<unsigned>(Engine::LayerMask::NameToLayer(name)) & 31u);
  return static_cast<int>(mask);
}

Engine::ObjectTemplate GameCanvasTemplate(const std::string& name, Engine::UI::RenderMode renderMode) {
  return Engine::ObjectTemplate(name, [renderMode](Engine::GameObject& object) {
    object.AddComponent<Engine::UI::Canvas>()->SetRenderMode(renderMode);
    object.AddComponent<GameCanvas>()->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  });
}

Engine::ObjectTemplate GameCameraTemplate(const std::string& name, const std::vector<std::string>& layers) {
  return Engine::ObjectTemplate(name, [layers](Engine::GameObject& object) {
    auto* camera = object.AddComponent<Engine::Camera>();
    // An empty list would sum to mask 0 and draw no layer, so the camera's own default is kept
    // instead.
    if (!layers.empty()) camera->SetCullingMask(CullingMaskOf(layers));
    object.AddComponent<Engine::AudioListener>();
    object.AddComponent<GameCamera>();
  });
}

}  // namespace GameUI
