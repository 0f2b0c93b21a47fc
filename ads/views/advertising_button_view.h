#pragma once
// The function bar's rewarded-ad button. Stand-in: keeps what it is told to show.
#include <string>

#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AdsSystem {

class AdvertisingButtonView : public GameUI::UIButtonView {
 public:
  void SetMaskActive(bool active) { maskActive_ = active; }
  void SetTimeText(const std::string& text) { timeText_ = text; }
  void SetTimeActive(bool active) { timeActive_ = active; }
  void SetResetTimeText(const std::string& text) { resetTimeText_ = text; }
  void SetResetTimeActive(bool active) { resetTimeActive_ = active; }
  bool IsMaskActive() const { return maskActive_; }
  const std::string& TimeText() const { return timeText_; }
  bool IsTimeActive() const { return timeActive_; }
  const std::string& ResetTimeText() const { return resetTimeText_; }
  bool IsResetTimeActive() const { return resetTimeActive_; }

 private:
  bool maskActive_ = false;
  std::string timeText_;
  bool timeActive_ = false;
  std::string resetTimeText_;
  bool resetTimeActive_ = false;
};

}  // namespace GameLogic::AdsSystem
