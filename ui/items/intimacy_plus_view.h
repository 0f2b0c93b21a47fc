#pragma once
// The flying plus-number of an intimacy gain: rises 250 units from a random x, decelerating, then hides.
#include <memory>

#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/pools/return_helpers.h"

namespace GameFramework::Animators {
class RectTransformMovingHandler;
}  // namespace GameFramework::Animators

namespace Engine {
class Random;
}
namespace GameFramework::Numbers {
class UINumber;
class UINumberPrefix;
}  // namespace GameFramework::Numbers

namespace GameUI {

class AnimatorView;

class IntimacyPlusView : public GameFramework::ScreenViewBase, public GameFramework::IPoolObject {
 public:
  static constexpr float kRiseHeight = 250.0f;

  // random: draws the start x (injected so that flights replay from a seed).
  void SetParts(GameFramework::Numbers::UINumber* number,
                GameFramework::Numbers::UINumberPrefix* numberPrefix, AnimatorView* animatorView,
                std::shared_ptr<Engine::Random> random);

  // Half size at the root's origin.
  void ResetPosition();
  void SetFlyingDuration(float seconds);
  // x: minimum and maximum start x.
  void SetRandomPosXRange(Engine::Vector2 range) { randomXRange_ = range; }
  void SetHurtNumber(int number);
  void Play();
  void OnUpdate(float deltaTime);
  // Hides a playing number; one not playing is left as it is.
  void CloseHurtNumber();
  bool IsPlaying() const { return isPlay_; }
  void SetReturnHelper(std::shared_ptr<GameFramework::PoolObjectReturnHelper> helper) override {
    autoReturn_ = std::move(helper);
  }
  void Return() override;

 protected:
  void SetUpHook_() override;

 private:
  GameFramework::Numbers::UINumber* number_ = nullptr;
  GameFramework::Numbers::UINumberPrefix* numberPrefix_ = nullptr;
  AnimatorView* animatorView_ = nullptr;
  std::shared_ptr<Engine::Random> random_;
  bool isPlay_ = false;
  Engine::Vector2 randomXRange_;
  std::shared_ptr<GameFramework::PoolObjectReturnHelper> autoReturn_;
  std::unique_ptr<GameFramework::Animators::RectTransformMovingHandler> movingHandler_;
  float flyingDuration_ = 0.0f;
  Engine::Subscription moveEndSubscription_;
};

}  // namespace GameUI
