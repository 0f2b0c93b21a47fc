#pragma once
// The exchange question: what is given on the left, what it goes to on the right, and the price.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_views.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace GameUI {

class UIButtonView;

class PurchaseSpecifyTipView : public GameFramework::ScreenViewBase,
                               public IPurchaseSpecifyTipView,
                               public SoundingView {
 public:
  struct Parts {
    Engine::UI::Image* leftItemImage_ = nullptr;
    Engine::UI::Text* leftItemText_ = nullptr;
    Engine::UI::Image* rightItemImage_ = nullptr;
    Engine::UI::Text* rightItemText_ = nullptr;
    Engine::UI::Text* consumeAmountText_ = nullptr;
    UIButtonView* confirmButton_ = nullptr;
    UIButtonView* cancelButton_ = nullptr;
    Engine::UI::Image* paymentTypeImage_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  Engine::Subscription RegisterOnConfirmButtonClickEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnCancelButtonClickEvent(std::function<void()> action) override;
  void SetLeftItemStatus(const Engine::Sprite& sprite, const std::string& itemName) override;
  void SetRightItemStatus(const Engine::Sprite& sprite, const std::string& itemName) override;
  void SetConsumeAmountText(const std::string& amount) override;
  void SetPaymentTypeSprite(const Engine::Sprite& sprite) override;
  void PlaySound(GameFramework::Audio::SoundClip clip) override { Play_(clip); }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Every part is required; the buttons are set up and the tip starts hidden.
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// "PurchaseSpecifyTipView": a modal backdrop, the images "leftItemImage_", "rightItemImage_",
// "paymentTypeImage_", the texts "leftItemText_", "rightItemText_", "consumeAmountText_" and the buttons
// "confirmButton_", "cancelButton_".
Engine::ObjectTemplate PurchaseSpecifyTipViewTemplate();

}  // namespace GameUI
