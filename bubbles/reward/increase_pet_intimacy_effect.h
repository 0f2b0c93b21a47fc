#pragma once
// The "+N" intimacy effect over the room after a bubble game.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Text;
}

namespace GameLogic::PetBubbleSystem {

struct PetConversationPerformanceTime;

class IIncreasePetIntimacyEffectView {
 public:
  virtual ~IIncreasePetIntimacyEffectView() = default;
  virtual void SetGainIntimacyAmount(int amount) = 0;
  virtual void ShowEffect() = 0;
  virtual void HideEffect() = 0;
  virtual float GetEffectDurationTime() const = 0;
  virtual void PlayEffectSound() = 0;
};

class IncreasePetIntimacyEffectView : public GameFramework::ScreenViewBase,
                                      public IIncreasePetIntimacyEffectView,
                                      public GameUI::SoundingView {
 public:
  static constexpr const char* kEffectClip = "IncreaseIntimacy";
  void SetParts(Engine::UI::Text* increaseIntimacyNumber, Engine::Animator* effectAnimation) {
    increaseIntimacyNumber_ = increaseIntimacyNumber;
    effectAnimation_ = effectAnimation;
  }
  // The gain in plain digits (the plus sign is part of the effect's art).
  void SetGainIntimacyAmount(int amount) override;
  void ShowEffect() override;
  void HideEffect() override { Hide(); }
  // The length of the effect's clip.
  float GetEffectDurationTime() const override;
  void PlayEffectSound() override;

 protected:
  // Checks both parts and hides the effect.
  void SetUpHook_() override;

 private:
  Engine::UI::Text* increaseIntimacyNumber_ = nullptr;
  Engine::Animator* effectAnimation_ = nullptr;
};

// "IncreasePetIntimacyEffectView" with its number "increaseIntimacyNumber_" and the effect's clip.
Engine::ObjectTemplate IncreasePetIntimacyEffectViewTemplate();

class IncreasePetIntimacyEffectPresenter {
 public:
  using Inject = Engine::DI::Deps<IIncreasePetIntimacyEffectView, PetConversationPerformanceTime>;
  IncreasePetIntimacyEffectPresenter(std::shared_ptr<IIncreasePetIntimacyEffectView> view,
                                     std::shared_ptr<PetConversationPerformanceTime> performanceTime)
      : view_(std::move(view)), performanceTime_(std::move(performanceTime)) {}
  virtual ~IncreasePetIntimacyEffectPresenter() = default;
  virtual void SetGainIntimacyAmount(int amount) { view_->SetGainIntimacyAmount(amount); }
  // After the effect delay the effect shows with its sound; at the end of its clip it hides and ends.
  virtual void PerformanceIncreaseIntimacyEffect();
  virtual Engine::Subscription RegisterOnPerformanceEndEvent(std::function<void()> action) {
    return onPerformanceEndEvent_.Register(std::move(action));
  }
  virtual void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void ShowEffect_();
  void EndEffect_();

  std::shared_ptr<IIncreasePetIntimacyEffectView> view_;
  std::shared_ptr<PetConversationPerformanceTime> performanceTime_;
  Engine::SingleListener<> onPerformanceEndEvent_;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(IncreasePetIntimacyEffectPresenter)

}  // namespace GameLogic::PetBubbleSystem
