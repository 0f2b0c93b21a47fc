#pragma once
// A scroll view as data: its content rectangle and the scrolled position (0..1 on each axis; vertical 1 is
// the top).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class ScrollRect : public Component {
 public:
  RectTransform* Content() const { return content_; }
  void SetContent(RectTransform* content) { content_ = content; }
  Vector2 NormalizedPosition() const { return normalizedPosition_; }
  // Clamped into 0..1 on each axis.
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return normalizedPosition_.x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition_.y}); }
  float VerticalNormalizedPosition() const { return normalizedPosition_.y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition_.x, y}); }

 private:
  RectTransform* content_ = nullptr;
  Vector2 normalizedPosition_{0.0f, 1.0f};
};

}  // namespace Engine::UI
