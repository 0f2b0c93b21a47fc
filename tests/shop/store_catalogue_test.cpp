// The store catalogue, the gift packs and the search of what their goods give.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "network/account/account_info.h"
#include "network/commands/store_commands.h"
#include "network/records/item_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/goods_content_protocol_finder.h"
#include "support/captured_log.h"
#include "support/protocol_rig.h"

namespace {

using namespace GameNetwork;
using GameLogic::IAPSystem::GetGoodsContentProtocolHolder;
using GameLogic::IAPSystem::GoodsContentProtocolFinder;

// Only the id and a name made from it are set, so Row(1001) is called "Goods 1001" and the other
// fields keep their defaults. A blank row, by contrast, shows GoodsID 0, which the tests below use
// to tell it from a found one.
ItemObject Row(int goodsId) {
  ItemObject item;
  item.GoodsID = goodsId;
  item.Name = "Goods " + std::to_string(goodsId);
  return item;
}

StoreObject Store(const std::string& name, const std::string& slogan, std::vector<ItemObject> items) {
  StoreObject store;
  store.Name = name;
  store.Des = slogan;
  store.Items = std::move(items);
  return store;
}

// The holder is filled through the same setter a reply uses, and GetNetProtocolPackage gives that
// reply back, so a test can compare what a lookup returns with the very elements of the arrays.
std::shared_ptr<GetStoreInfoProtocolHolder> Catalogue(std::vector<StoreObject> stores) {
  auto reply = std::make_shared<GetStoreInfoResultPackage>();
  reply->Stores = std::move(stores);
  auto holder = std::make_shared<GetStoreInfoProtocolHolder>();
  holder->SetNetProtocolPackage(reply);
  return holder;
}

// The name match is exact in case: "coin" at index 0 is passed over, "Coin" at index 1 is taken,
// and the second "Coin" at index 2 is not reached by name. Goods 1101 stands in both the Coin and
// the Diamond store, which gives the search by id a duplicate to choose from.
TEST(GetStoreInfoProtocolHolder, APageReadsTheFirstStoreOfItsNameAndItsOwnRows) {
  auto holder =
      Catalogue({Store("coin", "lower case", {Row(1)}), Store("Coin", "first", {Row(1001), Row(1101)}),
                 Store("Coin", "second", {Row(9)}), Store("Diamond", "gems", {Row(2001), Row(1101)})});
  EXPECT_EQ(holder->GetStoreSlogan(StoreEnum::Coin), "first");
  EXPECT_EQ(holder->GetStore(StoreEnum::Coin)->Des, "first");
  EXPECT_EQ(holder->GetStore(StoreEnum::Cloth), nullptr);
  // Held by reference on purpose: the rename below must show in Stores[1].Items[0], which it would
  // not if the page were handed out as a copy.
  std::vector<ItemObject>& rows = holder->GetStoreItems(StoreEnum::Coin);
  ASSERT_EQ(rows.size(), 2u);
  rows[0].Name = "changed";
  EXPECT_EQ(holder->GetNetProtocolPackage()->Stores[1].Items[0].Name, "changed")
      << "the catalogue's own array";
  // The boost items are the Coin store's first rows.
  EXPECT_EQ(holder->GetInteractiveItem(ItemEnum::IntimacyFruit).GoodsID, 1101);
  // With two rows, index 1 gave 1101 above; this item asks for index 2 and gets a blank row
  // instead of a read past the end.
  EXPECT_EQ(holder->GetInteractiveItem(ItemEnum::ShinningFirework).GoodsID, 0)
      << "the first index past the rows";
  EXPECT_EQ(holder->GetInteractiveItem(ItemEnum::Cheese).GoodsID, 0) << "past the rows: a blank row";
  // Comparing addresses proves two things at once: the result points into the catalogue, and of
  // the two rows with id 1101 the one in the earlier store wins.
  EXPECT_EQ(holder->GetStoreItemById(1101), &holder->GetNetProtocolPackage()->Stores[1].Items[1]);
  EXPECT_EQ(holder->GetStoreItemById(2001)->GoodsID, 2001);
  EXPECT_EQ(holder->GetStoreItemById(4242), nullptr);
}

// The warning is counted twice because the rows and the slogan are looked up separately, and each
// lookup that misses logs its own line. The last check goes further back: a holder that never got
// a reply still answers with a blank row.
TEST(GetStoreInfoProtocolHolder, AMissingStoreIsAnEmptyPageWithAWarning) {
  TestSupport::CapturedLog log;
  auto holder = Catalogue({Store("Coin", "coins", {Row(1001)})});
  EXPECT_TRUE(holder->GetStoreItems(StoreEnum::Cloth).empty());
  EXPECT_EQ(holder->GetStoreSlogan(StoreEnum::Cloth), "");
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "The store catalogue has no page named Cloth."), 2);
  EXPECT_EQ(GetStoreInfoProtocolHolder().GetInteractiveItem(ItemEnum::LuckyCoin).GoodsID, 0);
}

// The goods are a text, not a number: one pack can hold several ids joined by "-", as in
// "1001-1002".
GiftPackItem Pack(int id, const std::string& goods) {
  GiftPackItem pack;
  pack.ID = id;
  pack.GoodsID = goods;
  pack.Name = "Pack " + std::to_string(id);
  return pack;
}

// The list comes out reversed, so the reply's 1, 2, 3, 2 is read as 2, 3, 2, 1. The lookup by id
// still goes by the reply's order: of the two packs with id 2 it returns the one with goods "2",
// not "22", which stands first in the reversed list.
TEST(GetStoreGiftPackInfoProtocolHolder, GivesThePacksLastFirstAndABlankPackForAnUnknownId) {
  GetStoreGiftPackInfoProtocolHolder holder;
  EXPECT_TRUE(holder.GetStoreItems().empty());
  auto reply = std::make_shared<GetStoreGiftPackInfoResultPackage>();
  reply->GiftPackItems = {Pack(1, "1"), Pack(2, "2"), Pack(3, "3"), Pack(2, "22")};
  holder.SetNetProtocolPackage(reply);
  std::vector<int> ids;
  for (const auto& pack : holder.GetStoreItems()) ids.push_back(pack.ID);
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 2, 1}));
  EXPECT_EQ(holder.GetStoreItem(2).GoodsID, "2");
  EXPECT_EQ(holder.GetStoreItem(9).ID, 0);
  EXPECT_EQ(holder.GetStoreItem(9).Name, "");
}

// Shares one content holder between the finder and the test, so a test can read the cached
// contents directly. The subscription is declared after the finder and is therefore destroyed
// before it.
struct FinderTest : ::testing::Test {
  TestSupport::ProtocolRig rig;
  std::shared_ptr<GetGoodsContentProtocolHolder> holder = std::make_shared<GetGoodsContentProtocolHolder>();
  std::shared_ptr<AccountInfo> account = std::make_shared<AccountInfo>();
  std::shared_ptr<GoodsContentProtocolFinder> finder;
  int finished = 0;
  Engine::Subscription finishedSubscription;

  FinderTest() {
    account->playerId = "42";
    finder =
        std::make_shared<GoodsContentProtocolFinder>(holder, rig.Make<GetGoodsContentCommand>(), account);
    finishedSubscription = finder->RegisterOnFindFinishedEvent([this] { ++finished; });
  }
  // The goods ids asked for, in order.
  std::vector<int> Asked() const {
    // Reads the transport's whole history, not just what is new, so the expected lists grow
    // through a test. It also checks that each request goes to the right address and carries the
    // account's player id.
    std::vector<int> ids;
    for (const auto& posted : rig.transport->Requests()) {
      EXPECT_NE(posted.request.url.find("GetGoodsContent"), std::string::npos);
      auto body = nlohmann::json::parse(posted.request.body);
      EXPECT_EQ(body["PlayerID"], "42");
      ids.push_back(body["GoodsID"].get<int>());
    }
    return ids;
  }
  // Answers the latest request with the goods id and lets it arrive.
  void Answer(int goodsId, int type = 1) {
    // Completing the request is not enough on its own; the frame after it delivers the answer, and
    // the finder's next request or its finish event follows from that.
    rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(
        nlohmann::json{{"PlayerID", "42"},
                       {"GoodsContent", {{"GoodsID", goodsId}, {"Type", type}, {"ItemID", 0}, {"Number", 5}}}}
            .dump()));
    rig.Frame();
  }
};

// The two packs give the search list 1001, 1002, 1001, with the repeat kept. Only two requests go
// out, since the third entry is already in the holder when its turn comes, and the event is raised
// once for the whole search.
TEST_F(FinderTest, AsksForEachMissingIdOneAfterAnotherAndOnceAcrossPacks) {
  finder->FindGoodsContent({Pack(1, "1001-1002"), Pack(2, "1001")});
  EXPECT_EQ(holder->GetSearchGoodsIds(), (std::vector<int>{1001, 1002, 1001}));
  EXPECT_EQ(Asked(), (std::vector<int>{1001})) << "the next only after the answer";
  Answer(1001);
  EXPECT_EQ(Asked(), (std::vector<int>{1001, 1002}));
  EXPECT_EQ(finished, 0);
  Answer(1002, 4);
  EXPECT_EQ(Asked(), (std::vector<int>{1001, 1002})) << "1001 is cached";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(holder->GetContent(1002)->Type, 4);

  // A second search over cached ids sends nothing.
  finder->FindGoodsContent({Pack(2, "1001"), Pack(1, "1002-1001")});
  EXPECT_EQ(rig.transport->Requests().size(), 2u);
  // No answer and no frame came in between: with all ids cached the event is raised inside the
  // call itself.
  EXPECT_EQ(finished, 2);
}

// With nothing to wait for, the event comes before FindGoodsContent returns, so a listener has to
// be registered before the search starts.
TEST_F(FinderTest, AnEmptySearchEndsAtOnce) {
  finder->FindGoodsContent({});
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(rig.transport->Requests().empty());
}

// A bad piece costs only itself: "1001-x" still asks for 1001. The empty text of pack 8 is logged
// as well and adds no id, so a single answer ends the search.
TEST_F(FinderTest, ABrokenGoodsTextIsLoggedAndItsBadPiecesLeftOut) {
  TestSupport::CapturedLog log;
  finder->FindGoodsContent({Pack(7, "1001-x"), Pack(8, "")});
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Gift pack 7 has goods \"1001-x\": \"x\" is no goods id"),
            1);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "Gift pack 8 has goods \"\""), 1);
  Answer(1001);
  EXPECT_EQ(Asked(), (std::vector<int>{1001}));
  EXPECT_EQ(finished, 1);
}

// A failure stops the chain: 1002 is not asked for, 1001 is not sent again, and the event stays
// silent.
TEST_F(FinderTest, AFailedRequestNeverFinishes) {
  finder->FindGoodsContent({Pack(1, "1001-1002")});
  rig.transport->CompleteLast(Engine::FakeHttpTransport::TransportError("down"));
  rig.Frame();
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Asked(), (std::vector<int>{1001}));
}

}  // namespace
