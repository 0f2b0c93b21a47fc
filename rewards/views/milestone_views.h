#pragma once
// The milestone panel, its manual page, the panel's arrow and the panel's two row kinds. Nothing offers the
// panel: the views are placed on the pet room's canvas and stay hidden.
#include <functional>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class ScrollRect;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::RewardSystem {

class IMileStoneView {
 public:
  virtual ~IMileStoneView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The rows stand in this content.
  virtual int GetContentChildCount() const = 0;
  virtual Engine::Subscription RegisterOnClickCloseButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickManualButton(std::function<void()> action) = 0;
};

class MileStoneView : public GameFramework::ScreenViewBase,
                      public IMileStoneView,
                      public GameUI::SoundingView {
 public:
  struct Parts {
    Engine::RectTransform* content = nullptr;
    GameUI::UIButtonView* closeBtn = nullptr;
    GameUI::UIButtonView* manualButton = nullptr;
    Engine::UI::ScrollRect* scrollRect = nullptr;
    Engine::RectTransform* maskRectTransform = nullptr;
    Engine::RectTransform* contentRectTransform = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  int GetContentChildCount() const override;
  Engine::Subscription RegisterOnClickCloseButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickManualButton(std::function<void()> action) override;

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};
Engine::ObjectTemplate MileStoneViewTemplate();

class IMileStoneManualView {
 public:
  virtual ~IMileStoneManualView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual Engine::Subscription RegisterOnClickCloseButton(std::function<void()> action) = 0;
};

class MileStoneManualView : public GameFramework::ScreenViewBase,
                            public IMileStoneManualView,
                            public GameUI::SoundingView {
 public:
  void SetCloseButton(GameUI::UIButtonView* closeButton) { closeButton_ = closeButton; }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  Engine::Subscription RegisterOnClickCloseButton(std::function<void()> action) override;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* closeButton_ = nullptr;
};
Engine::ObjectTemplate MileStoneManualViewTemplate();

// Marks the panel's arrow, which the module moves under the panel.
class MileStoneArrow : public Engine::Component {};
Engine::ObjectTemplate MileStoneArrowTemplate();

// Where the panel's two row pools are injected.
struct MileStoneTreasureViewPoolTag {};
struct MileStonePetButtonViewPoolTag {};

// A row of a small coin or diamond award.
class MileStoneTreasure : public GameUI::ObjectView {};
Engine::ObjectTemplate MileStoneTreasureTemplate();

// A row of a cat, facility or big coin or diamond award.
class MileStonePetButton : public GameUI::ObjectView {};
Engine::ObjectTemplate MileStonePetButtonTemplate();

}  // namespace GameLogic::RewardSystem
