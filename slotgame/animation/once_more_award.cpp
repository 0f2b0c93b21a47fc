/*
 * Shows a running count of extra lamps in a small animated view. The template builds the object
 * and hands its parts to the view; the presenter keeps the count in the model, copies it to the
 * view after each change and starts the clips. Two delayed actions finish what a clip begins: one
 * frees the rise after the opening, the other deactivates the view after the close. Both run
 * through the event invoker, which the presenter's OnUpdate drives.
 */
#include "slotgame/animation/once_more_award.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// These clip lengths also time the presenter, which reads them back through the view: the rise
// stays locked for the first and the view stays active for the second.
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.5f;
constexpr int kCountDigits = 2;
}  // namespace

// Stores the pointers without taking ownership or checking them; SetUpHook_ does the checking, so
// this has to be called before it runs.
void OnceMoreAwardView::SetParts(Engine::Animator* animator,
                                 const Engine::AnimationClipInfo* showAnimationClip,
                                 const Engine::AnimationClipInfo* hideAnimationClip,
                                 GameFramework::Numbers::UINumber* number) {
  onceMoreAwardAnimator_ = animator;
  showAnimationClip_ = showAnimationClip;
  hideAnimationClip_ = hideAnimationClip;
  onceMoreNumber_ = number;
}

// The checks come first because the steps below use the number. The view ends up hidden until the
// presenter shows it.
void OnceMoreAwardView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(onceMoreAwardAnimator_);
  GameFramework::ObjectChecker::CheckNull(showAnimationClip_);
  GameFramework::ObjectChecker::CheckNull(hideAnimationClip_);
  GameFramework::ObjectChecker::CheckNull(onceMoreNumber_);
  onceMoreNumber_->SetUp();
  Hide();
}

void OnceMoreAwardView::SetOnceMoreLampAmount(int amount) { onceMoreNumber_->SetNumber(amount); }

void OnceMoreAwardView::PlayIncreaseOnceMoreLampAnimation() { onceMoreAwardAnimator_->SetTrigger("Up"); }

void OnceMoreAwardView::PlayHideAnimation() { onceMoreAwardAnimator_->SetTrigger("Hide"); }

float OnceMoreAwardView::GetHideAnimationTime() const { return hideAnimationClip_->length; }

float OnceMoreAwardView::GetShowAnimationTime() const { return showAnimationClip_->length; }

Engine::ObjectTemplate OnceMoreAwardViewTemplate() {
  return Engine::ObjectTemplate("OnceMoreAwardView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<OnceMoreAwardView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings settings;
    // The order of the states matters: the clips are picked by index below, Show as 0 and Hide as
    // 3, so a state inserted before Hide shifts that index.
    settings.layers.push_back({.states = {{.name = "Show", .length = kShowSeconds},
                                          {.name = "Idle", .length = 1.0f, .loop = true},
                                          {.name = "Up", .length = 0.3f},
                                          {.name = "Hide", .length = kHideSeconds}}});
    settings.transitions = {{.from = "Show", .to = "Idle"},
                            {.from = "", .trigger = "Up", .to = "Up"},
                            {.from = "Up", .to = "Idle"},
                            {.from = "", .trigger = "Hide", .to = "Hide"}};
    settings.parameters = {{.name = "Up"}, {.name = "Hide"}};
    auto* animator = object.AddComponent<Engine::Animator>(settings);
    Engine::GameObject& numberObject = object.CreateChild("onceMoreNumber_");
    for (int digit = 0; digit < kCountDigits; ++digit) {
      numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    }
    auto* number = numberObject.AddComponent<GameFramework::Numbers::UINumber>(
        GameFramework::Numbers::UINumber::Settings{});
    // Bound by reference because the view keeps pointers to two of the clips; the addresses of a
    // local copy would dangle once this function returns.
    const auto& clips = animator->AnimationClips();
    view->SetParts(animator, &clips[0], &clips[3], number);
  });
}

}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {

OnceMoreAwardPresenter::OnceMoreAwardPresenter(
    std::shared_ptr<OnceMoreAwardModel> model, std::shared_ptr<LittlePirrinGame::IOnceMoreAwardView> view,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
    : model_(std::move(model)), view_(std::move(view)), eventInvoker_(std::move(eventInvoker)) {
  // Both lambdas capture from the members, as the parameters have already been moved from. They
  // hold the model and the view themselves, not the presenter, and are built once for reuse by
  // each Show and Hide.
  unlock_ = GameFramework::Timer::Action([model = model_] { model->UnlockUpAnimation(); });
  deactivate_ = GameFramework::Timer::Action([view = view_] { view->Hide(); });
}

// The count is reset here and not in Hide, so the last number stays visible during the close. With
// the 0.5 s opening, 2 lamps arriving at 0.2 s change the count to 2 without the rise; 1 more at
// 0.7 s makes it 3 and plays it.
void OnceMoreAwardPresenter::Show() {
  view_->Show();
  model_->ResetLampAmount();
  view_->SetOnceMoreLampAmount(model_->GetLampAmount());
  model_->LockUpAnimation();
  eventInvoker_->Invoke(unlock_, view_->GetShowAnimationTime());
}

// The model adds up and the view gets the new total, not the increase. The lock holds back only
// the animation, so no lamp is lost from the count.
void OnceMoreAwardPresenter::PlayOnceMoreLamp(int increaseLampAmount) {
  model_->AddLamp(increaseLampAmount);
  view_->SetOnceMoreLampAmount(model_->GetLampAmount());
  if (!model_->IsUpAnimationLock()) view_->PlayIncreaseOnceMoreLampAnimation();
}

void OnceMoreAwardPresenter::Hide() {
  view_->PlayHideAnimation();
  // Hiding the view at once would cut the close short, so the deactivation waits for the length of
  // its clip.
  eventInvoker_->Invoke(deactivate_, view_->GetHideAnimationTime());
}

ENGINE_DI_FACTORY(OnceMoreAwardModel)
ENGINE_DI_FACTORY(OnceMoreAwardPresenter)

}  // namespace GameLogic::AnimationSystem
