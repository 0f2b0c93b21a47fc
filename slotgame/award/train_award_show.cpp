/*
 * Shows and hides the train banner and places the train show after the spin. The presenter drives
 * the view and delays the final hide with an event invoker, which is advanced by the presenter's
 * OnUpdate. The template builds the banner object with its two animation states and gives the view
 * the parts it needs.
 */
#include "slotgame/award/train_award_show.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/timer/time_event.h"
#include "framework/toolkit/object_checker.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/draw_award_animation.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/one_continuous_animator_set.h"

namespace GameLogic::LittlePirrinGame {

namespace {
constexpr float kShowSeconds = 1.0f;
// Also sets how long the banner stays up after Hide, since the presenter waits for the length of
// this clip.
constexpr float kHideSeconds = 0.5f;
// The banner's art: its caption, so that the text screen shows the banner while it is up.
constexpr const char* kCaption = "Train";
}  // namespace

void TrainAwardView::SetParts(Engine::Animator* trainAwardAnimator,
                              const Engine::AnimationClipInfo* hideAnimationClip) {
  // The view keeps plain pointers and owns neither part, so both must live as long as the view
  // uses them.
  trainAwardAnimator_ = trainAwardAnimator;
  hideAnimationClip_ = hideAnimationClip;
}

void TrainAwardView::SetUpHook_() {
  // The rect transform, animator and clip must all have been set before this hook runs. The banner
  // then starts out hidden.
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(trainAwardAnimator_);
  GameFramework::ObjectChecker::CheckNull(hideAnimationClip_);
  Hide();
}

// The name must match the second state in TrainAwardViewTemplate.
void TrainAwardView::PlayHideAnimation() { trainAwardAnimator_->Play("End"); }

float TrainAwardView::GetHideAnimationTime() const { return hideAnimationClip_->length; }

Engine::ObjectTemplate TrainAwardViewTemplate() {
  return Engine::ObjectTemplate("TrainAwardView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<TrainAwardView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings settings;
    settings.layers.push_back({.states = {{.name = "Show", .length = kShowSeconds, .loop = true},
                                          {.name = "End", .length = kHideSeconds}}});
    auto* animator = object.AddComponent<Engine::Animator>(settings);
    // Index 1 is the "End" clip, following the order of the states above. Swapping the states
    // would make the hide delay 1 second instead of 0.5.
    view->SetParts(animator, &animator->AnimationClips()[1]);
    object.CreateChild("TrainBannerText").AddComponent<Engine::UI::Text>()->SetText(kCaption);
  });
}

TrainAwardPresenter::TrainAwardPresenter(std::shared_ptr<ITrainAwardView> view,
                                         std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
    : view_(std::move(view)), eventInvoker_(std::move(eventInvoker)) {
  // Captures a copy of the member, because the view parameter has already been moved from. The
  // action thus shares ownership of the view and doesn't refer to the presenter.
  deactivate_ = GameFramework::Timer::Action([view = view_] { view->Hide(); });
}

void TrainAwardPresenter::Show() { view_->Show(); }

void TrainAwardPresenter::Hide() {
  view_->PlayHideAnimation();
  // Hiding the view at once would cut off the closing animation. With the template's clip the wait
  // is 0.5 seconds, or about five updates of 0.1.
  eventInvoker_->Invoke(deactivate_, view_->GetHideAnimationTime());
}

void TrainAwardPresenter::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

TrainAwardAnimator::TrainAwardAnimator(
    std::shared_ptr<AnimationSystem::TrainAnimatorSet> trainAnimatorSet,
    std::shared_ptr<AnimationSystem::AnimatorSetContainer> animatorSetContainer,
    std::shared_ptr<AnimationSystem::OneContinuousAnimatorSet> oneContinuousAnimatorSet,
    std::shared_ptr<DrawAwardDataAnimationAudioChecker> audioChecker)
    : SpinAwardAnimatorBase(std::move(animatorSetContainer), std::move(oneContinuousAnimatorSet),
                            std::move(audioChecker)),
      trainAnimatorSet_(std::move(trainAnimatorSet)) {}

void TrainAwardAnimator::SetUpAnimator(const std::shared_ptr<BaseAwardData>& awardData) {
  // The order of these calls is the order of the show: the spin is appended first and the train
  // after it. The award is handed out last, when both are in place. awardData is dereferenced on
  // the way, so it must not be null.
  AppendSpin_();
  StoreAwardType_(*awardData);
  AppendPhase_(trainAnimatorSet_);
  CheckJackpot_(*trainAnimatorSet_);
  HandOut_(awardData);
}

ENGINE_DI_FACTORY(TrainAwardPresenter)
ENGINE_DI_FACTORY(TrainAwardAnimator)

}  // namespace GameLogic::LittlePirrinGame
