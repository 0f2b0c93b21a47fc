#pragma once
// Drawn UI elements as data: images, raw pictures, texts and outline effects. A graphic draws while it is
// enabled and its object is active in the hierarchy.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace Engine {
struct Texture2D;
}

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

// A picture drawn as it is (a photo), not a sprite of the atlas.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<const Texture2D>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture2D> texture) { texture_ = std::move(texture); }

 private:
  std::shared_ptr<const Texture2D> texture_;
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
