/*
 * Splits four item dialogs into a view interface and a presenter each, so callers can fill a
 * dialog and react to its buttons without touching widgets. Calls run from the presenter through a
 * handle to the interface; clicks come back through handlers whose subscriptions the presenter
 * holds as members. Inject names each constructor's dependencies in parameter order, so the two
 * have to change together. Who chooses the sounds differs: the buy question leaves the clip to its
 * view, the purchase and explanation presenters pass a clip, and the plain specify dialog has no
 * sound call.
 */
#pragma once
// Presenters of the item questions: buy, exchange, two-picture specify and the item explanation.
// Every Register replaces the previous handler; no button hides its dialog unless said so.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/audio/audio_clips.h"
#include "shop/store_sprite_tags.h"

namespace GameFramework {
// The header just holds a shared_ptr to it; the .cpp includes the full type to call GetTextByKey.
class LocalizationTextHandler;
}

namespace GameUI {

class SpriteWareHouse;

// The buy question; the view owns its three sounds.
class IItemQueryTipView {
 public:
  // Lets an implementation be destroyed properly through a pointer to the interface.
  virtual ~IItemQueryTipView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Receives the localized question anew on each Open.
  virtual void SetQueryTitle(const std::string& title) = 0;
  virtual void SetItemTitle(const std::string& itemName) = 0;
  // The price text.
  virtual void SetConsumptionTitle(const std::string& consumption) = 0;
  // Switches the sub-title on or off; its wording cannot be set through this interface.
  virtual void SetSubTitleActive(bool active) = 0;
  virtual void SetPaymentSprite(const Engine::Sprite& sprite) = 0;
  // Each sets its button's one click handler.
  virtual Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) = 0;
  virtual void PlayClickCancelButtonSound() = 0;
  virtual void PlayClickConfirmButtonSound() = 0;
  virtual void PlayOpenWindowSound() = 0;
};

// Fill in the item, price and payment picture, register both buttons, then call Open. The tag in
// Inject asks for the store of payment pictures in particular, as the type SpriteWareHouse alone
// does not say which pictures it holds.
class ItemQueryTipPresenter {
 public:
  using Inject = Engine::DI::Deps<
      IItemQueryTipView, GameFramework::LocalizationTextHandler,
      Engine::DI::Tagged<SpriteWareHouse, GameLogic::IAPSystem::StorePaymentSpriteWareHouse>>;
  // storePaymentWareHouse: payment-currency pictures by currency type.
  ItemQueryTipPresenter(std::shared_ptr<IItemQueryTipView> inquiryTipView,
                        std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                        std::shared_ptr<SpriteWareHouse> storePaymentWareHouse);

  // The confirm sound plays before the action.
  void RegisterOnClickConfirmButton(std::function<void()> action);
  // The cancel sound likewise comes before the action, and an empty action leaves just the sound.
  void RegisterOnClickCancelButton(std::function<void()> action);
  void SetPaymentSprite(int payment);
  void SetPaymentSprite(const Engine::Sprite& sprite);
  // isSutTitleActive goes unchanged to the view's SetSubTitleActive.
  void SetItemConsumptionContent(const std::string& itemName, int itemPrice, bool isSutTitleActive);
  void Open();
  void Close();

 private:
  Engine::ComponentHandle<IItemQueryTipView> inquiryTipView_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  Engine::ComponentHandle<SpriteWareHouse> storePaymentWareHouse_;
  std::function<void()> onClickConfirmButtonEvent_;
  std::function<void()> onClickCancelButtonEvent_;
  // Members are destroyed in reverse order, so the subscriptions go before the actions and the
  // view handle that their lambdas use. Keep them declared last.
  Engine::Subscription confirmSubscription_;
  Engine::Subscription cancelSubscription_;
};
ENGINE_DI_FACTORY_DECL(ItemQueryTipPresenter)

class ISpecifyTipView {
 public:
  virtual ~ISpecifyTipView() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetLeftItemSprite(const Engine::Sprite& sprite) = 0;
  virtual void SetRightItemSprite(const Engine::Sprite& sprite) = 0;
  // The presenter forwards the caller's action as it is, so an implementation can be handed an
  // empty function.
  virtual Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) = 0;
};

// No show or hide of its own.
class SpecifyTipPresenter {
 public:
  using Inject = Engine::DI::Deps<ISpecifyTipView>;
  explicit SpecifyTipPresenter(std::shared_ptr<ISpecifyTipView> specifyTipView);
  void SetTitle(const std::string& titleMessage) { specifyTipView_->SetTitle(titleMessage); }
  void SetLeftItemSprite(const Engine::Sprite& sprite) { specifyTipView_->SetLeftItemSprite(sprite); }
  void SetRightItemSprite(const Engine::Sprite& sprite) { specifyTipView_->SetRightItemSprite(sprite); }
  // Adds no sound and no closing; whatever should follow the click has to be in the action.
  void RegisterOnClickConfirmButton(std::function<void()> action);
  void RegisterOnClickCancelButton(std::function<void()> action);

 private:
  Engine::ComponentHandle<ISpecifyTipView> specifyTipView_;
  // Kept apart from the cancel subscription, so replacing one button's handler leaves the other in
  // place.
  Engine::Subscription confirmSubscription_;
  Engine::Subscription cancelSubscription_;
};
ENGINE_DI_FACTORY_DECL(SpecifyTipPresenter)

class IPurchaseSpecifyTipView {
 public:
  virtual ~IPurchaseSpecifyTipView() = default;
  virtual Engine::Subscription RegisterOnConfirmButtonClickEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnCancelButtonClickEvent(std::function<void()> action) = 0;
  // Picture and name travel in one call, so a side is not left with one item's picture beside
  // another's name.
  virtual void SetLeftItemStatus(const Engine::Sprite& sprite, const std::string& itemName) = 0;
  virtual void SetRightItemStatus(const Engine::Sprite& sprite, const std::string& itemName) = 0;
  // Takes finished text; the presenter turns the number into it.
  virtual void SetConsumeAmountText(const std::string& amount) = 0;
  virtual void SetPaymentTypeSprite(const Engine::Sprite& sprite) = 0;
  // The presenter picks the clip: ScaleUI on opening, No on closing and BestYes for confirming.
  virtual void PlaySound(GameFramework::Audio::SoundClip clip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class PurchaseSpecifyTipPresenter {
 public:
  using Inject = Engine::DI::Deps<IPurchaseSpecifyTipView>;
  explicit PurchaseSpecifyTipPresenter(std::shared_ptr<IPurchaseSpecifyTipView> tipView);
  // The action is passed on bare, so it has to call PlayOnClickConfirmButtonSound and Hide itself
  // if the click should sound and close the dialog.
  void RegisterOnConfirmButtonClickEvent(std::function<void()> action);
  void RegisterOnCancelButtonClickEvent(std::function<void()> action);
  void SetLeftItemStatus(const Engine::Sprite& sprite, const std::string& itemName) {
    tipView_->SetLeftItemStatus(sprite, itemName);
  }
  void SetRightItemStatus(const Engine::Sprite& sprite, const std::string& itemName) {
    tipView_->SetRightItemStatus(sprite, itemName);
  }
  // Shortest general form: 150 shows "150", 1.5 shows "1.5".
  void SetConsumeAmountText(float consumeAmount);
  void SetPaymentTypeSprite(const Engine::Sprite& sprite) { tipView_->SetPaymentTypeSprite(sprite); }
  // Shows whatever was set last, so both item sides, the amount and the payment picture should be
  // filled in beforehand.
  void Open();
  // Says no and hides; callers register it as the cancel handler.
  void OnClickCloseButtonEvent();
  // Closes without a sound, which suits a confirm action that has already played its own.
  void Hide() { tipView_->Hide(); }
  void PlayOnClickConfirmButtonSound();

 private:
  Engine::ComponentHandle<IPurchaseSpecifyTipView> tipView_;
  Engine::Subscription confirmSubscription_;
  Engine::Subscription cancelSubscription_;
};
ENGINE_DI_FACTORY_DECL(PurchaseSpecifyTipPresenter)

class IItemExplanationTipView {
 public:
  virtual ~IItemExplanationTipView() = default;
  virtual Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetDescription(const std::string& description) = 0;
  virtual void SetItemSprite(const Engine::Sprite& sprite) = 0;
  // Drawn on top of its siblings.
  virtual void SetAsLastSibling() = 0;
  virtual void PlaySound(GameFramework::Audio::SoundClip clip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// Callers cannot attach an action to the confirm button here: closing the tip is its whole job.
// Call SetUp once, then set the contents and Show for each item.
class ItemExplanationTipViewPresenter {
 public:
  using Inject = Engine::DI::Deps<IItemExplanationTipView>;
  explicit ItemExplanationTipViewPresenter(std::shared_ptr<IItemExplanationTipView> explanationTipView);
  // The confirm button hides the tip, then says yes.
  void SetUp();
  void SetTitle(const std::string& title) { explanationTipView_->SetTitle(title); }
  void SetDescription(const std::string& description) { explanationTipView_->SetDescription(description); }
  void SetItemSprite(const Engine::Sprite& sprite) { explanationTipView_->SetItemSprite(sprite); }
  // Blanks the title and description but not the picture, so set a new sprite before showing
  // another item.
  void ClearContents();
  // Brings the tip to the front on every call, so siblings added since the last showing do not
  // cover it.
  void Show();
  // Silent, unlike closing by the confirm button.
  void Hide() { explanationTipView_->Hide(); }

 private:
  Engine::ComponentHandle<IItemExplanationTipView> explanationTipView_;
  // Its lambda captures this and uses the view handle; being declared after the handle, it is
  // destroyed first.
  Engine::Subscription confirmSubscription_;
};
ENGINE_DI_FACTORY_DECL(ItemExplanationTipViewPresenter)

}  // namespace GameUI
