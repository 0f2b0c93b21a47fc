#pragma once
// A number drawn on a canvas as a row of digit images: the children named "NumberImage..." are the slots.
#include <vector>

#include "engine/ui/visible_screen.h"
#include "framework/numbers/digit_row.h"

namespace Engine::UI {
class Image;
}

namespace GameFramework::Numbers {

class UINumber : public DigitRow<Engine::UI::Image>, public Engine::UI::IShownNumber {
 public:
  using AlignType = NumberAlignType;

  // What the scene sets on the object.
  struct Settings {
    int number = 0;  // shown at set-up
    float numberSpacing = 50;
    AlignType positionType = AlignType::CENTER;
    std::vector<Engine::Sprite> numberSprites{};  // picture k shows the digit k
  };

  UINumber();
  explicit UINumber(Settings settings);

  void Initialize() { SetNumber(0); }
  // The screen listing shows the number, not its digit pictures.
  int ShownNumber() const override { return GetNumber(); }
};

}  // namespace GameFramework::Numbers
