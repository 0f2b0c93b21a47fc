#pragma once
// What the shop's purchase tests share: the message box that keeps every title it showed, the buy dialog as
// a purchase drives it, the store payment with a scripted receipt, and the pending-purchase file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/store_iap.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "support/fakes.h"
#include "support/test_folders.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_view_interfaces.h"

namespace TestSupport {

// The message box: the title of every opening, in order.
struct SeenTipView : GameUI::ISimpleTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& text) override { title = text; }
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { titles.push_back(title); }
  void Hide() override {}
  Engine::SingleListener<> confirm;
  std::string title;
  std::vector<std::string> titles;
};

// The buy dialog: its entries noted as "[<picture> <text>]" each; Confirm presses its confirm button.
class FakeConfirmPurchaseDialog : public Fake<GameLogic::IAPSystem::ConfirmPurchaseDialogPresenter> {
 public:
  using Fake::Fake;
  void RegisterOnClickConfirmButton(std::function<void()> action) override { confirm_ = std::move(action); }
  void SetTitle(const std::string& title) override { NoteCall_("SetTitle", title); }
  void SetCurrencySprite(const Engine::Sprite& sprite) override {
    NoteCall_("SetCurrencySprite", sprite.Name());
  }
  void SetCurrencyAmount(const std::string& amount) override { NoteCall_("SetCurrencyAmount", amount); }
  void BuildContent(
      const std::vector<GameLogic::IAPSystem::ConfirmPurchaseDialogContentDefine>& contents) override {
    std::string entries;
    for (const auto& entry : contents)
      entries += "[" + entry.ItemSprite.Name() + " " + entry.ItemDescription + "]";
    NoteCall_("BuildContent", entries);
  }
  void Show() override { Note_("Show"); }
  void Hide() override { Note_("Hide"); }
  void Confirm() { confirm_(); }

 private:
  std::function<void()> confirm_ = [] {};
};

// The store payment: the receipt it was told to give, or nothing (a failure).
class FakeStoreIAPHandler : public Fake<GameLogic::IAPSystem::StoreIAPHandler> {
 public:
  using Fake::Fake;
  void PurchaseProduct(GameLogic::IAPSystem::StoreIAPProductType type, int goodsId,
                       std::function<void(const std::string&)> onPurchaseCompleted) override {
    NoteCall_("PurchaseProduct", static_cast<int>(type), goodsId);
    if (!receipt.empty()) onPurchaseCompleted(receipt);
  }
  std::string receipt;
};

// The pending-purchase file in the test's folders; a broken file's message goes to the tip.
inline std::shared_ptr<GameLogic::IAPSystem::RecordPurchasedHistoryLocalTxtHolder> PurchasedHistory(
    const TestFolders& folders, std::shared_ptr<SeenTipView> tip) {
  using namespace GameLogic::IAPSystem;
  return std::make_shared<RecordPurchasedHistoryLocalTxtHolder>(
      std::make_shared<RecordPurchasedHistoryLocalTxtReader>(
          std::make_shared<GameFramework::LocalDataSaver>(),
          std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()),
          std::make_shared<GameUI::SimpleTipViewPresenter>(std::move(tip)), folders.Folders()));
}

}  // namespace TestSupport
