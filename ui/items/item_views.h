#pragma once
// Passive item views: a pet-card item slot, a feed-room item button and the feed room's intimacy number.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameFramework::Numbers {
class UINumber;
}

namespace GameUI {

class UIButtonView;

// One item slot of the pet card, with its buy, selected and carry-full marks.
class FeedItemView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    UIButtonView* pressItemBtn = nullptr;
    UIButtonView* buyItemBtn = nullptr;
    Engine::UI::Image* itemImg = nullptr;
    Engine::UI::Text* remainCounts = nullptr;
    Engine::GameObject* buyItemObject = nullptr;
    Engine::GameObject* selectedObject = nullptr;
    Engine::GameObject* carryFullObject = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  Engine::Subscription RegisterOnClickPressItemButtonEvent(std::function<void()> action);
  Engine::Subscription RegisterOnClickBuyItemButtonEvent(std::function<void()> action);
  void SetItemImgSprite(const Engine::Sprite& sprite);
  void SetRemainCounts(int n);
  void OpenUnselectItemStatus() { SetMarks_(false, false, false); }
  void OpenItemEnoughStatus() { SetMarks_(true, false, false); }
  void OpenSelectedItemStatus() { SetMarks_(false, true, false); }
  void OpenCarryFullStatus() { SetMarks_(false, false, true); }
  void OpenItemEnoughCarryFullStatus() { SetMarks_(true, false, true); }

 protected:
  void SetUpHook_() override;

 private:
  void SetMarks_(bool buy, bool selected, bool carryFull);
  Parts parts_;
};

class IItemView {
 public:
  virtual ~IItemView() = default;
  virtual void SetUp() = 0;
  virtual void SetItemImgSprite(const Engine::Sprite& sprite) = 0;
  virtual Engine::Subscription RegisterOnclick(std::function<void()> action) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetLocalPosition(Engine::Vector3 position) = 0;
  virtual void DisableButton() = 0;
  virtual void EnableButton() = 0;
  virtual void CloseBlock() = 0;
  virtual void OpenBlock() = 0;
};

// One item button of the feed room with a cover that can block it.
class ItemView : public GameFramework::ScreenViewBase, public IItemView {
 public:
  void SetParts(UIButtonView* openItemBtn, Engine::UI::Image* itemImg, Engine::GameObject* blockView);

  void SetUp() override { ScreenViewBase::SetUp(); }
  void SetItemImgSprite(const Engine::Sprite& sprite) override;
  Engine::Subscription RegisterOnclick(std::function<void()> action) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetLocalPosition(Engine::Vector3 position) override;
  // The button ignores clicks until enabled again.
  void DisableButton() override;
  void EnableButton() override;
  void CloseBlock() override;
  void OpenBlock() override;

 protected:
  void SetUpHook_() override;

 private:
  UIButtonView* openItemBtn_ = nullptr;
  Engine::UI::Image* itemImg_ = nullptr;
  Engine::GameObject* blockView_ = nullptr;
};

// Holds the feed room's item buttons.
class ItemRootView : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override;
};

class IIntimacyUIView {
 public:
  virtual ~IIntimacyUIView() = default;
  virtual void SetNumber(int number) = 0;
};

class IntimacyUiView : public GameFramework::ScreenViewBase, public IIntimacyUIView {
 public:
  void SetParts(GameFramework::Numbers::UINumber* bonusWinNumber) { bonusWinNumber_ = bonusWinNumber; }
  // Clamped to the number's digits.
  void SetNumber(int number) override;

 protected:
  // Sets the number up and shows 0.
  void SetUpHook_() override;

 private:
  GameFramework::Numbers::UINumber* bonusWinNumber_ = nullptr;
};

class IntimacyUIPresenter {
 public:
  using Inject = Engine::DI::Deps<IIntimacyUIView>;
  explicit IntimacyUIPresenter(std::shared_ptr<IIntimacyUIView> view) : view_(std::move(view)) {}
  void SetShowingIntimacyNumber(int number) { view_->SetNumber(number); }

 private:
  std::shared_ptr<IIntimacyUIView> view_;
};
ENGINE_DI_FACTORY_DECL(IntimacyUIPresenter)

// The root the flying intimacy numbers are placed under.
class IntimacyViewRootObject : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override;
};

}  // namespace GameUI
