/*
 * Runs the store screen from the outside: a rig wires the real view, presenter and panel handler
 * to fake or recording neighbours. The tests put pages of items into the catalogue, open the store
 * through the handler, and read texts, pictures and positions back from the object tree. Clicks go
 * the other way, from the view to the presenter and on to the tip, the fake shop or the currency
 * bar. The rig shares its catalogue, limits and account with the objects under test, so a test can
 * change them after construction.
 */
#include "slotgame/shell/game_system_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/captured_log.h"
#include "../../support/shipped_texts.h"
#include "../feed_room_rig.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/timer/time_event.h"
#include "network/account/account_info.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/localdata/shop_records.h"
#include "shop/store_item_query_presenter.h"
#include "shop/views/store_content_view.h"
#include "slotgame/credit/credit_views.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/game_system_procedure.h"
#include "slotgame/game_system_store_panel_handler.h"
#include "slotgame/shell/screen_animator.h"
#include "support/call_recorder.h"
#include "support/recording_currency.h"
#include "support/shop_fakes.h"
#include "ui/tips/item_explanation_tip_view.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::GameSystem;
using GameNetwork::ItemObject;
using Names = std::vector<std::string>;

// Name and description carry the goods id, so a text read from the screen, such as "Goods 1102",
// tells which item it came from.
ItemObject Item(int goodsId, int paymentType, float price, int imageId) {
  ItemObject item;
  item.Name = "Goods " + std::to_string(goodsId);
  item.Description = "About " + std::to_string(goodsId);
  item.GoodsID = goodsId;
  item.PaymentType = paymentType;
  item.Price = price;
  item.ImageID = imageId;
  return item;
}

// The store's view, presenter and panel handler over a catalogue, with the shop, tips and currency bar
// as their stand-ins and named pictures in every sprite store.
struct StoreRig : FeedRoomTest::ViewRig {
  // View and tip are made before the presenter, which takes shared handles to them. The catalogue
  // gets an empty package because SetPage dereferences and copies the current one. SetUp runs last
  // and leaves the store hidden, so a test has to open it before reading rows.
  StoreRig() {
    view = Make<GameSystemStoreView>(GameSystemStoreViewTemplate());
    view->SetGameSoundPlayer(sound);
    tip = Make<GameUI::ItemExplanationTipView>(GameUI::ItemExplanationTipViewTemplate());
    catalogue->SetNetProtocolPackage(std::make_shared<GameNetwork::GetStoreInfoResultPackage>());
    presenter = std::make_shared<GameSystemStorePresenter>(
        Share<IGameSystemStoreView>(view), catalogue, shop,
        std::make_shared<GameUI::ItemExplanationTipViewPresenter>(
            Share<GameUI::IItemExplanationTipView>(tip)),
        TestSupport::ShippedEnglishTexts(), currencyBar, limits, remains, Sprites("payment"),
        Sprites("diamondStack"), Sprites("coinStack"), Sprites("item"), Sprites("selectedTab"),
        Sprites("unselectedTab"));
    handler = std::make_shared<GameSystemStorePanelHandler>(presenter, coinCounter, account);
    handler->SetUp();
  }
  // Four named pictures: "<name>0" .. "<name>3".
  std::shared_ptr<GameUI::SpriteWareHouse> Sprites(const std::string& name) {
    // The number in a picture's name is its index, so "coinStack2" tells both which sprite store
    // was asked and which index was used. Index 3 is the last that exists.
    auto* store = runtime.CreateObject(name).AddComponent<GameUI::SpriteWareHouse>();
    std::vector<Engine::Sprite> sprites;
    for (int i = 0; i < 4; ++i) sprites.emplace_back(name + std::to_string(i));
    store->SetSprites(std::move(sprites));
    return Share<GameUI::SpriteWareHouse>(store);
  }
  // Adds a page to those already there by copying the package, extending the copy and putting it
  // back. The name is not compared with earlier ones: a second "Coin" would stand beside the first
  // and not replace it.
  void SetPage(const std::string& name, std::vector<ItemObject> items) {
    GameNetwork::StoreObject store;
    store.Name = name;
    store.Items = std::move(items);
    auto package =
        std::make_shared<GameNetwork::GetStoreInfoResultPackage>(*catalogue->GetNetProtocolPackage());
    package->Stores.push_back(std::move(store));
    catalogue->SetNetProtocolPackage(package);
  }
  Engine::RectTransform& Content() {
    return *view->GetGameObject()
                .GetTransform()
                .Find("contentRect_")
                ->GetGameObject()
                .GetComponent<Engine::RectTransform>();
  }
  // Rows are found by object name, with a number that starts at 0, so row 1 is the second item.
  // The lookups are chained without checks, so the row and its part must exist before this is
  // called.
  std::string Text(int row, const std::string& part) {
    return view->GetGameObject()
        .GetTransform()
        .Find("contentRect_/StoreContentView" + std::to_string(row) + "/" + part)
        ->GetGameObject()
        .GetComponent<Engine::UI::Text>()
        ->GetText();
  }
  std::string Picture(int row, const std::string& part) {
    return view->GetGameObject()
        .GetTransform()
        .Find("contentRect_/StoreContentView" + std::to_string(row) + "/" + part)
        ->GetGameObject()
        .GetComponent<Engine::UI::Image>()
        ->GetSprite()
        .Name();
  }
  std::string TabSprite(const std::string& tab) {
    return view->GetGameObject()
        .GetTransform()
        .Find(tab)
        ->GetGameObject()
        .GetComponent<Engine::UI::Image>()
        ->GetSprite()
        .Name();
  }

  TestSupport::CapturedLog log;
  // Shop and currency bar share this recorder, so their calls form one ordered list. It is
  // declared before them because members are initialised in declaration order and both
  // initialisers read it.
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameNetwork::GetStoreInfoProtocolHolder> catalogue =
      std::make_shared<GameNetwork::GetStoreInfoProtocolHolder>();
  std::shared_ptr<TestSupport::FakeStoreItemQueryPresenter> shop =
      std::make_shared<TestSupport::FakeStoreItemQueryPresenter>(recorder);
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyDisplayer> currencyBar =
      std::make_shared<TestSupport::RecordingCurrencyDisplayer>(recorder);
  // The presenter and the reader behind the remaining counts hold this same table. To set limits,
  // assign to the table itself; a new pointer here would leave both of them on the old one.
  std::shared_ptr<GameLogic::IAPSystem::PurchaseLimitSettingTable> limits =
      std::make_shared<GameLogic::IAPSystem::PurchaseLimitSettingTable>();
  std::shared_ptr<GameLogic::IAPSystem::PurchaseProductLimitHolder> remains =
      std::make_shared<GameLogic::IAPSystem::PurchaseProductLimitHolder>(
          std::make_shared<GameLogic::IAPSystem::PurchaseProductLimitTempReader>(limits));
  std::shared_ptr<GameLogic::LittlePirrinGame::GameCurrencyPresenter> coinCounter =
      std::make_shared<GameLogic::LittlePirrinGame::GameCurrencyPresenter>();
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  GameSystemStoreView* view = nullptr;
  GameUI::ItemExplanationTipView* tip = nullptr;
  std::shared_ptr<GameSystemStorePresenter> presenter;
  std::shared_ptr<GameSystemStorePanelHandler> handler;
};

// The height is the count rounded up to full rows of three, with one row as the minimum: 4 items
// give 2 rows and 600, 7 give 900, and an empty page still gives 300.
TEST(GameSystemStore, RowsFillThreeColumnsAndTheContentIsAWholeNumberOfRowsHigh) {
  struct Case {
    int count;
    int rows;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{7, 3}}) {
    SCOPED_TRACE(c.count);
    StoreRig rig;
    std::vector<ItemObject> items;
    for (int i = 0; i < c.count; ++i) items.push_back(Item(1101 + i, 1, 10, 2001));
    rig.SetPage("Coin", items);
    rig.handler->ShowStore();
    rig.handler->ShowStore();  // a page change rebuilds the rows
    EXPECT_TRUE(rig.view->IsActive());
    EXPECT_FLOAT_EQ(rig.Content().SizeDelta().y, 300.0f * static_cast<float>(c.rows));
    EXPECT_FLOAT_EQ(rig.Content().SizeDelta().x, 720.0f);
    int live = 0;
    // Rows dropped by the second ShowStore may still be listed as children, so destroyed ones are
    // not counted. If the first rows had been kept, the result would be twice c.count.
    for (auto* child : rig.Content().GetGameObject().GetChildren()) live += child->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(live, c.count);
    for (int i = 0; i < c.count; ++i) {
      Engine::Vector3 at = rig.view->GetByIndex(i).GetTransform().LocalPosition();
      // Columns are centred on x = 0 and rows run downwards. Index 5 is column 2 of row 1, which
      // puts it at (240, -300).
      EXPECT_FLOAT_EQ(at.x, static_cast<float>(i % 3) * 240.0f - 240.0f);
      EXPECT_FLOAT_EQ(at.y, -static_cast<float>(i / 3) * 300.0f);
    }
  }
}

TEST(GameSystemStore, ARowShowsItsPriceNamePaymentAndPictureByImageId) {
  struct Case {
    int paymentType;
    float price;
    int imageId;
    const char* priceText;
    const char* picture;
  };
  // Payment types 1 and 2 cut the price to a whole number, so 99.9 reads 99 and not 100; type 0
  // keeps two decimals. The thousands of the image id choose the sprite store, and the rest,
  // counted from 1, the picture: 1003 is index 2 of diamondStack, 3002 is index 1 of item. Ids
  // 1000, 2000 and 3000 leave nothing to count and 4000 has no store, so all four fall back to
  // coinStack0.
  const Case cases[] = {
      {1, 99.9f, 2001, "99", "coinStack0"},      {0, 0.5f, 1001, "0.50", "diamondStack0"},
      {0, 4.99f, 1003, "4.99", "diamondStack2"}, {2, 10.0f, 2004, "10", "coinStack3"},
      {1, 10.0f, 3002, "10", "item1"},           {1, 10.0f, 4000, "10", "coinStack0"},
      {1, 10.0f, 1000, "10", "coinStack0"},      {1, 10.0f, 2000, "10", "coinStack0"},
      {1, 10.0f, 3000, "10", "coinStack0"},
  };
  StoreRig rig;
  std::vector<ItemObject> items;
  for (const Case& c : cases)
    items.push_back(Item(1101 + static_cast<int>(items.size()), c.paymentType, c.price, c.imageId));
  rig.SetPage("Coin", items);
  rig.handler->ShowStore();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rig.Text(i, "consumedInfoView_/consumedAmountTxt_"), cases[i].priceText);
    EXPECT_EQ(rig.Text(i, "storeItemInfoView_/itemName_"), items[static_cast<std::size_t>(i)].Name);
    EXPECT_EQ(rig.Picture(i, "consumedInfoView_/currencyImg_"),
              "payment" + std::to_string(cases[i].paymentType));
    EXPECT_EQ(rig.Picture(i, "storeItemInfoView_/itemSpriteView_"), cases[i].picture);
    EXPECT_EQ(rig.Text(i, "remainPurchaseText_"), "") << "not limited";
  }
}

// 1500 belongs to the diamond range, but its index 499 is far past the four pictures. The fallback
// comes from the coin store all the same, and the warning names the id so that the catalogue entry
// can be found.
TEST(GameSystemStore, APictureBeyondItsStoreShowsTheFirstCoinStackWithAWarning) {
  StoreRig rig;
  rig.SetPage("Coin", {Item(1101, 1, 10, 1500)});
  rig.handler->ShowStore();
  EXPECT_EQ(rig.Picture(0, "storeItemInfoView_/itemSpriteView_"), "coinStack0");
  EXPECT_EQ(rig.log.Count(Logging::LogLevelEnum::Warn, "ImageID 1500"), 1);
}

TEST(GameSystemStore, ALimitedGoodsShowsTodaysRemainingPurchasesOfItsLimit) {
  StoreRig rig;
  using GameLogic::IAPSystem::PurchaseLimitType;
  *rig.limits = GameLogic::IAPSystem::PurchaseLimitSettingTable({{1102, PurchaseLimitType::NormalGoods, 3}});
  // The order matters: the limit is in the table, then the default counts are written, then one
  // purchase is taken off. 3 - 1 = 2 gives "2/3".
  rig.remains->WriteDefaultData();
  rig.remains->DecreasePurchaseAmount(1102, PurchaseLimitType::NormalGoods);
  rig.SetPage("Coin", {Item(1101, 1, 10, 2001), Item(1102, 1, 50, 2002)});
  rig.handler->ShowStore();
  EXPECT_EQ(rig.Text(0, "remainPurchaseText_"), "");
  EXPECT_EQ(rig.Text(1, "remainPurchaseText_"), "Left today: 2/3");
}

// Two ways lead to a page. A tab click changes the page, plays a sound and swaps both tab
// pictures, whereas ShowStore brings back the coin page and leaves the pictures alone, so the
// marked tab and the page can differ.
TEST(GameSystemStore, TabsShowTheirPageSoundAndMarkThemselvesButShowStoreLeavesTheMarks) {
  StoreRig rig;
  rig.SetPage("Coin", {Item(1101, 1, 10, 2001)});
  rig.SetPage("Diamond", {Item(2001, 0, 0.99f, 1001), Item(2002, 0, 4.99f, 1002)});
  rig.handler->ShowStore();
  EXPECT_EQ(rig.TabSprite("coinButton_"), "") << "the editor's look";
  rig.Heard();
  ASSERT_EQ(rig.Click("GameSystemStoreView/diamondButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(rig.Text(1, "consumedInfoView_/consumedAmountTxt_"), "4.99");
  EXPECT_EQ(rig.Heard(), Names{"Icon"});
  // The number is the tab's index in both picture stores, 2 for coin and 3 for diamond. Selection
  // changes the store and not the index.
  EXPECT_EQ(rig.TabSprite("coinButton_"), "unselectedTab2");
  EXPECT_EQ(rig.TabSprite("diamondButton_"), "selectedTab3");
  rig.handler->ShowStore();
  EXPECT_EQ(rig.Text(0, "consumedInfoView_/consumedAmountTxt_"), "10") << "the coin page again";
  EXPECT_EQ(rig.TabSprite("diamondButton_"), "selectedTab3") << "not re-marked";
  ASSERT_EQ(rig.Click("GameSystemStoreView/coinButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(rig.TabSprite("coinButton_"), "selectedTab2");
  EXPECT_EQ(rig.TabSprite("diamondButton_"), "unselectedTab3");
}

TEST(GameSystemStore, AMissingPageIsEmptyAndOneRowHighWithAWarning) {
  StoreRig rig;
  rig.SetPage("Coin", {Item(1101, 1, 10, 2001)});
  rig.handler->ShowStore();
  ASSERT_EQ(rig.Click("GameSystemStoreView/diamondButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_TRUE(rig.view->IsActive());
  EXPECT_FLOAT_EQ(rig.Content().SizeDelta().y, 300.0f);
  EXPECT_EQ(rig.log.Count(Logging::LogLevelEnum::Warn, "no page named Diamond"), 1);
}

TEST(GameSystemStore, ExitHidesTheStoreWithItsSoundAndHidesTheCounters) {
  StoreRig rig;
  rig.SetPage("Coin", {});
  EXPECT_FALSE(rig.view->IsActive()) << "hidden after set-up";
  rig.handler->ShowStore();
  EXPECT_EQ(rig.recorder->Calls(), Names{"GameCurrencyDisplayer.EnterGameSystemStore"});
  // Calls and sounds from opening are dropped here, because the checks below compare complete
  // lists and a leftover entry would fail them.
  rig.recorder->Clear();
  rig.Heard();
  ASSERT_EQ(rig.Click("GameSystemStoreView/exitButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_FALSE(rig.view->IsActive());
  EXPECT_EQ(rig.Heard(), Names{"No"});
  EXPECT_EQ(rig.recorder->Calls(), Names{"GameCurrencyDisplayer.HideAllCurrency"});
}

// Both buttons are pressed in the second row, so a button tied to the wrong row would answer with
// goods 1101. Image id 2003 gives coinStack2 in the tip, as it does in the row.
TEST(GameSystemStore, InfoExplainsTheRowsItemAndBuyHandsItToTheShopWithItsPage) {
  StoreRig rig;
  rig.SetPage("Coin", {Item(1101, 1, 10, 2001), Item(1102, 1, 50, 2003)});
  rig.handler->ShowStore();
  rig.recorder->Clear();
  ASSERT_EQ(rig.Click("StoreContentView1/storeItemInfoView_/infoBtn_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(rig.tip->GetTitle(), "Goods 1102");
  EXPECT_EQ(rig.tip->GetDescription(), "About 1102");
  EXPECT_EQ(rig.tip->GetItemSprite().Name(), "coinStack2");
  EXPECT_TRUE(rig.tip->IsActive());
  ASSERT_EQ(rig.Click("StoreContentView1/consumedInfoView_/buyButton_"), Engine::UI::ClickResult::Clicked);
  // This is the complete list, so opening the tip made no recorded call and buying made exactly
  // one.
  EXPECT_EQ(rig.recorder->Calls(), Names{"StoreItemQueryPresenter.OpenItemDisplay(1102, 2)"});
}

// Coins spent in the game come off the credit presenter and not off the account, so the amount
// shown has to be worked out from both: 1000 - 300 = 700 when the store opens, and 1500 - 300 =
// 1200 after the purchase.
TEST(GameSystemStore, APurchaseSetsTheGamesCreditsToTheAccountTotalLessTheSpentCoins) {
  StoreRig rig;
  rig.SetPage("Coin", {Item(1101, 1, 10, 2001)});
  auto* creditView = rig.Make<GameLogic::LittlePirrinGame::LittlePirrinGameCreditView>(
      GameLogic::LittlePirrinGame::LittlePirrinGameCreditViewTemplate());
  creditView->SetUp();
  auto* buyView = rig.Make<GameLogic::LittlePirrinGame::LittlePirrinGameBuyCreditButtonView>(
      GameLogic::LittlePirrinGame::LittlePirrinGameBuyCreditButtonViewTemplate());
  buyView->SetGameSoundPlayer(rig.sound);
  buyView->SetUp();
  auto credit = std::make_shared<GameLogic::LittlePirrinGame::LittlePirrinGameCreditPresenter>(
      FeedRoomTest::ViewRig::Share<GameLogic::LittlePirrinGame::ILittlePirrinGameCreditView>(creditView));
  auto facade = std::make_shared<GameLogic::LittlePirrinGame::LittlePirrinGameCreditFacade>(
      rig.handler,
      std::make_shared<GameLogic::LittlePirrinGame::LittlePirrinGameBuyCreditButtonPresenter>(
          FeedRoomTest::ViewRig::Share<GameLogic::LittlePirrinGame::ILittlePirrinGameBuyCreditButtonView>(
              buyView)),
      credit, rig.account);
  rig.account->CurrentCredits = 1000;
  facade->InitializeEnterGameCredit();
  credit->DecreaseCredit(300);
  facade->OpenStore();
  EXPECT_EQ(rig.coinCounter->GetCurrentAmount(), 700) << "the account less the spent coins";
  EXPECT_TRUE(rig.view->IsActive());
  // The shop answers with the account's total once the server has taken the purchase.
  rig.account->CurrentCredits = 1500;
  // One report has to reach two places, the game's credit and the store's coin counter, and
  // neither may give back the 300 already spent.
  rig.shop->ReportPurchasedCredits(1500);
  EXPECT_EQ(credit->GetCurrentCredits(), 1200);
  EXPECT_EQ(rig.coinCounter->GetCurrentAmount(), 1200);
}

// Uses a second handler over the rig's presenter, since the rig's own was set up in its
// constructor. The view is shown first so that the hiding done by SetUp can be seen.
TEST(GameSystemStore, TheShellsProcedureSetsTheStoreUpAndTicksTheScreenAnimator) {
  StoreRig rig;
  auto& blockObject = GameSystemBlockTemplate().Instantiate(rig.runtime);
  auto* block = blockObject.GetComponent<GameSystemBlock>();
  auto animator = std::make_shared<ScreenAnimator>(FeedRoomTest::ViewRig::Share<IGameSystemBlock>(block),
                                                   std::make_shared<GameFramework::Timer::EventInvoker>());
  auto handler = std::make_shared<GameSystemStorePanelHandler>(rig.presenter, rig.coinCounter, rig.account);
  GameSystemProcedure procedure(handler, animator);
  rig.view->Show();
  procedure.SetUp();
  EXPECT_FALSE(rig.view->IsActive()) << "set up: hidden";
  animator->ScreenShow(nullptr, *rig.view);
  // Time passes only through the procedure, so a change in the block proves that it hands frame
  // time to the animator. The block is up after 0.2 s and gone after 0.4 s in total.
  procedure.OnUpdate(0.2f);
  EXPECT_TRUE(block->IsActive());
  procedure.OnUpdate(0.2f);
  EXPECT_FALSE(block->IsActive());
}

}  // namespace
