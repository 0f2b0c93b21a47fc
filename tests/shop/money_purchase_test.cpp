// Money purchases: the product table, the store wrapper over the engine's store fake, the buy entry with its
// failure tip, the pending-purchase history and its replay at login against the local server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/local_server.h"
#include "engine/core/runtime.h"
#include "engine/services/identity_token.h"
#include "engine/services/store_purchase.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/timer/time_event.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "shop/definitions/shop_loaders.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/shop_queue_commands.h"
#include "support/captured_log.h"
#include "support/fake_network_panel_view.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/shipped_texts.h"
#include "support/test_folders.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::IAPSystem;
using Logging::LogLevelEnum;
using TestSupport::TestFolders;

// Follows a money purchase from the product table through the fake store to a receipt or a failure
// tip, then through the history file to the game server. The handler tests join real presenters to
// fake views and step the frames by hand, since the store answers in its Update() and some
// failures wait for the next runtime step. The history tests keep pending purchases newest first
// in a JSON file. The replay tests send such entries to a local server that checks receipts with
// the same key the fake store signs with.
struct TipView : GameUI::ISimpleTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string& text) override { title = text; }
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  // Counts showings, and Hide() leaves the number alone, so a test learns how many tips came up
  // and not whether one is still open.
  void Show() override { ++opened; }
  void Hide() override {}
  Engine::SingleListener<> confirm;
  std::string title;
  int opened = 0;
};

// The purchase dialog reduced to whether it is shown. The texts, pictures and sounds are dropped
// because no test here looks at them.
struct QueryView : GameUI::IItemQueryTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override {
    return cancel.Register(std::move(action));
  }
  void SetQueryTitle(const std::string&) override {}
  void SetPaymentSprite(const Engine::Sprite&) override {}
  void SetItemTitle(const std::string&) override {}
  void SetConsumptionTitle(const std::string&) override {}
  void SetSubTitleActive(bool) override {}
  void PlayClickCancelButtonSound() override {}
  void PlayClickConfirmButtonSound() override {}
  void PlayOpenWindowSound() override {}
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  Engine::SingleListener<> confirm, cancel;
  bool shown = false;
};

// Leaves the receipt unset; RecordPurchasedProduct() takes it as a separate argument and stores it
// with the entry.
RecordPurchasedData Entry(int type, const std::string& goods) {
  RecordPurchasedData entry;
  entry.purchaseType = type;
  entry.goodsId = goods;
  return entry;
}

// Rows are type, goods id and store product id, with type 0 for diamonds, 1 for gift packs and 2
// for the season pass. The history entries further down number their types differently.
std::shared_ptr<StoreIAPProductTable> Products() {
  auto table = std::make_shared<StoreIAPProductTable>();
  table->Add({0, 2001, "com.catgame.diamond60"});
  table->Add({0, 2001, "com.catgame.second"});  // the first row of a goods counts
  table->Add({1, 2, "com.catgame.giftpack2"});
  table->Add({2, 0, "com.catgame.seasonpass"});
  table->Add({0, 2009, "com.catgame.unsold"});  // a row the store was never told of
  return table;
}

TEST(StoreIAPProductTable, FindsTheFirstRowOfATypeAndIdOrAnEmptyOne) {
  auto table = Products();
  EXPECT_EQ(table->Get(StoreIAPProductType::Diamond, 2001).ProductId, "com.catgame.diamond60");
  EXPECT_EQ(table->Get(StoreIAPProductType::GiftPack, 2).ProductId, "com.catgame.giftpack2");
  EXPECT_EQ(table->Get(StoreIAPProductType::SeasonPass, 0).ProductId, "com.catgame.seasonpass");
  // Type and id have to match in the same row: 2001 exists as a diamond goods but not as a gift
  // pack. A miss gives a row with an empty ProductId and does not throw.
  EXPECT_EQ(table->Get(StoreIAPProductType::GiftPack, 2001).ProductId, "");
  // The second row for goods 2001 is counted too; it is stored, though Get() by type and id does
  // not reach it.
  EXPECT_EQ(table->Get().size(), 5u);
}

TEST(StoreIAPProductLoader, ReadsTheRowsAfterTheHeaderAndNamesTheFileOfABrokenOne) {
  TestFolders folders;
  Engine::DI::Kernel kernel;
  auto table = std::make_shared<StoreIAPProductTable>();
  StoreIAPProductLoader loader(kernel.Get<GameFramework::CsvTableLoader>(), table);
  // Windows line ends on purpose: the product id is the last column, so a carriage return left on
  // it would make the comparison with "com.pass" fail.
  loader.Load(
      TestFolders::Write(folders.Asset("/Product/GooglePlayProduct.csv"),
                         "No,ProductType,ServerProductId,ProductId\r\n0,0,2001,com.a\r\n1,2,0,com.pass\r\n"));
  ASSERT_EQ(table->Get().size(), 2u);
  EXPECT_EQ(table->Get(StoreIAPProductType::SeasonPass, 0).ProductId, "com.pass");
  // The first row has a word where the type number belongs, the second lacks its product id.
  // Neither ends with a newline, so a last line without one is read as well.
  for (const char* row : {"2,one,7,com.b", "2,1,7"}) {
    SCOPED_TRACE(row);
    const std::string path =
        TestFolders::Write(folders.Asset("/Product/Broken.csv"),
                           std::string("No,ProductType,ServerProductId,ProductId\n") + row);
    try {
      loader.Load(path);
      ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
      // The message must hold the full path that was passed in, not just the file's name.
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

// The whole buy path with real presenters and handler; the store, the views and the frames are
// under the test's control. A test tells the store its products, runs frames until it is ready,
// then buys.
class StoreIAPHandlerTest : public ::testing::Test {
 protected:
  StoreIAPHandlerTest() {
    auto& payments = runtime->CreateObject("Payments");
    auto* list = payments.AddComponent<GameUI::SpriteWareHouse>();
    list->SetSprites({Engine::Sprite("usd")});
    // Built in the constructor's body because it needs the sprite list created just above; the
    // members it takes are already initialised by then.
    handler = std::make_shared<StoreIAPHandler>(
        std::make_shared<GameUI::ItemQueryTipPresenter>(
            queryView, texts, Engine::ComponentHandle<GameUI::SpriteWareHouse>(list).Share()),
        std::make_shared<GameUI::SimpleTipViewPresenter>(tipView), texts, presenter, table, connection);
  }
  // Buys (type, id); the receipt lands in `receipts`.
  void Buy(StoreIAPProductType type, int id) {
    // A purchase starts from an open dialog. Setting it here also means that a later `shown ==
    // false` can come only from the handler closing it.
    queryView->shown = true;
    handler->PurchaseProduct(type, id, [this](const std::string& receipt) { receipts.push_back(receipt); });
  }
  // One frame is a runtime step followed by the store's update, in that order. With the default of
  // two, the runtime steps once more after the store's first answer, so work left for the next
  // step is done as well.
  void Frames(int count = 2) {
    for (int i = 0; i < count; ++i) {
      runtime->Step();
      store->Update();
    }
  }
  bool Connecting() const { return panel->visible == TestSupport::FakeNetworkPanelView::Part::Connecting; }

  TestSupport::CapturedLog log;
  std::shared_ptr<Engine::Runtime> runtime = std::make_shared<Engine::Runtime>();
  // The store signs its receipts with this key and the completed-purchase test verifies them with
  // it, so both have to use the same object.
  std::shared_ptr<Engine::IdentityTokenSigner> key =
      std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey());
  std::shared_ptr<Engine::FakeStorePurchaseService> store =
      std::make_shared<Engine::FakeStorePurchaseService>(key);
  std::shared_ptr<StoreIAPProductTable> table = Products();
  std::shared_ptr<StoreIAPView> view = std::make_shared<StoreIAPView>(store, runtime);
  // Shares `table` with the handler, so the ids the store is told of and the ids looked up for a
  // purchase come from the same rows.
  std::shared_ptr<StoreIAPPresenter> presenter = std::make_shared<StoreIAPPresenter>(view, table);
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<TestSupport::FakeNetworkPanelView> panel =
      std::make_shared<TestSupport::FakeNetworkPanelView>();
  std::shared_ptr<GameUI::NetworkConnectionPresenter> connection =
      std::make_shared<GameUI::NetworkConnectionPresenter>(
          panel, std::make_shared<GameFramework::Timer::EventInvoker>(), texts);
  std::shared_ptr<TipView> tipView = std::make_shared<TipView>();
  std::shared_ptr<QueryView> queryView = std::make_shared<QueryView>();
  std::shared_ptr<StoreIAPHandler> handler;
  std::vector<std::string> receipts;
};

TEST_F(StoreIAPHandlerTest, ACompletedPurchaseHandsOverTheStoresReceiptForTheRowsProduct) {
  presenter->SetUp();
  Frames();
  ASSERT_TRUE(view->IsStoreReady());
  Buy(StoreIAPProductType::Diamond, 2001);
  EXPECT_TRUE(Connecting());  // until the caller's server answer
  Frames();
  ASSERT_EQ(receipts.size(), 1u);
  // Goods 2001 has two rows; the signed receipt names the first one's product, which shows which
  // id was really sent to the store.
  EXPECT_EQ(Engine::StoreReceiptSigner(key).Verify(receipts[0])->productId, "com.catgame.diamond60");
  EXPECT_EQ(log.Count(LogLevelEnum::Info, "Success buy product in IAP."), 1);
  EXPECT_EQ(tipView->opened, 0);
}

TEST_F(StoreIAPHandlerTest, EveryFailureClosesTheConnectingViewAndTheDialogAndShowsTheLocalizedReason) {
  presenter->SetUp();
  Frames();
  // The store's reason code and the text the player gets for it from the shipped English texts.
  const std::pair<const char*, const char*> reasons[] = {
      {"PurchasingUnavailable", "Purchasing is unavailable"},
      {"ExistingPurchasePending", "A purchase is already pending"},
      {"ProductUnavailable", "This product is unavailable"},
      {"SignatureInvalid", "The purchase could not be verified"},
      {"UserCancelled", "Purchase cancelled"},
      {"PaymentDeclined", "Payment declined"},
      {"DuplicateTransaction", "Duplicate transaction"},
      {"Unknown", "Unknown error"},
  };
  for (const auto& [reason, text] : reasons) {
    SCOPED_TRACE(reason);
    // Scripted before the purchase, since the store gives its answer while the frames after it
    // run.
    store->ScriptFailure(reason);
    Buy(StoreIAPProductType::GiftPack, 2);
    Frames();
    EXPECT_EQ(tipView->title, std::string("Purchase failed : ") + text);
    EXPECT_FALSE(Connecting());
    EXPECT_FALSE(queryView->shown);
  }
  // One tip for each of the eight reasons; a failure reported twice would raise this number.
  EXPECT_EQ(tipView->opened, 8);
  EXPECT_TRUE(receipts.empty());
  EXPECT_EQ(log.Count(LogLevelEnum::Info, "Failed buy product in IAP."), 8);
}

TEST_F(StoreIAPHandlerTest, AGoodsWithoutAProductRowOrAnIdTheStoreWasNotToldOfFailsWithoutTheStore) {
  // The store is told of one product only.
  view->SetProductIds({"com.catgame.diamond60"});
  Frames();
  // 2002 has no row in the table, while 2009 has one whose product id the store does not know.
  // Both end in the same message.
  for (int goods : {2002, 2009}) {
    SCOPED_TRACE(goods);
    // Cleared so that the second goods cannot pass on the text left by the first.
    tipView->title.clear();
    Buy(StoreIAPProductType::Diamond, goods);
    EXPECT_EQ(tipView->title, "Purchase failed : This product does not exist");  // at once
    EXPECT_FALSE(Connecting());
  }
  EXPECT_TRUE(store->Receipts().empty());
}

TEST_F(StoreIAPHandlerTest, BeforeTheStoreIsReadyOrAfterItFailedToStartAPurchaseFailsInTheNextFrame) {
  presenter->SetUp();  // not yet answered
  Buy(StoreIAPProductType::Diamond, 2001);
  EXPECT_TRUE(Connecting());
  // Frame order matters here: the runtime step shows the failure before store->Update() can
  // deliver the store's start. The purchase is judged by the moment it was made and is not held
  // back until the store is ready.
  Frames(1);
  EXPECT_EQ(tipView->title, "Purchase failed : Purchasing is unavailable");
  EXPECT_FALSE(Connecting());

  auto failing = std::make_shared<Engine::FakeStorePurchaseService>(key);
  failing->SetInitSucceeds(false);
  StoreIAPView failed(failing, runtime);
  failed.SetProductIds({"com.catgame.diamond60"});
  // Delivers the failed start, which the view logs as an error. A purchase after that is still
  // answered, with a failure.
  failing->Update();
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Initialize store failed"), 1);
  std::string reason;
  failed.RegisterOnPurchaseFailed([&](const std::string& text) { reason = text; });
  failed.BuyProduct("com.catgame.diamond60");
  // Still empty right after the call: the failure is put off to the next runtime step, so a caller
  // is not called back from inside BuyProduct().
  EXPECT_EQ(reason, "");
  runtime->Step();
  // The raw reason code, because no handler stands behind this view to turn it into a text.
  EXPECT_EQ(reason, "PurchasingUnavailable");
}

// The mock needs neither frames nor a store: it calls back inside BuyProduct(). What it hands over
// on success is a fixed sentence and not a receipt.
TEST(MockStoreIAP, AKnownProductCompletesAtOnceWithProductIsExist) {
  TestSupport::CapturedLog log;
  MockStoreIAP mock;
  mock.SetProductIds({"a"});
  std::string completed, failed;
  mock.RegisterOnPurchaseComplete([&](const std::string& text) { completed = text; });
  mock.RegisterOnPurchaseFailed([&](const std::string& text) { failed = text; });
  mock.BuyProduct("a");
  mock.BuyProduct("b");
  EXPECT_EQ(completed, "product is exist");
  EXPECT_EQ(failed, "product is not exist");
  EXPECT_EQ(log.Count(LogLevelEnum::Info, "Success buy product in mock IAP."), 1);
  EXPECT_EQ(log.Count(LogLevelEnum::Info, "Failed buy product in mock IAP."), 1);
}

struct HistoryTest : ::testing::Test {
  // A new holder and reader over the same folder, as after a restart of the game. What they return
  // must have come from the file and not from an earlier object's memory.
  std::shared_ptr<RecordPurchasedHistoryLocalTxtHolder> Start() {
    return std::make_shared<RecordPurchasedHistoryLocalTxtHolder>(
        std::make_shared<RecordPurchasedHistoryLocalTxtReader>(
            std::make_shared<GameFramework::LocalDataSaver>(),
            std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()),
            std::make_shared<GameUI::SimpleTipViewPresenter>(tip), folders.Folders()));
  }
  std::string Path() const { return folders.Data("/AccountData/PurchasedCreditItemHistory.txt"); }
  std::string File() const {
    std::string text = TestFolders::Read(Path());
    // Drops a UTF-8 byte order mark (three bytes), and the loop below drops line ends, so the
    // tests compare the JSON text alone.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text = text.substr(3);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  // Public and static, so the replay tests can use it as well.
  static std::vector<std::string> Goods(const std::vector<RecordPurchasedData>& entries) {
    std::vector<std::string> goods;
    for (const auto& entry : entries) goods.push_back(entry.goodsId);
    return goods;
  }

  TestFolders folders;
  TestSupport::CapturedLog log;
  std::shared_ptr<TipView> tip = std::make_shared<TipView>();
};

TEST_F(HistoryTest, NewestFirstWithItsReceiptAndRemovingTakesTheNewest) {
  auto history = Start();
  history->WriteDefaultData();
  EXPECT_EQ(File(), R"({"Items":[]})");
  history->RemoveFirstPurchasedProduct();  // from empty: rewritten empty
  EXPECT_EQ(File(), R"({"Items":[]})");
  history->RecordPurchasedProduct(Entry(0, "2001"), "receipt-a");
  history->RecordPurchasedProduct(Entry(1, "2"), "receipt-b");
  // receipt-b was recorded last and stands first. The later checks and the replay rely on this
  // order, with index 0 as the newest entry.
  EXPECT_EQ(File(), R"({"Items":[{"purchaseType":1,"goodsId":"2","receipt":"receipt-b","petId":0},)"
                    R"({"purchaseType":0,"goodsId":"2001","receipt":"receipt-a","petId":0}]})");
  // Read through a new holder, so the order is proved to survive in the file.
  EXPECT_EQ(Goods(Start()->GetRecordPurchasedArray()), (std::vector<std::string>{"2", "2001"}));
  // "First" is the front of the list, so this takes goods 2, recorded last, and leaves 2001 with
  // its own receipt.
  history->RemoveFirstPurchasedProduct();
  const auto left = history->GetRecordPurchasedArray();
  ASSERT_EQ(Goods(left), std::vector<std::string>{"2001"});
  EXPECT_EQ(left[0].receipt, "receipt-a");
  // An existing history is left alone by the default data.
  Start()->WriteDefaultData();
  EXPECT_EQ(Goods(Start()->GetRecordPurchasedArray()), std::vector<std::string>{"2001"});
}

TEST_F(HistoryTest, AnEntryWrittenWithoutAReceiptReadsWithAnEmptyOne) {
  // Lacks both `receipt` and `petId`; missing keys are filled with defaults and the entry is kept.
  TestFolders::Write(Path(), R"({"Items":[{"purchaseType":0,"goodsId":"2003"}]})");
  const auto entries = Start()->GetRecordPurchasedArray();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].goodsId, "2003");
  EXPECT_EQ(entries[0].receipt, "");
}

TEST_F(HistoryTest, AFileThatIsNotJsonIsReportedAndRewrittenEmpty) {
  // Plain text, an empty file, and valid JSON whose type is a string instead of a number. Unlike a
  // missing key, a value of the wrong type costs the whole list.
  for (const char* text : {"not json", "", R"({"Items":[{"purchaseType":"x"}]})"}) {
    SCOPED_TRACE(text);
    TestFolders::Write(Path(), text);
    // Cleared in each pass so that the tip must come from this text and not the one before.
    tip->title.clear();
    EXPECT_TRUE(Start()->GetRecordPurchasedArray().empty());
    EXPECT_EQ(tip->title, "Purchase data is broke.");
    EXPECT_EQ(File(), R"({"Items":[]})");
  }
  // One fatal entry for each of the three texts, as the log is shared by the whole loop.
  EXPECT_EQ(log.Count(LogLevelEnum::Fatal, "Phone write purchase error, please connect to company."), 3);
}

// The reader for play without a history file: recording is accepted, and nothing can be read back.
TEST(RecordPurchasedHistoryLocalTempReader, KeepsNothing) {
  RecordPurchasedHistoryLocalTempReader reader;
  reader.WriteDefaultData();
  reader.RecordPurchasedProduct(Entry(0, "2001"), "r");
  EXPECT_TRUE(reader.GetRecordPurchasedArray().empty());
  EXPECT_EQ(reader.FilePath(), "");
}

// The replay against the local server on 127.0.0.1, whose store key is the test's.
class ReplayTest : public ::testing::Test {
 protected:
  // Static because it runs in the initialiser of `server`, before the fixture is fully built. The
  // server then accepts receipts signed with `key`.
  static LocalServer::GameServerOptions Options(std::shared_ptr<Engine::IdentityTokenSigner> key) {
    LocalServer::GameServerOptions options;
    options.receiptVerifier = CatGame::StoreReceiptVerifier(std::move(key));
    return options;
  }
  void SetUp() override {
    server.Start("replay-device");
    store.Initialize({"com.catgame.diamond60", "com.catgame.diamond330", "com.catgame.giftpack2",
                      "com.catgame.seasonpass"},
                     nullptr);
    // The store's start is answered in Update(), so without this call the purchases made by
    // Receipt() would come before it is ready.
    store.Update();
  }
  void TearDown() override { server.Stop(); }

  std::string Receipt(const std::string& product) {
    std::string receipt;
    store.Purchase(
        product, [&](const std::string& r) { receipt = r; }, nullptr);
    // The answer arrives in here and fills `receipt` through the reference, so it has to run
    // before the return. The game server hears nothing of this purchase, and no diamonds are
    // granted yet.
    store.Update();
    return receipt;
  }
  // Asks the server for the balance, so the tests compare what was really granted. These calls do
  // not show up in server.Sent(), which keeps the lists of sent paths to the replay's own
  // requests.
  int Diamonds() {
    return nlohmann::json::parse(
        server.Call("GetAccountInfo", R"({"PlayerID":")" + server.playerId + R"("})"))["CurrentDiamonds"];
  }
  // Runs the replay to its end (or the poll's bound).
  bool Replay(RecoverPurchasedDisconnectHistoryConditionalTriggerCommand& command) {
    bool ended = false;
    // Registered before Execute(), so an end reached inside that call, as may happen with nothing
    // to send, is not missed. The subscription is held until polling is over.
    auto subscription = command.RegisterOnEndOfExecuted([&] { ended = true; });
    command.Execute();
    // False means that the end was not reported within the poll's bound, so the tests assert on it
    // before they look at the results.
    return TestSupport::PollUntil(*server.transport, [&] { return ended; });
  }
  std::shared_ptr<RecoverPurchasedDisconnectHistoryConditionalTriggerCommand> Command(
      std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> holder) {
    auto& rig = server.rig;
    return std::make_shared<RecoverPurchasedDisconnectHistoryConditionalTriggerCommand>(
        std::move(holder), server.account, rig.Make<GameNetwork::PurchaseStoreGiftPackItemCommand>(),
        std::make_shared<GameUI::SimpleTipViewPresenter>(tip),
        rig.Make<GameNetwork::PurchaseStoreItemCommand>(),
        rig.Make<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand>(),
        rig.Make<GameNetwork::PurchasePassTicketCommand>());
  }
  std::shared_ptr<RecordPurchasedHistoryLocalTxtHolder> History() {
    return std::make_shared<RecordPurchasedHistoryLocalTxtHolder>(
        std::make_shared<RecordPurchasedHistoryLocalTxtReader>(
            std::make_shared<GameFramework::LocalDataSaver>(),
            std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()),
            std::make_shared<GameUI::SimpleTipViewPresenter>(tip), folders.Folders()));
  }
  std::vector<std::string> SentPaths() const {
    std::vector<std::string> paths;
    for (const auto& sent : server.Sent()) paths.push_back(sent.substr(0, sent.find(' ')));
    return paths;
  }

  // Has to be declared before `server` and `store`: both initialisers read it, and members are
  // built in order of declaration.
  std::shared_ptr<Engine::IdentityTokenSigner> key =
      std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey());
  TestSupport::LocalServerRig server{Options(key)};
  Engine::FakeStorePurchaseService store{key};
  TestFolders folders;
  std::shared_ptr<TipView> tip = std::make_shared<TipView>();
};

TEST_F(ReplayTest, SendsTheNewestFirstWithItsReceiptAndEmptiesTheHistory) {
  auto history = History();
  history->WriteDefaultData();
  const int start = Diamonds();
  history->RecordPurchasedProduct(Entry(0, "2001"), Receipt("com.catgame.diamond60"));
  history->RecordPurchasedProduct(Entry(0, "2002"), Receipt("com.catgame.diamond330"));
  // History type 3 goes out as PurchasePassTicket, although the product table has the season pass
  // as type 2.
  history->RecordPurchasedProduct(Entry(3, "0"), Receipt("com.catgame.seasonpass"));
  ASSERT_TRUE(Replay(*Command(history)));
  EXPECT_EQ(SentPaths(),
            (std::vector<std::string>{"PurchasePassTicket", "PurchaseStoreItem", "PurchaseStoreItem"}));
  // Index 1 is the second request: 2002 was recorded after 2001, so it goes before it.
  EXPECT_NE(server.Sent()[1].find(R"("GoodsID":2002)"), std::string::npos) << server.Sent()[1];
  // No receipt is logged.
  for (const auto& message : server.rig.Messages()) {
    for (const auto& receipt : store.Receipts())
      EXPECT_EQ(message.find(receipt), std::string::npos) << message;
  }
  EXPECT_TRUE(history->GetRecordPurchasedArray().empty());
  // 60 and 330 from the two diamond goods; the pass, sent first, adds no diamonds.
  EXPECT_EQ(Diamonds(), start + 60 + 330);
  EXPECT_EQ(tip->opened, 0);
}

TEST_F(ReplayTest, AReceiptAlreadyCountedIsConfirmedAndGrantsNothingMore) {
  auto history = History();
  history->WriteDefaultData();
  const std::string receipt = Receipt("com.catgame.diamond60");
  nlohmann::json body = {{"PlayerID", server.playerId}, {"GoodsID", 2001}, {"Payload", receipt}};
  // Spends the receipt directly, so the server has already counted it when the replay sends it
  // again.
  ASSERT_NE(server.Call("PurchaseStoreItem", body.dump()).find(R"("Result":true)"), std::string::npos);
  const int counted = Diamonds();
  history->RecordPurchasedProduct(Entry(0, "2001"), receipt);  // the answer was lost
  ASSERT_TRUE(Replay(*Command(history)));
  EXPECT_TRUE(history->GetRecordPurchasedArray().empty());
  // Compared with the balance after the first grant: the repeat is answered as a success, which
  // removes the entry, but adds nothing.
  EXPECT_EQ(Diamonds(), counted);
}

TEST_F(ReplayTest, ARefusalStopsItKeepingThatEntryAndTheOlderOnes) {
  auto history = History();
  history->WriteDefaultData();
  const int start = Diamonds();
  history->RecordPurchasedProduct(Entry(0, "2001"), Receipt("com.catgame.diamond60"));
  // The newest entry, so it is sent first and refused for want of a receipt.
  history->RecordPurchasedProduct(Entry(0, "2002"), "");  // written before receipts were kept
  ASSERT_TRUE(Replay(*Command(history)));
  // A single request: the older 2001 has a good receipt, yet it is not tried after the refusal.
  // Both entries stay in the history, and the balance does not move.
  EXPECT_EQ(SentPaths(), std::vector<std::string>{"PurchaseStoreItem"});
  EXPECT_EQ(tip->title, "Recover credit purchase failed.");
  EXPECT_EQ(HistoryTest::Goods(history->GetRecordPurchasedArray()),
            (std::vector<std::string>{"2002", "2001"}));
  EXPECT_EQ(Diamonds(), start);
}

TEST_F(ReplayTest, AFinalFailureOrAnUnknownTypeEndsTheStep) {
  // Counts the messages containing the text; each comparison adds 0 or 1, so a message counts once
  // however often the text occurs in it.
  auto logged = [this](const std::string& text) {
    int count = 0;
    for (const auto& message : server.rig.Messages()) count += message.find(text) != std::string::npos;
    return count;
  };
  auto history = History();
  history->WriteDefaultData();
  history->RecordPurchasedProduct(Entry(0, "2001"), "not a store receipt");  // the server's 403
  // Recorded last and so handled first. It is dropped from the history and the replay goes on to
  // 2001, whose failure leaves that entry in place; that is why 2001 alone remains.
  history->RecordPurchasedProduct(Entry(7, "2001"), "r");
  ASSERT_TRUE(Replay(*Command(history)));
  EXPECT_EQ(logged("Pending purchase of an unknown type dropped: type 7 goods 2001"), 1);
  EXPECT_EQ(logged("Pending purchase not confirmed, kept for the next start: type 0 goods 2001"), 1);
  EXPECT_EQ(HistoryTest::Goods(history->GetRecordPurchasedArray()), std::vector<std::string>{"2001"});
  // The rejected payload itself must not appear in the messages, just the type and goods.
  EXPECT_EQ(logged("not a store receipt"), 0);
}

TEST_F(ReplayTest, InMemoryThereIsNothingToReplay) {
  auto holder = std::make_shared<RecordPurchasedHistoryLocalTxtHolder>(
      std::make_shared<RecordPurchasedHistoryLocalTempReader>());
  // With an empty history the command still has to report its end; otherwise Replay() would run to
  // the poll's bound and return false.
  ASSERT_TRUE(Replay(*Command(holder)));
  EXPECT_TRUE(server.Sent().empty());
}

}  // namespace
