// Purchases: money through a receipt the store confirms (once), currencies from the balance, limits.
#include <chrono>
#include <nlohmann/json.hpp>

#include "server_fixture.h"

namespace ServerTest {
namespace {

using Json = nlohmann::json;

class PurchaseTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    account_ = CreateAccount();
  }

  LocalServer::ServerReply Buy(const std::string& path, Json request) {
    request["PlayerID"] = account_.playerId;
    return Post(path, request.dump(), account_.token);
  }

  Json Balances() { return Json::parse(Buy("GetAccountInfo", Json::object()).body); }

  Account account_;
};

// A civil time of the server's clock (UTC).
std::chrono::system_clock::time_point At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                         int second = 0) {
  return std::chrono::sys_days(std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month),
                                                           std::chrono::day(day)}) +
         std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
}

TEST_F(PurchaseTest, MoneyGoodsNeedAReceiptTheStoreConfirmsForTheirProductAndEachReceiptCountsOnce) {
  now_ = At(2026, 6, 1);  // inside the money gift pack's sale
  int diamonds = Balances()["CurrentDiamonds"];
  auto result = [&](const char* path, Json request) {
    auto reply = Buy(path, std::move(request));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return Json::parse(reply.body)["Result"].get<bool>();
  };
  // Diamond pack 2001 (60 diamonds) is paid with money: "com.catgame.diamond60" by the product table.
  // No receipt, another product's or a used one is the answer's `Result` false; a receipt the store did
  // not issue is refused outright.
  EXPECT_FALSE(result("PurchaseStoreItem", {{"GoodsID", 2001}, {"Payload", ""}}));
  EXPECT_EQ(Buy("PurchaseStoreItem", {{"GoodsID", 2001}, {"Payload", "forged"}}).status, 403);
  EXPECT_FALSE(
      result("PurchaseStoreItem", {{"GoodsID", 2001}, {"Payload", "valid-com.catgame.diamond330#1"}}));
  EXPECT_TRUE(result("PurchaseStoreItem", {{"GoodsID", 2001}, {"Payload", "valid-com.catgame.diamond60#1"}}));
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds + 60);
  // The same player's replay of that purchase is confirmed and grants nothing again.
  EXPECT_TRUE(result("PurchaseStoreItem", {{"GoodsID", 2001}, {"Payload", "valid-com.catgame.diamond60#1"}}));
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds + 60);
  // Used for other goods, or by another player: refused.
  EXPECT_FALSE(
      result("PurchaseStoreItem", {{"GoodsID", 2002}, {"Payload", "valid-com.catgame.diamond60#1"}}));
  EXPECT_FALSE(
      result("PurchaseStoreGiftPackItem", {{"GiftID", 2}, {"Payload", "valid-com.catgame.diamond60#1"}}));
  const Account other = CreateAccount("device-2");
  auto otherReply =
      Post("PurchaseStoreItem",
           Json{{"PlayerID", other.playerId}, {"GoodsID", 2001}, {"Payload", "valid-com.catgame.diamond60#1"}}
               .dump(),
           other.token);
  ASSERT_EQ(otherReply.status, 200);
  EXPECT_FALSE(Json::parse(otherReply.body)["Result"].get<bool>());
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds + 60);

  verifierEnabled_ = false;
  EXPECT_EQ(Buy("Player/PurchasePassTicket", {{"Payload", "valid-com.catgame.seasonpass#2"}}).status, 403);
  EXPECT_FALSE(Json::parse(Buy("Player/GetSeasonPassInfo", Json::object()).body)["HasTicket"].get<bool>());
  verifierEnabled_ = true;
  EXPECT_TRUE(result("Player/PurchasePassTicket", {{"Payload", "valid-com.catgame.seasonpass#2"}}));
  EXPECT_TRUE(Json::parse(Buy("Player/GetSeasonPassInfo", Json::object()).body)["HasTicket"].get<bool>());
  EXPECT_TRUE(result("Player/PurchasePassTicket", {{"Payload", "valid-com.catgame.seasonpass#2"}}));
  EXPECT_TRUE(
      result("PurchaseStoreGiftPackItem", {{"GiftID", 2}, {"Payload", "valid-com.catgame.giftpack2#3"}}));
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds + 260);
  // Replayed, the pack grants nothing more.
  EXPECT_TRUE(
      result("PurchaseStoreGiftPackItem", {{"GiftID", 2}, {"Payload", "valid-com.catgame.giftpack2#3"}}));
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds + 260);
}

TEST_F(PurchaseTest, CurrencyGoodsAreTakenFromTheBalance) {
  Json before = Balances();
  // Coin pack 1101: 10 diamonds for 1000 coins; item 1003: 15 diamonds for one firework.
  ASSERT_EQ(Buy("PurchaseStoreItem", {{"GoodsID", 1101}, {"Payload", ""}}).status, 200);
  ASSERT_EQ(Buy("PurchaseStoreItem", {{"GoodsID", 1003}, {"Payload", ""}}).status, 200);
  Json after = Balances();
  EXPECT_EQ(after["CurrentDiamonds"], before["CurrentDiamonds"].get<int>() - 25);
  EXPECT_EQ(after["CurrentCredits"], before["CurrentCredits"].get<int>() + 1000);
  EXPECT_EQ(Json::parse(Buy("GetPlayerItemCount", Json::object()).body)["Items"][2]["Count"], 1);
  EXPECT_EQ(Json::parse(Buy("Player/GetPurchaseInfo", Json::object()).body)["AccumulateDiamonds"], 25);
  EXPECT_EQ(Buy("PurchaseStoreItem", {{"GoodsID", 424242}, {"Payload", ""}}).status, 400);

  // The shop leaves the balance check to the server and answers `Result` false with its own tip: a
  // short balance is that refusal, not an error status, on every purchase path.
  Buy("PlayerUseDiamond", {{"Diamonds", after["CurrentDiamonds"]}});
  Buy("PlayerUseCredit", {{"Credits", after["CurrentCredits"]}});
  struct Case {
    const char* path;
    Json request;
  };
  for (const Case& c :
       {Case{"PurchaseStoreItem", {{"GoodsID", 1101}, {"Payload", ""}}},
        Case{"PurchaseStoreGiftPackItem", {{"GiftID", 1}, {"Payload", ""}}},
        Case{"PurchaseStorePetApparelGiftPackItem", {{"GiftID", 5}, {"PetID", 0}, {"Payload", ""}}}}) {
    auto reply = Buy(c.path, c.request);
    ASSERT_EQ(reply.status, 200) << c.path << ": " << reply.body;
    EXPECT_FALSE(Json::parse(reply.body)["Result"].get<bool>()) << c.path;
  }
  Json refused = Balances();
  EXPECT_EQ(refused["CurrentDiamonds"], 0);
  EXPECT_EQ(refused["CurrentCredits"], 0);
  EXPECT_EQ(Json::parse(Buy("GetPlayerGiftPackPurchaseCount", Json::object()).body)["PurchaseInfos"],
            Json::array());
  EXPECT_TRUE(Json::parse(Buy("GetSpecificPlayerPetApparels", {{"PetID", 0}}).body)["PetItemList"].empty());
}

TEST_F(PurchaseTest, ALimitedGoodsIsRefusedUnchargedOnceBoughtItsLimitThatServerDay) {
  // Coin pack 1102 (50 diamonds, 5500 coins) may be bought three times a day by the client's limit table.
  Buy("AddPlayerDiamond", {{"AddDiamond", 1000}, {"ActionID", 0}});
  auto buy = [&] {
    auto reply = Buy("PurchaseStoreItem", {{"GoodsID", 1102}, {"Payload", ""}});
    EXPECT_EQ(reply.status, 200) << reply.body;
    return Json::parse(reply.body)["Result"].get<bool>();
  };
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(buy()) << i;
  Json bought = Balances();
  EXPECT_FALSE(buy());
  EXPECT_EQ(Balances(), bought) << "nothing charged or given";
  EXPECT_EQ(Json::parse(Buy("Player/GetPurchaseInfo", Json::object()).body)["AccumulateDiamonds"], 150);
  // Other goods are not limited.
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(Json::parse(Buy("PurchaseStoreItem", {{"GoodsID", 1101}, {"Payload", ""}}).body)["Result"]
                    .get<bool>());

  // The next day of the server's clock allows three again, also across a restart.
  now_ += std::chrono::hours(24);
  StopServer();
  StartServer();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(buy()) << i;
  EXPECT_FALSE(buy());
  EXPECT_EQ(Balances()["CurrentDiamonds"], bought["CurrentDiamonds"].get<int>() - 40 - 150);
}

TEST_F(PurchaseTest, GiftPacksKeepTheirPurchaseLimitAndGiveTheirContents) {
  // Pack 1: 100 diamonds, limit 1, gives 5000 coins and 5 cheese.
  Json before = Balances();
  auto first = Buy("PurchaseStoreGiftPackItem", {{"GiftID", 1}, {"Payload", ""}});
  ASSERT_EQ(first.status, 200) << first.body;
  Json answer = Json::parse(first.body);
  EXPECT_TRUE(answer["Result"].get<bool>());
  EXPECT_EQ(answer["GoodsContentList"].size(), 2u);
  Buy("AddPlayerDiamond", {{"AddDiamond", 500}, {"ActionID", 0}});
  auto second = Buy("PurchaseStoreGiftPackItem", {{"GiftID", 1}, {"Payload", ""}});
  EXPECT_FALSE(Json::parse(second.body)["Result"].get<bool>());
  Json after = Balances();
  EXPECT_EQ(after["CurrentDiamonds"], before["CurrentDiamonds"].get<int>() - 100 + 500);
  EXPECT_EQ(after["CurrentCredits"], before["CurrentCredits"].get<int>() + 5000);
  EXPECT_EQ(Json::parse(Buy("GetPlayerGiftPackPurchaseCount", Json::object()).body)["PurchaseInfos"],
            Json::parse(R"([{"GiftID":1,"PurchaseCount":1}])"));
  // Pack 4 (300 diamonds) gives cat 3: refused unpaid once the player has that cat.
  Buy("AddNewPet", {{"PetID", 3}});
  int diamonds = Balances()["CurrentDiamonds"];
  auto catPack = Buy("PurchaseStoreGiftPackItem", {{"GiftID", 4}, {"Payload", ""}});
  EXPECT_FALSE(Json::parse(catPack.body)["Result"].get<bool>());
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds);
  // An apparel pack is bought for one cat through its own path.
  EXPECT_EQ(Buy("PurchaseStoreGiftPackItem", {{"GiftID", 3}, {"Payload", ""}}).status, 400);
}

TEST_F(PurchaseTest, AnApparelPackGoesToACatThatOwnsNoneOfItsPieces) {
  // Pack 3: 150 diamonds, apparel 10001 and 20001.
  Buy("AddPlayerDiamond", {{"AddDiamond", 500}, {"ActionID", 0}});
  Buy("AddPlayerPetOwnedApparels", {{"PetID", 0}, {"ItemType", 1}, {"ItemID", 20001}});
  EXPECT_EQ(Json::parse(Buy("GetPlayerGiftPackPetApparel", {{"GiftID", 3}}).body)["Pets"], Json::array({0}));
  int diamonds = Balances()["CurrentDiamonds"];
  auto refused = Buy("PurchaseStorePetApparelGiftPackItem", {{"GiftID", 3}, {"PetID", 0}, {"Payload", ""}});
  EXPECT_FALSE(Json::parse(refused.body)["Result"].get<bool>());
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds);

  Buy("AddNewPet", {{"PetID", 4}});
  auto bought = Buy("PurchaseStorePetApparelGiftPackItem", {{"GiftID", 3}, {"PetID", 4}, {"Payload", ""}});
  Json answer = Json::parse(bought.body);
  EXPECT_TRUE(answer["Result"].get<bool>());
  EXPECT_EQ(answer["ItemIDList"], "10001-20001");
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds - 150);
  EXPECT_EQ(Json::parse(Buy("GetSpecificPlayerPetApparels", {{"PetID", 4}}).body)["PetItemList"].size(), 2u);
  // A cat the player does not own: refused, nothing paid.
  auto notOwned = Buy("PurchaseStorePetApparelGiftPackItem", {{"GiftID", 3}, {"PetID", 6}, {"Payload", ""}});
  ASSERT_EQ(notOwned.status, 200) << notOwned.body;
  EXPECT_FALSE(Json::parse(notOwned.body)["Result"].get<bool>());
  EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds - 150);
}

TEST_F(PurchaseTest, APackWithASalePeriodSellsAfterItsStartUpToTheDayAfterItsEnd) {
  // Pack 2 (money) sells from 2026-01-01-00:00:00 to 2099-12-31-23:59:59 and the day after.
  const struct {
    std::chrono::system_clock::time_point now;
    bool sold;
  } cases[] = {
      {At(2026, 1, 1), false},          {At(2026, 1, 1, 0, 0, 1), true}, {At(2100, 1, 1, 23, 59, 59), true},
      {At(2100, 1, 2, 0, 0, 0), false}, {At(2025, 12, 31, 12), false},
  };
  int receipt = 0;
  for (const auto& c : cases) {
    now_ = c.now;
    const int diamonds = Balances()["CurrentDiamonds"];
    auto reply =
        Buy("PurchaseStoreGiftPackItem",
            {{"GiftID", 2}, {"Payload", "valid-com.catgame.giftpack2#" + std::to_string(++receipt)}});
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(Json::parse(reply.body)["Result"].get<bool>(), c.sold) << receipt;
    EXPECT_EQ(Balances()["CurrentDiamonds"], diamonds + (c.sold ? 200 : 0)) << receipt;
  }
}

}  // namespace
}  // namespace ServerTest
