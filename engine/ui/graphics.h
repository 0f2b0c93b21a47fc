#pragma once
// Drawn UI elements as data: images, texts and outline effects. A graphic draws while it is enabled and
// its object is active in the hierarchy.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace Engine::UI {

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Whether touches hit it.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // 0..1; values outside are clamped.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  Sprite sprite_;
  float fillAmount_ = 1.0f;
};

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

// The outline effect of a text or image.
class Outline : public Component {
 public:
  Color EffectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { effectColor_ = color; }

 private:
  Color effectColor_ = Color(0.0f, 0.0f, 0.0f, 0.5f);
};

}  // namespace Engine::UI
