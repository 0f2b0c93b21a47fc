#pragma once
// The show of an ordinary round (the spin, and the shots of extra lamps), and the round's music: the
// jackpot tune while a special award plays, the game tune again once the cat has eaten.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/award/award_records.h"

namespace GameFramework::Audio {
class GameBGMPlayer;
}

namespace GameLogic::AnimationSystem {
class AnimatorSet;
class AnimatorSetContainer;
class OneContinuousAnimatorSet;
class ShootingAnimatorSet;
}  // namespace GameLogic::AnimationSystem

namespace GameLogic::LittlePirrinGame {

class DrawAwardDataAnimationAudioChecker {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Audio::GameBGMPlayer>;
  explicit DrawAwardDataAnimationAudioChecker(std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer)
      : gameBgmPlayer_(std::move(bgmPlayer)) {}

  void SetThisRoundAwardType(AwardType awardType) { thisRoundAwardType_ = awardType; }
  AwardType GetThisRoundAwardType() const { return thisRoundAwardType_; }
  // For a special award, the set's start plays the jackpot tune.
  void CheckPetRoomAudioJackpot(AnimationSystem::AnimatorSet& animatorSet);
  // For a special award, the game tune again.
  void CheckPetRoomAudioStart();
  // Fruit, golden coin, train and bar.
  bool IsSpecialAwardType() const;

 private:
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer_;
  AwardType thisRoundAwardType_ = AwardType::Normal;
  // The start actions registered on the special sets; each set keeps its latest one.
  Engine::Subscription jackpotStart_;
};
ENGINE_DI_FACTORY_DECL(DrawAwardDataAnimationAudioChecker)

// Awards without an animator of their own: the spin, and for extra lamps the shots after it.
class DrawAwardDataAnimationParser {
 public:
  using Inject =
      Engine::DI::Deps<AnimationSystem::AnimatorSetContainer, AnimationSystem::OneContinuousAnimatorSet,
                       AnimationSystem::ShootingAnimatorSet, DrawAwardDataAnimationAudioChecker>;
  DrawAwardDataAnimationParser(
      std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
      std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> continuousAnimatorSet,
      std::shared_ptr<AnimationSystem::ShootingAnimatorSet> shootingAnimatorSet,
      std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker);

  void ParseDrawAwardDataToAnimationSets(const std::shared_ptr<BaseAwardData>& awardData);
  void StartAnimatorSets();

 private:
  std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer_;
  std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> continuousAnimatorSet_;
  std::shared_ptr<AnimationSystem::ShootingAnimatorSet> shootingAnimatorSet_;
  std::shared_ptr<DrawAwardDataAnimationAudioChecker> drawAwardDataAnimationAudioChecker_;
  std::shared_ptr<BaseAwardData> awardData_;
};
ENGINE_DI_FACTORY_DECL(DrawAwardDataAnimationParser)

}  // namespace GameLogic::LittlePirrinGame
