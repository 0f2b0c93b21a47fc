#pragma once
// The two wrappers through which every canvas and camera of the game is configured.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/ui/canvas.h"
#include "framework/bases/views.h"
#include "framework/toolkit/object_checker.h"

namespace Engine {
class Camera;
class AudioListener;
}  // namespace Engine

namespace GameUI {

class GameCamera;

// A screen view on the object of one engine canvas.
class GameCanvas : public GameFramework::ScreenViewBase {
 public:
  void SetGameCamera(GameCamera& camera);
  void SetGameCamera(Engine::Camera* camera);
  // Distance of the canvas from its render camera.
  void SetCanvasDistance(float distance);
  // Higher draws later, on top.
  void SetOrderInLayer(int order);
  // Renames the canvas's scene object.
  void SetCanvasName(const std::string& name);
  // 0 screen-space overlay, 1 screen-space camera.
  void SetCanvasRenderMode(Engine::UI::RenderMode mode);

  Engine::UI::Canvas* GetCanvas() const { return canvas_; }

 protected:
  void SetUpHook_() override;

 private:
  Engine::UI::Canvas& Canvas_();
  Engine::UI::Canvas* canvas_ = nullptr;
};

// A scene-object view on one camera object (its audio listener may be missing).
class GameCamera : public GameFramework::SceneObjectViewBase {
 public:
  Engine::Camera* GetCamera() const { return camera_; }
  void SetOrthographicSize(float size);
  void SetDepth(int depth);
  // Disables the object's audio listener, if it has one.
  void CloseAudioListener();
  // One bit per layer name; a name the layer table lacks adds bit 31.
  void SetCullingMask(const std::vector<std::string>& layerNames);

 protected:
  void SetUpHook_() override;

 private:
  Engine::Camera& Camera_();
  Engine::Camera* camera_ = nullptr;
  Engine::AudioListener* audioListener_ = nullptr;
};

// The culling mask of a list of layer names: the sum of 1 << (index AND 31), as the game computes it.
int CullingMaskOf(const std::vector<std::string>& layerNames);

// Places a view on a canvas: a child keeping its local values, then set up once. A view that is missing or
// not a screen view is a null-reference error naming the caller.
template <class View>
void AddViewAndSetUp(GameCanvas& canvas, View* view,
                     GameFramework::CallerLocation caller = GameFramework::CallerLocation::current()) {
  auto* screenView = dynamic_cast<GameFramework::ScreenViewBase*>(view);
  GameFramework::ObjectChecker::CheckNull(screenView, caller);
  canvas.AddChild(*screenView);
  screenView->SetUp();
}
template <class View>
void AddViewAndSetUp(GameCanvas& canvas, const std::shared_ptr<View>& view,
                     GameFramework::CallerLocation caller = GameFramework::CallerLocation::current()) {
  AddViewAndSetUp(canvas, view.get(), caller);
}

// Templates of a bare canvas ("GameCanvas") and of a camera with an audio listener ("GameCamera").
Engine::ObjectTemplate GameCanvasTemplate(
    const std::string& name = "GameCanvas",
    Engine::UI::RenderMode renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay);
// A camera with its audio listener; the layers, when given, are its culling mask (a camera that draws only
// those), else it draws every layer.
Engine::ObjectTemplate GameCameraTemplate(const std::string& name = "GameCamera",
                                          const std::vector<std::string>& layers = {});

}  // namespace GameUI
