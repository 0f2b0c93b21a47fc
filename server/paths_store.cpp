// Paths of the store catalogue, goods contents, gift packs and their purchases.
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "network/records/server_paths.h"
#include "network/records/store_records.h"
#include "server/game_server.h"
#include "server/path_table.h"
#include "server/player_store.h"
#include "server/request_error.h"

namespace LocalServer {

namespace {

using namespace GameNetwork;
namespace Paths = GameNetwork::ServerPaths;

// Gift packs of these two types hold apparel for one chosen cat. IsApparelPack uses them to send a
// pack to one of the two purchase paths: each path rejects the packs of the other.
constexpr int kAllocationPack = 1;
constexpr int kApparelPagePack = 3;
// These two numbers must match the cases for apparel and cats in PlayerStore::GrantGoods_, which
// hands out the goods. If they drift apart, the checks before payment look for the wrong kind of
// grant.
constexpr int kGoodsApparel = 6;
constexpr int kGoodsPet = 7;

GoodsContent ToContent(const GoodsGrant& grant) {
  return GoodsContent{grant.goodsId, grant.type, grant.itemId, grant.number};
}

// Returns the rule itself, so that handlers need not deal with a missing pack. An unknown id ends
// the request with BadRequest before anything is paid or written.
GiftPackRule RequirePack(const ServerData& data, int giftId) {
  auto pack = data.GiftPack(giftId);
  if (!pack) throw BadRequest("unknown gift pack");
  return *pack;
}

bool IsApparelPack(const GiftPackRule& pack) {
  return pack.giftType == kAllocationPack || pack.giftType == kApparelPagePack;
}

// Whether the player has bought the pack as often as it may be bought (a limit of 0 is none).
bool LimitReached(RequestContext& c, std::int64_t player, const GiftPackRule& pack) {
  // With a limit of 3, the stored counts 0, 1 and 2 still allow a purchase and 3 does not. The
  // limit is tested first, so an unlimited pack needs no query.
  return pack.purchaseLimit > 0 && c.store.GiftPackPurchaseCount(player, pack.id) >= pack.purchaseLimit;
}

// A pack lists goods, and each goods has its own list of grants, hence the two loops. Other
// grants, such as currencies, are skipped, so the result may be empty.
std::vector<int> PackApparels(const ServerData& data, const GiftPackRule& pack) {
  std::vector<int> apparels;
  for (int goods : pack.goodsIds) {
    for (const auto& grant : data.GoodsContents(goods)) {
      if (grant.type == kGoodsApparel) apparels.push_back(grant.itemId);
    }
  }
  return apparels;
}

// Money goes through the store's receipt (false when missing or used, 403 when the store did not issue
// it), currencies are taken from the balance.
// A balance short of the price is also `Result` false: the shop leaves that check to the server and
// answers it with its "not sufficient" tip, where an error status would show a connection error.
bool PayFor(RequestContext& c, std::int64_t player, const Price& price, PurchaseReceipt::Kind kind, int id,
            const std::string& payload) {
  // Money is handled before Pay is called, because Pay returns true for payment type 0 without
  // looking at a receipt.
  if (price.paymentType == 0) return c.AcceptReceipt(player, PurchaseReceipt{kind, id, payload});
  if (c.store.Pay(player, price)) return true;
  c.log(fmt::format("catgame-server: \"{}\" refused: balance short of the price", c.path));
  return false;
}

// A money purchase sent again with the receipt it was already counted with (the client's replay of a
// purchase whose answer it did not get): confirmed, granting nothing again.
bool IsReplayOfCountedPurchase(RequestContext& c, std::int64_t player, const Price& price,
                               PurchaseReceipt::Kind kind, int id, const std::string& payload) {
  // The price test comes first: a purchase paid with a currency has no receipt to recognise it by,
  // so it must not be taken for a replay.
  return price.paymentType == 0 && c.IsCountedReceipt(player, PurchaseReceipt{kind, id, payload});
}

}  // namespace

// The purchase handlers keep one order: reject bad requests, confirm a replay, apply the limits
// and other refusals, take the payment, grant, count, and set Result last. A refusal thus costs
// the player nothing, and each early return leaves Result as it was constructed, except for a
// replay, which sets it to true.
void AddStorePaths(PathTable& table, const ServerData& data) {
  AddDefinitionPath<GetStoreInfoPackage, GetStoreInfoResultPackage>(table, data, Paths::GetStoreInfo);

  AddPath<PurchaseStoreItemPackage, PurchaseStoreItemResultPackage>(
      table, Paths::PurchaseStoreItem, Effect::Change,
      [](RequestContext& c, const PurchaseStoreItemPackage& r, PurchaseStoreItemResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        auto price = c.data.StorePrice(r.GoodsID);
        if (!price) throw BadRequest("unknown goods");
        a.PlayerID = r.PlayerID;
        a.GoodsID = r.GoodsID;
        // Placed before the daily limit on purpose. With a limit of 1, the counted purchase has
        // already filled the day, and its resend would otherwise be declined although the player
        // paid.
        if (IsReplayOfCountedPurchase(c, player, *price, PurchaseReceipt::Kind::StoreGoods, r.GoodsID,
                                      r.Payload)) {
          a.Result = true;
          return;
        }
        // The daily limit holds here; the client's counts only show it and check it first.
        const std::int64_t day = ServerDayNumber(c.now);
        const int limit = c.data.StoreDailyLimit(r.GoodsID);
        // A limit of 0 means none. With a limit of 3, the purchase after the third on the same
        // server day is declined, before payment.
        if (limit > 0 && c.store.StorePurchasesOnDay(player, r.GoodsID, day) >= limit) {
          c.Decline(fmt::format("goods {} bought its {} times today", r.GoodsID, limit));
          return;
        }
        if (!PayFor(c, player, *price, PurchaseReceipt::Kind::StoreGoods, r.GoodsID, r.Payload)) return;
        // The -1 stands for no cat. It matters only for apparel grants, which need a cat the
        // player owns.
        c.store.GrantGoods(player, r.GoodsID, -1);
        // Uses the same day value as the limit check above, so the purchase is counted on the day
        // it was checked against.
        c.store.CountStorePurchase(player, r.GoodsID, day);
        a.Result = true;
      });

  AddPath<GetGoodsContentPackage, GetGoodsContentResultPackage>(
      table, Paths::GetGoodsContent, Effect::Read,
      [](RequestContext& c, const GetGoodsContentPackage& r, GetGoodsContentResultPackage& a) {
        // The returned id is not needed, since the contents do not depend on the player; the call
        // is made for its check.
        c.Authorize(r.PlayerID);
        auto grants = c.data.GoodsContents(r.GoodsID);
        // This also protects the front() call below, which needs at least one grant. The answer
        // has room for one grant only, so the first one stands for the goods.
        if (grants.empty()) throw BadRequest("unknown goods");
        a.PlayerID = r.PlayerID;
        a.GoodsContent = ToContent(grants.front());
      });

  AddDefinitionPath<GetStoreGiftPackInfoPackage, GetStoreGiftPackInfoResultPackage>(
      table, data, Paths::GetStoreGiftPackInfo);

  AddPath<GetPlayerGiftPackPurchaseCountPackage, GetPlayerGiftPackPurchaseCountResultPackage>(
      table, Paths::GetPlayerGiftPackPurchaseCount, Effect::Read,
      [](RequestContext& c, const GetPlayerGiftPackPurchaseCountPackage& r,
         GetPlayerGiftPackPurchaseCountResultPackage& a) {
        a.PlayerID = r.PlayerID;
        for (auto [gift, count] : c.store.GiftPackPurchaseCounts(c.Authorize(r.PlayerID))) {
          a.PurchaseInfos.push_back(PurchaseInfo{gift, count});
        }
      });

  AddPath<PurchaseStoreGiftPackItemPackage, PurchaseStoreGiftPackItemResultPackage>(
      table, Paths::PurchaseStoreGiftPackItem, Effect::Change,
      [](RequestContext& c, const PurchaseStoreGiftPackItemPackage& r,
         PurchaseStoreGiftPackItemResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        GiftPackRule pack = RequirePack(c.data, r.GiftID);
        // This request carries no cat id, so apparel could not be given to anyone. The pack is
        // turned away before any payment.
        if (IsApparelPack(pack)) throw BadRequest("an apparel pack is bought for one cat");
        a.PlayerID = r.PlayerID;
        a.GiftID = r.GiftID;
        // Comes before the sale, limit and cat checks, since each of them can change once the
        // purchase is counted or time passes. A confirmed replay leaves the goods list empty,
        // because nothing is granted again.
        if (IsReplayOfCountedPurchase(c, player, pack.price, PurchaseReceipt::Kind::GiftPack, pack.id,
                                      r.Payload)) {
          a.Result = true;
          return;
        }
        if (!pack.IsOnSale(c.now)) {
          c.Decline(fmt::format("gift pack {} is not on sale", pack.id));
          return;
        }
        if (LimitReached(c, player, pack)) return;
        // A cat is given once: a pack with a cat the player has is refused before it is paid.
        for (int goods : pack.goodsIds) {
          for (const auto& grant : c.data.GoodsContents(goods)) {
            if (grant.type == kGoodsPet && c.store.Pet(player, grant.itemId)) return;
          }
        }
        if (!PayFor(c, player, pack.price, PurchaseReceipt::Kind::GiftPack, pack.id, r.Payload)) return;
        for (int goods : pack.goodsIds) {
          // The list is built from what the pack contains, goods by goods, in the order in which
          // the store grants it.
          for (const auto& grant : c.store.GrantGoods(player, goods, -1))
            a.GoodsContentList.push_back(ToContent(grant));
        }
        c.store.CountGiftPackPurchase(player, pack.id);
        a.Result = true;
      });

  AddPath<GetPlayerGiftPackPetApparelPackage, GetPlayerGiftPackPetApparelResultPackage>(
      table, Paths::GetPlayerGiftPackPetApparel, Effect::Read,
      [](RequestContext& c, const GetPlayerGiftPackPetApparelPackage& r,
         GetPlayerGiftPackPetApparelResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        GiftPackRule pack = RequirePack(c.data, r.GiftID);
        a.PlayerID = r.PlayerID;
        a.GiftID = r.GiftID;
        for (int apparel : PackApparels(c.data, pack)) {
          for (int pet : c.store.PetsWithApparel(player, apparel)) {
            // A cat that owns two pieces of the pack is found once for each piece. The search
            // keeps it in the answer once, at the place where it was first found.
            if (std::find(a.Pets.begin(), a.Pets.end(), pet) == a.Pets.end()) a.Pets.push_back(pet);
          }
        }
      });

  AddPath<PurchaseStorePetApparelGiftPackItemPackage, PurchaseStorePetApparelGiftPackItemResultPackage>(
      table, Paths::PurchaseStorePetApparelGiftPackItem, Effect::Change,
      [](RequestContext& c, const PurchaseStorePetApparelGiftPackItemPackage& r,
         PurchaseStorePetApparelGiftPackItemResultPackage& a) {
        std::int64_t player = c.Authorize(r.PlayerID);
        GiftPackRule pack = RequirePack(c.data, r.GiftID);
        if (!IsApparelPack(pack)) throw BadRequest("not an apparel pack");
        a.PlayerID = r.PlayerID;
        a.GiftID = r.GiftID;
        a.PetID = r.PetID;
        // Computed ahead of the replay branch, because three later steps use it: the replay's
        // answer, the check for pieces the cat already owns and the final answer.
        std::vector<int> apparels = PackApparels(c.data, pack);
        if (IsReplayOfCountedPurchase(c, player, pack.price, PurchaseReceipt::Kind::GiftPack, pack.id,
                                      r.Payload)) {
          a.Result = true;
          // Joins the ids with a dash and none in front: 11, 12 and 13 become "11-12-13". The
          // success branch at the end builds the same text, so a replay answers like the first
          // purchase.
          for (size_t i = 0; i < apparels.size(); ++i)
            a.ItemIDList += (i == 0 ? "" : "-") + std::to_string(apparels[i]);
          return;
        }
        // A cat that exists but is not owned is declined here, while an id unknown to the rules
        // throws inside OwnedPet. Without the check, AddApparel would reject the cat only after
        // the payment.
        if (!c.store.OwnedPet(player, r.PetID)) {
          c.Decline(
              fmt::format("gift pack {} sent for cat {}, which the player does not own", pack.id, r.PetID));
          return;
        }
        if (!pack.IsOnSale(c.now)) {
          c.Decline(fmt::format("gift pack {} is not on sale", pack.id));
          return;
        }
        // A cat that owns a piece of the pack already cannot be given the pack.
        for (const auto& owned : c.store.PetApparels(player, r.PetID)) {
          // One shared piece is enough to refuse, before payment. AddApparel skips a piece the cat
          // already has, so the player would pay the full price for less.
          if (std::find(apparels.begin(), apparels.end(), owned.itemId) != apparels.end()) return;
        }
        if (LimitReached(c, player, pack)) return;
        if (!PayFor(c, player, pack.price, PurchaseReceipt::Kind::GiftPack, pack.id, r.Payload)) return;
        // Each goods of the pack goes to the one chosen cat. Grants other than apparel ignore the
        // cat id and go to the player.
        for (int goods : pack.goodsIds) c.store.GrantGoods(player, goods, r.PetID);
        c.store.CountGiftPackPurchase(player, pack.id);
        for (size_t i = 0; i < apparels.size(); ++i)
          a.ItemIDList += (i == 0 ? "" : "-") + std::to_string(apparels[i]);
        a.Result = true;
      });
}

}  // namespace LocalServer
