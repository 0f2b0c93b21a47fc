/*
 * Stands a prefix or suffix picture next to a row of digits and keeps it there as the number
 * changes. Awake finds the number on the same object through Follow and makes Setup its listener;
 * Setup picks the digit to stand by, copies the spacing and places the picture. The shift and
 * scale setters store a value and place again. Awake has to run before the rest, since the number
 * pointer is set there.
 */
#include "framework/numbers/ui_number_companions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/sprite_number.h"
#include "framework/numbers/ui_number.h"

namespace GameFramework::Numbers {

namespace {

// All three companions share this text.
constexpr const char* kMissingNumber = "Put the SpriteNumber script on the same scene object.";

template <class Number>
Number& NumberOn(Engine::GameObject& object) {
  auto* number = object.GetComponent<Number>();
  if (number == nullptr) throw Exception(kMissingNumber);
  return *number;
}

// A child of the number's object, so under the number's transform.
template <class Picture>
Picture* MakePicture(Engine::Component& number, const char* name) {
  return number.GetGameObject().CreateChild(name).AddComponent<Picture>();
}

// The first child, in child order, whose picture is shown; the given one when none is.
template <class Picture>
Engine::Transform* FirstShown(const Engine::GameObject& object, Engine::Transform* previous) {
  // Slots of leading zeros are disabled, so for 42 in four slots this finds the third one. The
  // companion's own picture is a child too, and is kept last so that the digits are met first.
  for (auto* child : object.GetChildren()) {
    auto* picture = child->GetComponent<Picture>();
    if (picture != nullptr && picture->IsEnabled()) return &child->GetTransform();
  }
  return previous;
}

// Takes the scale by reference, so a negative value is also corrected to 0 in the companion's own
// field.
void Rescale(Engine::Transform& transform, float& scale) {
  scale = std::max(scale, 0.0f);
  transform.SetLocalScale({scale, scale, scale});
}

void Place(Engine::Transform& transform, Engine::Transform& reference, float dx, float dy, float& scale) {
  // Moving the picture to the end keeps the digit slots at the front of the child order, which
  // FirstShown and the suffix's child index rely on.
  transform.SetAsLastSibling();
  auto p = reference.LocalPosition();
  // The shift is added to the digit's local position, so picture and digit need the same parent to
  // line up.
  transform.SetLocalPosition({p.x + dx, p.y + dy, p.z});
  Rescale(transform, scale);
}

// Keeps a companion's Setup following the number's set-up and changes; the number may outlive the companion
// on its object, so the listener checks that the companion is still there.
template <class Number, class Companion>
Number* Follow(Companion& companion) {
  auto& number = NumberOn<Number>(companion.GetGameObject());
  auto follow = [alive = companion.LivenessToken(), &companion] {
    if (!alive.expired()) companion.Setup();
  };
  // The number holds one listener per event, so this replaces earlier ones. SetUp raises both
  // events and thus runs Setup twice, the second time with the same result.
  number.RegisterSetupEvent(follow);
  number.RegisterSetNumberEvent(follow);
  return &number;
}

}  // namespace

UINumberPrefix::UINumberPrefix() : UINumberPrefix(Settings{}) {}

UINumberPrefix::UINumberPrefix(Settings settings)
    : prefixPosX(settings.prefixPosX),
      prefixPosY(settings.prefixPosY),
      prefixScale(settings.prefixScale),
      prefixImage(settings.prefixImage) {}

void UINumberPrefix::Awake() { UINumber_ = Follow<UINumber>(*this); }

void UINumberPrefix::EnsureImage_() {
  // A picture given in the settings is used as it is; otherwise one is made on first need and
  // kept.
  if (prefixImage == nullptr) prefixImage = MakePicture<Engine::UI::Image>(*UINumber_, "prefixImage");
}

void UINumberPrefix::Setup() {
  EnsureImage_();
  // Looked up at each change because the leading digit moves to another slot when the number grows
  // or shrinks. Digit and spacing must be current before the transform is set.
  FirstDigit_ = FirstShown<Engine::UI::Image>(GetGameObject(), FirstDigit_);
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
  // One spacing to the left of the first digit, plus the shift: a digit at -25 with spacing 50 and
  // shift 10 puts the prefix at -65.
  Place(prefixImage->GetTransform(), *FirstDigit_, -prefixSpacing + prefixPosX, prefixPosY, prefixScale);
}

UINumberSuffix::UINumberSuffix() : UINumberSuffix(Settings{}) {}

UINumberSuffix::UINumberSuffix(Settings settings)
    : suffixPosX(settings.suffixPosX),
      suffixPosY(settings.suffixPosY),
      suffixScale(settings.suffixScale),
      suffixImage(settings.suffixImage) {}

void UINumberSuffix::Awake() { UINumber_ = Follow<UINumber>(*this); }

void UINumberSuffix::EnsureImage_() {
  if (suffixImage == nullptr) suffixImage = MakePicture<Engine::UI::Image>(*UINumber_, "suffixImage");
}

void UINumberSuffix::Setup() {
  EnsureImage_();
  // Takes the units slot by child index, so the digit slots must be the first children: four slots
  // mean child 3. That slot is shown for each number, so no search for a visible one is needed.
  const int last = UINumber_->GetMaxDigit() - 1;
  if (last < 0 || last >= GetGameObject().ChildCount()) {
    // Also reached when the number has no slots. If Setup was called as a listener, the number
    // catches this and drops that listener, so the suffix no longer follows that event.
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
  // Before the first Setup the shift and scale are just stored; Setup applies them later.
  if (lastDigit_ == nullptr) return;
  // One spacing to the right of the last digit: a digit at 25 with spacing 50 and no shift puts
  // the suffix at 75.
  Place(suffixImage->GetTransform(), *lastDigit_, suffixSpacing + suffixPosX, suffixPosY, suffixScale);
}

SpriteNumberPrefix::SpriteNumberPrefix() : SpriteNumberPrefix(Settings{}) {}

SpriteNumberPrefix::SpriteNumberPrefix(Settings settings)
    : prefixPosX(settings.prefixPosX),
      prefixPosY(settings.prefixPosY),
      prefixScale(settings.prefixScale),
      prefixSpriteRenderer(settings.prefixSpriteRenderer) {}

void SpriteNumberPrefix::Awake() { spriteNumber_ = Follow<SpriteNumber>(*this); }

void SpriteNumberPrefix::EnsureRenderer_() {
  if (prefixSpriteRenderer == nullptr) {
    prefixSpriteRenderer = MakePicture<Engine::SpriteRenderer>(*spriteNumber_, "prefixSprite");
  }
}

void SpriteNumberPrefix::Setup() {
  EnsureRenderer_();
  // With no digit renderer enabled, the digit found earlier is kept, or null if there was none.
  FirstDigit_ = FirstShown<Engine::SpriteRenderer>(GetGameObject(), FirstDigit_);
  SetupPrefixSpacing();
  SetupPrefixTransform();
}

void SpriteNumberPrefix::SetPrefixSprite(const Engine::Sprite& picture) {
  EnsureRenderer_();
  prefixSpriteRenderer->SetSprite(picture);
}

void SpriteNumberPrefix::SetPrefixShift(float x, float y) {
  prefixPosX = x;
  prefixPosY = y;
  SetupPrefixTransform();
}

void SpriteNumberPrefix::SetPrefixScale(float scale) {
  prefixScale = scale;
  SetupPrefixTransform();
}

void SpriteNumberPrefix::SetupPrefixSpacing() { prefixSpacing = spriteNumber_->GetNumberSpacing(); }

void SpriteNumberPrefix::SetupPrefixTransform() {
  EnsureRenderer_();
  // Without a digit to stand by, a new shift or scale waits in its field for the next Setup.
  if (FirstDigit_ == nullptr) return;
  auto& transform = prefixSpriteRenderer->GetTransform();
  transform.SetAsLastSibling();
  // At the first digit in the world, then moved along the prefix's own axes.
  transform.SetPosition(FirstDigit_->Position());
  // The offset is turned by the prefix's rotation but not scaled by a parent, so shift and spacing
  // count in world units here, unlike the local ones in Place.
  transform.SetPosition(transform.Position() +
                        transform.Rotation() * Engine::Vector3(prefixPosX - prefixSpacing, prefixPosY, 0));
  Rescale(transform, prefixScale);
}

}  // namespace GameFramework::Numbers
