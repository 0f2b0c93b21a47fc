#pragma once
// The row of digit pictures shared by the screen and world numbers: the object's active descendants whose
// name contains the slot marker are the digit slots, leading zeros are hidden and the shown digits are
// aligned centre, right or left. Slot is the picture component (a canvas image or a sprite renderer).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Transform;
}

namespace GameFramework::Numbers {

enum class NumberAlignType { CENTER = 0, RIGHT = 1, LEFT = 2 };

template <class Slot>
class DigitRow : public Engine::Component {
 public:
  // Finds the slots, then shows the set number; raises the set-number listener, then the set-up listener.
  void SetUp();
  // Clamped to 0 .. 10^slots - 1.
  void SetNumber(int number);
  void SetNumberSprite(std::vector<Engine::Sprite> numberSprite);
  // A value <= 0 becomes 0.
  void SetNumberSpacing(float spacing);
  void SetPositionType(NumberAlignType align);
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

 protected:
  DigitRow(std::string className, std::string slotMarker, int number, float numberSpacing,
           NumberAlignType positionType, std::vector<Engine::Sprite> numberSprites);

 private:
  void SetUpNumberData_();
  void UpdateNumber_();
  void ApplySprites_();
  void PlaceSlots_();
  Slot& Slot_(int index) const;
  // A listener that throws is dropped and the failure swallowed.
  static void Raise_(std::function<void()>& listener);

  std::string className_;
  std::string slotMarker_;
  int number_;
  float numberSpacing_;
  NumberAlignType positionType_;
  std::vector<Engine::Sprite> numberSprites_;
  int limitNumber_ = 0;
  int maxDigitLength_ = 0;
  int currentDigitLength_ = 1;
  std::vector<int> singleDigitNumber_;
  std::vector<Slot*> slots_;
  std::vector<Engine::Transform*> slotTransforms_;
  std::function<void()> setupEvent_;
  std::function<void()> setNumberEvent_;
};

}  // namespace GameFramework::Numbers
