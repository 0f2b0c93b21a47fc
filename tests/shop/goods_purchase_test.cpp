// Buying a catalogue row: the row texts and pictures, the buy dialog's checks, the money road with its
// pending entry, and the purchase with its after-steps against the local server.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "achievements/achievement_status.h"
#include "achievements/consume_treasure_record_handler.h"
#include "app/local_server.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/services/identity_token.h"
#include "engine/services/store_purchase.h"
#include "engine/ui/graphics.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/timer/time_event.h"
#include "network/commands/currency_commands.h"
#include "network/commands/item_commands.h"
#include "network/commands/store_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "network/records/item_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "shop/goods_content_protocol_finder.h"
#include "shop/items/purchase_item_handler.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/purchase_item_tip_presenter.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "shop/purchase_product_limiter.h"
#include "shop/shop_initializers.h"
#include "shop/store/goods_buyer_procedure_requester.h"
#include "shop/store/store_row_texts.h"
#include "shop/store_item_query_presenter.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/purchase_tip_views.h"
#include "support/achievement_fakes.h"
#include "support/call_recorder.h"
#include "support/captured_log.h"
#include "support/fake_network_panel_view.h"
#include "support/fakes.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/recording_currency.h"
#include "support/shipped_texts.h"
#include "support/shop_fakes.h"
#include "support/shop_purchase_rig.h"
#include "support/test_folders.h"
#include "support/touch_switch.h"
#include "ui/currency/stack_sprite.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::IAPSystem;
using GameNetwork::ItemObject;
using GameNetwork::StoreEnum;
using Strings = std::vector<std::string>;
using TestSupport::FakeStoreIAPHandler;
using TestSupport::SeenTipView;
using TestSupport::TestFolders;
using FakeDialog = TestSupport::FakeConfirmPurchaseDialog;

// Builds the catalogue row the tests buy. The name comes from the goods id, so an expected text
// such as "goods 1102" shows which row was used. In these tests payment type 0 is a money row and
// 1 a diamond row. The default image id 2001 is the first picture of the coin range.
ItemObject Row(int goods, int paymentType, float price, int imageId = 2001) {
  ItemObject item;
  item.Name = "goods " + std::to_string(goods);
  item.GoodsID = goods;
  item.PaymentType = paymentType;
  item.Price = price;
  item.ImageID = imageId;
  return item;
}

// Payment type 0 prints two decimals, so 30 becomes "30.00". The other types drop the fraction
// instead of rounding it: 120.7 reads "120", not "121". The diamond checks further down truncate
// in the same way, so the price shown is the price compared.
TEST(StoreRowTexts, MoneyPricesKeepTwoDecimalsAndOthersTruncate) {
  EXPECT_EQ(StorePriceText(Row(1, 0, 30)), "30.00");
  EXPECT_EQ(StorePriceText(Row(1, 0, 4.99f)), "4.99");
  EXPECT_EQ(StorePriceText(Row(1, 1, 30)), "30");
  EXPECT_EQ(StorePriceText(Row(1, 2, 120.7f)), "120");
}

// The image id picks the list by its thousand and the picture by the rest minus one: 1005 is
// diamond index 4 and 2003 is coin index 2. Whatever finds no picture falls back to coin0. That
// covers 42, which lies in no range, 1000, 2000 and 3000, whose index would be -1, and 3005, whose
// index 4 is past the four item pictures.
TEST(StoreRowTexts, APictureFollowsItsImageIdRange) {
  Engine::Runtime runtime;
  // Each sprite is named after its list plus a zero-based index, so one name comparison proves
  // both the list and the position.
  auto list = [&](const std::string& name, int count) {
    auto* wares = runtime.CreateObject(name).AddComponent<GameUI::SpriteWareHouse>();
    std::vector<Engine::Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(name + std::to_string(i));
    wares->SetSprites(std::move(sprites));
    return wares;
  };
  auto* diamonds = list("diamond", 5);
  auto* coins = list("coin", 5);
  auto* items = list("item", 4);
  TestSupport::CapturedLog log;
  const std::pair<int, const char*> cases[] = {
      {1005, "diamond4"}, {1001, "diamond0"}, {2001, "coin0"}, {2003, "coin2"}, {3004, "item3"},
      {42, "coin0"},      {1000, "coin0"},    {2000, "coin0"}, {3000, "coin0"}, {3005, "coin0"},
  };
  for (const auto& [imageId, picture] : cases) {
    SCOPED_TRACE(imageId);
    EXPECT_EQ(StoreRowPicture(imageId, *diamonds, *coins, *items).Name(), picture);
  }
  // A range's first id and a picture past its list are data errors.
  for (int imageId : {1000, 2000, 3000, 3005})
    EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "ImageID " + std::to_string(imageId)), 1) << imageId;
}

// The purchase request as the row's buying sees it.
class FakeGoodsBuyer : public TestSupport::Fake<GoodsBuyerProcedureRequester> {
 public:
  using Fake::Fake;
  bool CanBuyFromGame(const ItemObject&) const override { return canBuy; }
  // Records the request and gives no answer. A test plays the server's yes by calling onSuccess
  // itself, and can therefore look at the state between sending and confirmation.
  void BuyGoods(const ItemObject& item, const std::string& receipt) override {
    NoteCall_("BuyGoods", item.GoodsID, receipt);
  }
  // Keeps the latest registered action, replacing an earlier one. Running onSuccess does not clear
  // it.
  void RegisterOnPurchasedCreditItemSuccess(std::function<void()> action) override {
    onSuccess = std::move(action);
  }
  bool canBuy = true;
  // Starts as an empty lambda because calling a std::function that holds nothing would throw.
  std::function<void()> onSuccess = [] {};
};

class StoreItemQueryTest : public ::testing::Test {
 protected:
  StoreItemQueryTest() {
    for (const char* name : {"diamond", "coin", "item", "pay"}) {
      auto* wares = runtime.CreateObject(name).AddComponent<GameUI::SpriteWareHouse>();
      wares->SetSprites({Engine::Sprite(std::string(name) + "0"), Engine::Sprite(std::string(name) + "1"),
                         Engine::Sprite(std::string(name) + "2")});
      // The push order fixes the indexes used later: 0 diamond, 1 coin, 2 item, 3 pay. The
      // presenter below and the bag test both pick their lists by these numbers.
      sprites.push_back(Engine::ComponentHandle<GameUI::SpriteWareHouse>(wares).Share());
    }
    // Fills the remaining counts from the limit table, so goods 1102 starts with one purchase
    // left.
    remains->WriteDefaultData();
    // A value found nowhere else in the fixture, so "credits 4321" in the recorder can only have
    // come from this account.
    account->CurrentCredits = 4321;
    presenter = std::make_shared<StoreItemQueryPresenter>(
        std::make_shared<GameUI::SimpleTipViewPresenter>(tip), buyer, TestSupport::ShippedEnglishTexts(),
        store, history,
        std::make_shared<GameUI::NetworkConnectionPresenter>(
            std::make_shared<TestSupport::FakeNetworkPanelView>(),
            std::make_shared<GameFramework::Timer::EventInvoker>(), TestSupport::ShippedEnglishTexts()),
        std::make_shared<PurchaseProductLimiter>(limits), remains, account, sprites[0], sprites[1],
        sprites[2], sprites[3], dialog);
    // Turns the presenter's credit event into a recorder entry, which lets a test compare it in
    // one list with the dialog and buyer calls.
    auto credits = presenter->RegisterOnSuccessPurchaseCreditEvent(
        [this](int coins) { recorder->Record("credits " + std::to_string(coins)); });
    creditSubscription = std::move(credits);
  }
  Strings Calls() const { return recorder->Calls(); }
  std::string File() const {
    return TestFolders::Read(folders.Data("/AccountData/PurchasedCreditItemHistory.txt"));
  }

  // Declared first and so destroyed last: the sprite warehouses behind the handles below are
  // components of this runtime's objects.
  Engine::Runtime runtime;
  TestFolders folders;
  std::vector<std::shared_ptr<GameUI::SpriteWareHouse>> sprites;
  // The buyer, store and dialog fakes share this one recorder, so Calls() gives their calls in the
  // order they happened across all three.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<SeenTipView> tip = std::make_shared<SeenTipView>();
  std::shared_ptr<FakeGoodsBuyer> buyer = std::make_shared<FakeGoodsBuyer>(recorder);
  std::shared_ptr<FakeStoreIAPHandler> store = std::make_shared<FakeStoreIAPHandler>(recorder);
  std::shared_ptr<FakeDialog> dialog = std::make_shared<FakeDialog>(recorder);
  // Built from folders and tip, which must stay declared above it because members are initialised
  // in declaration order.
  std::shared_ptr<RecordPurchasedHistoryLocalTxtHolder> history = TestSupport::PurchasedHistory(folders, tip);
  // One setting: goods 1102 may be bought once as NormalGoods. The other goods ids in these tests
  // have no entry here.
  std::shared_ptr<PurchaseLimitSettingTable> limits = std::make_shared<PurchaseLimitSettingTable>(
      std::vector<PurchaseLimitSetting>{{1102, PurchaseLimitType::NormalGoods, 1}});
  // Reads the same limits table the presenter's limiter gets, so it must be declared after limits.
  std::shared_ptr<PurchaseProductLimitHolder> remains =
      std::make_shared<PurchaseProductLimitHolder>(std::make_shared<PurchaseProductLimitTempReader>(limits));
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<StoreItemQueryPresenter> presenter;
  // Declared last, so it is destroyed before the presenter it came from and before the recorder
  // its callback writes to.
  Engine::Subscription creditSubscription;
};

// The affordability check runs when the row is opened, not at the confirm. The empty call list
// proves that the dialog was not even filled.
TEST_F(StoreItemQueryTest, ARowTheDiamondsShownCannotPayShowsTheTipAndNoDialog) {
  buyer->canBuy = false;
  presenter->OpenItemDisplay(Row(1101, 1, 10), StoreEnum::Coin);
  EXPECT_EQ(tip->titles, Strings{"Not enough coins."});
  EXPECT_TRUE(Calls().empty());
}

TEST_F(StoreItemQueryTest, TheDialogShowsTheRowAndItsConfirmBuysItThenCountsTheDay) {
  // Image id 2002 gives coin index 1, hence "coin1" in the dialog's content. Price 50 is handed on
  // as a whole number, and the StoreEnum decides the title.
  presenter->OpenItemDisplay(Row(1102, 1, 50, 2002), StoreEnum::Coin);
  // The whole list is compared in order, so this also pins that the dialog is filled completely
  // before Show.
  EXPECT_EQ(Calls(), (Strings{"ConfirmPurchaseDialogPresenter.BuildContent([coin1 goods 1102])",
                              "ConfirmPurchaseDialogPresenter.SetTitle(Coins)",
                              "ConfirmPurchaseDialogPresenter.SetCurrencyAmount(50)",
                              "ConfirmPurchaseDialogPresenter.SetCurrencySprite(pay1)",
                              "ConfirmPurchaseDialogPresenter.Show"}));
  recorder->Clear();
  dialog->Confirm();
  EXPECT_EQ(Calls(),
            (Strings{"GoodsBuyerProcedureRequester.BuyGoods(1102,)", "ConfirmPurchaseDialogPresenter.Hide"}));
  // The confirm has sent the request, yet the count is still 1: it is taken in the success action,
  // not when the player presses.
  EXPECT_EQ(remains->RemainPurchaseAmount(1102, PurchaseLimitType::NormalGoods), 1) << "nothing taken before";
  recorder->Clear();
  // Stands for the server's yes. The presenter then announces the account's credits and takes one
  // from the day's count, 1 to 0.
  buyer->onSuccess();
  EXPECT_EQ(Calls(), Strings{"credits 4321"});
  EXPECT_EQ(remains->RemainPurchaseAmount(1102, PurchaseLimitType::NormalGoods), 0);

  // Used up: the dialog still opens, its confirm refuses and closes it, nothing is sent.
  presenter->OpenItemDisplay(Row(1102, 1, 50, 2002), StoreEnum::Coin);
  recorder->Clear();
  // The limit is checked at the confirm, before the buyer is called, so a count of 0 leaves Hide
  // as the sole recorded call.
  dialog->Confirm();
  EXPECT_EQ(tip->titles, Strings{"Cannot purchase this goods today."});
  EXPECT_EQ(Calls(), Strings{"ConfirmPurchaseDialogPresenter.Hide"});
}

// Guards the other half of the rule above: a request without a success answer leaves the limit at
// 1, so the player can try again the same day.
TEST_F(StoreItemQueryTest, ARefusedOrUnansweredPurchaseTakesNoneOfTheDaysCount) {
  presenter->OpenItemDisplay(Row(1102, 1, 50), StoreEnum::Coin);
  dialog->Confirm();  // the requester never runs its success action
  EXPECT_EQ(remains->RemainPurchaseAmount(1102, PurchaseLimitType::NormalGoods), 1);
}

TEST_F(StoreItemQueryTest, AMoneyRowIsPaidAtTheStoreAndKeptPendingUntilBought) {
  // Starts the pending list from its empty default, so the sizes checked below count just this
  // test's entries.
  history->WriteDefaultData();
  // The fake store pays out whatever stands here: a filled receipt is a successful payment, an
  // empty one a failed payment.
  store->receipt = "receipt-1";
  presenter->OpenItemDisplay(Row(2001, 0, 0.99f, 1001), StoreEnum::Diamond);
  recorder->Clear();
  dialog->Confirm();
  // The order matters: the store is paid first, because BuyGoods needs the receipt that payment
  // returns.
  EXPECT_EQ(Calls(), (Strings{"StoreIAPHandler.PurchaseProduct(0,2001)",
                              "GoodsBuyerProcedureRequester.BuyGoods(2001,receipt-1)",
                              "ConfirmPurchaseDialogPresenter.Hide"}));
  // The payment is made but the server has not answered yet. The entry holds the goods id and
  // receipt for that gap, so the paid purchase is not forgotten if no answer arrives.
  ASSERT_EQ(history->GetRecordPurchasedArray().size(), 1u);
  EXPECT_EQ(history->GetRecordPurchasedArray()[0].goodsId, "2001");
  EXPECT_EQ(history->GetRecordPurchasedArray()[0].receipt, "receipt-1");
  // The success action removes the entry. Were it to stay, a purchase already granted would still
  // count as pending.
  buyer->onSuccess();
  EXPECT_TRUE(history->GetRecordPurchasedArray().empty());

  // A payment that fails at the store keeps nothing and buys nothing.
  store->receipt.clear();
  recorder->Clear();
  dialog->Confirm();
  // No BuyGoods follows the failed payment, and no Hide either: the dialog closes after a payment
  // that went through.
  EXPECT_EQ(Calls(), Strings{"StoreIAPHandler.PurchaseProduct(0,2001)"});
  EXPECT_TRUE(history->GetRecordPurchasedArray().empty());
}

// The requester against the local server on 127.0.0.1.
// The bag's purchase tip as the item purchase fills and hides it.
class FakePurchaseItemTip : public TestSupport::Fake<PurchaseItemTipPresenter> {
 public:
  using Fake::Fake;
  void Show() override { Note_("Show"); }
  void Hide() override { Note_("Hide"); }
  void SetTitleText(const std::string& text) override { NoteCall_("SetTitleText", text); }
  void SetItemName(const std::string& text) override { NoteCall_("SetItemName", text); }
  void SetItemSprite(const Engine::Sprite& sprite) override { NoteCall_("SetItemSprite", sprite.Name()); }
  void SetCurrencySprite(const Engine::Sprite& sprite) override {
    NoteCall_("SetCurrencySprite", sprite.Name());
  }
  void SetCurrencyAmount(int amount) override { NoteCall_("SetCurrencyAmount", amount); }
  // Holds the button's action so that a test presses the button by calling purchase().
  void RegisterOnPurchaseButtonClickEvent(std::function<void()> action) override {
    purchase = std::move(action);
  }
  std::function<void()> purchase = [] {};
};

// Opens the bag's tip for an item enum, for which the handler looks up the row on the "Coin" page
// itself. Of the two rows offered, IntimacyFruit must resolve to goods 3002, with image 3002
// giving "item1". The pay sprite is "pay1", the same one a diamond row shows, although this row's
// payment type is 2.
TEST_F(StoreItemQueryTest, AUsedUpItemIsBoughtFromTheBagWithDiamondsForItsCoinPageRow) {
  auto catalogue = std::make_shared<GameNetwork::GetStoreInfoProtocolHolder>();
  auto reply = std::make_shared<GameNetwork::GetStoreInfoResultPackage>();
  GameNetwork::StoreObject coin;
  coin.Name = "Coin";
  coin.Items = {Row(3001, 0, 10, 3001),
                Row(3002, 2, 49.9f, 3002)};  // the fruit's row says money: diamonds all the same
  reply->Stores.push_back(coin);
  catalogue->SetNetProtocolPackage(reply);
  // Shares the fixture's recorder with the buyer, so tip calls and purchase calls land in one
  // ordered list.
  auto itemTip = std::make_shared<FakePurchaseItemTip>(recorder);
  PurchaseItemHandler handler(itemTip, TestSupport::RecordingTouchSwitch(recorder), catalogue, sprites[2],
                              TestSupport::ShippedEnglishTexts(), sprites[3], account, buyer,
                              std::make_shared<GameUI::SimpleTipViewPresenter>(tip));
  // One short of the price: 49.9 truncates to 49, and 48 does not cover it.
  account->CurrentDiamonds = 48;
  handler.OpenPurchaseNotEnoughItemTip(GameNetwork::ItemEnum::IntimacyFruit);
  EXPECT_EQ(Calls(), (Strings{"PurchaseItemTipPresenter.SetTitleText(Buy this item?)",
                              "PurchaseItemTipPresenter.SetItemSprite(item1)",
                              "PurchaseItemTipPresenter.SetCurrencySprite(pay1)",
                              "PurchaseItemTipPresenter.SetItemName(goods 3002)",
                              "PurchaseItemTipPresenter.SetCurrencyAmount(49)",
                              "PurchaseItemTipPresenter.Show", "TouchRayCast.DisableRayActive"}));
  recorder->Clear();
  // The diamonds are compared at the press, not at opening. That is why the tip opened above with
  // too few, and why the second press below succeeds without reopening it.
  itemTip->purchase();
  EXPECT_EQ(tip->titles, Strings{TestSupport::ShippedEnglishTexts()->GetTextByKey("CreditIsNotSufficient")});
  EXPECT_TRUE(Calls().empty()) << "nothing bought, the tip stays";
  // 49 diamonds pay the truncated 49.9.
  account->CurrentDiamonds = 49;
  itemTip->purchase();
  buyer->onSuccess();
  EXPECT_EQ(Calls(),
            (Strings{"GoodsBuyerProcedureRequester.BuyGoods(3002,)", "PurchaseItemTipPresenter.Hide"}));
  // Looks at the last title because the refusal's tip is still first in the list.
  EXPECT_EQ(tip->titles.back(), "Purchase complete! goods 3002");
}

class GoodsBuyerTest : public ::testing::Test {
 protected:
  // Gives the server a receipt verifier built on the test's own key. The fake store in the money
  // test signs with the same key, which is what makes its receipts acceptable here.
  static LocalServer::GameServerOptions Options(std::shared_ptr<Engine::IdentityTokenSigner> key) {
    LocalServer::GameServerOptions options;
    options.receiptVerifier = CatGame::StoreReceiptVerifier(std::move(key));
    return options;
  }
  void SetUp() override {
    server.Start("goods-device");
    auto& rig = server.rig;
    auto account = server.account;
    // The writer puts fetched balances into the four counters. Index 1 is the diamond counter.
    auto writer = std::make_shared<GameNetwork::GameCurrencyNumberWriter>(
        account, counters[0].presenter, counters[1].presenter, counters[2].presenter, counters[3].presenter);
    // The requester gets counters[1] directly as well as through the writer. CanBuyFromGame
    // therefore judges by the diamonds on display, and a refresh after a purchase changes what the
    // next check sees.
    buyer = std::make_shared<GoodsBuyerProcedureRequester>(
        rig.Make<GameNetwork::PurchaseStoreItemCommand>(),
        std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(
            std::make_shared<GameNetwork::GetAccountInfoQueueCommand>(
                rig.Make<GameNetwork::GetAccountInfoCommand>(), account),
            writer),
        std::make_shared<GameNetwork::GetPlayerItemCountQueueCommand>(
            rig.Make<GameNetwork::GetPlayerItemCountCommand>(), account, itemCounts),
        counters[1].presenter, std::make_shared<TestSupport::FakePlayerItemCountInitializer>(recorder),
        std::make_shared<TestSupport::FakeConsumeTreasureRecordHandler>(recorder),
        std::make_shared<TestSupport::FakeCheckAchievementStatusCommandTrigger>(recorder),
        TestSupport::ShippedEnglishTexts(), std::make_shared<GameUI::SimpleTipViewPresenter>(tip), account,
        history);
    // Empties the pending list, so the refusal test can prove that its own entry was removed.
    history->WriteDefaultData();
    // The counters as the loading left them.
    auto balances =
        nlohmann::json::parse(server.Call("GetAccountInfo", R"({"PlayerID":")" + server.playerId + R"("})"));
    // Sets the diamond counter to the new player's balance, 100 in the tests below. The direct
    // call that fetched it does not appear in the SentPaths lists they expect.
    counters[1].presenter->SetNumber(balances["CurrentDiamonds"]);
  }
  void TearDown() override { server.Stop(); }
  // Cuts each sent entry at its first space, leaving the command name. An entry without a space is
  // kept whole, since substr then runs to the end.
  Strings SentPaths() const {
    Strings paths;
    for (const auto& sent : server.Sent()) paths.push_back(sent.substr(0, sent.find(' ')));
    return paths;
  }
  // Buys and waits until the success action has run; false means it did not run in time, as after
  // a refusal. The action is registered anew on each call because the requester drops it after one
  // run, and before BuyGoods so that no answer can overtake it.
  bool Buy(const ItemObject& item, const std::string& receipt = "") {
    bought = false;
    buyer->RegisterOnPurchasedCreditItemSuccess([this] { bought = true; });
    buyer->BuyGoods(item, receipt);
    return TestSupport::PollUntil(
        *server.transport, [this] { return bought; }, 400);
  }

  // Must stay above server, whose initialiser passes this key to Options. In the other order the
  // verifier would be built from a pointer not yet initialised.
  std::shared_ptr<Engine::IdentityTokenSigner> key =
      std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey());
  TestSupport::LocalServerRig server{Options(key)};
  TestFolders folders;
  TestSupport::FakeCounter counters[4];
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<SeenTipView> tip = std::make_shared<SeenTipView>();
  std::shared_ptr<GetPlayerItemCountProtocolHolder> itemCounts =
      std::make_shared<GetPlayerItemCountProtocolHolder>();
  std::shared_ptr<RecordPurchasedHistoryLocalTxtHolder> history = TestSupport::PurchasedHistory(folders, tip);
  std::shared_ptr<GoodsBuyerProcedureRequester> buyer;
  bool bought = false;
};

// Moves the shown counter and leaves the account alone, which proves where the check reads from.
// The price 99.9 truncates to 99, so 99 diamonds suffice and 98 do not.
TEST_F(GoodsBuyerTest, TheDiamondsShownMustCoverTheTruncatedPriceOfADiamondRow) {
  counters[1].presenter->SetNumber(99);
  EXPECT_TRUE(buyer->CanBuyFromGame(Row(1, 1, 99.9f)));
  counters[1].presenter->SetNumber(98);
  EXPECT_FALSE(buyer->CanBuyFromGame(Row(1, 1, 99.9f)));
  // Payment types other than 1 are not weighed against the diamonds at all: even a price of a
  // million passes.
  for (int payment : {0, 2, 3}) EXPECT_TRUE(buyer->CanBuyFromGame(Row(1, payment, 1e6f))) << payment;
}

TEST_F(GoodsBuyerTest, AConfirmedPurchaseTipsFirstThenRefreshesTheCountersAndTheItems) {
  // The coin store's firework: 15 diamonds.
  const ItemObject firework = Row(1003, 1, 15, 3003);
  // Registers by hand instead of using Buy, so that the test can stop at the tip before the
  // success action has run.
  buyer->RegisterOnPurchasedCreditItemSuccess([this] { bought = true; });
  buyer->BuyGoods(firework, "");
  ASSERT_TRUE(TestSupport::PollUntil(*server.transport, [this] { return !tip->titles.empty(); }));
  EXPECT_EQ(tip->titles, Strings{"Purchase complete! "});
  // The tip appears on the purchase reply itself. The balance request is still open at this
  // moment, so the counter keeps its old 100.
  EXPECT_EQ(counters[1].presenter->GetCurrentAmount(), 100) << "the counters wait for the balances";
  // The success action comes at the end of the chain, so once it has run both follow-up requests
  // have been sent.
  ASSERT_TRUE(TestSupport::PollUntil(*server.transport, [this] { return bought; }));
  EXPECT_EQ(SentPaths(), (Strings{"PurchaseStoreItem", "GetAccountInfo", "GetPlayerItemCount"}));
  // 100 diamonds less the price of 15, taken from the server's balance.
  EXPECT_EQ(counters[1].presenter->GetCurrentAmount(), 85);
  // The price of a diamond row is added to the consumed diamonds before the achievement check is
  // requested.
  EXPECT_EQ(recorder->Calls(), (Strings{"ConsumeTreasureRecordHandler.IncreaseConsumedDiamond(15)",
                                        "CheckAchievementStatusCommandTrigger.Request",
                                        "PlayerItemCountInitializer.InitializePlayerItemCount"}));
  ASSERT_TRUE(itemCounts->GetNetProtocolPackage());
  // The success action ran once and is gone.
  bought = false;
  recorder->Clear();
  // The same purchase again, this time without registering an action.
  buyer->BuyGoods(firework, "");
  ASSERT_TRUE(TestSupport::PollUntil(*server.transport, [this] { return tip->titles.size() == 2; }));
  // Waits for the three after-steps too, so bought is read once the second purchase has gone
  // through them and not merely after its tip.
  TestSupport::PollUntil(*server.transport, [this] { return recorder->Calls().size() == 3; });
  EXPECT_FALSE(bought);
}

TEST_F(GoodsBuyerTest, AMoneyRowGrantsItsDiamondsAndIsNotCountedAsDiamondsSpent) {
  // A money row: 60 diamonds for a receipt of the store.
  Engine::FakeStorePurchaseService store(key);
  store.Initialize({"com.catgame.diamond60"}, nullptr);
  store.Update();
  std::string receipt;
  store.Purchase(
      "com.catgame.diamond60", [&](const std::string& r) { receipt = r; }, nullptr);
  // The receipt is filled in by a callback, so the store is updated before the receipt is used.
  store.Update();
  ASSERT_TRUE(Buy(Row(2001, 0, 0.99f, 1001), receipt));
  // 100 diamonds at the start plus the 60 granted by the row.
  EXPECT_EQ(counters[1].presenter->GetCurrentAmount(), 160);
  // IncreaseConsumedDiamond is absent: the row was paid with money, and counting its price would
  // falsify the record of diamonds spent.
  EXPECT_EQ(recorder->Calls(), (Strings{"CheckAchievementStatusCommandTrigger.Request",
                                        "PlayerItemCountInitializer.InitializePlayerItemCount"}));
}

TEST_F(GoodsBuyerTest, ARefusalTipsPurchaseErrorDropsAMoneyRowsPendingEntryAndRunsNothingElse) {
  // Puts a pending entry in place as a money purchase would leave it. The id is text here but a
  // number in the row, and the two must match for the entry to be found and dropped.
  RecordPurchasedData entry;
  entry.goodsId = "2001";
  history->RecordPurchasedProduct(entry, "");
  buyer->RegisterOnPurchasedCreditItemSuccess([this] { bought = true; });
  buyer->BuyGoods(Row(2001, 0, 0.99f, 1001), "");  // no receipt: refused
  ASSERT_TRUE(TestSupport::PollUntil(*server.transport, [this] { return !tip->titles.empty(); }));
  EXPECT_FALSE(bought);
  EXPECT_EQ(tip->titles, Strings{"Purchase error."});
  EXPECT_TRUE(history->GetRecordPurchasedArray().empty());
  // The chain ends at the refusal: neither the balances nor the item counts are fetched, so the
  // counter stays at 100.
  EXPECT_EQ(SentPaths(), Strings{"PurchaseStoreItem"});
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(counters[1].presenter->GetCurrentAmount(), 100);
}

// The diamond offer over a Diamond page of 30, 150 and 300 diamonds (the contents already held).
class DiamondOfferTest : public ::testing::Test {
 protected:
  DiamondOfferTest() {
    auto* diamonds = runtime.CreateObject("piles").AddComponent<GameUI::SpriteWareHouse>();
    diamonds->SetSprites({Engine::Sprite("pile0"), Engine::Sprite("pile1"), Engine::Sprite("pile2")});
    // The limits 100 and 200 put the three packs of 30, 150 and 300 diamonds into three different
    // ranges, one for each pile picture.
    auto thresholds = std::make_shared<GameUI::StackDiamondSpriteSettingTable>();
    thresholds->Add(100);
    thresholds->Add(200);
    // Uses the real tip view built from its template, so these tests press actual buttons and read
    // actual texts instead of recorded calls.
    Engine::GameObject& tipObject = PurchaseItemTipViewTemplate().Instantiate(runtime.CreateObject("Canvas"));
    tipView = tipObject.GetComponent<PurchaseItemTipView>();
    tipView->SetUp();
    auto tipPresenter = std::make_shared<PurchaseItemTipPresenter>(
        Engine::ComponentHandle<PurchaseItemTipView>(tipView).Share());
    // A pack lives in two places joined by its goods id: contents holds how many diamonds it
    // gives, the catalogue row holds what it costs. The rows differ in nothing but id and name, so
    // the choice between them must come from contents.
    for (auto [goods, number] : {std::pair{2001, 30}, std::pair{2002, 150}, std::pair{2003, 300}}) {
      contents->IncreaseGoodsContent({goods, 0, 0, number});
      pack.push_back(Row(goods, 0, 0.99f, 1001));
    }
    SetPage(pack);
    // The base for the shortfalls below: spending 131 leaves the player 31 short.
    account->CurrentDiamonds = 100;
    handler = std::make_shared<PurchaseDiamondTipHandler>(
        tipPresenter, account, catalogue,
        std::make_shared<GameUI::StackDiamondSpriteGetter>(
            Engine::ComponentHandle<GameUI::SpriteWareHouse>(diamonds).Share(), thresholds),
        store, buyer, history, std::make_shared<GameUI::SimpleTipViewPresenter>(tip),
        TestSupport::ShippedEnglishTexts(),
        std::make_shared<GameUI::NetworkConnectionPresenter>(
            std::make_shared<TestSupport::FakeNetworkPanelView>(),
            std::make_shared<GameFramework::Timer::EventInvoker>(), TestSupport::ShippedEnglishTexts()),
        std::make_shared<GoodsContentProtocolFinder>(contents, nullptr, nullptr), contents);
    handler->SetUp();
    history->WriteDefaultData();
  }
  // Replaces the held reply with a single "Diamond" page. The handler keeps the same catalogue
  // holder, so a test can change the page after the handler is built. The local store is a
  // catalogue page and hides the fixture's store member of that name.
  void SetPage(std::vector<ItemObject> items) {
    GameNetwork::StoreObject store;
    store.Name = "Diamond";
    store.Items = std::move(items);
    auto package = std::make_shared<GameNetwork::GetStoreInfoResultPackage>();
    package->Stores.push_back(std::move(store));
    catalogue->SetNetProtocolPackage(package);
  }
  // Clicks a child of the tip by its object name. The name must exist and carry a UIButtonView,
  // since the lookup is used unchecked.
  void Press(const std::string& button) {
    tipView->GetGameObject()
        .GetTransform()
        .Find(button)
        ->GetGameObject()
        .GetComponent<GameUI::UIButtonView>()
        ->InvokeOnClick();
  }
  std::string Shown(const std::string& part) {
    return tipView->GetGameObject()
        .GetTransform()
        .Find(part)
        ->GetGameObject()
        .GetComponent<Engine::UI::Text>()
        ->GetText();
  }

  Engine::Runtime runtime;
  TestFolders folders;
  std::vector<ItemObject> pack;
  // A plain pointer that owns nothing: the view belongs to its game object in runtime, which
  // outlives the handler.
  PurchaseItemTipView* tipView = nullptr;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<SeenTipView> tip = std::make_shared<SeenTipView>();
  std::shared_ptr<FakeGoodsBuyer> buyer = std::make_shared<FakeGoodsBuyer>(recorder);
  std::shared_ptr<FakeStoreIAPHandler> store = std::make_shared<FakeStoreIAPHandler>(recorder);
  std::shared_ptr<GameNetwork::GetStoreInfoProtocolHolder> catalogue =
      std::make_shared<GameNetwork::GetStoreInfoProtocolHolder>();
  std::shared_ptr<GetGoodsContentProtocolHolder> contents = std::make_shared<GetGoodsContentProtocolHolder>();
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<RecordPurchasedHistoryLocalTxtHolder> history = TestSupport::PurchasedHistory(folders, tip);
  std::shared_ptr<PurchaseDiamondTipHandler> handler;
};

// The shortfall is the spend minus the 100 held, and the packs are tried in page order. 130 lacks
// 30, which the first pack just covers; 131 lacks 31 and moves on to 150; 1100 lacks 1000, more
// than any pack gives, and gets the last. At 100 and 40 nothing is lacking, so the first pack
// already fits.
TEST_F(DiamondOfferTest, OffersTheFirstPackWhoseDiamondsCoverTheShortfallElseTheLast) {
  const std::pair<int, const char*> cases[] = {
      {130, "30"}, {131, "150"}, {1100, "300"}, {100, "30"}, {40, "30"},
  };
  for (const auto& [spend, diamonds] : cases) {
    SCOPED_TRACE(spend);
    // Called again while the tip is still open, so each opening must overwrite the amount left by
    // the one before.
    handler->OpenPurchaseUI(spend);
    EXPECT_TRUE(tipView->IsActive());
    EXPECT_EQ(Shown("itemAmount_"), diamonds);
    EXPECT_EQ(Shown("title_"), "Not enough diamonds. Buy more?");
  }
  Press("cancelButton_");
  EXPECT_FALSE(tipView->IsActive());
}

TEST_F(DiamondOfferTest, TheOfferIsBoughtAtTheStoreKeptPendingAndConfirmed) {
  store->receipt = "receipt-9";
  handler->OpenPurchaseUI(131);
  Press("purchaseButton_");
  // The shortfall of 31 chose goods 2002. Its payment goes straight to the store without the
  // confirm dialog, and the receipt is passed on to the requester.
  EXPECT_EQ(recorder->Calls(), (Strings{"StoreIAPHandler.PurchaseProduct(0,2002)",
                                        "GoodsBuyerProcedureRequester.BuyGoods(2002,receipt-9)"}));
  // The tip closes without waiting for the server's answer; the pending entry checked next covers
  // the purchase until then.
  EXPECT_FALSE(tipView->IsActive());
  ASSERT_EQ(history->GetRecordPurchasedArray().size(), 1u);
  buyer->onSuccess();
  EXPECT_TRUE(history->GetRecordPurchasedArray().empty());
  // The tip names the diamonds and not the row, whose own name is "goods 2002".
  EXPECT_EQ(tip->titles.back(), "Purchase complete! Diamonds");
}

// The page exists but holds no rows, so there is not even a last pack to fall back on. The player
// gets a short tip in place of the offer, and the log gets one error about the data.
TEST_F(DiamondOfferTest, AnEmptyDiamondPageOffersNothing) {
  TestSupport::CapturedLog log;
  SetPage({});
  handler->OpenPurchaseUI(500);
  EXPECT_FALSE(tipView->IsActive());
  EXPECT_EQ(tip->titles, Strings{"Not enough coins."});
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "The Diamond page has no pack to offer."), 1);
}

}  // namespace
