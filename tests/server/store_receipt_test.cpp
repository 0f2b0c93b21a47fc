// Money purchases in the embedded game: the store fake's receipts, signed with the run's key, are confirmed
// by the local server that got the key, counted once, and stay counted across a restart on the same file.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "app/local_server.h"
#include "engine/services/identity_token.h"
#include "engine/services/store_purchase.h"
#include "server_fixture.h"
#include "support/test_folders.h"

namespace ServerTest {
namespace {

using Json = nlohmann::json;

// Diamond pack 2001: 60 diamonds, paid with money.
constexpr int kDiamondPack = 2001;

class StoreReceiptTest : public ::testing::Test {
 protected:
  ~StoreReceiptTest() override { StopServer(); }

  void StartServer(std::shared_ptr<const Engine::IdentityTokenSigner> key) {
    StopServer();
    server_.Start(
        folders_.Data(""), CATGAME_SOURCE_DIR "/assets", [](const std::string&) {}, std::move(key));
    std::string base = server_.BaseAddress();
    int port = std::stoi(base.substr(std::string("http://127.0.0.1:").size()));
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
  }
  void StopServer() {
    client_.reset();  // its kept-alive connection first, so the server does not wait it out
    server_.Stop();
  }
  // Logs the device in (a new account the first time) and keeps its token.
  void LogIn() {
    auto reply = Post("CreateAccount", Json{{"DeviceID", "device-1"}, {"DeviceInfo", "test phone"}}.dump());
    ASSERT_EQ(reply.status, 200) << reply.body;
    Json answer = Json::parse(reply.body);
    playerId_ = answer["PlayerID"];
    token_ = answer[GameNetwork::ProtocolHeaders::kSessionTokenMember];
  }
  LocalServer::ServerReply Post(const std::string& path, const std::string& body,
                                const std::string& requestId = {}) {
    return ServerFixture::PostWith(*client_, path, body, token_, requestId);
  }
  LocalServer::ServerReply BuyPack(const std::string& receipt, const std::string& requestId) {
    return Post("PurchaseStoreItem",
                Json{{"PlayerID", playerId_}, {"GoodsID", kDiamondPack}, {"Payload", receipt}}.dump(),
                requestId);
  }
  int Diamonds() {
    auto reply = Post("GetAccountInfo", Json{{"PlayerID", playerId_}}.dump());
    EXPECT_EQ(reply.status, 200) << reply.body;
    return Json::parse(reply.body)["CurrentDiamonds"];
  }
  // A pack bought at the store fake of a run with this key.
  static std::string Receipt(std::shared_ptr<const Engine::IdentityTokenSigner> key) {
    Engine::FakeStorePurchaseService store(std::move(key));
    store.Initialize({"com.catgame.diamond60"}, nullptr);
    store.Update();
    std::string receipt;
    store.Purchase(
        "com.catgame.diamond60", [&](const std::string& r) { receipt = r; }, nullptr);
    store.Update();
    return receipt;
  }
  static bool Result(const LocalServer::ServerReply& reply) {
    return Json::parse(reply.body)["Result"].get<bool>();
  }

  TestSupport::TestFolders folders_;
  std::shared_ptr<const Engine::IdentityTokenSigner> runKey_ =
      std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey());
  CatGame::EmbeddedServer server_;
  std::unique_ptr<httplib::Client> client_;
  std::string playerId_;
  std::string token_;
};

TEST_F(StoreReceiptTest, APackIsCountedOnceForItsReceiptAlsoAfterARestartOnTheSameFile) {
  StartServer(runKey_);
  LogIn();
  const int start = Diamonds();
  const std::string receipt = Receipt(runKey_);

  auto first = BuyPack(receipt, "buy-1");
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_TRUE(Result(first));
  EXPECT_EQ(Diamonds(), start + 60);
  // The client's resend of the same request gets the first answer; the receipt again (the client's replay
  // of a purchase whose answer it lost) is confirmed but no second pack.
  EXPECT_EQ(BuyPack(receipt, "buy-1").body, first.body);
  auto again = BuyPack(receipt, "buy-2");
  ASSERT_EQ(again.status, 200);
  EXPECT_TRUE(Result(again));
  EXPECT_EQ(Diamonds(), start + 60);

  StartServer(runKey_);
  LogIn();
  EXPECT_EQ(Diamonds(), start + 60);
  EXPECT_EQ(BuyPack(receipt, "buy-1").body, first.body);
  EXPECT_TRUE(Result(BuyPack(receipt, "buy-3")));
  EXPECT_EQ(Diamonds(), start + 60);

  // A new purchase is a new receipt: one more pack, once.
  const std::string second = Receipt(runKey_);
  EXPECT_TRUE(Result(BuyPack(second, "buy-4")));
  EXPECT_TRUE(Result(BuyPack(second, "buy-5")));
  EXPECT_EQ(Diamonds(), start + 120);
}

TEST_F(StoreReceiptTest, AServerWithoutTheRunsKeyRefusesItsReceiptsAndCountsNothing) {
  auto otherKey = std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey());
  const struct {
    const char* what;
    std::shared_ptr<const Engine::IdentityTokenSigner> serverKey;
    std::string receipt;
    int status;
  } cases[] = {
      {"a server started without a key", nullptr, Receipt(runKey_), 403},
      {"a server of another run", otherKey, Receipt(runKey_), 403},
      {"a login token of the run's key", runKey_, runKey_->Issue("FB", "com.catgame.diamond60\ntxn"), 403},
      {"a made-up receipt", runKey_, "receipt-data", 403},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartServer(c.serverKey);
    LogIn();
    const int start = Diamonds();
    EXPECT_EQ(BuyPack(c.receipt, "").status, c.status);
    EXPECT_EQ(Diamonds(), start);
  }
  // No receipt at all is the client's purchase recovery: an answer it can report, not an error.
  auto recovery = BuyPack("", "");
  ASSERT_EQ(recovery.status, 200);
  EXPECT_FALSE(Result(recovery));
}

}  // namespace
}  // namespace ServerTest
