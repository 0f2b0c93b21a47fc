/*
 * Prepares and runs the shots that follow a draw award with additional awards. SetDrawAward turns
 * the additional awards into shots, groups them by a pattern and fills the queue shared with the
 * dispatcher; Start then shows the once-more panel and emits the first group. SetUp comes before
 * both, since it gives the dispatcher that queue. Later groups follow from the dispatcher's own
 * end events while AnimatorUpdate is being called.
 */
#include "slotgame/lamps/shooting_animator_set.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "slotgame/animation/once_more_award.h"
#include "slotgame/award/award_records.h"
#include "slotgame/lamps/shooting_animators.h"
#include "slotgame/lamps/shooting_records.h"

namespace GameLogic::AnimationSystem {

ShootingAnimatorSet::ShootingAnimatorSet(
    std::shared_ptr<ShootingAnimatorDispatcher> dispatcher, std::shared_ptr<ShootingEmitQueue> emitQueue,
    std::shared_ptr<EmitPatternCreator> patternCreator, std::shared_ptr<ShootingInfoPool> shootingInfoPool,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
    std::shared_ptr<OnceMoreAwardPresenter> onceMoreAwardPresenter)
    : dispatcher_(std::move(dispatcher)),
      emitQueue_(std::move(emitQueue)),
      patternCreator_(std::move(patternCreator)),
      shootingInfoPool_(std::move(shootingInfoPool)),
      gameSoundPlayer_(std::move(gameSoundPlayer)),
      onceMoreAwardPresenter_(std::move(onceMoreAwardPresenter)) {}

void ShootingAnimatorSet::SetUp() {
  currentPlayNextDuration_ = plaNextDuration_;
  dispatcher_->SetEmitQueue(emitQueue_);
  dispatcher_->SetUp();
}

// A null award or one of another type fails the cast and throws before anything is changed. The
// interval is handed over here, so a new speed must be set before this call.
void ShootingAnimatorSet::SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) {
  auto drawAward = std::dynamic_pointer_cast<LittlePirrinGame::DrawAwardData>(award);
  if (!drawAward) throw GameFramework::ArgumentException("the shooting phase needs a draw award");
  // Resets the queue too, so it has to precede SetEmitContents below.
  dispatcher_->Reset();
  dispatcher_->SetStartPosition(drawAward->AwardID);
  dispatcher_->SetPlayNextDuration(currentPlayNextDuration_);
  const auto& additional = drawAward->AdditionalAwards;
  auto infos = shootingInfoPool_->GetInterchangeOfShootingInfos(static_cast<int>(additional.size()));
  // Walks infos but indexes additional, so the pool must not hand back more infos than it was
  // asked for.
  for (std::size_t i = 0; i < infos.size(); ++i) {
    infos[i]->destination = additional[i].AwardID;
    infos[i]->gainScore = additional[i].Score;
  }
  const auto pattern = patternCreator_->CreateRandomEmitPattern(static_cast<int>(infos.size()), emitPattern_);
  emitQueue_->SetEmitContents(pattern, infos);
}

void ShootingAnimatorSet::Start() {
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::AdditionalReady);
  onceMoreAwardPresenter_->Show();
  // Registered ahead of Emit, which reports the size of the first group before it returns; a later
  // registration would miss that group.
  emitEnd_ = dispatcher_->RegisterOnEmitEndEvent(
      [presenter = onceMoreAwardPresenter_](int lamps) { presenter->PlayOnceMoreLamp(lamps); });
  dispatcher_->Emit();
}

// Puts an empty listener on the same shooting-end event that RegisterOnEndOfSet uses.
void ShootingAnimatorSet::ClearOnEndOfMoveEvent() {
  clearedEnd_ = dispatcher_->RegisterOnShootingEnd([] {});
}

void ShootingAnimatorSet::AnimatorUpdate(float deltaTime) {
  dispatcher_->AnimatorUpdate(deltaTime);
  onceMoreAwardPresenter_->OnUpdate(deltaTime);
}

Engine::Subscription ShootingAnimatorSet::RegisterOnEndOfSet(std::function<void()> callback) {
  return dispatcher_->RegisterOnShootingEnd(
      [presenter = onceMoreAwardPresenter_, callback = std::move(callback)] {
        presenter->Hide();
        if (callback) callback();
      });
}

void ShootingAnimatorSet::Abort() { dispatcher_->Stop(); }

ENGINE_DI_FACTORY(ShootingAnimatorSet)

}  // namespace GameLogic::AnimationSystem
