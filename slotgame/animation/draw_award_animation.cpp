/*
 * Picks the music for a special award and queues the lamp phases of an ordinary round. The parser
 * queues the spin, adds the shots for an additional award, stores the award type in the audio
 * checker and hands the award data to the container; StartAnimatorSets then plays the queue. Both
 * tune methods of the checker read that stored type, so it has to be set for the round before
 * either is called.
 */
#include "slotgame/animation/draw_award_animation.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/logging/game_logger.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animator_set.h"

namespace GameLogic::LittlePirrinGame {

// Compares enumerator values, so it relies on the special awards lying in one unbroken run from
// Fruit to BarAward; an enumerator added between them becomes special too.
bool DrawAwardDataAnimationAudioChecker::IsSpecialAwardType() const {
  const int type = static_cast<int>(thisRoundAwardType_);
  return type >= static_cast<int>(AwardType::Fruit) && type <= static_cast<int>(AwardType::BarAward);
}

// The type is checked at registration, not when the set starts. The callback holds the player
// itself, so it needs nothing from the checker.
void DrawAwardDataAnimationAudioChecker::CheckPetRoomAudioJackpot(AnimationSystem::AnimatorSet& animatorSet) {
  if (!IsSpecialAwardType()) return;
  jackpotStart_ = animatorSet.RegisterOnStartOfSet(
      [player = gameBgmPlayer_] { player->PlayBGM(GameFramework::Audio::BGMClip::Jackpot); });
}

// Plays at once, judging by the type stored at the time of the call.
void DrawAwardDataAnimationAudioChecker::CheckPetRoomAudioStart() {
  if (IsSpecialAwardType()) gameBgmPlayer_->PlayBGM(GameFramework::Audio::BGMClip::PlayGame);
}

DrawAwardDataAnimationParser::DrawAwardDataAnimationParser(
    std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> continuousAnimatorSet,
    std::shared_ptr<AnimationSystem::ShootingAnimatorSet> shootingAnimatorSet,
    std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker)
    : animatorSetContainer_(std::move(animatorSetContainer)),
      continuousAnimatorSet_(std::move(continuousAnimatorSet)),
      shootingAnimatorSet_(std::move(shootingAnimatorSet)),
      drawAwardDataAnimationAudioChecker_(std::move(audioChecker)) {}

void DrawAwardDataAnimationParser::ParseDrawAwardDataToAnimationSets(
    const std::shared_ptr<BaseAwardData>& awardData) {
  awardData_ = awardData;
  animatorSetContainer_->AppendAnimatorSet(continuousAnimatorSet_);
  drawAwardDataAnimationAudioChecker_->SetThisRoundAwardType(awardData->awardType);
  if (awardData->awardType == AwardType::Additional) {
    ::Logging::GameLogger::Log(::Logging::LogLevelEnum::Info, "shooting animator");
    animatorSetContainer_->AppendAnimatorSet(shootingAnimatorSet_);
  }
  animatorSetContainer_->SetDrawAwardData(awardData);
}

void DrawAwardDataAnimationParser::StartAnimatorSets() { animatorSetContainer_->PlayBack(); }

ENGINE_DI_FACTORY(DrawAwardDataAnimationAudioChecker)
ENGINE_DI_FACTORY(DrawAwardDataAnimationParser)

}  // namespace GameLogic::LittlePirrinGame
