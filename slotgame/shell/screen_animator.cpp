/*
 * Shows or hides a panel while a screen-sized block takes the input, one animation at a time. Both
 * requests pass through Begin_, which raises the block and the busy flag; a delayed callback
 * lowers them again. That callback depends on OnUpdate being called, and until it runs further
 * requests are dropped, not queued.
 */
#include "slotgame/shell/screen_animator.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/logging/game_logger.h"
#include "framework/timer/time_event.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::GameSystem {

// Starts hidden, so input is free until an animation begins.
void GameSystemBlock::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  Hide();
}

Engine::ObjectTemplate GameSystemBlockTemplate() {
  return Engine::ObjectTemplate("GameSystemBlock", [](Engine::GameObject& object) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    // Larger than any screen, so every touch lands on it.
    rect->SetSizeDelta({100000.0f, 100000.0f});
    object.AddComponent<GameSystemBlock>()->SetRectTransform(rect);
    object.AddComponent<Engine::UI::Image>()->SetRaycastTarget(true);
  });
}

ScreenAnimator::ScreenAnimator(std::shared_ptr<IGameSystemBlock> gameSystemBlock,
                               std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
    : gameSystemBlock_(Engine::ComponentHandle<IGameSystemBlock>::From(std::move(gameSystemBlock))),
      eventInvoker_(std::move(eventInvoker)),
      showAnimDuration_(0.333f),
      hideAnimDuration_(0.25f) {}

// The gate for both requests. The panel is remembered for the warning's text, through a handle
// because it may be destroyed while its animation runs; the name is then logged as empty.
bool ScreenAnimator::Begin_(GameFramework::SceneObjectViewBase& view) {
  if (isPlayingAnimation_) {
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Warn,
        fmt::format("Open UI animation is conflict. Current : {0}. Conflict : {1}",
                    performanceObject_.IsAlive() ? performanceObject_->GetGameObject().Name() : std::string(),
                    view.GetGameObject().Name()));
    return false;
  }
  isPlayingAnimation_ = true;
  gameSystemBlock_->Show();
  performanceObject_ = Engine::ComponentHandle<GameFramework::SceneObjectViewBase>(&view);
  return true;
}

// The panel is visible at once and only the unblocking waits: a second request 0.2 s in is still
// refused, as 0.2 is below 0.333.
void ScreenAnimator::ScreenShow(Engine::Animator* /*animator*/, GameFramework::SceneObjectViewBase& view) {
  if (!Begin_(view)) return;
  view.Show();  // its show animation plays as it becomes visible
  eventInvoker_->Invoke(
      [this] {
        gameSystemBlock_->Hide();
        isPlayingAnimation_ = false;
      },
      showAnimDuration_);
}

void ScreenAnimator::ScreenHide(Engine::Animator* animator, GameFramework::SceneObjectViewBase& view) {
  if (!Begin_(view)) return;
  if (animator) animator->Play("Hide");
  auto target = Engine::ComponentHandle<GameFramework::SceneObjectViewBase>(&view);
  eventInvoker_->Invoke(
      [this, target] {
        // Only the panel's own Hide depends on it being alive. The block and the flag are released
        // either way, or input would stay blocked.
        if (target.IsAlive()) target->Hide();
        gameSystemBlock_->Hide();
        isPlayingAnimation_ = false;
      },
      hideAnimDuration_);
}

void ScreenAnimator::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(ScreenAnimator)

}  // namespace GameLogic::GameSystem
