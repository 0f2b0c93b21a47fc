#pragma once
// A number drawn on a canvas as a row of digit pictures: the object's children named "NumberImage..." are the
// digit slots, leading zeros are hidden and the shown digits are aligned centre, right or left.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Transform;
namespace UI {
class Image;
}
}  // namespace Engine

namespace GameFramework::Numbers {

class UINumber : public Engine::Component {
 public:
  enum class AlignType { CENTER = 0, RIGHT = 1, LEFT = 2 };

  // What the scene sets on the object.
  struct Settings {
    int number = 0;  // shown at set-up
    float numberSpacing = 50;
    AlignType positionType = AlignType::CENTER;
    std::vector<Engine::Sprite> numberSprites{};  // picture k shows the digit k
  };

  UINumber();
  explicit UINumber(Settings settings);

  // Finds the slots, then shows the set number; raises the set-number listener, then the set-up listener.
  void SetUp();
  // Clamped to 0 .. 10^slots - 1.
  void SetNumber(int number);
  void Initialize() { SetNumber(0); }
  void SetNumberSprite(std::vector<Engine::Sprite> numberSprite);
  // A value <= 0 becomes 0.
  void SetNumberSpacing(float spacing);
  void SetPositionType(AlignType align);
  // A value <= 0 becomes 1; the slots are not rebuilt.
  void SetMaxDigitLength(int length);
  int GetMaxDigit() const { return maxDigitLength_; }
  // One listener each; a registration replaces the earlier one.
  void RegisterSetupEvent(std::function<void()> action) { setupEvent_ = std::move(action); }
  void RegisterSetNumberEvent(std::function<void()> action) { setNumberEvent_ = std::move(action); }

  int GetNumber() const { return number_; }
  float GetNumberSpacing() const { return numberSpacing_; }
  int GetLimitNumber() const { return limitNumber_; }
  int GetCurrentDigitLength() const { return currentDigitLength_; }
  // The digit of each slot, most significant first.
  const std::vector<int>& GetDigits() const { return singleDigitNumber_; }

 private:
  void SetUpNumberData_();
  void UpdateNumber_();
  void ApplySprites_();
  void PlaceSlots_();
  Engine::UI::Image& Slot_(int index) const;
  // A listener that throws is dropped and the failure swallowed.
  static void Raise_(std::function<void()>& listener);

  int number_;
  float numberSpacing_;
  AlignType positionType;
  std::vector<Engine::Sprite> numberSprites_;
  int limitNumber_ = 0;
  int maxDigitLength_ = 0;
  int currentDigitLength_ = 1;
  std::vector<int> singleDigitNumber_;
  std::vector<Engine::UI::Image*> numberImage_;
  std::vector<Engine::Transform*> imageTransform_;
  std::function<void()> setupEvent_;
  std::function<void()> setNumberEvent_;
};

}  // namespace GameFramework::Numbers
