#pragma once
// The world twin of UINumber (the pin-ball cups): the children named "NumberSprite..." with sprite renderers
// are the slots.
#include <vector>

#include "framework/numbers/digit_row.h"

namespace Engine {
class SpriteRenderer;
}

namespace GameFramework::Numbers {

class SpriteNumber : public DigitRow<Engine::SpriteRenderer> {
 public:
  using AlignType = NumberAlignType;

  // What the scene sets on the object.
  struct Settings {
    int number = 0;  // shown at set-up
    float numberSpacing = 0.05f;
    AlignType positionType = AlignType::CENTER;
    std::vector<Engine::Sprite> numberSprites{};  // picture k shows the digit k
  };

  SpriteNumber();
  explicit SpriteNumber(Settings settings);
};

}  // namespace GameFramework::Numbers
