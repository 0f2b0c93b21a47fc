#pragma once
// Small players on effect objects: animator states and triggers, sprite switches, pooled sprites.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"
#include "framework/pools/return_helpers.h"
#include "ui/widgets/object_view.h"

namespace GameFramework::Timer {
class DelayEventTrigger;
}  // namespace GameFramework::Timer

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace GameUI {

class AnimatorPlayer : public ObjectView {
 public:
  // The animator is the editor-set one; the delay runs on the runtime's frame timer.
  void SetParts(Engine::Animator* animator) { animator_ = animator; }

  void Open() { SetActive(true); }
  void Play(const std::string& state);
  void Trigger(const std::string& trigger);
  // Closes after the seconds; a close still pending is replaced.
  void Trigger(const std::string& trigger, float seconds);
  // Stores the callback (it stays for every later close) and closes after the seconds.
  void PlayAndClosedWhenEnd(const std::string& state, float seconds, std::function<void()> callBack);
  void Close();
  // For animation events.
  void TriggerAnimationCallBack();

 protected:
  void Awake() override;

 private:
  Engine::Animator& Animator_() const;
  void CloseLater_(float seconds);

  Engine::Animator* animator_ = nullptr;
  std::unique_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger_;
  std::function<void()> animationCallBack_;
};

class AnimatorView : public ObjectView {
 public:
  // Finds the first animator on the object or below it.
  void SetUp() override;
  void Play(const std::string& state);
  void Trigger(const std::string& trigger);

 private:
  Engine::Animator& Animator_() const;
  Engine::Animator* animator_ = nullptr;
};

class SpriteView : public ObjectView, public GameFramework::IPoolObject {
 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&SpriteView::SetReturnHelper>>;
  void SetUp() override;
  void SetSprite(const Engine::Sprite& sprite);
  void SetReturnHelper(std::shared_ptr<GameFramework::PoolObjectReturnHelper> helper) override {
    autoReturn_ = std::move(helper);
  }
  // Back to the pool, then inactive.
  void Return() override;

 private:
  Engine::SpriteRenderer* spriteRenderer_ = nullptr;
  std::shared_ptr<GameFramework::PoolObjectReturnHelper> autoReturn_;
};

// Switches its object's sprite between the released look (0) and the pressed look (1).
class PressEffectHandler : public Engine::Component {
 public:
  void SetParts(std::vector<Engine::Sprite> buttonImage) { buttonImage_ = std::move(buttonImage); }
  void SetUp();
  void SetPressDownImg() { Show_(1); }
  void SetReleaseImg() { Show_(0); }

 private:
  void Show_(std::size_t index);

  std::vector<Engine::Sprite> buttonImage_;
  Engine::SpriteRenderer* spriteRenderer_ = nullptr;
};

}  // namespace GameUI
