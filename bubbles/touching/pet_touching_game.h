/*
 * Splits the game into a model that knows only numbers, a view that knows touches and animations,
 * and a presenter that feeds one from the other. PetBubbleTouchingGame sits above them, subscribes
 * to the model and the presenter, and reports the result to whoever registered for it. Events
 * travel upward through std::function slots that start as empty functions and hold one handler
 * each. The presenters reach their views through interfaces, so a different view can be put in
 * without touching the rules.
 */
#pragma once
// The touching game: the player strokes the cat; each drag step fills an intimacy bar while the cat shows
// hearts. A full bar is a success; ten seconds without stroking are a failure.
#include <functional>
#include <memory>
#include <string>

#include "bubbles/games/pet_bubble_game.h"
#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"
#include "ui/tips/tip_views.h"

namespace Engine {
// Forward declarations are enough here, as these types appear only behind pointers and smart
// pointers; the .cpp includes the full headers.
class Animator;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class PetAnimatorView;
class PetPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetBubbleSystem {

class PetConversationContentPresenter;

// Knows no view and no clock of its own: time and distance come in through OnUpdate and results go
// out through the four events. The three setters must be called before the first round.
class PetTouchingGameModel {
 public:
  void SetIdleTooLongTime(float seconds) { idleTooLongTime_ = seconds; }
  void SetTouchSensitive(float progressPerPixel) { touchSensitive_ = progressPerPixel; }
  void SetTouchEffectCooldownTime(float seconds) { touchEffectCooldownTime_ = seconds; }
  void GameStart();
  bool IsPlayingGame() const { return isPlayingGame_; }
  float GetTouchProgress() const { return touchProgress_; }
  // One update with the latest drag step's length in pixels.
  void OnUpdate(float deltaTime, float dragDistance);
  // Registering replaces the earlier handler instead of adding a second one.
  void RegisterOnIdleTooLongEvent(std::function<void()> action) { onIdleTooLongEvent = std::move(action); }
  void RegisterOnCompleteGameEvent(std::function<void()> action) { onCompleteGameEvent = std::move(action); }
  void RegisterOnTouchingEffectEvent(std::function<void()> action) {
    onTouchingEffectEvent = std::move(action);
  }
  void RegisterOnTouchingStartEvent(std::function<void()> action) {
    onTouchingStartEvent = std::move(action);
  }

  // The empty defaults let OnUpdate call the events without a test; calling a std::function with
  // no target would throw.
  std::function<void()> onIdleTooLongEvent = [] {};
  std::function<void()> onCompleteGameEvent = [] {};
  std::function<void()> onTouchingEffectEvent = [] {};
  std::function<void()> onTouchingStartEvent = [] {};

 private:
  bool isPlayingGame_ = false;
  // The 0 is only a starting value: with it, the first update would already count as too long.
  float idleTooLongTime_ = 0.0f;
  // Seconds since the last counted drag step, or since the start of the round.
  float passingIdleTime_ = 0.0f;
  float touchSensitive_ = 0.0f;
  float touchProgress_ = 0.0f;
  // Progress is a fraction with 1 as full, so it can go straight into the bar's scale.
  float touchProgressTarget_ = 1.0f;
  float touchEffectCooldownTime_ = 0.0f;
  // Keeps falling below 0 while nobody strokes the cat; anything at or under 0 means that the next
  // step may show an effect.
  float touchEffectRemainTime_ = 0.0f;
  // Set by the first counted step, so the start event comes once per round.
  bool isTouchingStart_ = false;
};
ENGINE_DI_FACTORY_DECL(PetTouchingGameModel)

class IPetTouchingGameView {
 public:
  virtual ~IPetTouchingGameView() = default;
  // Length in pixels of the latest step, and 0 when no drag is running. The presenter polls it on
  // each update instead of receiving drag events.
  virtual float DragDistance() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ShowHeart() = 0;
  virtual void HideHeart() = 0;
  // Despite its name the value is a fraction, where 1 is a full bar, not 100.
  virtual void SetTouchProgress(float percentage) = 0;
  // Both durations are in seconds and read from the animator's clips.
  virtual float GetShowAnimDuration() const = 0;
  virtual float GetHideAnimDuration() const = 0;
  virtual void PlayShowAnim() = 0;
  virtual void PlayHideAnim() = 0;
  virtual void PlayGainIntimacyAnim() = 0;
  virtual void InitializeUIState() = 0;
  virtual void PlayCompleteGameSound() = 0;
};

class PetTouchingGameView : public GameFramework::ScreenViewBase,
                            public IPetTouchingGameView,
                            public GameUI::SoundingView {
 public:
  // The pointers don't own anything; the template creates the objects under the view's own object.
  struct Parts {
    Engine::GameObject* heartObject = nullptr;
    Engine::RectTransform* intimacyBarRect = nullptr;
    Engine::Animator* touchingGameAnimator = nullptr;
    // Clips of the animator, by name.
    std::string showAnimationClip;
    std::string hideAnimationClip;
  };
  // Must come before the set-up hook runs, since the hook checks the parts.
  void SetParts(const Parts& parts) { parts_ = parts; }
  float DragDistance() const override { return draggingDistance_; }
  // Show and Hide exist in both the screen base and the interface; these overrides send calls made
  // through the interface to the base's implementation.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void ShowHeart() override;
  void HideHeart() override;
  void SetTouchProgress(float percentage) override;
  float GetShowAnimDuration() const override;
  float GetHideAnimDuration() const override;
  void PlayShowAnim() override;
  void PlayHideAnim() override;
  void PlayGainIntimacyAnim() override;
  void InitializeUIState() override;
  void PlayCompleteGameSound() override;
  // The touch area's drag events; the latest step's length stays until the next drag event or the end.
  void OnBeginDrag(Engine::Vector2 position);
  void OnDragging(Engine::Vector2 position);
  void OnEndDrag();

 protected:
  // Checks the heart, the bar, both clips and the animator.
  void SetUpHook_() override;
  // The first finger on the screen drives the drag events.
  void Update() override;

 private:
  Parts parts_;
  // What DragDistance returns. Written by OnDragging and set back to 0 by OnEndDrag and
  // InitializeUIState.
  float draggingDistance_ = 0.0f;
  // While false, OnDragging ignores positions, because there is no valid previous point to measure
  // from.
  bool isDragStart_ = false;
  Engine::Vector2 prevDragPoint_{};
  Engine::Vector2 currentDragPoint_{};
};

// "PetTouchingGameView" with "heartObject_", "intimacyBarRect_" and the animator's clips.
Engine::ObjectTemplate PetTouchingGameViewTemplate();

class PetTouchingGamePresenter {
 public:
  // Seconds without a counted step before the round fails.
  static constexpr float kIdleTooLongTime = 10.0f;
  // Progress per pixel: 1 / 0.0002 is 5000, so a full bar takes about 5000 pixels of stroking in
  // total, in any direction.
  static constexpr float kTouchSensitive = 0.0002f;
  // Seconds between two effects during steady stroking.
  static constexpr float kEffectCooldownTime = 1.3f;

  using Inject = Engine::DI::Deps<IPetTouchingGameView, PetTouchingGameModel>;
  // The parameters follow the order of the types in Inject, so a change to one list needs the same
  // change in the other.
  PetTouchingGamePresenter(std::shared_ptr<IPetTouchingGameView> view,
                           std::shared_ptr<PetTouchingGameModel> model)
      : view_(std::move(view)), model_(std::move(model)) {}
  virtual ~PetTouchingGamePresenter() = default;
  // The tuning values into the model, and its effect handler.
  virtual void SetUp();
  virtual void GameStart();
  virtual void OnUpdate(float deltaTime);
  virtual float GetShowAnimDuration() const { return view_->GetShowAnimDuration(); }
  const std::shared_ptr<IPetTouchingGameView>& View() const { return view_; }
  const std::shared_ptr<PetTouchingGameModel>& Model() const { return model_; }

  // Second hop of the effect event: raised after the view's jump animation has been triggered. The
  // game hooks in here to play the cat's hearts.
  std::function<void()> onTouchingEffectEvent = [] {};

 private:
  std::shared_ptr<IPetTouchingGameView> view_;
  std::shared_ptr<PetTouchingGameModel> model_;
};
ENGINE_DI_FACTORY_DECL(PetTouchingGamePresenter)

class IPreparingPetTouchingView {
 public:
  virtual ~IPreparingPetTouchingView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Length in seconds of the appear clip, or 0 if the animator or the clip is missing.
  virtual float GetAppearDurationTime() const = 0;
};

// The drag hint.
class PreparingPetTouchingView : public GameFramework::ScreenViewBase, public IPreparingPetTouchingView {
 public:
  // The animator is not owned. Both values are needed before the set-up hook, which checks the
  // clip by this name.
  void SetParts(Engine::Animator* animator, std::string showAnimationClip) {
    animator_ = animator;
    showAnimationClip_ = std::move(showAnimationClip);
  }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  float GetAppearDurationTime() const override;

 protected:
  // Checks the clip and hides the hint.
  void SetUpHook_() override;

 private:
  Engine::Animator* animator_ = nullptr;
  std::string showAnimationClip_;
};

// "PreparingPetTouchingView" with its appear clip.
Engine::ObjectTemplate PreparingPetTouchingViewTemplate();

// Passes calls straight on to the hint's view and keeps no state.
class PreparingPetTouchingPresenter {
 public:
  using Inject = Engine::DI::Deps<IPreparingPetTouchingView>;
  explicit PreparingPetTouchingPresenter(std::shared_ptr<IPreparingPetTouchingView> view)
      : view_(std::move(view)) {}
  virtual ~PreparingPetTouchingPresenter() = default;
  virtual void Show() { view_->Show(); }
  virtual void Hide() { view_->Hide(); }
  virtual float GetAppearDurationTime() const { return view_->GetAppearDurationTime(); }

 private:
  std::shared_ptr<IPreparingPetTouchingView> view_;
};
ENGINE_DI_FACTORY_DECL(PreparingPetTouchingPresenter)

class PetBubbleTouchingGame : public IPetBubbleGame {
 public:
  // Text keys, looked up when the text is shown: the first for the prompt at the start, the second
  // after an idle timeout.
  static constexpr const char* kConversationKey = "PetBubbleGame_TouchingGameConversation";
  static constexpr const char* kFailKey = "PetBubbleTouchingGameFail";
  // Seconds the fail text stays up before the speech box closes and the failure is reported.
  static constexpr float delayCloseIdleTooLongTime = 2.0f;

  using Inject = Engine::DI::Deps<PetTouchingGamePresenter, PetConversationContentPresenter,
                                  PetRoomSystem::CompositePetViewContainer, PreparingPetTouchingPresenter,
                                  GameFramework::LocalizationTextHandler>;
  PetBubbleTouchingGame(std::shared_ptr<PetTouchingGamePresenter> touchingPresenter,
                        std::shared_ptr<PetConversationContentPresenter> contentPresenter,
                        std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
                        std::shared_ptr<PreparingPetTouchingPresenter> hint,
                        std::shared_ptr<GameFramework::LocalizationTextHandler> texts);
  // Call once the container has built the game and before the first GameStart; it connects the
  // events to this object.
  void SetUp() override;
  // The handler gets true for a full bar and false for an idle timeout. It holds one listener and
  // is called after the closing delay, not at the moment the round is decided.
  void RegisterBubbleGameEndEvent(std::function<void(bool)> endingResult) override {
    onBubbleGameEndEvent_ = std::move(endingResult);
  }
  PetBubbleGameType GetBubbleGameType() const override { return PetBubbleGameType::TouchingGame; }
  // The cat is found by its slot; the id is not used.
  void GameStart(int petId, int petSlotIndex) override;
  void OnUpdate(float deltaTime) override;

 private:
  // Handlers for the model's and the presenter's events. The two whose names finish in End_ are
  // the delayed second halves, which close what is still on screen and report the result.
  void OnTouchingEffect_();
  void OnTouchingStart_();
  void OnComplete_();
  void OnCompleteEnd_();
  void OnIdleTooLong_();
  void OnIdleTooLongEnd_();

  std::shared_ptr<PetTouchingGamePresenter> touchingPresenter_;
  std::shared_ptr<PetConversationContentPresenter> contentPresenter_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  std::shared_ptr<PreparingPetTouchingPresenter> hint_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  std::function<void(bool)> onBubbleGameEndEvent_ = [](bool) {};
  // Both are looked up anew in GameStart and may be null when the slot has no cat, so the handlers
  // test them before use. The animator view is a plain pointer obtained from the presenter held
  // beside it.
  std::shared_ptr<PetRoomSystem::PetPresenter> petPresenter_;
  PetRoomSystem::PetAnimatorView* petAnimatorView_ = nullptr;
  // Advanced by OnUpdate. Its pending calls point at this game, which is why it is a member: the
  // waiting calls go away together with the object.
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleTouchingGame)

}  // namespace GameLogic::PetBubbleSystem
