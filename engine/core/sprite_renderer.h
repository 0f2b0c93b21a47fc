#pragma once
// A picture drawn on a world object (not on a canvas); the headless engine keeps only what it shows.
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace Engine {

class SpriteRenderer : public Component {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Sprite sprite_;
  Color color_ = Color::White();
};

}  // namespace Engine
