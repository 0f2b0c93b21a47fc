/*
 * Shows an integer on a canvas, one image per decimal digit. SetUp collects the images and the
 * largest number they can hold, and must run before SetNumber can store anything but 0. Both then
 * call UpdateNumber_, which works out the digits, hides leading zeros and places the row; the
 * other setters reuse its last digits and length.
 */
#include "framework/numbers/ui_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"

namespace GameFramework::Numbers {

namespace {

const std::function<void()>& DoNothing() {
  static const std::function<void()> action = [] {};
  return action;
}

// An exponent of 0 or less gives 1, the divisor for the units digit.
std::int64_t PowerOfTen(int exponent) {
  std::int64_t value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

}  // namespace

UINumber::UINumber() : UINumber(Settings{}) {}

UINumber::UINumber(Settings settings)
    : number_(settings.number),
      numberSpacing_(settings.numberSpacing),
      positionType(settings.positionType),
      numberSprites_(std::move(settings.numberSprites)),
      setupEvent_(DoNothing()),
      setNumberEvent_(DoNothing()) {}

void UINumber::SetUp() {
  SetUpNumberData_();
  // The number from the settings is first limited here, once the images have been counted; a
  // negative one becomes 0.
  number_ = std::clamp(number_, 0, limitNumber_);
  UpdateNumber_();
  Raise_(setNumberEvent_);
  Raise_(setupEvent_);
}

void UINumber::SetNumber(int number) {
  number_ = std::clamp(number, 0, limitNumber_);
  UpdateNumber_();
  // Raised after the row has been redrawn, so a listener sees the new digits and positions, and
  // raised even when the number is unchanged.
  Raise_(setNumberEvent_);
}

void UINumber::SetNumberSprite(std::vector<Engine::Sprite> numberSprite) {
  numberSprites_ = std::move(numberSprite);
  ApplySprites_();
}

void UINumber::SetNumberSpacing(float spacing) {
  numberSpacing_ = std::max(spacing, 0.0f);
  PlaceSlots_();
}

void UINumber::SetPositionType(AlignType align) {
  positionType = align;
  PlaceSlots_();
}

// Entries added to the digit list start at 0, and digits already there stay until the next
// UpdateNumber_.
void UINumber::SetMaxDigitLength(int length) {
  maxDigitLength_ = std::max(length, 1);
  singleDigitNumber_.resize(static_cast<std::size_t>(maxDigitLength_));
}

void UINumber::SetUpNumberData_() {
  numberImage_.clear();
  imageTransform_.clear();
  for (auto* image : GetGameObject().GetComponentsInChildren<Engine::UI::Image>()) {
    // A substring match, so numbered copies such as "NumberImage (1)" count as slots too. The
    // order in which they are found is the order of the digits, most significant first.
    if (image->GetGameObject().Name().find("NumberImage") == std::string::npos) continue;
    numberImage_.push_back(image);
    imageTransform_.push_back(&image->GetTransform());
  }
  maxDigitLength_ = static_cast<int>(numberImage_.size());
  // Ten or more slots would overflow an int: the limit stops at the largest int.
  float limit = std::pow(10.0f, static_cast<float>(maxDigitLength_));
  // Two images allow 100 - 1 = 99. Nine still fit an int, with a limit of 999999999.
  limitNumber_ = limit > static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(limit) - 1;
  singleDigitNumber_.assign(numberImage_.size(), 0);
}

// Guards the image list by its real size, because SetMaxDigitLength can make maxDigitLength_
// differ from it.
Engine::UI::Image& UINumber::Slot_(int index) const {
  if (index < 0 || index >= static_cast<int>(numberImage_.size())) {
    throw IndexOutOfRangeException(
        fmt::format("UINumber has {} digit slots, slot {} was asked for", numberImage_.size(), index));
  }
  return *numberImage_[static_cast<std::size_t>(index)];
}

void UINumber::UpdateNumber_() {
  const int n = maxDigitLength_;
  if (n <= 0) return;  // not set up: no slots to draw into
  const std::int64_t number = number_;
  int leadingZeros = 0;
  // For 7 in three slots, 7 / 100 and 7 / 10 are 0 and 7 / 1 is not: two leading zeros, one shown
  // digit.
  for (int p = n - 1; p >= 0; --p) {
    if (number / PowerOfTen(p) == 0) ++leadingZeros;
  }
  currentDigitLength_ = std::clamp(n - leadingZeros, 1, n);
  // 305 in three slots: 305 / 100 = 3, then 305 % 100 / 10 = 0, then 305 % 10 / 1 = 5. The inner 0
  // is no leading zero and stays visible.
  for (int i = 0; i < n; ++i) {
    std::int64_t digit =
        i == 0 ? number / PowerOfTen(n - 1) : (number % PowerOfTen(n - i)) / PowerOfTen(n - 1 - i);
    singleDigitNumber_[static_cast<std::size_t>(i)] = static_cast<int>(digit);
  }
  ApplySprites_();
  for (int i = 0; i < n; ++i) Slot_(i).SetEnabled(true);
  // Hides from the front, so the units image is left on even for 0.
  for (int i = 0; i < n - currentDigitLength_; ++i) Slot_(i).SetEnabled(false);
  numberSpacing_ = std::max(numberSpacing_, 0.0f);
  PlaceSlots_();
}

void UINumber::ApplySprites_() {
  const int pictures = static_cast<int>(numberSprites_.size());
  for (int i = 0; i < maxDigitLength_ && i < static_cast<int>(singleDigitNumber_.size()); ++i) {
    // Without pictures a slot shows none rather than reading outside the list.
    Engine::Sprite sprite;
    if (pictures > 0) {
      // The clamp keeps the index inside a list of fewer than ten pictures by falling back to the
      // last one.
      sprite = numberSprites_[static_cast<std::size_t>(
          std::clamp(singleDigitNumber_[static_cast<std::size_t>(i)], 0, pictures - 1))];
    }
    Slot_(i).SetSprite(std::move(sprite));
  }
}

void UINumber::PlaceSlots_() {
  const int n = maxDigitLength_;
  if (n <= 0) return;
  const float s = numberSpacing_;
  const auto c = static_cast<float>(currentDigitLength_);
  const auto full = static_cast<float>(n - 1);
  // Position of the units image. With three slots, one shown digit and spacing 50, CENTER gives 0,
  // RIGHT 50 and LEFT -50, so the digit sits in the middle or at either end of the full row.
  float x0 = 0;
  switch (positionType) {
    case AlignType::CENTER:
      x0 = s * (c - 1) / 2;
      break;
    case AlignType::RIGHT:
      x0 = s * full / 2;
      break;
    case AlignType::LEFT:
      x0 = s * (c - 1) - s * full / 2;
      break;
  }
  for (int i = 0; i < n; ++i) {
    auto& transform = Slot_(i).GetTransform();
    auto p = transform.LocalPosition();
    // Changes x alone; the height and depth set in the scene are kept. Hidden images are moved as
    // well.
    p.x = x0 - s * static_cast<float>(n - 1 - i);
    transform.SetLocalPosition(p);
  }
}

void UINumber::Raise_(std::function<void()>& listener) {
  if (!listener) return;
  try {
    listener();
  } catch (...) {
    // A listener that throws is removed, so it is not called again until a new one is registered.
    listener = nullptr;
  }
}

}  // namespace GameFramework::Numbers
