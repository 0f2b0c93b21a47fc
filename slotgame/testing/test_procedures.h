#pragma once
// Developer scene of the lamp ring: keys fire the shooting emitters, play a spin followed by shots, and
// reset the shows. The scene has its own root and container; nothing of the game's flow reaches it.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/kernel/composition_root_base.h"
#include "framework/kernel/scene_module.h"

namespace Engine {
class Random;
class Runtime;
}  // namespace Engine

namespace GameLogic::LittlePirrinGame {
class DrawAwardData;
class IBrightLampsView;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {
class AnimatorResetCommand;
class AnimatorSetContainer;
class DoubleShootingAnimator;
class LampAnimatorSetUpdator;
class MockDrawAwardDataCreator;
class OneContinuousAnimatorSet;
class ShootingAnimatorSet;
class SingleShootingAnimator;
}  // namespace GameLogic::AnimationSystem

namespace GameLogic::LittlePirrinGame {

// S held + T: one shot to a random lamp; D held + T: two shots (lamp 1 clockwise, lamp 10 the other way).
class EmitterTestProcedure {
 public:
  using Inject = Engine::DI::Deps<AnimationSystem::DoubleShootingAnimator,
                                  AnimationSystem::SingleShootingAnimator, Engine::Runtime, Engine::Random>;
  EmitterTestProcedure(std::shared_ptr<AnimationSystem::DoubleShootingAnimator> doubleShootingEmitter,
                       std::shared_ptr<AnimationSystem::SingleShootingAnimator> singleShootingEmmiter,
                       std::shared_ptr<Engine::Runtime> runtime, std::shared_ptr<Engine::Random> random);
  void SetUp();
  // Each check also advances its emitter by the frame time.
  void CheckSingleShooting(float deltaTime);
  void CheckDoubleShooting(float deltaTime);
  // Both checks; the scene's procedure runs the checks itself.
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<AnimationSystem::DoubleShootingAnimator> doubleShootingEmitter_;
  std::shared_ptr<AnimationSystem::SingleShootingAnimator> singleShootingEmmiter_;
  std::shared_ptr<Engine::Runtime> runtime_;
  std::shared_ptr<Engine::Random> random_;
  Engine::Subscription endOfMove_, endOfFirstEmit_, endOfSecondEmit_;
};
ENGINE_DI_FACTORY_DECL(EmitterTestProcedure)

// O: a spin onto lamp 8 followed by its four shots; L: every lamp show stopped.
class AdditionalAwardAnimationProcedure {
 public:
  using Inject =
      Engine::DI::Deps<AnimationSystem::ShootingAnimatorSet, AnimationSystem::AnimatorSetContainer,
                       AnimationSystem::MockDrawAwardDataCreator, AnimationSystem::OneContinuousAnimatorSet,
                       AnimationSystem::AnimatorResetCommand, AnimationSystem::LampAnimatorSetUpdator,
                       Engine::Runtime>;
  AdditionalAwardAnimationProcedure(
      std::shared_ptr<AnimationSystem::ShootingAnimatorSet> shootingAnimatorSet,
      std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
      std::shared_ptr<AnimationSystem::MockDrawAwardDataCreator> drawAwardDataCreator,
      std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
      std::shared_ptr<AnimationSystem::AnimatorResetCommand> animatorResetCommand,
      std::shared_ptr<AnimationSystem::LampAnimatorSetUpdator> lampAnimatorSetUpdator,
      std::shared_ptr<Engine::Runtime> runtime);
  void SetUp();
  void OnUpdate(float deltaTime);
  const std::shared_ptr<DrawAwardData>& GetDrawAwardData() const { return drawAwardData_; }

 private:
  std::shared_ptr<AnimationSystem::ShootingAnimatorSet> shootingAnimatorSet_;
  std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer_;
  std::shared_ptr<AnimationSystem::MockDrawAwardDataCreator> drawAwardDataCreator_;
  std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet_;
  std::shared_ptr<AnimationSystem::AnimatorResetCommand> animatorResetCommand_;
  std::shared_ptr<AnimationSystem::LampAnimatorSetUpdator> lampAnimatorSetUpdator_;
  std::shared_ptr<Engine::Runtime> runtime_;
  std::shared_ptr<DrawAwardData> drawAwardData_;
};
ENGINE_DI_FACTORY_DECL(AdditionalAwardAnimationProcedure)

// Z: a spin onto a random lamp. Bound in the scene, run by nobody there.
class OneContinuousAnimationProcedure {
 public:
  using Inject = Engine::DI::Deps<AnimationSystem::OneContinuousAnimatorSet, Engine::Runtime, Engine::Random>;
  OneContinuousAnimationProcedure(
      std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> continuousAnimatorSet,
      std::shared_ptr<Engine::Runtime> runtime, std::shared_ptr<Engine::Random> random);
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> continuousAnimatorSet_;
  std::shared_ptr<Engine::Runtime> runtime_;
  std::shared_ptr<Engine::Random> random_;
};
ENGINE_DI_FACTORY_DECL(OneContinuousAnimationProcedure)

class TestProcedure {
 public:
  using Inject = Engine::DI::Deps<EmitterTestProcedure, AdditionalAwardAnimationProcedure, IBrightLampsView,
                                  OneContinuousAnimationProcedure>;
  // The spin procedure is taken but not kept: this scene does not run it.
  TestProcedure(std::shared_ptr<EmitterTestProcedure> emitterTestProcedure,
                std::shared_ptr<AdditionalAwardAnimationProcedure> onceMoreAnimationProcedure,
                std::shared_ptr<IBrightLampsView> brightLampsView,
                std::shared_ptr<OneContinuousAnimationProcedure> oneContinuousAnimationProcedure);
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<EmitterTestProcedure> emitterTestProcedure_;
  std::shared_ptr<AdditionalAwardAnimationProcedure> onceMoreAnimationProcedure_;
  std::shared_ptr<IBrightLampsView> brightLampsView_;
};
ENGINE_DI_FACTORY_DECL(TestProcedure)

// The scene's procedures, the fixed test award, and a silent note player for the spin under the name
// "NormalAnimationSound".
class TestProcedureModule : public GameFramework::SceneModule {
 public:
  static constexpr const char* kSilentPlayerName = "NormalAnimationSound";
  void Load() override;
};

// The lamp test scene's root: sets the test procedure up once the modules are loaded, runs it every frame.
class TestCompositionRoot : public GameFramework::CompositionRootBase {
 public:
  const std::shared_ptr<TestProcedure>& GetTestProcedure() const { return testProcedure_; }

 protected:
  void BeforeModuleLoad_() override {}
  void OnModuleLoaded_() override;
  void Update() override;

 private:
  std::shared_ptr<TestProcedure> testProcedure_;
};

}  // namespace GameLogic::LittlePirrinGame
