#pragma once
// The mini-game cat beside the pin-ball table: it idles in cycles of a few loops while a game runs, is
// happy for a ball in a score cup and very happy for a golden one, each followed by a particle effect.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"
#include "framework/timer/time_event.h"

namespace Engine {
class Random;
}
namespace GameFramework {
class ParticleEffect;
}
namespace GameLogic::LittlePirrinGame {
class LittleGameCatPresenter;
}

namespace GameLogic::PinBall {

struct CupData;

class ICatProcedure {
 public:
  virtual ~ICatProcedure() = default;
  // A game starts / ends: the cat reacts only in between.
  virtual void GameStart() = 0;
  virtual void GameEnd() = 0;
  // A ball dropped into this cup.
  virtual void PlayCatAnim(const CupData& cupData) = 0;
  virtual void PlayIdleAnim() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void SetUp() = 0;
  virtual void Initialize() = 0;
};

// A cat that does nothing, for scenes without one.
class MockCatProcedure : public ICatProcedure {
 public:
  void GameStart() override {}
  void GameEnd() override {}
  void PlayCatAnim(const CupData&) override {}
  void PlayIdleAnim() override {}
  void OnUpdate(float) override {}
  void SetUp() override {}
  void Initialize() override {}
};
ENGINE_DI_FACTORY_DECL(MockCatProcedure)

// The delays of the happy effects after the cat's reaction starts, in seconds.
struct CatHappyEffectSetting {
  float littleHappyEffectDelayTime_ = 0.5f;
  float BigHappyEffectDelayTime_ = 1.0f;
};

class IPinBallCatHappyEffectView {
 public:
  virtual ~IPinBallCatHappyEffectView() = default;
  // Plays the particle effect once.
  virtual void PlayCatHappyEffect() = 0;
  // Checks and prepares the effect.
  virtual void SetUp() = 0;
};

class PinBallCatHappyEffectView : public GameFramework::SceneObjectViewBase,
                                  public IPinBallCatHappyEffectView {
 public:
  void SetParts(GameFramework::ParticleEffect* particleEffect) { particleEffect_ = particleEffect; }
  void PlayCatHappyEffect() override;
  void SetUp() override { SceneObjectViewBase::SetUp(); }

 protected:
  void SetUpHook_() override;

 private:
  GameFramework::ParticleEffect* particleEffect_ = nullptr;
};
// "PinBallCatHappyEffectView" with its particle effect.
Engine::ObjectTemplate PinBallCatHappyEffectViewTemplate();

class PinBallCatHappyEffectPresenter {
 public:
  using Inject = Engine::DI::Deps<IPinBallCatHappyEffectView, CatHappyEffectSetting>;
  PinBallCatHappyEffectPresenter(std::shared_ptr<IPinBallCatHappyEffectView> view,
                                 std::shared_ptr<const CatHappyEffectSetting> setting);
  void SetUp() { view_->SetUp(); }
  void PlayLittleHappyEffect();
  void PlayBigHappyEffect();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void PlayCatHappyEffect_() { view_->PlayCatHappyEffect(); }

  std::shared_ptr<IPinBallCatHappyEffectView> view_;
  std::shared_ptr<const CatHappyEffectSetting> setting_;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(PinBallCatHappyEffectPresenter)

class CatProcedure : public ICatProcedure {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGame::LittleGameCatPresenter, PinBallCatHappyEffectPresenter,
                                  Engine::Random>;
  CatProcedure(std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> catPresenter,
               std::shared_ptr<PinBallCatHappyEffectPresenter> happyEffectPresenter,
               std::shared_ptr<Engine::Random> random);
  void GameStart() override { isPlayingGame_ = true; }
  void GameEnd() override { isPlayingGame_ = false; }
  void PlayCatAnim(const CupData& cupData) override;
  void PlayIdleAnim() override;
  void OnUpdate(float deltaTime) override;
  void SetUp() override;
  void Initialize() override;

 private:
  void AnimEndEvent_();

  std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> catPresenter_;
  std::shared_ptr<PinBallCatHappyEffectPresenter> happyEffectPresenter_;
  std::shared_ptr<Engine::Random> random_;
  bool isPlayingInCupAnim_ = false;
  bool isPlayingGame_ = false;
};
ENGINE_DI_FACTORY_DECL(CatProcedure)

class PinBallCatModule : public GameFramework::SceneModule {
 public:
  PinBallCatModule();
  void Load() override;
  void SetCatHappyEffectSetting(CatHappyEffectSetting setting) {
    catHappyEffectSetting_ = std::make_shared<CatHappyEffectSetting>(setting);
  }

 private:
  Engine::ObjectTemplate pinBallCatHappyEffectView_;
  std::shared_ptr<CatHappyEffectSetting> catHappyEffectSetting_;
};

}  // namespace GameLogic::PinBall
