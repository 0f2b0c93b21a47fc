#pragma once
// Store pages, gift packs and purchases. Records of the game server paths of this group.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

// The store's pages; a page's store record is the one named as the value.
enum class StoreEnum { GiftPackage = 0, Cloth = 1, Coin = 2, Diamond = 3 };
std::string_view StoreEnumName(StoreEnum storeEnum);
// How a row's or pack's Premium is shown on its badge (its PromoType).
enum class StorePromoType { IncreasePercentage = 0, OriginalPrice = 1, Discount = 2 };
// What a goods content gives (GoodsContent.Type).
enum class PurchaseGoodsType {
  GoodsDiamond = 0,
  GoodsCredit = 1,
  GoodsYarn = 2,
  GoodsVine = 3,
  GoodsItem = 4,
  GoodsFacility = 5,
  GoodsApparel = 6,
  GoodsPet = 7,
  GoodsSpecial = 8
};
// The kinds of gift pack (GiftPackItem.GiftType): a bundle, apparel for a chosen cat, a cat, one apparel
// of the apparel page.
enum class GiftPackType { Normal = 0, Allocation = 1, Pet = 2, ApparelPage = 3 };

// One goods entry of a store page.
struct ItemObject {
  std::string Name;
  std::string Description;
  int ImageID = 0;
  bool OnSale = false;
  int PromoType = 0;
  float Premium = 0;
  int PaymentType = 0;
  float Price = 0;
  int GoodsID = 0;
};
CATGAME_RECORD(ItemObject)

// One store page.
struct StoreObject {
  std::string Des;
  std::string Name;
  std::vector<ItemObject> Items;
  // Whether a goods entry of this page has that id.
  bool HasItem(int goodsId) const;
  // The first goods entry with that id, or none.
  std::optional<ItemObject> GetStoreItem(int goodsId) const;
};
CATGAME_RECORD(StoreObject)

// One gift pack.
struct GiftPackItem {
  int ID = 0;
  int GiftType = 0;
  std::string Name;
  std::string Description;
  int ImageID = 0;
  int PromoType = 0;
  float Premium = 0;
  int PaymentType = 0;
  float Price = 0;
  std::string GoodsID;
  bool LimitedPeriod = false;
  std::string StartDate;
  std::string EndDate;
  int PurchaseLimit = 0;
};
CATGAME_RECORD(GiftPackItem)

// One thing that a goods entry or gift pack gives.
struct GoodsContent {
  int GoodsID = 0;
  int Type = 0;
  int ItemID = 0;
  int Number = 0;
};
CATGAME_RECORD(GoodsContent)

// How often the player bought one gift pack.
struct PurchaseInfo {
  int GiftID = 0;
  int PurchaseCount = 0;
};
CATGAME_RECORD(PurchaseInfo)

// Request of "GetStoreInfo".
struct GetStoreInfoPackage : Package<GetStoreInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetStoreInfoPackage)

// Answer of "GetStoreInfo".
struct GetStoreInfoResultPackage : NetProtocolPackage {
  std::vector<StoreObject> Stores;
};
CATGAME_RECORD(GetStoreInfoResultPackage)

// Request of "PurchaseStoreItem".
struct PurchaseStoreItemPackage : Package<PurchaseStoreItemPackage> {
  std::string PlayerID;
  int GoodsID = 0;
  std::string Payload;
};
CATGAME_RECORD(PurchaseStoreItemPackage)

// Answer of "PurchaseStoreItem".
struct PurchaseStoreItemResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int GoodsID = 0;
  bool Result = false;
};
CATGAME_RECORD(PurchaseStoreItemResultPackage)

// Request of "GetGoodsContent".
struct GetGoodsContentPackage : Package<GetGoodsContentPackage> {
  std::string PlayerID;
  int GoodsID = 0;
};
CATGAME_RECORD(GetGoodsContentPackage)

// Answer of "GetGoodsContent".
struct GetGoodsContentResultPackage : NetProtocolPackage {
  std::string PlayerID;
  ::GameNetwork::GoodsContent GoodsContent;
};
CATGAME_RECORD(GetGoodsContentResultPackage)

// Request of "GetStoreGiftPackInfo".
struct GetStoreGiftPackInfoPackage : Package<GetStoreGiftPackInfoPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetStoreGiftPackInfoPackage)

// Answer of "GetStoreGiftPackInfo".
struct GetStoreGiftPackInfoResultPackage : NetProtocolPackage {
  std::vector<GiftPackItem> GiftPackItems;
};
CATGAME_RECORD(GetStoreGiftPackInfoResultPackage)

// Request of "GetPlayerGiftPackPurchaseCount".
struct GetPlayerGiftPackPurchaseCountPackage : Package<GetPlayerGiftPackPurchaseCountPackage> {
  std::string PlayerID;
};
CATGAME_RECORD(GetPlayerGiftPackPurchaseCountPackage)

// Answer of "GetPlayerGiftPackPurchaseCount".
struct GetPlayerGiftPackPurchaseCountResultPackage : NetProtocolPackage {
  std::string PlayerID;
  std::vector<PurchaseInfo> PurchaseInfos;
};
CATGAME_RECORD(GetPlayerGiftPackPurchaseCountResultPackage)

// Request of "PurchaseStoreGiftPackItem".
struct PurchaseStoreGiftPackItemPackage : Package<PurchaseStoreGiftPackItemPackage> {
  std::string PlayerID;
  int GiftID = 0;
  std::string Payload;
};
CATGAME_RECORD(PurchaseStoreGiftPackItemPackage)

// Answer of "PurchaseStoreGiftPackItem".
struct PurchaseStoreGiftPackItemResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int GiftID = 0;
  std::vector<GoodsContent> GoodsContentList;
  bool Result = false;
};
CATGAME_RECORD(PurchaseStoreGiftPackItemResultPackage)

// Request of "GetPlayerGiftPackPetApparel".
struct GetPlayerGiftPackPetApparelPackage : Package<GetPlayerGiftPackPetApparelPackage> {
  std::string PlayerID;
  int GiftID = 0;
};
CATGAME_RECORD(GetPlayerGiftPackPetApparelPackage)

// Answer of "GetPlayerGiftPackPetApparel".
struct GetPlayerGiftPackPetApparelResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int GiftID = 0;
  std::vector<int> Pets;
};
CATGAME_RECORD(GetPlayerGiftPackPetApparelResultPackage)

// Request of "PurchaseStorePetApparelGiftPackItem".
struct PurchaseStorePetApparelGiftPackItemPackage : Package<PurchaseStorePetApparelGiftPackItemPackage> {
  std::string PlayerID;
  int GiftID = 0;
  int PetID = 0;
  std::string Payload;
};
CATGAME_RECORD(PurchaseStorePetApparelGiftPackItemPackage)

// Answer of "PurchaseStorePetApparelGiftPackItem".
struct PurchaseStorePetApparelGiftPackItemResultPackage : NetProtocolPackage {
  std::string PlayerID;
  int GiftID = 0;
  int PetID = 0;
  std::string ItemIDList;
  bool Result = false;
};
CATGAME_RECORD(PurchaseStorePetApparelGiftPackItemResultPackage)

}  // namespace GameNetwork
