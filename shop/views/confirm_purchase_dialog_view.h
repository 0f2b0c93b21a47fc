#pragma once
// The dialog that asks before a purchase: its title, what the purchase gives, the price and its currency.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::IAPSystem {

// One thing a purchase gives, as the dialog lists it.
struct ConfirmPurchaseDialogContentDefine {
  Engine::Sprite ItemSprite;
  std::string ItemDescription;
};

// One editor-made layout of the dialog's entries: its places, in order.
struct ItemContentDefine {
  std::vector<Engine::Transform*> ContentAnchors;
};

class IConfirmPurchaseDialogView {
 public:
  virtual ~IConfirmPurchaseDialogView() = default;
  virtual Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetCurrencySprite(const Engine::Sprite& sprite) = 0;
  virtual void SetCurrencyAmount(const std::string& amount) = 0;
  // Replaces the listed contents, one entry per anchor of the layout that has as many.
  virtual void BuildContent(const std::vector<ConfirmPurchaseDialogContentDefine>& contents) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayShowSound() = 0;
  virtual void PlayHideSound() = 0;
  virtual void PlayBestYesSound() = 0;
};

// One listed entry: its picture and amount text.
class ConfirmPurchaseDialogContentView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(Engine::UI::Image* image, Engine::UI::Text* amount) {
    itemImage_ = image;
    itemAmount_ = amount;
  }
  void SetItemSprite(const Engine::Sprite& sprite);
  void SetItemAmount(const std::string& amount);

 protected:
  void SetUpHook_() override;

 private:
  Engine::UI::Image* itemImage_ = nullptr;
  Engine::UI::Text* itemAmount_ = nullptr;
};

class ConfirmPurchaseDialogView : public GameFramework::ScreenViewBase, public IConfirmPurchaseDialogView {
 public:
  struct Parts {
    Engine::UI::Text* title = nullptr;
    GameUI::UIButtonView* confirmButton = nullptr;
    GameUI::UIButtonView* cancelButton = nullptr;
    Engine::UI::Image* currencyImage = nullptr;
    Engine::UI::Text* currencyText = nullptr;
    Engine::ObjectTemplate contentTemplate;
    std::vector<ItemContentDefine> layouts;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override;
  void SetTitle(const std::string& title) override;
  void SetCurrencySprite(const Engine::Sprite& sprite) override;
  void SetCurrencyAmount(const std::string& amount) override;
  // A count no layout has is logged ("Confirm purchase item too much.") and takes the first layout.
  void BuildContent(const std::vector<ConfirmPurchaseDialogContentDefine>& contents) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayShowSound() override;
  void PlayHideSound() override;
  void PlayBestYesSound() override;

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};

// "ConfirmPurchaseDialogView": "title_", "confirmButton_", "cancelButton_", "currencyImage_",
// "currencyText_" and the layouts "layout<k>_" of k+1 anchors "anchor<i>", whose entries are
// "ConfirmPurchaseDialogContentView" with "itemImage_" and "itemAmount_".
Engine::ObjectTemplate ConfirmPurchaseDialogViewTemplate();

// Cancel hides the dialog; confirm runs the registered action, which closes it when it is done.
class ConfirmPurchaseDialogPresenter {
 public:
  using Inject = Engine::DI::Deps<IConfirmPurchaseDialogView>;
  explicit ConfirmPurchaseDialogPresenter(std::shared_ptr<IConfirmPurchaseDialogView> view);
  virtual ~ConfirmPurchaseDialogPresenter() = default;
  virtual void SetUp();
  virtual void RegisterOnClickConfirmButton(std::function<void()> action) { onConfirm_ = std::move(action); }
  virtual void SetTitle(const std::string& title) { view_->SetTitle(title); }
  virtual void SetCurrencySprite(const Engine::Sprite& sprite) { view_->SetCurrencySprite(sprite); }
  virtual void SetCurrencyAmount(const std::string& amount) { view_->SetCurrencyAmount(amount); }
  virtual void BuildContent(const std::vector<ConfirmPurchaseDialogContentDefine>& contents) {
    view_->BuildContent(contents);
  }
  virtual void Show();
  virtual void Hide() { view_->Hide(); }

 private:
  Engine::ComponentHandle<IConfirmPurchaseDialogView> view_;
  std::function<void()> onConfirm_ = [] {};
  Engine::Subscription confirmSubscription_;
  Engine::Subscription cancelSubscription_;
};
ENGINE_DI_FACTORY_DECL(ConfirmPurchaseDialogPresenter)

}  // namespace GameLogic::IAPSystem
