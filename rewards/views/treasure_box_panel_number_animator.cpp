/*
 * Plays a list of numbers in turn, driven by the time passed to AddTime. PlayCurrentDisplayNumber
 * starts a count and schedules OnDisplayed_, which runs that number's action and schedules
 * PlayNext_ while numbers remain. Numbers have to be set before actions are registered, because
 * setting them replaces the action slots.
 */
#include "rewards/views/treasure_box_panel_number_animator.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "framework/logging/game_logger.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_number_animator.h"

namespace GameLogic::RewardSystem {

using GameFramework::Timer::Action;

namespace {
constexpr int kDigits = 6;
}

void TreasureBoxPanelNumberAnimator::SetUp() {
  GameFramework::ObjectChecker::CheckNull(numberAnimator_);
  numberAnimator_->SetUp();
  // The same duration delays OnDisplayed_, so the action falls due as the count ends.
  numberAnimator_->SetTotalIncreasedDuration(settings_.durationOfAnimation);
  numberAnimator_->SetNumberWithoutAnimation(0);
}

void TreasureBoxPanelNumberAnimator::SetDisplayedNumbers(std::vector<int> numbers) {
  displayedNumbers_ = std::move(numbers);
  // Slots hold a do-nothing lambda rather than an empty function, because OnDisplayed_ calls them
  // untested and an empty std::function would throw.
  onDisplayOf_.assign(displayedNumbers_.size(), [] {});
}

void TreasureBoxPanelNumberAnimator::RegisterOnDisplayOf(int index, std::function<void()> action) {
  if (onDisplayOf_.empty()) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "please set display number first");
    return;
  }
  if (index < 0 || index >= static_cast<int>(onDisplayOf_.size())) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             "no display number at index " + std::to_string(index));
    return;
  }
  onDisplayOf_[static_cast<std::size_t>(index)] = std::move(action);
}

void TreasureBoxPanelNumberAnimator::PlayCurrentDisplayNumber() {
  // Also covers an empty list: 0 >= 0 returns before anything is read or scheduled.
  if (currentIndex_ >= static_cast<int>(displayedNumbers_.size())) return;
  numberAnimator_->SetNumberWithIncreasingAnimation(
      displayedNumbers_[static_cast<std::size_t>(currentIndex_)], 0);
  eventInvoker_.Invoke(Action::Of<&TreasureBoxPanelNumberAnimator::OnDisplayed_>(this),
                       settings_.durationOfAnimation);
}

void TreasureBoxPanelNumberAnimator::OnDisplayed_() {
  onDisplayOf_[static_cast<std::size_t>(currentIndex_)]();
  // With the default settings a number starts about every 0.7 + 1.2 = 1.9 seconds. After the last
  // one nothing is scheduled and currentIndex_ stays on it.
  if (currentIndex_ + 1 < static_cast<int>(displayedNumbers_.size()))
    eventInvoker_.Invoke(Action::Of<&TreasureBoxPanelNumberAnimator::PlayNext_>(this),
                         settings_.delayOfPlayNext);
}

void TreasureBoxPanelNumberAnimator::PlayNext_() {
  ++currentIndex_;
  PlayCurrentDisplayNumber();
}

void TreasureBoxPanelNumberAnimator::Init() {
  // A step still pending would otherwise fire after the reset and run an action or advance the
  // index.
  eventInvoker_.CancelAllInvoke();
  currentIndex_ = 0;
  // The numbers are kept but their actions are dropped, so actions have to be registered again
  // before a replay.
  onDisplayOf_.assign(displayedNumbers_.size(), [] {});
  numberAnimator_->SetNumberWithoutAnimation(0);
}

void TreasureBoxPanelNumberAnimator::AddTime(float deltaTime) {
  // The count advances before the events, so an action that falls due in this step runs after the
  // number has received the same time.
  numberAnimator_->AddTime(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

Engine::ObjectTemplate TreasureBoxPanelNumberAnimatorTemplate() {
  return Engine::ObjectTemplate("TreasureBoxPanelNumberAnimator", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<TreasureBoxPanelNumberAnimator>();
    Engine::GameObject& numberObject = object.CreateChild("treasureBoxNumber_");
    for (int digit = 0; digit < kDigits; ++digit)
      numberObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    numberObject.AddComponent<GameFramework::Numbers::UINumber>(GameFramework::Numbers::UINumber::Settings{});
    view->SetNumberAnimator(numberObject.AddComponent<GameUI::UINumberAnimator>());
  });
}

}  // namespace GameLogic::RewardSystem
