#pragma once
// A canvas: the root of a screen's UI, with the settings that decide where and in which order it draws.
#include <string>

#include "engine/core/component.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Component {
 public:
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

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera_ = nullptr;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
};

}  // namespace Engine::UI
