#pragma once
// Fakes of the shop's classes that other features call (the gacha room and menu, the spending question, the
// slot game's item effects and buttons, the catalogue purchase, the gacha draw): each records its calls as
// "<Class>.<Operation>".
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "shop/additional_drawer_setter.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
#include "shop/gasha_pon_room_services.h"
#include "shop/item_effect_presenters.h"
#include "shop/item_with_round_presenter.h"
#include "shop/items_status_handler.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "shop/purchase_draw_store_performer.h"
#include "shop/shop_initializers.h"
#include "shop/store_item_query_presenter.h"
#include "support/fakes.h"

namespace TestSupport {

class FakeGaShaPonFacade : public TestSupport::Fake<GameLogic::IAPSystem::GaShaPonFacade> {
 public:
  using Fake::Fake;
  void OpenGaShaPonRoomUI() override { Note_("OpenGaShaPonRoomUI"); }
};

class FakeNavigationMenuPresenter : public TestSupport::Fake<GameLogic::IAPSystem::NavigationMenuPresenter> {
 public:
  using Fake::Fake;
  void Show() override { Note_("Show"); }
  void OpenCurrentContent() override { Note_("OpenCurrentContent"); }
  void OnPress(int page) override { Note_(fmt::format("OnPress({})", page)); }
};

class FakePurchaseCheckTipPresenter
    : public TestSupport::Fake<GameLogic::IAPSystem::PurchaseCheckTipPresenter> {
 public:
  using Fake::Fake;
  void RegisterOnClickConfirmButtonEvent(std::function<void()> action) override {
    onConfirm_ = std::move(action);
  }
  void RegisterOnClickCancelButtonEvent(std::function<void()> action) override {
    onCancel_ = std::move(action);
  }
  void SetConsumeSprite(const Engine::Sprite&) override { Note_("SetConsumeSprite"); }
  void SetTitleText(const std::string& message) override { Note_(fmt::format("SetTitleText({})", message)); }
  void SetConsumeAmount(int amount) override { Note_(fmt::format("SetConsumeAmount({})", amount)); }
  void Open() override { Note_("Open"); }
  void Hide() override { Note_("Hide"); }
  void PlayOnConfirmButtonClickedSound() override { Note_("PlayOnConfirmButtonClickedSound"); }
  void PlayOnCancelButtonClickedSound() override { Note_("PlayOnCancelButtonClickedSound"); }
  // What the two buttons would run.
  void ClickConfirm() { onConfirm_(); }
  void ClickCancel() { onCancel_(); }

 private:
  std::function<void()> onConfirm_ = [] {};
  std::function<void()> onCancel_ = [] {};
};

class FakePurchaseDiamondTipHandler
    : public TestSupport::Fake<GameLogic::IAPSystem::PurchaseDiamondTipHandler> {
 public:
  using Fake::Fake;
  void OpenPurchaseUI(int consumeDiamondAmount) override {
    Note_(fmt::format("OpenPurchaseUI({})", consumeDiamondAmount));
  }
};

class FakeAdditionalDrawerSetter : public TestSupport::Fake<GameLogic::IAPSystem::AdditionalDrawerSetter> {
 public:
  using Fake::Fake;
  // Keeps the table's trigger pair to put back later.
  void SetOriginalPercentage(float triggered, float notTriggered) override {
    Note_(fmt::format("SetOriginalPercentage({}, {})", triggered, notTriggered));
  }
  void SetMagnification(float magnification) override {
    Note_(fmt::format("SetMagnification({})", magnification));
  }
  // Raises the extra lamps' trigger chance by the factor.
  void ApplyNewPercentage() override { Note_("ApplyNewPercentage"); }
  // Back to the chance from before.
  void Revert() override { Note_("Revert"); }
};

class FakeItemsStatusHandler : public TestSupport::Fake<GameLogic::IAPSystem::ItemsStatusHandler> {
 public:
  using Fake::Fake;
  void DisableAllBtnsAction() override { Note_("DisableAllBtnsAction"); }
  void EnableAllBtnsAction() override { Note_("EnableAllBtnsAction"); }
};

class FakeHotCheeseEffectPresenter
    : public TestSupport::Fake<GameLogic::IAPSystem::HotCheeseEffectPresenter> {
 public:
  using Fake::Fake;
  void Show(GameNetwork::ItemEnum item) override { Note_(fmt::format("Show({})", static_cast<int>(item))); }
  // Also puts the magnifications back.
  void Close() override { Note_("Close"); }
};

class FakeShinningFireworkEffectPresenter
    : public TestSupport::Fake<GameLogic::IAPSystem::ShinningFireworkEffectPresenter> {
 public:
  using Fake::Fake;
  void Show(GameNetwork::ItemEnum item) override { Note_(fmt::format("Show({})", static_cast<int>(item))); }
  void Close() override { Note_("Close"); }
};

class FakeLuckCoinEffectPresenter : public TestSupport::Fake<GameLogic::IAPSystem::LuckCoinEffectPresenter> {
 public:
  using Fake::Fake;
  // Shows the coin and adds the credit to the game's credit after its animation.
  void ShowEffect(GameNetwork::ItemEnum item, int credit) override {
    Note_(fmt::format("ShowEffect({}, {})", static_cast<int>(item), credit));
  }
};

class FakeItemEffectExecutionHandler
    : public TestSupport::Fake<GameLogic::IAPSystem::ItemEffectExecutionHandler> {
 public:
  using Fake::Fake;
  void SetExecutionOfItem(GameNetwork::ItemEnum item) override {
    Note_(fmt::format("SetExecutionOfItem({})", static_cast<int>(item)));
  }
  // The action gets the item's definition once the player has confirmed the use.
  Engine::Subscription RegisterOnExecuteEffect(
      std::function<void(const GameNetwork::Item&)> action) override {
    Note_("RegisterOnExecuteEffect");
    return onExecute_.Register(std::move(action));
  }
  // What the item panel does once a use has been confirmed and the item consumed.
  void ExecuteConfirmedUse(const GameNetwork::Item& item) const { onExecute_(item); }

 private:
  Engine::SingleListener<const GameNetwork::Item&> onExecute_;
};

class FakePlayerItemCountInitializer
    : public TestSupport::Fake<GameLogic::IAPSystem::PlayerItemCountInitializer> {
 public:
  using Fake::Fake;
  void InitializePlayerItemCount() override { Note_("InitializePlayerItemCount"); }
};

class FakeStoreItemQueryPresenter : public TestSupport::Fake<GameLogic::IAPSystem::StoreItemQueryPresenter> {
 public:
  using Fake::Fake;
  // Checks the funds, confirms and buys the item of that page.
  void OpenItemDisplay(const GameNetwork::ItemObject& item, GameNetwork::StoreEnum storeEnum) override {
    Note_(fmt::format("OpenItemDisplay({}, {})", item.GoodsID, static_cast<int>(storeEnum)));
  }
  // The action gets the account's coins after a successful purchase.
  Engine::Subscription RegisterOnSuccessPurchaseCreditEvent(std::function<void(int)> action) override {
    return onSuccessPurchaseCredit_.Register(std::move(action));
  }
  // What the shop does once a purchase has gone through.
  void ReportPurchasedCredits(int currentCredits) const { onSuccessPurchaseCredit_.Invoke(currentCredits); }

 private:
  Engine::SingleListener<int> onSuccessPurchaseCredit_;
};

class FakePurchaseDrawApparelProtocolSender
    : public TestSupport::Fake<GameLogic::IAPSystem::PurchaseDrawApparelProtocolSender> {
 public:
  using Fake::Fake;
  // Replaces the one end handler.
  void RegisterOnSendProtocolEndEvent(std::function<void()> action) override {
    onSendProtocolEnd_ = std::move(action);
  }
  void SendProtocol(const GameLogic::IAPSystem::DrawApparelProtocolData& data) override {
    Note_(fmt::format("SendProtocol(pet {}, apparels [{}], coins {}, diamonds {})", data.PetId,
                      fmt::join(data.AddNewApparelId, ","), data.AddCurrencyAmountData.Coin,
                      data.AddCurrencyAmountData.Diamond));
    onSendProtocolEnd_();
  }

 private:
  std::function<void()> onSendProtocolEnd_ = [] {};
};

// The gacha's free draws: records each draw and reports its requests done at once.
class FakePurchaseDrawStorePerformer
    : public TestSupport::Fake<GameLogic::IAPSystem::PurchaseDrawStorePerformer> {
 public:
  using Fake::Fake;
  void DrawApparel(int petId, int drawGoodsId, GameLogic::IAPSystem::DrawTimesType drawTimesType,
                   GameLogic::IAPSystem::GaShaPonType gaShaPonType) override {
    NoteCall_("DrawApparel", petId, drawGoodsId, static_cast<int>(drawTimesType),
              static_cast<int>(gaShaPonType));
    Finish_();
  }
  void DrawPetBag(int drawGoodsId, GameLogic::IAPSystem::GaShaPonType gaShaPonType) override {
    NoteCall_("DrawPetBag", drawGoodsId, static_cast<int>(gaShaPonType));
    Finish_();
  }
  void RegisterOnProtocolSendFinished(std::function<void()> action) override {
    onFinished_ = std::move(action);
  }
  void UnRegisterOnProtocolSendFinished() override {
    Note_("UnRegisterOnProtocolSendFinished");
    onFinished_ = [] {};
  }
  bool IsDrawing() const override { return false; }
  void OnUpdate(float) override {}

 private:
  void Finish_() {
    const auto finished = onFinished_;
    finished();
  }
  std::function<void()> onFinished_ = [] {};
};

}  // namespace TestSupport
