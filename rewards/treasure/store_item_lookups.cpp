/*
 * Turns a store item's definition into its picture and its display name, choosing by the object's
 * exact class first and then by its type letter.
 */
#include "rewards/treasure/store_item_lookups.h"

#include <typeinfo>

#include "apparel/definitions/apparel_define_finders.h"
#include "engine/container/factory.h"
#include "rewards/definitions/store_item_define.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

namespace {
constexpr int kCoinPicture = 0;
constexpr int kDiamondPicture = 1;
}  // namespace

Engine::Sprite StoreItemSpriteParser::Parse(const StoreItemDefine& award) const {
  // typeid matches the exact class, so a derived definition does not enter this branch even if its
  // type is "C".
  if (typeid(award) == typeid(StoreItemDefine)) {
    if (award.type == "C") return treasureSprites_->GetSprite(kCoinPicture);
    if (award.type == "I") return itemSprites_->GetSprite(award.awardIndex);
    // "D" and unknown letters both end here.
    return treasureSprites_->GetSprite(kDiamondPicture);
  }
  // The exact match is what makes the static_cast below valid.
  if (typeid(award) == typeid(ApparelSystem::ApparelAwardDefine)) {
    return apparelConverter_->Convert(static_cast<const ApparelSystem::ApparelAwardDefine&>(award))
        .apparelSprite;
  }
  return treasureSprites_->GetSprite(kDiamondPicture);
}

std::string StoreItemTypeConverter::GetStoreItemType(const StoreItemDefine& award) {
  if (award.type == "C") return "金幣";
  if (award.type == "D") return "鑽石";
  if (award.type == "I") return "道具";
  // An unknown letter gives an empty name, although Parse still gives it the diamond picture.
  return "";
}

ENGINE_DI_FACTORY(StoreItemSpriteParser)
ENGINE_DI_FACTORY(StoreItemTypeConverter)

}  // namespace GameLogic::RewardSystem
