/*
 * Declares a per-frame driver that gets its collaborators from the container and shares their
 * ownership. The animation and framework types are only forward-declared, which is enough for
 * shared pointers, so code that calls into them has to include their own headers. SetUp belongs
 * before the first OnUpdate, as it gives the train its start position and step time and the
 * blinker its content.
 */
#pragma once
// Ticks the lamp shows every frame, sets up the train runners and blinker, and carries developer keys.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace Engine {
class Random;
}
namespace GameFramework {
class ActionKeyMap;
}
namespace GameLogic::AnimationSystem {
class LampAnimatorSetUpdator;
class TrainAnimator;
class TrainFlasher;
struct SimpleAnimatorTag;
namespace Animator {
class LampFlashingContent;
}
}  // namespace GameLogic::AnimationSystem

namespace GameLogic::LittlePirrinGame {

class LampSetter {
 public:
  using Inject =
      Engine::DI::Deps<AnimationSystem::LampAnimatorSetUpdator,
                       Engine::DI::Tagged<AnimationSystem::TrainAnimator, AnimationSystem::SimpleAnimatorTag>,
                       AnimationSystem::TrainFlasher, AnimationSystem::Animator::LampFlashingContent,
                       GameFramework::ActionKeyMap, Engine::Random>;
  // The parameters follow the order of the Inject list, so a change to one needs the same change
  // to the other; the tag there picks which TrainAnimator is delivered.
  LampSetter(std::shared_ptr<AnimationSystem::LampAnimatorSetUpdator> lampAnimatorSetUpdater,
             std::shared_ptr<AnimationSystem::TrainAnimator> trainAnimator,
             std::shared_ptr<AnimationSystem::TrainFlasher> trainAnimatorFlasher,
             std::shared_ptr<AnimationSystem::Animator::LampFlashingContent> lampFlashingContent,
             std::shared_ptr<GameFramework::ActionKeyMap> keyMap, std::shared_ptr<Engine::Random> random);
  // Once; the developer keys go on the shared key map.
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<AnimationSystem::LampAnimatorSetUpdator> lampAnimatorSetUpdater_;
  std::shared_ptr<AnimationSystem::TrainAnimator> trainAnimator_;
  std::shared_ptr<AnimationSystem::TrainFlasher> trainAnimatorFlasher_;
  std::shared_ptr<AnimationSystem::Animator::LampFlashingContent> lampFlashingContent_;
  std::shared_ptr<GameFramework::ActionKeyMap> keyMap_;
  std::shared_ptr<Engine::Random> random_;
  Engine::Subscription flashingProgress_;
  // Once true it stays true, so the keys are added at most once per setter.
  bool developerKeysAdded_ = false;
};
ENGINE_DI_FACTORY_DECL(LampSetter)

}  // namespace GameLogic::LittlePirrinGame
