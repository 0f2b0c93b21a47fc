#pragma once
// One extra picture (a currency or multiplication sign) before the first shown digit or after the last slot
// of the UINumber on the same object; it follows the number whenever it changes.
#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace Engine {
class SpriteRenderer;
class Transform;
namespace UI {
class Image;
}
}  // namespace Engine

namespace GameFramework::Numbers {

class UINumber;
class SpriteNumber;

class UINumberPrefix : public Engine::Component {
 public:
  struct Settings {
    float prefixPosX = 0;
    float prefixPosY = 0;
    float prefixScale = 1;
    Engine::UI::Image* prefixImage = nullptr;  // made at set-up when none is set
  };
  UINumberPrefix();
  explicit UINumberPrefix(Settings settings);

  void Setup();
  void SetPrefixSprite(const Engine::Sprite& picture);
  void SetPrefixShift(float x, float y);
  void SetPrefixScale(float scale);
  void SetupPrefixTransform();
  void SetupPrefixSpacing();
  Engine::UI::Image* GetPrefixImage() const { return prefixImage; }

 protected:
  // Takes the number on the same object and follows its set-up and changes.
  void Awake() override;

 private:
  void EnsureImage_();
  float prefixPosX;
  float prefixPosY;
  float prefixScale;
  Engine::UI::Image* prefixImage;
  float prefixSpacing = 0;
  UINumber* UINumber_ = nullptr;
  Engine::Transform* FirstDigit_ = nullptr;
};

class UINumberSuffix : public Engine::Component {
 public:
  struct Settings {
    float suffixPosX = 0;
    float suffixPosY = 0;
    float suffixScale = 1;
    Engine::UI::Image* suffixImage = nullptr;  // made at set-up when none is set
  };
  UINumberSuffix();
  explicit UINumberSuffix(Settings settings);

  void Setup();
  void SetSuffixSprite(const Engine::Sprite& picture);
  void SetSuffixShift(float x, float y);
  void SetSuffixScale(float scale);
  void SetupSuffixTransform();
  void SetupSuffixSpacing();
  Engine::UI::Image* GetSuffixImage() const { return suffixImage; }

 protected:
  void Awake() override;

 private:
  void EnsureImage_();
  float suffixPosX;
  float suffixPosY;
  float suffixScale;
  Engine::UI::Image* suffixImage;
  float suffixSpacing = 0;
  UINumber* UINumber_ = nullptr;
  Engine::Transform* lastDigit_ = nullptr;
};

// The world number's prefix: a sprite placed at the first shown digit's world position, shifted along its own
// axes.
class SpriteNumberPrefix : public Engine::Component {
 public:
  struct Settings {
    float prefixPosX = 0;
    float prefixPosY = 0;
    float prefixScale = 1;
    Engine::SpriteRenderer* prefixSpriteRenderer = nullptr;  // made at set-up when none is set
  };
  SpriteNumberPrefix();
  explicit SpriteNumberPrefix(Settings settings);

  void Setup();
  void SetPrefixSprite(const Engine::Sprite& picture);
  void SetPrefixShift(float x, float y);
  void SetPrefixScale(float scale);
  void SetupPrefixTransform();
  void SetupPrefixSpacing();
  Engine::SpriteRenderer* GetPrefixSpriteRenderer() const { return prefixSpriteRenderer; }

 protected:
  void Awake() override;

 private:
  void EnsureRenderer_();
  float prefixPosX;
  float prefixPosY;
  float prefixScale;
  Engine::SpriteRenderer* prefixSpriteRenderer;
  float prefixSpacing = 0;
  SpriteNumber* spriteNumber_ = nullptr;
  Engine::Transform* FirstDigit_ = nullptr;
};

}  // namespace GameFramework::Numbers
