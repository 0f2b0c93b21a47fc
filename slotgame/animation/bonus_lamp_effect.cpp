/*
 * Runs the bonus phase: a tune, a timed screen effect and the cat's animation, all started
 * together. The view hides itself through its animator player, while the phase reports its end
 * through a separate delay, so neither waits for the other.
 */
#include "slotgame/animation/bonus_lamp_effect.h"

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/timer/delay_event_trigger.h"
#include "framework/toolkit/object_checker.h"
#include "slotgame/shell/little_game_cat.h"
#include "ui/world/effect_players.h"

namespace GameLogic::LittlePirrinGame {

// The animator player must have been set through SetParts by now. Hiding here keeps the effect off
// the screen until it is first played.
void BonusAwardEffectView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(animatorPlayer_);
  Hide();
}

void BonusAwardEffectView::PlayBonusEffect() {
  Show();
  // The state name has to match the one in the template below. The end callback is empty because
  // the phase's end does not depend on the view.
  animatorPlayer_->PlayAndClosedWhenEnd("Show", kEffectSeconds, [] {});
}

Engine::ObjectTemplate BonusAwardEffectViewTemplate() {
  return Engine::ObjectTemplate("BonusAwardEffectView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<BonusAwardEffectView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings settings;
    // The state's length and the player's closing time come from the same constant, so they change
    // together.
    settings.layers.push_back({"Base Layer", {{"Show", BonusAwardEffectView::kEffectSeconds}}, ""});
    auto* animator = object.AddComponent<Engine::Animator>(settings);
    auto* player = object.AddComponent<GameUI::AnimatorPlayer>();
    player->SetParts(animator);
    view->SetParts(player);
  });
}

ENGINE_DI_FACTORY(BonusAwardEffectPresenter)

}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {

BonusLampEffectAnimatorSet::BonusLampEffectAnimatorSet(
    std::shared_ptr<LittlePirrinGame::BonusAwardEffectPresenter> bonusAwardEffectPresenter,
    std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger,
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
    std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter)
    : bonusAwardEffectPresenter_(std::move(bonusAwardEffectPresenter)),
      delayEventTrigger_(std::move(delayEventTrigger)),
      gameBgmPlayer_(std::move(gameBgmPlayer)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)) {}

void BonusLampEffectAnimatorSet::Start() {
  gameBgmPlayer_->PlayBGM(GameFramework::Audio::BGMClip::Jackpot);
  bonusAwardEffectPresenter_->PlayBonusEffect();
  // kEndSeconds equals the effect's 3.8 seconds but is a separate constant. If the effect grew to
  // 5 seconds alone, the phase would end 1.2 seconds before it closed. The callback captures this,
  // so the set must outlive the wait.
  delayEventTrigger_->TriggerPreemptDelayEvent([this] { onEndEvent_.Invoke(); }, kEndSeconds);
  littleGameCatPresenter_->PlayGainBonusAnim();
}

ENGINE_DI_FACTORY(BonusLampEffectAnimatorSet)

}  // namespace GameLogic::AnimationSystem
