/*
 * Drives the cat's reactions during a game and the particle effect that follows a happy one.
 * Idling sustains itself: when an animation ends, AnimEndEvent_ starts the next idle cycle, until
 * the game is over. A ball in a score or big-prize cup starts a happy animation and schedules the
 * effect, which the presenter plays through its view once the delay has run out. That delay
 * advances through OnUpdate, so the effect needs the frame updates to appear.
 */
#include "pinball/core/cat_procedure.h"

#include "engine/animation/particle_system.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "framework/timer/action.h"
#include "framework/toolkit/object_checker.h"
#include "framework/toolkit/scene_components.h"
#include "pinball/cups/cup_data.h"
#include "slotgame/shell/little_game_cat.h"

namespace GameLogic::PinBall {

void PinBallCatHappyEffectView::SetUpHook_() {
  // Checked here so that a view built without its effect is noticed at set-up and not first when
  // the cat is happy.
  GameFramework::ObjectChecker::CheckNull(particleEffect_);
  particleEffect_->SetUp();
}

void PinBallCatHappyEffectView::PlayCatHappyEffect() {
  GameFramework::ObjectChecker::CheckNull(particleEffect_);
  particleEffect_->Play();
}

Engine::ObjectTemplate PinBallCatHappyEffectViewTemplate() {
  return Engine::ObjectTemplate("PinBallCatHappyEffectView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PinBallCatHappyEffectView>();
    Engine::GameObject& effect = object.CreateChild("particleEffect_");
    effect.AddComponent<Engine::ParticleSystem>(Engine::ParticleSystemSettings{1.0f, false, false});
    view->SetParts(effect.AddComponent<GameFramework::ParticleEffect>());
  });
}

PinBallCatHappyEffectPresenter::PinBallCatHappyEffectPresenter(
    std::shared_ptr<IPinBallCatHappyEffectView> view, std::shared_ptr<const CatHappyEffectSetting> setting)
    : view_(std::move(view)), setting_(std::move(setting)) {}

void PinBallCatHappyEffectPresenter::PlayLittleHappyEffect() {
  // Schedules the effect instead of playing it, by default 0.5 seconds ahead. The callback is
  // bound to this presenter, which also owns the invoker holding it.
  eventInvoker_.Invoke(
      GameFramework::Timer::Action::Of<&PinBallCatHappyEffectPresenter::PlayCatHappyEffect_>(this),
      setting_->littleHappyEffectDelayTime_);
}

void PinBallCatHappyEffectPresenter::PlayBigHappyEffect() {
  // Same callback as the little effect with the longer delay, 1 second by default; the two differ
  // in timing alone.
  eventInvoker_.Invoke(
      GameFramework::Timer::Action::Of<&PinBallCatHappyEffectPresenter::PlayCatHappyEffect_>(this),
      setting_->BigHappyEffectDelayTime_);
}

CatProcedure::CatProcedure(std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> catPresenter,
                           std::shared_ptr<PinBallCatHappyEffectPresenter> happyEffectPresenter,
                           std::shared_ptr<Engine::Random> random)
    : catPresenter_(std::move(catPresenter)),
      happyEffectPresenter_(std::move(happyEffectPresenter)),
      random_(std::move(random)) {}

// Prepares the effect's view; no animation is started here.
void CatProcedure::SetUp() { happyEffectPresenter_->SetUp(); }

void CatProcedure::Initialize() {
  catPresenter_->StopPlayingPinBallAnim();
  catPresenter_->UnRegisterPlayPinBallAnimEndEvent();
}

void CatProcedure::PlayIdleAnim() {
  // This is where the idle cycle stops: after GameEnd the running animation may finish, but its
  // end event arrives here and starts nothing new.
  if (!isPlayingGame_) return;
  // 2 to 5 loops, 5 included.
  const int loops = random_->Range(2, 6);
  // Registered before the animation starts, so the end of this cycle leads back through
  // AnimEndEvent_ to another one with a newly drawn number of loops.
  catPresenter_->RegisterPlayPinBallAnimEndEvent([this] { AnimEndEvent_(); });
  catPresenter_->PlayPinBallIdleAnim(loops);
}

void CatProcedure::PlayCatAnim(const CupData& cupData) {
  // A ball that drops while the cat is still reacting to an earlier one is ignored, not queued, so
  // a little reaction is not cut short by a big one.
  if (!isPlayingGame_ || isPlayingInCupAnim_) return;
  // Cups of other types match neither branch and leave the idle cycle running.
  if (cupData.type == CupData::Type::SCORE) {
    isPlayingInCupAnim_ = true;
    catPresenter_->RegisterPlayPinBallAnimEndEvent([this] { AnimEndEvent_(); });
    catPresenter_->PlayPinBallLittleHappyAnim();
    happyEffectPresenter_->PlayLittleHappyEffect();
  } else if (cupData.type == CupData::Type::BIG_PRIZE) {
    isPlayingInCupAnim_ = true;
    catPresenter_->RegisterPlayPinBallAnimEndEvent([this] { AnimEndEvent_(); });
    catPresenter_->PlayPinBallBigHappyAnim();
    happyEffectPresenter_->PlayBigHappyEffect();
  }
}

void CatProcedure::AnimEndEvent_() {
  // Cleared even when the game has ended meanwhile, so the next game's first cup is not blocked by
  // an old reaction.
  isPlayingInCupAnim_ = false;
  PlayIdleAnim();
}

// Does not ask whether a game is running, so an effect scheduled just before the game's end still
// plays.
void CatProcedure::OnUpdate(float deltaTime) { happyEffectPresenter_->OnUpdate(deltaTime); }

PinBallCatModule::PinBallCatModule()
    : pinBallCatHappyEffectView_(PinBallCatHappyEffectViewTemplate()),
      catHappyEffectSetting_(std::make_shared<CatHappyEffectSetting>()) {}

void PinBallCatModule::Load() {
  // One shared presenter, because it holds the pending delays: the instance that schedules an
  // effect must be the one that is updated.
  kernel_->Bind<PinBallCatHappyEffectPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IPinBallCatHappyEffectView>(), pinBallCatHappyEffectView_).InSingletonScope();
  // Binds the settings object held at this moment. SetCatHappyEffectSetting replaces the pointer,
  // so it has to be called before Load to have an effect.
  kernel_->Bind<CatHappyEffectSetting>().ToConstant(catHappyEffectSetting_);
}

ENGINE_DI_FACTORY(MockCatProcedure)
ENGINE_DI_FACTORY(PinBallCatHappyEffectPresenter)
ENGINE_DI_FACTORY(CatProcedure)

}  // namespace GameLogic::PinBall
