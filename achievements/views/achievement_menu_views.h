#pragma once
// The achievement window (four tabs on the shop's tab bar, the scrolling list of rows, the manual button,
// the tabs' "new" marks), its manual page and the object under which idle rows wait.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "achievements/definitions/achievement_types.h"
#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class ScrollRect;
}
namespace GameUI {
class SpriteWareHouse;
class UIButtonView;
}  // namespace GameUI
namespace GameLogic::IAPSystem {
class NavigationMenuView;
}

namespace GameLogic::AchievementSystem {

class AchievementContentView;

// Select the tabs' selected and unselected pictures (entry i: tab i).
struct SelectAchievementWarehouseTag {};
struct UnSelectAchievementWarehouseTag {};

class IAchievementMenuView {
 public:
  using Action = std::function<void()>;
  virtual ~IAchievementMenuView() = default;
  // The one action of tab index after its look and sound; an index outside 0..3 raises.
  virtual void RegisterOnClickOfTabButton(int index, Action action) = 0;
  virtual void RegisterOnClickManualButton(Action action) = 0;
  virtual void RegisterOnClickExitButton(Action action) = 0;
  virtual void CloseNewAchievementHint(int index) = 0;
  virtual void OpenNewAchievementHint(int index) = 0;
  virtual void PlayClickButtonSound() = 0;
  virtual void PlayExitButtonSound() = 0;
  // Whether any tab's mark is on.
  virtual bool HasHint() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Puts the rows under the list's content, each keeping its local position.
  virtual void SetContents(const std::vector<AchievementContentView*>& contents) = 0;
  // The content's height at least the window's minimum; its width unchanged.
  virtual void SetContentHeight(float height) = 0;
  virtual void ScrollToTop() = 0;
  virtual void PlayOpenWindowSound() = 0;
  // Tab 0's look and action, without the click sound.
  virtual void ShowDailyBookmark() = 0;
  virtual void SwitchToBookmark(AchievementBookmarkType type) = 0;
};

class AchievementMenuView : public GameFramework::ScreenViewBase,
                            public IAchievementMenuView,
                            public GameUI::SoundingView {
 public:
  static constexpr int kTabs = 4;
  struct Parts {
    IAPSystem::NavigationMenuView* navigationMenuView = nullptr;
    GameUI::UIButtonView* manualButton = nullptr;
    Engine::RectTransform* contentRoot = nullptr;
    Engine::UI::ScrollRect* scrollRect = nullptr;
    std::array<Engine::GameObject*, kTabs> newAchievementHints{};
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void SetWareHouses(std::shared_ptr<GameUI::SpriteWareHouse> select,
                     std::shared_ptr<GameUI::SpriteWareHouse> unSelect);
  float MinHeight() const { return minHeight_; }

  void RegisterOnClickOfTabButton(int index, Action action) override;
  void RegisterOnClickManualButton(Action action) override;
  void RegisterOnClickExitButton(Action action) override;
  void CloseNewAchievementHint(int index) override;
  void OpenNewAchievementHint(int index) override;
  void PlayClickButtonSound() override;
  void PlayExitButtonSound() override;
  bool HasHint() const override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetContents(const std::vector<AchievementContentView*>& contents) override;
  void SetContentHeight(float height) override;
  void ScrollToTop() override;
  void PlayOpenWindowSound() override;
  void ShowDailyBookmark() override;
  void SwitchToBookmark(AchievementBookmarkType type) override;

 protected:
  // Checks its parts, sets up the tab bar and the manual button, makes the tab actions and switches the
  // marks off.
  void SetUpHook_() override;

 private:
  void ShowTabLook_(int index);
  Engine::GameObject& Hint_(int index) const;

  Parts parts_;
  std::shared_ptr<GameUI::SpriteWareHouse> selectWareHouse_;
  std::shared_ptr<GameUI::SpriteWareHouse> unSelectWareHouse_;
  std::array<Action, kTabs> tabActions_{};
  std::array<Action, kTabs> onClickBookMarks_{};
  std::vector<Engine::Subscription> tabClicks_;
  Engine::Subscription manualClick_;
  Engine::Subscription exitClick_;
  float minHeight_ = 830.0f;

 public:
  // Declared after the members it names.
  using InjectProperties = Engine::DI::Props<
      Engine::DI::Prop<&AchievementMenuView::selectWareHouse_, SelectAchievementWarehouseTag>,
      Engine::DI::Prop<&AchievementMenuView::unSelectWareHouse_, UnSelectAchievementWarehouseTag>>;
};

// "AchievementMenuView": a cover; "NavigationMenuView" (its four tabs "UIButtonView0".."3", each with its
// mark "newAchievementHint_" "New", and "closeButton_"), "manualButton_", "scrollRect_" with "contentRoot_".
Engine::ObjectTemplate AchievementMenuViewTemplate();

class IAchievementManualView {
 public:
  virtual ~IAchievementManualView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void RegisterOnClickExitButtonEvent(std::function<void()> action) = 0;
  virtual void PlayClickExitButtonSound() = 0;
  virtual void PlayOpenWindowSound() = 0;
};

class AchievementManualView : public GameFramework::ScreenViewBase,
                              public IAchievementManualView,
                              public GameUI::SoundingView {
 public:
  void SetCloseButton(GameUI::UIButtonView* closeButton) { closeButton_ = closeButton; }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void RegisterOnClickExitButtonEvent(std::function<void()> action) override;
  void PlayClickExitButtonSound() override;
  void PlayOpenWindowSound() override;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* closeButton_ = nullptr;
  Engine::Subscription close_;
};

// "AchievementManualView": a cover with "closeButton_".
Engine::ObjectTemplate AchievementManualViewTemplate();

// Idle rows wait under it, hidden.
class AchievementContentPool : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate AchievementContentPoolTemplate();

}  // namespace GameLogic::AchievementSystem
