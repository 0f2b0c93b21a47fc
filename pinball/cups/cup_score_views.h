#pragma once
// The pop-ups over the cups: the score of a score or golden cup for 1.5 s, and the heart of a heart cup,
// which waits a second, glides and shrinks toward its destination and is gone at 2 s. All three are pooled
// canvas views placed by converting the cup's scene position to a place on the game canvas.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"
#include "framework/pools/return_helpers.h"
#include "framework/timer/timers.h"
#include "pinball/core/pin_ball_scene_builder.h"

namespace Engine {
class Animator;
}
namespace GameFramework::Numbers {
class UINumber;
}
namespace GameUI {
class GameCanvas;
}

namespace GameLogic::PinBall {

class PinBallGameCamera;

// Scene position -> screen point through the pin-ball camera -> point of the game canvas.
class CupUIPositionConverter {
 public:
  using Inject =
      Engine::DI::Deps<PinBallGameCamera, Engine::DI::Tagged<GameUI::GameCanvas, PinBallCanvasTag>>;
  CupUIPositionConverter(std::shared_ptr<PinBallGameCamera> camera,
                         std::shared_ptr<GameUI::GameCanvas> canvas);
  Engine::Vector2 ConvertToUIPosition(Engine::Vector3 scenePosition) const;

 private:
  std::shared_ptr<PinBallGameCamera> camera_;
  std::shared_ptr<GameUI::GameCanvas> canvas_;
};
ENGINE_DI_FACTORY_DECL(CupUIPositionConverter)

// The canvas object under which the pop-up pools keep their idle views.
class CupScoreViewPool : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override {}
};

// A pop-up of a cup's pool: placed over the cup by converting its scene position, hidden and handed back to
// its pool when it returns.
class CupPopUpView : public GameFramework::ScreenViewBase, public GameFramework::IPoolObject {
 public:
  void SetPosition(Engine::Vector3 scenePosition);
  void SetReturnHelper(std::shared_ptr<GameFramework::PoolObjectReturnHelper> helper) override {
    autoReturn_ = std::move(helper);
  }
  void Return() override;
  void SetCupUIPositionConverter(std::shared_ptr<CupUIPositionConverter> converter) {
    cupUIPositionConverter_ = std::move(converter);
  }
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&CupPopUpView::SetReturnHelper>,
                                             Engine::DI::Prop<&CupPopUpView::SetCupUIPositionConverter>>;

 protected:
  std::shared_ptr<CupUIPositionConverter> cupUIPositionConverter_;

 private:
  std::shared_ptr<GameFramework::PoolObjectReturnHelper> autoReturn_;
};

// A cup's points, shown for hideTime_ seconds of frame time; then it returns itself.
class CupScorePopUpView : public CupPopUpView {
 public:
  void SetParts(GameFramework::Numbers::UINumber* cupScoreNumber) { cupScoreNumber_ = cupScoreNumber; }
  virtual void ShowScore(int score);
  float hideTime_ = 1.5f;

 protected:
  void SetUpHook_() override;
  void Update() override;

 private:
  GameFramework::Timer::SimpleTimer timer_;
  GameFramework::Numbers::UINumber* cupScoreNumber_ = nullptr;
};

class CupScoreView : public CupScorePopUpView {};

class GoldCupScoreView : public CupScorePopUpView {
 public:
  void SetParts(GameFramework::Numbers::UINumber* cupScoreNumber, Engine::Animator* animator) {
    CupScorePopUpView::SetParts(cupScoreNumber);
    animator_ = animator;
  }
  // Also plays "Show".
  void ShowScore(int score) override;
  void SetHighLayerIndex(int index) { highLevelIndex_ = index; }

 private:
  Engine::Animator* animator_ = nullptr;
  int score_ = 0;
  int highLevelIndex_ = 0;
  float highDistance_ = 110.0f;
};

class CupHeartView : public CupPopUpView {
 public:
  void ShowHeart();
  // A scene point; only its x and y are taken.
  void SetDestination(Engine::Vector3 point);
  Engine::Subscription RegisterOnReachDestinationEvent(std::function<void()> action) {
    return onReachDestination_.Register(std::move(action));
  }
  // Back to the pool, then the arrival listener.
  void Return() override;
  float moveSpeed_ = 3.5f;
  float scaleSpeed_ = 1.5f;

 protected:
  void SetUpHook_() override;
  void Update() override;

 private:
  void StartMoveToDestination_() { moveToDestination_ = true; }

  GameFramework::Timer::TimeEventScheduler scheduler_;
  bool moveToDestination_ = false;
  Engine::Vector2 destination_;
  Engine::SingleListener<> onReachDestination_;
};

// Templates: the pools' canvas object and the three views (a six-digit number each).
Engine::ObjectTemplate CupScoreViewPoolTemplate();
Engine::ObjectTemplate CupScoreViewTemplate();
Engine::ObjectTemplate GoldCupScoreViewTemplate();
Engine::ObjectTemplate CupHeartViewTemplate();

class CupUIModule : public GameFramework::SceneModule {
 public:
  CupUIModule();
  void Load() override;

 private:
  Engine::ObjectTemplate cupScoreViewPool_;
  Engine::ObjectTemplate cupScoreView_;
  Engine::ObjectTemplate cupHeartView_;
  Engine::ObjectTemplate goldCupScoreView_;
};

}  // namespace GameLogic::PinBall
