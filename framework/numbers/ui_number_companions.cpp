#include "framework/numbers/ui_number_companions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"

namespace GameFramework::Numbers {

namespace {

// All three companions share this text.
constexpr const char* kMissingNumber = "Put the SpriteNumber script on the same scene object.";

UINumber& NumberOn(Engine::GameObject& object) {
  auto* number = object.GetComponent<UINumber>();
  if (number == nullptr) throw Exception(kMissingNumber);
  return *number;
}

Engine::UI::Image* MakeImage(UINumber& number, const char* name) {
  // A child of the number's object, so under the number's transform.
  auto& child = number.GetGameObject().CreateChild(name);
  return child.AddComponent<Engine::UI::Image>();
}

void Place(Engine::UI::Image& image, Engine::Transform& reference, float dx, float dy, float& scale) {
  image.GetTransform().SetAsLastSibling();
  auto p = reference.LocalPosition();
  image.GetTransform().SetLocalPosition({p.x + dx, p.y + dy, p.z});
  scale = std::max(scale, 0.0f);
  image.GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

UINumberPrefix::UINumberPrefix() : UINumberPrefix(Settings{}) {}

UINumberPrefix::UINumberPrefix(Settings settings)
    : prefixPosX(settings.prefixPosX),
      prefixPosY(settings.prefixPosY),
      prefixScale(settings.prefixScale),
      prefixImage(settings.prefixImage) {}

void UINumberPrefix::Awake() {
  UINumber_ = &NumberOn(GetGameObject());
  UINumber_->RegisterSetupEvent([this] { Setup(); });
  UINumber_->RegisterSetNumberEvent([this] { Setup(); });
}

void UINumberPrefix::OnDestroy() {
  // The number may outlive this component on its object.
  if (UINumber_ == nullptr) return;
  UINumber_->RegisterSetupEvent([] {});
  UINumber_->RegisterSetNumberEvent([] {});
}

void UINumberPrefix::EnsureImage_() {
  if (prefixImage == nullptr) prefixImage = MakeImage(*UINumber_, "prefixImage");
}

void UINumberPrefix::Setup() {
  EnsureImage_();
  for (auto* child : GetGameObject().GetChildren()) {
    auto* image = child->GetComponent<Engine::UI::Image>();
    if (image != nullptr && image->IsEnabled()) {
      FirstDigit_ = &child->GetTransform();
      break;
    }
  }
  SetupPrefixSpacing();
  SetupPrefixTransform();
}

void UINumberPrefix::SetPrefixSprite(const Engine::Sprite& picture) {
  EnsureImage_();
  prefixImage->SetSprite(picture);
}

void UINumberPrefix::SetPrefixShift(float x, float y) {
  prefixPosX = x;
  prefixPosY = y;
  SetupPrefixTransform();
}

void UINumberPrefix::SetPrefixScale(float scale) {
  prefixScale = scale;
  SetupPrefixTransform();
}

void UINumberPrefix::SetupPrefixSpacing() { prefixSpacing = UINumber_->GetNumberSpacing(); }

void UINumberPrefix::SetupPrefixTransform() {
  EnsureImage_();
  if (FirstDigit_ == nullptr) return;  // no digit shown yet: nothing to stand before
  Place(*prefixImage, *FirstDigit_, -prefixSpacing + prefixPosX, prefixPosY, prefixScale);
}

UINumberSuffix::UINumberSuffix() : UINumberSuffix(Settings{}) {}

UINumberSuffix::UINumberSuffix(Settings settings)
    : suffixPosX(settings.suffixPosX),
      suffixPosY(settings.suffixPosY),
      suffixScale(settings.suffixScale),
      suffixImage(settings.suffixImage) {}

void UINumberSuffix::Awake() {
  UINumber_ = &NumberOn(GetGameObject());
  UINumber_->RegisterSetupEvent([this] { Setup(); });
  UINumber_->RegisterSetNumberEvent([this] { Setup(); });
}

void UINumberSuffix::OnDestroy() {
  if (UINumber_ == nullptr) return;
  UINumber_->RegisterSetupEvent([] {});
  UINumber_->RegisterSetNumberEvent([] {});
}

void UINumberSuffix::EnsureImage_() {
  if (suffixImage == nullptr) suffixImage = MakeImage(*UINumber_, "suffixImage");
}

void UINumberSuffix::Setup() {
  EnsureImage_();
  const int last = UINumber_->GetMaxDigit() - 1;
  if (last < 0 || last >= GetGameObject().ChildCount()) {
    throw IndexOutOfRangeException(
        fmt::format("UINumberSuffix: the last digit slot {} is not a child of {} (it has {} children)", last,
                    GetGameObject().Name(), GetGameObject().ChildCount()));
  }
  lastDigit_ = &GetGameObject().GetChild(last).GetTransform();
  SetupSuffixSpacing();
  SetupSuffixTransform();
}

void UINumberSuffix::SetSuffixSprite(const Engine::Sprite& picture) {
  EnsureImage_();
  suffixImage->SetSprite(picture);
}

void UINumberSuffix::SetSuffixShift(float x, float y) {
  suffixPosX = x;
  suffixPosY = y;
  SetupSuffixTransform();
}

void UINumberSuffix::SetSuffixScale(float scale) {
  suffixScale = scale;
  SetupSuffixTransform();
}

void UINumberSuffix::SetupSuffixSpacing() { suffixSpacing = UINumber_->GetNumberSpacing(); }

void UINumberSuffix::SetupSuffixTransform() {
  EnsureImage_();
  if (lastDigit_ == nullptr) return;
  Place(*suffixImage, *lastDigit_, suffixSpacing + suffixPosX, suffixPosY, suffixScale);
}

}  // namespace GameFramework::Numbers
