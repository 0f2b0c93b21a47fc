#pragma once
// A counting number that shows a list of numbers one after another, each with an action once it is shown
// (the treasure-box panel's number, played on its own in a developer test scene).
#include <functional>
#include <vector>

#include "engine/core/object_template.h"
#include "framework/timer/time_event.h"
#include "ui/widgets/object_view.h"

namespace GameUI {
class UINumberAnimator;
}

namespace GameLogic::RewardSystem {

class TreasureBoxPanelNumberAnimator : public GameUI::ObjectView {
 public:
  struct Settings {
    float durationOfAnimation = 0.7f;
    float delayOfPlayNext = 1.2f;
  };
  TreasureBoxPanelNumberAnimator() = default;
  explicit TreasureBoxPanelNumberAnimator(Settings settings) : settings_(settings) {}
  // Set by the template.
  void SetNumberAnimator(GameUI::UINumberAnimator* numberAnimator) { numberAnimator_ = numberAnimator; }

  // The count-up time of one number, and 0 shown.
  void SetUp() override;
  // The numbers, each with an empty action slot.
  virtual void SetDisplayedNumbers(std::vector<int> numbers);
  // The action run once number i is shown; Error logged when no numbers are set.
  virtual void RegisterOnDisplayOf(int index, std::function<void()> action);
  // Counts up to the current number; its action after the count, the next number 1.2 s later.
  virtual void PlayCurrentDisplayNumber();
  // Back to the first number with no actions; 0 shown at once.
  virtual void Init();
  virtual void AddTime(float deltaTime);
  int GetCurrentIndex() const { return currentIndex_; }

 private:
  void OnDisplayed_();
  void PlayNext_();

  Settings settings_;
  GameUI::UINumberAnimator* numberAnimator_ = nullptr;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::vector<int> displayedNumbers_;
  std::vector<std::function<void()>> onDisplayOf_;
  int currentIndex_ = 0;
};

// "TreasureBoxPanelNumberAnimator" with a counting number "treasureBoxNumber_" of six digits.
Engine::ObjectTemplate TreasureBoxPanelNumberAnimatorTemplate();

}  // namespace GameLogic::RewardSystem
