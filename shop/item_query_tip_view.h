#pragma once
// The buy question's view. Stand-in: it writes what it is told on its texts and forwards its two buttons.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "ui/tips/item_tip_presenters.h"

namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::IAPSystem {

class ItemQueryTipView : public GameFramework::ScreenViewBase, public GameUI::IItemQueryTipView {
 public:
  struct Parts {
    GameUI::UIButtonView* confirmBtn = nullptr;
    GameUI::UIButtonView* cancelBtn = nullptr;
    Engine::UI::Text* queryTitle = nullptr;
    Engine::UI::Text* itemTitle = nullptr;
    Engine::UI::Text* itemPrice = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return onConfirm_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override {
    return onCancel_.Register(std::move(action));
  }
  void SetQueryTitle(const std::string& title) override;
  void SetPaymentSprite(const Engine::Sprite&) override {}
  void SetItemTitle(const std::string& itemName) override;
  void SetItemPrice(const std::string& price) override;
  void SetSubTitleActive(bool) override {}
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Wires the buttons and starts hidden.
  void SetUpHook_() override;

 private:
  Parts parts_;
  Engine::SingleListener<> onConfirm_;
  Engine::SingleListener<> onCancel_;
  Engine::Subscription confirmSubscription_;
  Engine::Subscription cancelSubscription_;
};

Engine::ObjectTemplate ItemQueryTipViewTemplate();

}  // namespace GameLogic::IAPSystem
