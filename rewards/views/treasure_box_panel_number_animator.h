#pragma once
// The treasure-box panel's number display of the developer scene. Stand-in: records what it is asked and
// keeps the display actions it is given.
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/object_view.h"

namespace GameLogic::RewardSystem {

class TreasureBoxPanelNumberAnimator : public GameUI::ObjectView {
 public:
  void SetUp() override { calls_.push_back("SetUp"); }
  virtual void SetDisplayedNumbers(std::vector<int> numbers) {
    calls_.push_back("SetDisplayedNumbers");
    actions_.assign(numbers.size(), [] {});
  }
  virtual void RegisterOnDisplayOf(int index, std::function<void()> action) {
    calls_.push_back("RegisterOnDisplayOf(" + std::to_string(index) + ")");
    if (index >= 0 && index < static_cast<int>(actions_.size()))
      actions_[static_cast<std::size_t>(index)] = action;
  }
  virtual void PlayCurrentDisplayNumber() { calls_.push_back("PlayCurrentDisplayNumber"); }
  virtual void AddTime(float /*deltaTime*/) {}
  virtual void Init() { calls_.push_back("Init"); }
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
  std::vector<std::function<void()>> actions_;
};

}  // namespace GameLogic::RewardSystem
