/*
 * Declares one small class per special award on top of a base that owns access to the queue. A
 * caller picks the class for the drawn award, calls its SetUpAnimator and then the inherited
 * Start. The phases are injected once and queued by pointer, so the same phase objects are played
 * round after round. None of the methods is virtual, so SetUpAnimator has to be called through the
 * concrete class.
 */
#pragma once
// The lamp show of each special award: the spin onto the drawn lamp, then the award's own phase.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {
class BaseAwardData;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {
// Forward declarations are enough for the pointers here; the source file needs the full phase
// types to convert them to AnimatorSet.
class AnimatorSet;
class AnimatorSetContainer;
class OneContinuousAnimatorSet;
class ShootingAnimatorSet;
class GrandChampionFlashingAnimator;
class BonusLampEffectAnimatorSet;
}  // namespace GameLogic::AnimationSystem

namespace GameLogic::LittlePirrinGame {

class DrawAwardDataAnimationAudioChecker;

// What every special award's show shares: the queue, the spin that always comes first, the round's music.
class SpinAwardAnimatorBase {
 public:
  // Plays the queued phases.
  void Start();

 protected:
  // Protected, so that a subclass has to supply the award's own phase.
  SpinAwardAnimatorBase(std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
                        std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
                        std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker);
  // Must be the first append, because the container starts the sets in the order in which they
  // were added.
  void AppendSpin_();
  // Puts the phase behind those already queued. The queue shares ownership until the phase starts;
  // the subclass keeps its own pointer for the next round.
  void AppendPhase_(const std::shared_ptr<AnimationSystem::AnimatorSet>& phase);
  // Takes a reference, so the caller must have a non-null award before dereferencing it.
  void StoreAwardType_(const BaseAwardData& awardData);
  // The phase's start plays the jackpot tune for a special award.
  void CheckJackpot_(AnimationSystem::AnimatorSet& phase);
  // Call it after the last append: it visits the queued sets once and does not remember the award
  // for later ones.
  void HandOut_(const std::shared_ptr<BaseAwardData>& awardData);

 private:
  // Private, so that subclasses change the queue through the helpers above and do not start sets
  // themselves.
  std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer_;
  // One spin object serves all rounds of this animator; it is queued again at each set-up.
  std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet_;
  // Receives the round's award type and, where the subclass asks for it, the phase whose start may
  // carry the tune.
  std::shared_ptr<DrawAwardDataAnimationAudioChecker> drawAwardDataAnimationAudioChecker_;
};

// Extra lamps: the spin, then the shots to each extra lamp.
class AdditionalAwardAnimator : public SpinAwardAnimatorBase {
 public:
  using Inject =
      Engine::DI::Deps<AnimationSystem::AnimatorSetContainer, DrawAwardDataAnimationAudioChecker,
                       AnimationSystem::OneContinuousAnimatorSet, AnimationSystem::ShootingAnimatorSet>;
  AdditionalAwardAnimator(std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
                          std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker,
                          std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
                          std::shared_ptr<AnimationSystem::ShootingAnimatorSet> shootingAnimatorSet);
  // Call once per playback, with a non-null award. Two calls in a row would leave four entries:
  // spin, shots, spin, shots.
  void SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData);

 private:
  // Held with its concrete type for injection, but used in the source file just as an AnimatorSet.
  std::shared_ptr<AnimationSystem::ShootingAnimatorSet> shootingAnimatorSet_;
};
ENGINE_DI_FACTORY_DECL(AdditionalAwardAnimator)

// The bar lamps: the spin, then the grand-champion flashing.
class BarAwardAnimator : public SpinAwardAnimatorBase {
 public:
  using Inject =
      Engine::DI::Deps<AnimationSystem::AnimatorSetContainer, AnimationSystem::GrandChampionFlashingAnimator,
                       AnimationSystem::OneContinuousAnimatorSet, DrawAwardDataAnimationAudioChecker>;
  BarAwardAnimator(std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
                   std::shared_ptr<AnimationSystem::GrandChampionFlashingAnimator> flashingAnimator,
                   std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
                   std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker);
  // Queues the spin and the flashing, and lets the audio checker see the flashing phase. The award
  // must not be null.
  void SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData);

 private:
  // The jackpot check is made on this phase, not on the spin, so the tune belongs to the flashing.
  std::shared_ptr<AnimationSystem::GrandChampionFlashingAnimator> grandChampionFlashingAnimator_;
};
ENGINE_DI_FACTORY_DECL(BarAwardAnimator)

// The fruit award: the spin, then the bonus-lamp effect.
class BonusAwardAnimator : public SpinAwardAnimatorBase {
 public:
  using Inject =
      Engine::DI::Deps<AnimationSystem::AnimatorSetContainer, AnimationSystem::OneContinuousAnimatorSet,
                       DrawAwardDataAnimationAudioChecker, AnimationSystem::BonusLampEffectAnimatorSet>;
  BonusAwardAnimator(std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
                     std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
                     std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker,
                     std::shared_ptr<AnimationSystem::BonusLampEffectAnimatorSet> bonusLampEffectAnimatorSet);
  // Differs from the other three in leaving out CheckJackpot_. The award type is stored all the
  // same, so the checker does not keep the type of an earlier round.
  void SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData);

 private:
  // Ends by its own 3.8 second delay, not by lamp movement.
  std::shared_ptr<AnimationSystem::BonusLampEffectAnimatorSet> bonusLampEffectAnimatorSet_;
};
ENGINE_DI_FACTORY_DECL(BonusAwardAnimator)

// The golden coin: the spin, then the grand-champion flashing with the pop-up.
class GoldNumberAwardAnimator : public SpinAwardAnimatorBase {
 public:
  using Inject =
      Engine::DI::Deps<AnimationSystem::AnimatorSetContainer, AnimationSystem::OneContinuousAnimatorSet,
                       DrawAwardDataAnimationAudioChecker, AnimationSystem::GrandChampionFlashingAnimator>;
  GoldNumberAwardAnimator(std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
                          std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
                          std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker,
                          std::shared_ptr<AnimationSystem::GrandChampionFlashingAnimator> flashingAnimator);
  // Has the same steps as AdditionalAwardAnimator, with the flashing in place of the shots. The
  // award must not be null, and Start has to follow.
  void SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData);

 private:
  // The same type of phase as in BarAwardAnimator; a change to its class affects both awards.
  std::shared_ptr<AnimationSystem::GrandChampionFlashingAnimator> grandChampionFlashingAnimator_;
};
ENGINE_DI_FACTORY_DECL(GoldNumberAwardAnimator)

}  // namespace GameLogic::LittlePirrinGame
