#pragma once
// A canvas: the root of a screen's UI, with the settings that decide where and in which order it draws.
#include <string>

#include "engine/core/component.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Engine::UI {

class EventSystem;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

// Whether the object has a canvas, live or not.
bool HasCanvas(const GameObject& object);

// Final: a canvas is told from other components by its exact type on the hit test's way down.
class Canvas final : public Component {
 public:
  ~Canvas() override;
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // Used in camera mode; not owned.
  Camera* GetWorldCamera() const { return worldCamera_; }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  // Distance from the render camera in camera mode.
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }
  // Higher draws on top.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The canvas is named by its object.
  const std::string& Name() const;
  void SetName(std::string name);

 protected:
  // Live canvases are registered with the runtime's event system, so a click finds them without a walk
  // over the whole scene.
  void OnEnable() override;
  void OnDisable() override;

 private:
  EventSystem* events_ = nullptr;  // set while registered
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera_ = nullptr;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
};

}  // namespace Engine::UI
