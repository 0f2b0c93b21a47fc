/*
 * Turns finger movement into progress and progress into the end of the game. On each update the
 * view has the length of the last drag step, the presenter passes it to the model, and the model
 * raises events for the first stroke, the repeated effect, the full bar and the idle timeout.
 * PetBubbleTouchingGame answers them by driving the cat, the hint, the speech box and the view.
 * Both endings are delayed through eventInvoker_, so the result is reported some updates after the
 * model has stopped. SetUp must run before GameStart, since it supplies the model's limits and the
 * handlers.
 */
#include "bubbles/touching/pet_touching_game.h"

#include <optional>
#include <string>

#include "bubbles/talking/pet_conversation_content.h"
#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/audio/audio_clips.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::Timer::Action;

namespace {
// Show and Hide serve both as animator state names and as clip names, while Jump is a trigger
// parameter. The template and the Play and SetTrigger calls share these constants so that they
// can't drift apart.
constexpr const char* kTouchingShow = "Show";
constexpr const char* kTouchingHide = "Hide";
constexpr const char* kTouchingJump = "Jump";

// A missing animator or an unknown clip gives 0, so a wait based on this length simply has no
// delay.
float ClipLength(const Engine::Animator* animator, const std::string& clip) {
  return animator ? animator->GetClipLength(clip).value_or(0.0f) : 0.0f;
}
// Turns a missing clip into a null pointer so that the usual null check reports it. The animator
// is dereferenced here, so callers check it first.
void CheckClip(const Engine::Animator* animator, const std::string& clip) {
  const std::optional<float> length = animator->GetClipLength(clip);
  GameFramework::ObjectChecker::CheckNull(length ? &clip : nullptr);
}
}  // namespace

// Clears what the last round left behind but keeps the tuning values. The effect's remaining time
// starts at 0, so the first stroke shows an effect without waiting for a cooldown.
void PetTouchingGameModel::GameStart() {
  isPlayingGame_ = true;
  touchProgress_ = 0.0f;
  passingIdleTime_ = 0.0f;
  touchEffectRemainTime_ = 0.0f;
  isTouchingStart_ = false;
}

// Order matters: the idle limit is tested before the drag step, and the step then resets the idle
// time. With a limit of 10, a stroke at 9.9 seconds starts the wait afresh, while one arriving in
// the update that reaches 10 is too late.
void PetTouchingGameModel::OnUpdate(float deltaTime, float dragDistance) {
  if (!isPlayingGame_) return;
  passingIdleTime_ += deltaTime;
  touchEffectRemainTime_ -= deltaTime;
  if (passingIdleTime_ >= idleTooLongTime_) {
    // A step arriving in this very update is not counted.
    isPlayingGame_ = false;
    onIdleTooLongEvent();
    return;
  }
  if (dragDistance <= 0.0f) return;
  passingIdleTime_ = 0.0f;
  // With 0.0002 per pixel, a step of 250 pixels adds 0.05, so about twenty such steps fill the
  // bar. The sum is not clamped and can end a little above the target.
  touchProgress_ += touchSensitive_ * dragDistance;
  if (touchProgress_ >= touchProgressTarget_) {
    isPlayingGame_ = false;
    onCompleteGameEvent();
  }
  // At most one effect per cooldown: with 1.3 seconds, steps that come sooner still add progress
  // but raise no effect.
  if (touchEffectRemainTime_ <= 0.0f) {
    onTouchingEffectEvent();
    touchEffectRemainTime_ = touchEffectCooldownTime_;
  }
  if (!isTouchingStart_) {
    isTouchingStart_ = true;
    onTouchingStartEvent();
  }
}

// The animator is checked before the clips, because CheckClip uses it. The view ends hidden and
// waits for the game's GameStart to show it.
void PetTouchingGameView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(parts_.heartObject);
  ObjectChecker::CheckNull(parts_.intimacyBarRect);
  ObjectChecker::CheckNull(parts_.touchingGameAnimator);
  CheckClip(parts_.touchingGameAnimator, parts_.showAnimationClip);
  CheckClip(parts_.touchingGameAnimator, parts_.hideAnimationClip);
  Hide();
}

void PetTouchingGameView::ShowHeart() { parts_.heartObject->SetActive(true); }
void PetTouchingGameView::HideHeart() { parts_.heartObject->SetActive(false); }

// The value is a fraction used as the vertical scale: 0.25 draws the bar at a quarter of its full
// height.
void PetTouchingGameView::SetTouchProgress(float percentage) {
  parts_.intimacyBarRect->SetLocalScale({1.0f, percentage, 1.0f});
}

float PetTouchingGameView::GetShowAnimDuration() const {
  return ClipLength(parts_.touchingGameAnimator, parts_.showAnimationClip);
}
float PetTouchingGameView::GetHideAnimDuration() const {
  return ClipLength(parts_.touchingGameAnimator, parts_.hideAnimationClip);
}
void PetTouchingGameView::PlayShowAnim() { parts_.touchingGameAnimator->Play(kTouchingShow); }
void PetTouchingGameView::PlayHideAnim() { parts_.touchingGameAnimator->Play(kTouchingHide); }
void PetTouchingGameView::PlayGainIntimacyAnim() { parts_.touchingGameAnimator->SetTrigger(kTouchingJump); }

// Also drops a drag left from the last round, whose old step length would otherwise count as a
// stroke in the new one.
void PetTouchingGameView::InitializeUIState() {
  parts_.intimacyBarRect->SetLocalScale({1.0f, 0.0f, 1.0f});
  draggingDistance_ = 0.0f;
  isDragStart_ = false;
}

void PetTouchingGameView::PlayCompleteGameSound() { Play_(GameFramework::Audio::SoundClip::CatTouch); }

void PetTouchingGameView::OnBeginDrag(Engine::Vector2 position) {
  isDragStart_ = true;
  prevDragPoint_ = currentDragPoint_ = position;
}

// Measures from the previous point, not from where the drag began, so the result is the length of
// one step. Moving the previous point along afterwards keeps a distance from being counted twice.
void PetTouchingGameView::OnDragging(Engine::Vector2 position) {
  if (!isDragStart_) return;
  currentDragPoint_ = position;
  draggingDistance_ = Engine::Vector2::Distance(prevDragPoint_, currentDragPoint_);
  prevDragPoint_ = currentDragPoint_;
}

void PetTouchingGameView::OnEndDrag() {
  isDragStart_ = false;
  draggingDistance_ = 0.0f;
}

void PetTouchingGameView::Update() {
  const Engine::Input& input = GetRuntime().GetInput();
  if (input.TouchCount() == 0) {
    // Covers a finger that is gone without an Ended or Canceled phase being seen here; the step
    // length must return to 0 or the model would go on reading it.
    if (isDragStart_) OnEndDrag();
    return;
  }
  const Engine::Touch& touch = input.GetTouch(0);
  switch (touch.phase) {
    case Engine::TouchPhase::Began:
      OnBeginDrag(touch.position);
      break;
    case Engine::TouchPhase::Moved:
      // The finger may already be down when its first event seen here is a move. Starting one
      // delta back keeps that step: at (110, 50) with a delta of (10, 0) the drag starts at (100,
      // 50) and the distance is 10.
      if (!isDragStart_) OnBeginDrag(touch.position - touch.deltaPosition);
      OnDragging(touch.position);
      break;
    case Engine::TouchPhase::Stationary:
      // A resting finger leaves the last step's length unchanged.
      break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
      OnEndDrag();
      break;
  }
}

Engine::ObjectTemplate PetTouchingGameViewTemplate() {
  return Engine::ObjectTemplate("PetTouchingGameView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PetTouchingGameView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->StretchToParent();
    view->SetRectTransform(rect);
    PetTouchingGameView::Parts parts;
    parts.heartObject = &object.CreateChild("heartObject_");
    parts.heartObject->AddComponent<Engine::RectTransform>();
    Engine::GameObject& bar = object.CreateChild("intimacyBarRect_");
    parts.intimacyBarRect = bar.AddComponent<Engine::RectTransform>();
    parts.intimacyBarRect->SetSizeDelta({40, 400});
    parts.intimacyBarRect->SetAnchoredPosition({400, 0});
    Engine::AnimatorSettings animator;
    animator.layers.push_back(
        {"Base Layer", {{"Idle", 1.0f, "", true}, {kTouchingShow, 0.4f}, {kTouchingHide, 0.6f}}, "Idle"});
    animator.parameters.push_back({kTouchingJump});
    parts.touchingGameAnimator = object.AddComponent<Engine::Animator>(animator);
    parts.showAnimationClip = kTouchingShow;
    // OnComplete_ waits for this clip's length, so a longer hide clip also delays the success
    // report.
    parts.hideAnimationClip = kTouchingHide;
    view->SetParts(parts);
  });
}

// Without these values the model's idle limit would be 0 and the first update would end the game.
// The effect handler plays the bar's jump first and then passes the event on to this presenter's
// own listener.
void PetTouchingGamePresenter::SetUp() {
  model_->SetIdleTooLongTime(kIdleTooLongTime);
  model_->SetTouchSensitive(kTouchSensitive);
  model_->SetTouchEffectCooldownTime(kEffectCooldownTime);
  model_->RegisterOnTouchingEffectEvent([this] {
    view_->PlayGainIntimacyAnim();
    onTouchingEffectEvent();
  });
}

void PetTouchingGamePresenter::GameStart() { model_->GameStart(); }

void PetTouchingGamePresenter::OnUpdate(float deltaTime) {
  // The check comes before the model's update, so the update that ends the game still writes its
  // final progress to the bar.
  if (!model_->IsPlayingGame()) return;
  model_->OnUpdate(deltaTime, view_->DragDistance());
  view_->SetTouchProgress(model_->GetTouchProgress());
}

float PreparingPetTouchingView::GetAppearDurationTime() const {
  return ClipLength(animator_, showAnimationClip_);
}

void PreparingPetTouchingView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(animator_);
  CheckClip(animator_, showAnimationClip_);
  Hide();
}

Engine::ObjectTemplate PreparingPetTouchingViewTemplate() {
  return Engine::ObjectTemplate("PreparingPetTouchingView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PreparingPetTouchingView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({300, 300});
    view->SetRectTransform(rect);
    Engine::AnimatorSettings animator;
    animator.layers.push_back({"Base Layer", {{kTouchingShow, 0.5f}}, kTouchingShow});
    view->SetParts(object.AddComponent<Engine::Animator>(animator), kTouchingShow);
  });
}

PetBubbleTouchingGame::PetBubbleTouchingGame(
    std::shared_ptr<PetTouchingGamePresenter> touchingPresenter,
    std::shared_ptr<PetConversationContentPresenter> contentPresenter,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
    std::shared_ptr<PreparingPetTouchingPresenter> hint,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts)
    : touchingPresenter_(std::move(touchingPresenter)),
      contentPresenter_(std::move(contentPresenter)),
      petViews_(std::move(petViews)),
      hint_(std::move(hint)),
      texts_(std::move(texts)) {}

// The presenter's SetUp takes the model's effect event for itself, so the game listens for effects
// on the presenter; assigning the model's event here would lose the jump animation.
void PetBubbleTouchingGame::SetUp() {
  touchingPresenter_->SetUp();
  auto& model = *touchingPresenter_->Model();
  model.onIdleTooLongEvent = [this] { OnIdleTooLong_(); };
  model.onCompleteGameEvent = [this] { OnComplete_(); };
  model.onTouchingStartEvent = [this] { OnTouchingStart_(); };
  touchingPresenter_->onTouchingEffectEvent = [this] { OnTouchingEffect_(); };
}

// An empty slot leaves both cat pointers null, and the game then runs without the cat's reactions.
// The view is reset before it is shown, so the previous round's bar doesn't appear.
void PetBubbleTouchingGame::GameStart(int /*petId*/, int petSlotIndex) {
  petPresenter_ = petViews_->GetPetOfSlotIndex(petSlotIndex);
  petAnimatorView_ = petPresenter_ ? petPresenter_->GetAnimatorView() : nullptr;
  touchingPresenter_->GameStart();
  const auto& view = touchingPresenter_->View();
  view->InitializeUIState();
  view->Show();
  view->HideHeart();
  contentPresenter_->ShowConversation(texts_->GetTextByKey(kConversationKey));
  hint_->Show();
}

// Delayed calls are advanced first, so one scheduled by this update's touch events starts counting
// on the next call. Updates must continue after the model stops, or the end event would never
// fire.
void PetBubbleTouchingGame::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  touchingPresenter_->OnUpdate(deltaTime);
}

// Stopping first lets an effect that is still running begin again from its start.
void PetBubbleTouchingGame::OnTouchingEffect_() {
  if (!petPresenter_) return;
  petPresenter_->StopHeartEffect();
  petPresenter_->PlayHeartEffect();
}

// Raised once per round, at the first counted step: the prompt and the hint give way to the heart
// and the show animation.
void PetBubbleTouchingGame::OnTouchingStart_() {
  if (petAnimatorView_) petAnimatorView_->TouchingLoop();
  contentPresenter_->HideConversation();
  hint_->Hide();
  const auto& view = touchingPresenter_->View();
  view->ShowHeart();
  view->PlayShowAnim();
}

// The view stays up until its hide animation has had time to play, and only then does
// OnCompleteEnd_ hide it and report success.
void PetBubbleTouchingGame::OnComplete_() {
  const auto& view = touchingPresenter_->View();
  view->PlayHideAnim();
  view->PlayCompleteGameSound();
  eventInvoker_.Invoke(Action::Of<&PetBubbleTouchingGame::OnCompleteEnd_>(this), view->GetHideAnimDuration());
}

void PetBubbleTouchingGame::OnCompleteEnd_() {
  if (petAnimatorView_) petAnimatorView_->SitWaiting();
  touchingPresenter_->View()->Hide();
  onBubbleGameEndEvent_(true);
}

// The hint may still be up if the player never stroked the cat. In that case failure is reported
// about 12 seconds after the start: 10 of idling and 2 for reading the fail text.
void PetBubbleTouchingGame::OnIdleTooLong_() {
  hint_->Hide();
  touchingPresenter_->View()->Hide();
  contentPresenter_->ShowConversation(texts_->GetTextByKey(kFailKey));
  if (petAnimatorView_) petAnimatorView_->BubbleGameFailed();
  eventInvoker_.Invoke(Action::Of<&PetBubbleTouchingGame::OnIdleTooLongEnd_>(this),
                       delayCloseIdleTooLongTime);
}

void PetBubbleTouchingGame::OnIdleTooLongEnd_() {
  contentPresenter_->HideConversation();
  onBubbleGameEndEvent_(false);
}

// Definitions for the four factory declarations in the header.
ENGINE_DI_FACTORY(PetTouchingGameModel)
ENGINE_DI_FACTORY(PetTouchingGamePresenter)
ENGINE_DI_FACTORY(PreparingPetTouchingPresenter)
ENGINE_DI_FACTORY(PetBubbleTouchingGame)

}  // namespace GameLogic::PetBubbleSystem
