#pragma once
// The picture and the type word of an award record.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameUI {
class SpriteWareHouse;
struct ItemSpriteWareHouseTag;
}  // namespace GameUI
namespace GameLogic::ApparelSystem {
class ApparelDefinitionConverter;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::RewardSystem {

struct StoreItemDefine;

// The treasure pictures: 0 coin, 1 diamond.
struct TreasureSpriteWareHouseTag {};

class StoreItemSpriteParser {
 public:
  template <class Tag>
  using Sprites = Engine::DI::Tagged<GameUI::SpriteWareHouse, Tag>;
  using Inject =
      Engine::DI::Deps<Sprites<GameUI::ItemSpriteWareHouseTag>, Sprites<TreasureSpriteWareHouseTag>,
                       ApparelSystem::ApparelDefinitionConverter>;
  StoreItemSpriteParser(std::shared_ptr<const GameUI::SpriteWareHouse> itemSprites,
                        std::shared_ptr<const GameUI::SpriteWareHouse> treasureSprites,
                        std::shared_ptr<const ApparelSystem::ApparelDefinitionConverter> apparelConverter)
      : itemSprites_(std::move(itemSprites)),
        treasureSprites_(std::move(treasureSprites)),
        apparelConverter_(std::move(apparelConverter)) {}
  // By exact class: a letter award's coin, diamond or item picture (the diamond for any other letter), an
  // apparel award's own picture, the diamond for anything else.
  Engine::Sprite Parse(const StoreItemDefine& award) const;

 private:
  std::shared_ptr<const GameUI::SpriteWareHouse> itemSprites_;
  std::shared_ptr<const GameUI::SpriteWareHouse> treasureSprites_;
  std::shared_ptr<const ApparelSystem::ApparelDefinitionConverter> apparelConverter_;
};
ENGINE_DI_FACTORY_DECL(StoreItemSpriteParser)

class StoreItemTypeConverter {
 public:
  using Inject = Engine::DI::Deps<>;
  // "C" "金幣", "D" "鑽石", "I" "道具"; empty for any other letter.
  static std::string GetStoreItemType(const StoreItemDefine& award);
};
ENGINE_DI_FACTORY_DECL(StoreItemTypeConverter)

}  // namespace GameLogic::RewardSystem
