/*
 * Lists the fields of the store records by name for their JSON form, and gives each request type
 * its explicit Package instantiation. The answers derive from NetProtocolPackage directly and so
 * have a field list only. The rest looks things up: a store page's name from its enum value, and a
 * goods entry within a page by its id.
 */
#include "network/records/store_records.h"

#include <algorithm>

#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace GameNetwork {

// A new member of a record has to be added to its list here as well as to the struct, because the
// struct alone does not name its fields to the macro.
CATGAME_RECORD_FIELDS(ItemObject, Name, Description, ImageID, OnSale, PromoType, Premium, PaymentType, Price,
                      GoodsID)
CATGAME_RECORD_FIELDS(StoreObject, Des, Name, Items)
CATGAME_RECORD_FIELDS(GiftPackItem, ID, GiftType, Name, Description, ImageID, PromoType, Premium, PaymentType,
                      Price, GoodsID, LimitedPeriod, StartDate, EndDate, PurchaseLimit)
CATGAME_RECORD_FIELDS(GoodsContent, GoodsID, Type, ItemID, Number)
CATGAME_RECORD_FIELDS(PurchaseInfo, GiftID, PurchaseCount)
CATGAME_RECORD_FIELDS(GetStoreInfoPackage, PlayerID)
template class Package<GetStoreInfoPackage>;
CATGAME_RECORD_FIELDS(GetStoreInfoResultPackage, Stores)
CATGAME_RECORD_FIELDS(PurchaseStoreItemPackage, PlayerID, GoodsID, Payload)
template class Package<PurchaseStoreItemPackage>;
CATGAME_RECORD_FIELDS(PurchaseStoreItemResultPackage, PlayerID, GoodsID, Result)
CATGAME_RECORD_FIELDS(GetGoodsContentPackage, PlayerID, GoodsID)
template class Package<GetGoodsContentPackage>;
CATGAME_RECORD_FIELDS(GetGoodsContentResultPackage, PlayerID, GoodsContent)
CATGAME_RECORD_FIELDS(GetStoreGiftPackInfoPackage, PlayerID)
template class Package<GetStoreGiftPackInfoPackage>;
CATGAME_RECORD_FIELDS(GetStoreGiftPackInfoResultPackage, GiftPackItems)
CATGAME_RECORD_FIELDS(GetPlayerGiftPackPurchaseCountPackage, PlayerID)
template class Package<GetPlayerGiftPackPurchaseCountPackage>;
CATGAME_RECORD_FIELDS(GetPlayerGiftPackPurchaseCountResultPackage, PlayerID, PurchaseInfos)
CATGAME_RECORD_FIELDS(PurchaseStoreGiftPackItemPackage, PlayerID, GiftID, Payload)
template class Package<PurchaseStoreGiftPackItemPackage>;
CATGAME_RECORD_FIELDS(PurchaseStoreGiftPackItemResultPackage, PlayerID, GiftID, GoodsContentList, Result)
CATGAME_RECORD_FIELDS(GetPlayerGiftPackPetApparelPackage, PlayerID, GiftID)
template class Package<GetPlayerGiftPackPetApparelPackage>;
CATGAME_RECORD_FIELDS(GetPlayerGiftPackPetApparelResultPackage, PlayerID, GiftID, Pets)
CATGAME_RECORD_FIELDS(PurchaseStorePetApparelGiftPackItemPackage, PlayerID, GiftID, PetID, Payload)
template class Package<PurchaseStorePetApparelGiftPackItemPackage>;
CATGAME_RECORD_FIELDS(PurchaseStorePetApparelGiftPackItemResultPackage, PlayerID, GiftID, PetID, ItemIDList,
                      Result)

std::string_view StoreEnumName(StoreEnum storeEnum) {
  // There is no default branch, so a compiler that warns about unhandled enum values can point
  // here when a page is added.
  switch (storeEnum) {
    case StoreEnum::GiftPackage:
      return "GiftPackage";
    case StoreEnum::Cloth:
      return "Cloth";
    case StoreEnum::Coin:
      return "Coin";
    case StoreEnum::Diamond:
      return "Diamond";
  }
  // Reached only by a value outside the four pages, such as a number cast to StoreEnum.
  return "";
}

bool StoreObject::HasItem(int goodsId) const {
  // An empty page gives false.
  return std::any_of(Items.begin(), Items.end(),
                     [goodsId](const ItemObject& item) { return item.GoodsID == goodsId; });
}

std::optional<ItemObject> StoreObject::GetStoreItem(int goodsId) const {
  // The first match wins: with the ids 5, 7, 7 a search for 7 returns the second entry. The caller
  // gets a copy, which stays valid when Items changes.
  for (const auto& item : Items)
    if (item.GoodsID == goodsId) return item;
  return std::nullopt;
}

}  // namespace GameNetwork
