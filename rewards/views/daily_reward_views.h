/*
 * Declares two screens, each as an abstract interface for the logic that drives it and a concrete
 * view that holds the widgets. A template function per screen returns the object template for it,
 * and SetParts() gives the view its widget pointers. The pointers start as null, so SetParts() has
 * to come before calls that touch the widgets. Callers address the panel's days by a zero-based
 * index into the vector given to SetParts(), while the card shows one award at a time and takes no
 * index.
 */
#pragma once
// The seven-day login panel with its day docks, and the card that shows the day's award after a claim.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonView;
}  // namespace GameUI

namespace GameLogic::RewardSystem {

// One day of the panel.
class DailyRewardDock : public Engine::Component {
 public:
  // Plain pointers with no ownership: destroying a dock's Parts leaves the widgets alone. They
  // stay null until SetParts().
  struct Parts {
    Engine::GameObject* shadow = nullptr;  // both shown for a received day
    Engine::GameObject* tick = nullptr;
    Engine::UI::Text* awardAmountText = nullptr;
    Engine::Animator* gainAwardAnimator = nullptr;  // "DailyGet" plays the gain
    Engine::UI::Image* awardImage = nullptr;
    Engine::UI::Text* dayIdTitle = nullptr;
  };
  // Replaces the whole set, so a field left unset in the argument becomes null here even if it was
  // filled before.
  void SetParts(const Parts& parts) { parts_ = parts; }
  const Parts& GetParts() const { return parts_; }
  void CheckParts() const;

 private:
  Parts parts_;
};

class IDailyRewardPanelView {
 public:
  virtual ~IDailyRewardPanelView() = default;
  virtual Engine::Subscription RegisterOnBackButtonClick(std::function<void()> action) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayOpenSound() = 0;
  virtual void PlayBackSound() = 0;
  // Valid indices run from 0 to this count minus one: with seven docks, 0 to 6.
  virtual int GetDockCount() const = 0;
  // Shadow and tick shown or hidden; an index outside the docks does nothing.
  virtual void SetDockReceived(int index, bool received) = 0;
  // "DailyGet", when the dock is active in the scene.
  virtual void PlayDockGainAnimation(int index) = 0;
  virtual void SetDockDetails(int index, const std::string& title, const Engine::Sprite& sprite,
                              int amount) = 0;
};

class DailyRewardPanelView : public GameFramework::ScreenViewBase,
                             public IDailyRewardPanelView,
                             public GameUI::SoundingView {
 public:
  // The vector's order fixes which day an index means. It is taken by value and moved in, so a
  // later change to the caller's own vector does not reach the panel.
  void SetParts(GameUI::UIButtonView* backButton, std::vector<DailyRewardDock*> docks) {
    backButton_ = backButton;
    dailyRewardDocks_ = std::move(docks);
  }
  Engine::Subscription RegisterOnBackButtonClick(std::function<void()> action) override;
  // Answers the interface with the screen base's version. The qualified name matters: a plain
  // Show() here would call this override again without end.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayOpenSound() override;
  void PlayBackSound() override;
  // Zero before SetParts(). The cast gives callers a signed count that compares cleanly with the
  // int indices used by the dock methods.
  int GetDockCount() const override { return static_cast<int>(dailyRewardDocks_.size()); }
  void SetDockReceived(int index, bool received) override;
  void PlayDockGainAnimation(int index) override;
  void SetDockDetails(int index, const std::string& title, const Engine::Sprite& sprite, int amount) override;

 protected:
  void SetUpHook_() override;

 private:
  DailyRewardDock* Dock_(int index) const;

  GameUI::UIButtonView* backButton_ = nullptr;
  std::vector<DailyRewardDock*> dailyRewardDocks_;
};
Engine::ObjectTemplate DailyRewardPanelViewTemplate();

class ITodayDailyRewardView {
 public:
  virtual ~ITodayDailyRewardView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayGetItemSound() = 0;
  virtual void SetRewardSprite(const Engine::Sprite& sprite) = 0;
  virtual void SetRewardText(const std::string& text) = 0;
  virtual void SetDayTitle(const std::string& title) = 0;
};

class TodayDailyRewardView : public GameFramework::ScreenViewBase,
                             public ITodayDailyRewardView,
                             public GameUI::SoundingView {
 public:
  struct Parts {
    Engine::UI::Image* currentRewardImage = nullptr;
    Engine::UI::Text* currentRewardText = nullptr;
    Engine::UI::Text* currentRewardDayIDText = nullptr;
  };
  // Copies the three pointers together; setting a single one means passing the other two again.
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayGetItemSound() override;
  void SetRewardSprite(const Engine::Sprite& sprite) override;
  void SetRewardText(const std::string& text) override;
  void SetDayTitle(const std::string& title) override;

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};
Engine::ObjectTemplate TodayDailyRewardViewTemplate();

}  // namespace GameLogic::RewardSystem
