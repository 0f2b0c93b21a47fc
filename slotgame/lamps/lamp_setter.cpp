/*
 * Prepares the train runner and its blinker, then advances the lamp animations with the frame's
 * time. SetUp links the flashing content and the flasher in both directions: progress of the
 * content starts the flasher, and the flasher is given the content. OnUpdate passes one delta to
 * the animator set, the train and the blinker in turn. With CATGAME_DEVELOPER_HOTKEYS defined,
 * SetUp also puts keys for starting and stopping on the key map.
 */
#include "slotgame/lamps/lamp_setter.h"

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/application/action_key_map.h"
#include "slotgame/animation/flasher.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_enum.h"

namespace GameLogic::LittlePirrinGame {

LampSetter::LampSetter(std::shared_ptr<AnimationSystem::LampAnimatorSetUpdator> lampAnimatorSetUpdater,
                       std::shared_ptr<AnimationSystem::TrainAnimator> trainAnimator,
                       std::shared_ptr<AnimationSystem::TrainFlasher> trainAnimatorFlasher,
                       std::shared_ptr<AnimationSystem::Animator::LampFlashingContent> lampFlashingContent,
                       std::shared_ptr<GameFramework::ActionKeyMap> keyMap,
                       std::shared_ptr<Engine::Random> random)
    : lampAnimatorSetUpdater_(std::move(lampAnimatorSetUpdater)),
      trainAnimator_(std::move(trainAnimator)),
      trainAnimatorFlasher_(std::move(trainAnimatorFlasher)),
      lampFlashingContent_(std::move(lampFlashingContent)),
      keyMap_(std::move(keyMap)),
      random_(std::move(random)) {}

void LampSetter::SetUp() {
  trainAnimator_->SetUp();
  trainAnimator_->SetMoveNextDuration(0.1f);
  trainAnimator_->SetPosition(0);
  trainAnimatorFlasher_->SetUp();
  // The returned subscription is stored in a member, since letting go of it would end the
  // listening; a repeated SetUp replaces the earlier one.
  flashingProgress_ = lampFlashingContent_->RegisterOnProgress(
      [flasher = trainAnimatorFlasher_] { flasher->StartCurrentFlashing(); });
  trainAnimatorFlasher_->SetFlashingContent(lampFlashingContent_);
  AnimationSystem::Animator::LampFlashingSetting first;
  first.interval = 0.1f;
  first.duration = 1.0f;
  first.positionId = 3;
  // Copying the first entry keeps interval 0.1 and duration 1.0 for both, so the two differ only
  // in position, 3 and then 4.
  AnimationSystem::Animator::LampFlashingSetting second = first;
  second.positionId = 4;
  lampFlashingContent_->AddSequence(first);
  lampFlashingContent_->AddSequence(second);

#ifdef CATGAME_DEVELOPER_HOTKEYS
  // The key map refuses a second action on the same keys, and the game is set up again at each entry.
  if (developerKeysAdded_) {
    return;
  }
  developerKeysAdded_ = true;
  using Engine::KeyCode;
  using GameFramework::ActionOfKey;
  // The key actions capture shared pointers by value and not this, so they keep the animators
  // alive and don't depend on the setter's lifetime.
  keyMap_->Add(ActionOfKey(KeyCode::A, KeyCode::P, [train = trainAnimator_, random = random_] {
    train->SetPosition(random->Range(0, kRingLamps));
    train->Start();
  }));
  keyMap_->Add(ActionOfKey(KeyCode::A, KeyCode::S, [train = trainAnimator_] { train->Stop(); }));
  keyMap_->Add(
      ActionOfKey(KeyCode::A, KeyCode::Space, [flasher = trainAnimatorFlasher_] { flasher->Start(); }));
#endif
}

void LampSetter::OnUpdate(float deltaTime) {
  lampAnimatorSetUpdater_->OnUpdate(deltaTime);
  trainAnimator_->OnUpdate(deltaTime);
  trainAnimatorFlasher_->AddTime(deltaTime);
}

ENGINE_DI_FACTORY(LampSetter)

}  // namespace GameLogic::LittlePirrinGame
