#pragma once
// The golden-coin award pop-up: rolling multipliers, the won rate and the bet it multiplies.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"

namespace GameFramework::Timer {
class Action;
}  // namespace GameFramework::Timer

namespace Engine {
class Random;
}
namespace GameFramework::Numbers {
class UINumber;
}

namespace GameLogic::LittlePirrinGame {

class GoldMagnificationSetting;

class ILoveAwardView {
 public:
  virtual ~ILoveAwardView() = default;
  virtual void SetRateNumber(int goldAwardGoldNumber) = 0;
  virtual void SetBetNumber(int betNumber) = 0;
  // Shows the pop-up and closes it after its animation.
  virtual void Play() = 0;
  virtual void Hide() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  // Seconds of the pop-up's animation.
  virtual float GetLoveAwardAnimationDurationTime() = 0;
};

class LoveAwardView : public GameFramework::ScreenViewBase, public ILoveAwardView {
 public:
  // What the template sets.
  void SetParts(GameFramework::Numbers::UINumber* gainRateNumber, GameFramework::Numbers::UINumber* betNumber,
                std::vector<GameFramework::Numbers::UINumber*> randomNumbers, Engine::Animator* animator,
                const Engine::AnimationClipInfo* loveAwardAnimationClip);
  // What the container gives it when it is made.
  void Inject(std::shared_ptr<GoldMagnificationSetting> goldMagnificationSetting,
              std::shared_ptr<Engine::Random> random);

  void SetRateNumber(int goldAwardGoldNumber) override;
  void SetBetNumber(int betNumber) override;
  // Every rolling number drawn from the setting's smallest to its largest multiplier, both included.
  void Play() override;
  void Hide() override { ScreenViewBase::Hide(); }
  void OnUpdate(float deltaTime) override { eventInvoker_.OnUpdate(deltaTime); }
  float GetLoveAwardAnimationDurationTime() override;

 protected:
  // Every part checked, the numbers set up; closed.
  void SetUpHook_() override;

 private:
  GameFramework::Numbers::UINumber* gainRateNumber_ = nullptr;
  GameFramework::Numbers::UINumber* betNumber_ = nullptr;
  std::vector<GameFramework::Numbers::UINumber*> randomNumbers_;
  Engine::Animator* animator_ = nullptr;
  const Engine::AnimationClipInfo* loveAwardAnimationClip_ = nullptr;
  GameFramework::Timer::EventInvoker eventInvoker_;
  GameFramework::Timer::Action close_;
  std::shared_ptr<GoldMagnificationSetting> goldMagnificationSetting_;
  std::shared_ptr<Engine::Random> random_;
};
// A pop-up with a 3 s "Show" clip, three-digit rate and bet and four rolling numbers (sample values of
// the editor's asset).
Engine::ObjectTemplate LoveAwardViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
