/*
 * Runs the bar part of the teasing game and binds its objects. The executor leads: each frame it
 * advances the delay before the countdown, the bar, the touch checker and, once started, the
 * countdown. The bar presenter moves the marker in the model and passes its position, a fraction
 * of the bar, to the view. A tap or the countdown's end closes touch, has the model judge the
 * marker where it stands and fires the bar event; the win or lose animation waits until the caller
 * asks for it. SetUp must come before GameStart, as it links the taps.
 */
#include "bubbles/teasing/teasing_game_bar.h"

#include "bubbles/teasing/pet_bubble_teasing_game.h"
#include "bubbles/watching/bubble_game_timer.h"
#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/audio/audio_clips.h"
#include "framework/templates/template_binding.h"
#include "framework/toolkit/object_checker.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::Timer::Action;

namespace {
// The template declares its animator states under these names and the view plays them by the same
// names, so both sides must change together.
constexpr const char* kBarHide = "Hide";
constexpr const char* kWandWin = "Win";
constexpr const char* kWandLose = "Lose";
constexpr const char* kWandLoop = "Loop";
// The glow is this much wider than the zone.
constexpr float kGlowWidthFactor = 2.142857f;
// The zone's width in bar units for a SuccessRange of 1.
constexpr float kZoneUnits = 500.0f;
}  // namespace

void TeasingGameModel::GameStart() {
  currentPercentage_ = 0.0f;
  gameResult_ = false;
}

void TeasingGameModel::OnUpdate(float deltaTime) {
  const float step = setting_->TeaserWandSpeed * deltaTime;
  currentPercentage_ += isAddingPercentage_ ? step : -step;
  // Tested after the move, so the marker can overshoot for a frame: at speed 1 with 0.1 s frames,
  // 0.95 becomes 1.05, the direction turns, and the next frame is back at 0.95.
  if (currentPercentage_ > 1.0f) isAddingPercentage_ = false;
  if (currentPercentage_ < 0.0f) isAddingPercentage_ = true;
}

void TeasingGameModel::GameStop() {
  // With the default setting half is 0.035, so a stop between 0.465 and 0.535 wins.
  const float half = setting_->SuccessRange * 0.5f;
  gameResult_ =
      setting_->TargetPoint - half < currentPercentage_ && currentPercentage_ < setting_->TargetPoint + half;
}

// Needs the parts and the setting in place, since SetSuccessRange_ reads both. The glow is
// optional: it is not checked here and is skipped when null.
void TeasingGameBarView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.totalRangeObject);
  ObjectChecker::CheckNull(parts_.successRange);
  ObjectChecker::CheckNull(parts_.teaserWandPoint);
  ObjectChecker::CheckNull(parts_.barAnimator);
  ObjectChecker::CheckNull(parts_.teaserWandAnimator);
  ObjectChecker::CheckNull(setting_.get());
  SetSuccessRange_();
  Hide();
}

void TeasingGameBarView::SetSuccessRange_() {
  const float width = parts_.totalRangeObject->SizeDelta().x;
  // Turns a fraction of the bar into an offset from its middle: with a width of 500, a TargetPoint
  // of 0.5 gives 0 and 0.75 gives 125.
  const Engine::Vector2 centre{width * setting_->TargetPoint - width * 0.5f, 0.0f};
  parts_.successRange->SetAnchoredPosition(centre);
  // The default SuccessRange of 0.07 makes the zone 35 units wide and the glow about 75; the
  // heights stay as the template set them.
  parts_.successRange->SetSizeDelta(
      {setting_->SuccessRange * kZoneUnits, parts_.successRange->SizeDelta().y});
  if (parts_.successRangeGlow) {
    parts_.successRangeGlow->SetAnchoredPosition(centre);
    parts_.successRangeGlow->SetSizeDelta(
        {parts_.successRange->SizeDelta().x * kGlowWidthFactor, parts_.successRangeGlow->SizeDelta().y});
  }
}

void TeasingGameBarView::PlayBarCloseAnim() { parts_.barAnimator->Play(kBarHide); }

void TeasingGameBarView::ShowCurrentTeaserWandPoint(float teaserWandPointPercentage) {
  // Linear and not clamped: with the default points 0 gives -245, 1 gives 250, and an overshoot to
  // 1.05 is drawn at 274.75.
  const float x = parts_.teaserWandMinimumPoint +
                  (parts_.teaserWandMaximumPoint - parts_.teaserWandMinimumPoint) * teaserWandPointPercentage;
  parts_.teaserWandPoint->SetAnchoredPosition({x, parts_.teaserWandPoint->AnchoredPosition().y});
}

void TeasingGameBarView::PlayWinGameAnim() { parts_.teaserWandAnimator->Play(kWandWin); }
void TeasingGameBarView::PlayLoseGameAnim() { parts_.teaserWandAnimator->Play(kWandLose); }
void TeasingGameBarView::PlayButterflyLoopAnim() { parts_.teaserWandAnimator->Play(kWandLoop); }
void TeasingGameBarView::PlayWinGameSound() { Play_(GameFramework::Audio::SoundClip::ButterflyGood); }
void TeasingGameBarView::PlayLoseGameSound() { Play_(GameFramework::Audio::SoundClip::ButterflyBad); }

Engine::ObjectTemplate TeasingGameBarViewTemplate() {
  return Engine::ObjectTemplate("TeasingGameBarView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<TeasingGameBarView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({520, 80});
    rect->SetAnchoredPosition({0, -300});
    view->SetRectTransform(rect);
    auto child = [&object](const char* name, Engine::Vector2 size) {
      auto* childRect = object.CreateChild(name).AddComponent<Engine::RectTransform>();
      childRect->SetSizeDelta(size);
      return childRect;
    };
    TeasingGameBarView::Parts parts;
    parts.totalRangeObject = child("totalRangeObject_", {500, 40});
    // The glow and the zone start with width 0 because SetSuccessRange_ fills it in from the
    // setting; only their heights count here.
    parts.successRangeGlow = child("successRangeGlow_", {0, 60});
    parts.successRange = child("successRange_", {0, 40});
    parts.teaserWandPoint = child("teaserWandPoint_", {20, 60});
    Engine::AnimatorSettings bar;
    bar.layers.push_back({"Base Layer", {{"Idle", 1.0f, "", true}, {kBarHide, 0.3f}}, "Idle"});
    parts.barAnimator = object.AddComponent<Engine::Animator>(bar);
    Engine::AnimatorSettings wand;
    wand.layers.push_back(
        {"Base Layer", {{kWandLoop, 1.0f, "", true}, {kWandWin, 0.5f}, {kWandLose, 0.5f}}, kWandLoop});
    parts.teaserWandAnimator = parts.teaserWandPoint->GetGameObject().AddComponent<Engine::Animator>(wand);
    view->SetParts(parts);
  });
}

void TeasingGameBarPresenter::GameStart() {
  gameIsPlaying_ = true;
  model_->GameStart();
  view_->PlayButterflyLoopAnim();
}

void TeasingGameBarPresenter::PlayerClickBarEvent() {
  gameIsPlaying_ = false;
  model_->GameStop();
}

void TeasingGameBarPresenter::PlayTeasingBarGameOverAnim_(bool gameResult) {
  if (gameResult) {
    view_->PlayWinGameAnim();
    view_->PlayWinGameSound();
  } else {
    view_->PlayLoseGameAnim();
    view_->PlayLoseGameSound();
  }
}

void TeasingGameBarPresenter::OnUpdate(float deltaTime) {
  // After the stop neither the model nor the view moves, so the marker stays on screen at the
  // position that was judged.
  if (!gameIsPlaying_) return;
  model_->OnUpdate(deltaTime);
  view_->ShowCurrentTeaserWandPoint(model_->GetCurrentTeaserWandPointPercentage());
}

void TeasingGameBarPresenter::Show() {
  view_->Show();
  view_->InitializeTeaserWandPoint();
}

void TeasingGameTouchChecker::OnUpdate(float /*deltaTime*/) {
  if (!isEnableTouch_) return;
  const Engine::Input& input = runtime_->GetInput();
  const bool touchBegan = input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Began;
  // One call per frame, even when a touch is reported as a mouse press too.
  if (input.GetMouseButtonDown(0) || touchBegan) playerTouchPanel_();
}

void TeasingGameExecutor::SetUp() {
  touchChecker_->RegisterPlayerTouchPanelEvent([this] { OnTap_(); });
}

void TeasingGameExecutor::GameStart() {
  timer_->RegisterTimerEndEvent([this] { OnTimeUp_(); });
  bar_->GameStart();
  touchChecker_->OpeningTouch();
  // Ten seconds without a tap bring up a five-second countdown, so an untouched bar stops about 15
  // s after this start.
  eventInvoker_.Invoke(Action::Of<&TeasingGameExecutor::StartCountdown_>(this), kForcedCountdownDelay);
}

void TeasingGameExecutor::HideTeasingGameUI() {
  timer_->Hide();
  bar_->Hide();
}

void TeasingGameExecutor::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  // The bar moves before touch is read, so a tap is judged at the position just given to the view
  // in this frame.
  bar_->OnUpdate(deltaTime);
  touchChecker_->OnUpdate(deltaTime);
  if (needAddTimeToTimer_) timer_->OnUpdate(deltaTime);
}

void TeasingGameExecutor::OnTap_() {
  // A countdown on screen stays, frozen, until the game's end hides it.
  needAddTimeToTimer_ = false;
  // Withdraws a countdown that has not started yet; otherwise a tap at 4 s would still bring it up
  // at 10 s, with the bar long stopped.
  eventInvoker_.CancelAllInvoke();
  touchChecker_->ClosingTouch();
  bar_->PlayerClickBarEvent();
  // Fired after the bar is judged, so whoever handles it can already read the new result.
  barClickedEvent_();
}

void TeasingGameExecutor::StartCountdown_() {
  needAddTimeToTimer_ = true;
  // Number and duration come from the same constant, so the first number shown matches the seconds
  // that remain.
  timer_->SetInitialNumber(kCountdownSeconds);
  timer_->SetDuration(static_cast<float>(kCountdownSeconds));
  timer_->Show();
  timer_->StartTheTimer();
}

// Stops the bar as OnTap_ does, but has no delayed call to cancel, since that call has already
// fired to start this countdown. The marker is still judged, so running out of time inside the
// zone wins.
void TeasingGameExecutor::OnTimeUp_() {
  needAddTimeToTimer_ = false;
  touchChecker_->ClosingTouch();
  bar_->PlayerClickBarEvent();
  barClickedEvent_();
}

void BindTeasingGame(Engine::DI::Kernel& kernel, const Engine::ObjectTemplate& teasingBar,
                     const Engine::ObjectTemplate& bubbleGameTimer, const std::string& caller,
                     bool giveSoundPlayer) {
  using Binder = GameFramework::TemplateBindingExtension;
  // The executor, bar presenter and model keep the round's state between calls, so one instance of
  // each must serve the whole container.
  kernel.Bind<PetBubbleTeasingGame>().ToSelf().InSingletonScope();
  kernel.Bind<TeasingGameExecutor>().ToSelf().InSingletonScope();
  kernel.Bind<TeasingGameBarPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<TeasingGameModel>().ToSelf().InSingletonScope();
  kernel.Bind<ITeasingGameTouchChecker>().To<TeasingGameTouchChecker>().InSingletonScope();
  kernel.Bind<BubbleGameTimerPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<BubbleGameTimerModel>().ToSelf();
  Binder::ToSameTemplate(kernel.Bind<IBubbleGameTimerView>(), bubbleGameTimer, caller).InSingletonScope();
  Binder::ToSameTemplate(kernel.Bind<BubbleGameTimerView>(), bubbleGameTimer, caller).InSingletonScope();
  const auto giveSetting = [giveSoundPlayer](Engine::DI::Context& context, auto& view) {
    // The setting is fetched when a view is activated, not while binding, so the caller may bind
    // it after this call.
    if (auto* bar = dynamic_cast<TeasingGameBarView*>(&view))
      bar->SetSetting(context.GetKernel().Get<TeasingGameBarSetting>());
    if (giveSoundPlayer) GameUI::GiveSoundPlayer(context, view);
  };
  Binder::ToSameTemplate(kernel.Bind<ITeasingGameBarView>(), teasingBar, caller)
      .InSingletonScope()
      .OnActivation(giveSetting);
  // The interface and the class are bound separately to the same template, and both carry the
  // activation step, so the view gets its setting through either one.
  Binder::ToSameTemplate(kernel.Bind<TeasingGameBarView>(), teasingBar, caller)
      .InSingletonScope()
      .OnActivation(giveSetting);
}

ENGINE_DI_FACTORY(TeasingGameModel)
ENGINE_DI_FACTORY(TeasingGameBarPresenter)
ENGINE_DI_FACTORY(TeasingGameTouchChecker)
ENGINE_DI_FACTORY(TeasingGameExecutor)

}  // namespace GameLogic::PetBubbleSystem
