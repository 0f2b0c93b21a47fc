/*
 * Splits an integer into decimal digits and shows them on a row of picture slots found under the
 * object. SetUp has to come first: it fills slots_ and derives limitNumber_, which is 0 until
 * then, so an earlier SetNumber would store 0. Both go through UpdateNumber_, which sets digits,
 * pictures, visibility and positions, while the setters for pictures, spacing and alignment redo
 * just their own part.
 */
#include "framework/numbers/digit_row.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/sprite_number.h"
#include "framework/numbers/ui_number.h"

namespace GameFramework::Numbers {

namespace {

// Gives both events something callable from the start. Raise_ also accepts an empty function,
// which is what it leaves behind after a throw.
const std::function<void()>& DoNothing() {
  static const std::function<void()> action = [] {};
  return action;
}

// Works in 64 bits because a row of eleven slots already needs 10^10, which does not fit an int.
std::int64_t PowerOfTen(int exponent) {
  std::int64_t value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

}  // namespace

template <class Slot>
DigitRow<Slot>::DigitRow(std::string className, std::string slotMarker, int number, float numberSpacing,
                         NumberAlignType positionType, std::vector<Engine::Sprite> numberSprites)
    : className_(std::move(className)),
      slotMarker_(std::move(slotMarker)),
      number_(number),
      numberSpacing_(numberSpacing),
      positionType_(positionType),
      numberSprites_(std::move(numberSprites)),
      setupEvent_(DoNothing()),
      setNumberEvent_(DoNothing()) {}

template <class Slot>
void DigitRow<Slot>::SetUp() {
  // Must run before the clamp, which needs the new limit: with three slots a set number of 1500
  // becomes 999.
  SetUpNumberData_();
  number_ = std::clamp(number_, 0, limitNumber_);
  UpdateNumber_();
  Raise_(setNumberEvent_);
  Raise_(setupEvent_);
}

template <class Slot>
void DigitRow<Slot>::SetNumber(int number) {
  number_ = std::clamp(number, 0, limitNumber_);
  UpdateNumber_();
  Raise_(setNumberEvent_);
}

template <class Slot>
void DigitRow<Slot>::SetNumberSprite(std::vector<Engine::Sprite> numberSprite) {
  numberSprites_ = std::move(numberSprite);
  ApplySprites_();
}

template <class Slot>
void DigitRow<Slot>::SetNumberSpacing(float spacing) {
  numberSpacing_ = std::max(spacing, 0.0f);
  PlaceSlots_();
}

template <class Slot>
void DigitRow<Slot>::SetPositionType(NumberAlignType align) {
  positionType_ = align;
  PlaceSlots_();
}

// Leaves limitNumber_ and slots_ alone. A length beyond the slots found makes Slot_ throw at the
// next redraw.
template <class Slot>
void DigitRow<Slot>::SetMaxDigitLength(int length) {
  maxDigitLength_ = std::max(length, 1);
  singleDigitNumber_.resize(static_cast<std::size_t>(maxDigitLength_));
}

template <class Slot>
void DigitRow<Slot>::SetUpNumberData_() {
  // Emptied first so that a second SetUp does not list the same slots twice.
  slots_.clear();
  slotTransforms_.clear();
  for (auto* slot : GetGameObject().template GetComponentsInChildren<Slot>()) {
    if (slot->GetGameObject().Name().find(slotMarker_) == std::string::npos) continue;
    slots_.push_back(slot);
    slotTransforms_.push_back(&slot->GetTransform());
  }
  maxDigitLength_ = static_cast<int>(slots_.size());
  // Ten or more slots would overflow an int: the limit stops at the largest int.
  float limit = std::pow(10.0f, static_cast<float>(maxDigitLength_));
  // Three slots give 1000 - 1 = 999; no slots give 1 - 1 = 0.
  limitNumber_ = limit > static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(limit) - 1;
  singleDigitNumber_.assign(slots_.size(), 0);
}

template <class Slot>
Slot& DigitRow<Slot>::Slot_(int index) const {
  if (index < 0 || index >= static_cast<int>(slots_.size())) {
    throw IndexOutOfRangeException(
        fmt::format("{} has {} digit slots, slot {} was asked for", className_, slots_.size(), index));
  }
  return *slots_[static_cast<std::size_t>(index)];
}

template <class Slot>
void DigitRow<Slot>::UpdateNumber_() {
  const int n = maxDigitLength_;
  if (n <= 0) return;  // not set up: no slots to draw into
  const std::int64_t number = number_;
  int leadingZeros = 0;
  // For 42 in four slots the quotients by 1000 and 100 are 0, so there are two leading zeros and
  // two shown digits.
  for (int p = n - 1; p >= 0; --p) {
    if (number / PowerOfTen(p) == 0) ++leadingZeros;
  }
  // The lower bound of 1 keeps one digit visible for the number 0, where each slot counts as a
  // leading zero.
  currentDigitLength_ = std::clamp(n - leadingZeros, 1, n);
  // The remainder cuts off the higher digits and the division the lower ones: 42 in four slots
  // gives 0, 0, 4, 2, where the 4 is 42 % 100 / 10.
  for (int i = 0; i < n; ++i) {
    std::int64_t digit =
        i == 0 ? number / PowerOfTen(n - 1) : (number % PowerOfTen(n - i)) / PowerOfTen(n - 1 - i);
    singleDigitNumber_[static_cast<std::size_t>(i)] = static_cast<int>(digit);
  }
  ApplySprites_();
  // All slots are switched on first, because a shorter number shown earlier may have hidden some
  // that are needed now.
  for (int i = 0; i < n; ++i) Slot_(i).SetEnabled(true);
  for (int i = 0; i < n - currentDigitLength_; ++i) Slot_(i).SetEnabled(false);
  // The constructor takes the spacing as given, so a negative one from the settings is raised to 0
  // here.
  numberSpacing_ = std::max(numberSpacing_, 0.0f);
  PlaceSlots_();
}

template <class Slot>
void DigitRow<Slot>::ApplySprites_() {
  const int pictures = static_cast<int>(numberSprites_.size());
  for (int i = 0; i < maxDigitLength_ && i < static_cast<int>(singleDigitNumber_.size()); ++i) {
    // Without pictures a slot shows none rather than reading outside the list.
    Engine::Sprite sprite;
    if (pictures > 0) {
      // A digit beyond the list takes the last picture: with five pictures, 7 shows picture 4.
      sprite = numberSprites_[static_cast<std::size_t>(
          std::clamp(singleDigitNumber_[static_cast<std::size_t>(i)], 0, pictures - 1))];
    }
    Slot_(i).SetSprite(std::move(sprite));
  }
}

template <class Slot>
void DigitRow<Slot>::PlaceSlots_() {
  const int n = maxDigitLength_;
  if (n <= 0) return;
  const float s = numberSpacing_;
  const auto c = static_cast<float>(currentDigitLength_);
  const auto full = static_cast<float>(n - 1);
  // x0 is the place of the last slot; the others follow to its left. With four slots, two shown
  // digits and spacing 50, CENTER puts the shown digits at -25 and 25, RIGHT at 25 and 75, and
  // LEFT at -75 and -25.
  float x0 = 0;
  switch (positionType_) {
    case NumberAlignType::CENTER:
      x0 = s * (c - 1) / 2;
      break;
    case NumberAlignType::RIGHT:
      x0 = s * full / 2;
      break;
    case NumberAlignType::LEFT:
      x0 = s * (c - 1) - s * full / 2;
      break;
  }
  for (int i = 0; i < n; ++i) {
    auto& transform = Slot_(i).GetTransform();
    auto p = transform.LocalPosition();
    p.x = x0 - s * static_cast<float>(n - 1 - i);
    transform.SetLocalPosition(p);
  }
}

// Takes the stored listener by reference, so clearing it after a throw also stops later calls.
template <class Slot>
void DigitRow<Slot>::Raise_(std::function<void()>& listener) {
  if (!listener) return;
  try {
    listener();
  } catch (...) {
    listener = nullptr;
  }
}

// The template bodies live in this source file, so another Slot type needs its own instantiation
// here.
template class DigitRow<Engine::UI::Image>;
template class DigitRow<Engine::SpriteRenderer>;

UINumber::UINumber() : UINumber(Settings{}) {}

UINumber::UINumber(Settings settings)
    : DigitRow("UINumber", "NumberImage", settings.number, settings.numberSpacing, settings.positionType,
               std::move(settings.numberSprites)) {}

SpriteNumber::SpriteNumber() : SpriteNumber(Settings{}) {}

SpriteNumber::SpriteNumber(Settings settings)
    : DigitRow("SpriteNumber", "NumberSprite", settings.number, settings.numberSpacing, settings.positionType,
               std::move(settings.numberSprites)) {}

}  // namespace GameFramework::Numbers
