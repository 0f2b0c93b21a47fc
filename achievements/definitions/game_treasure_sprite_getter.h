#pragma once
// The picture that stands for an achievement award code.
#include <memory>
#include <optional>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameUI {
class SpriteWareHouse;
struct ItemSpriteWareHouseTag;
}  // namespace GameUI

namespace GameLogic::ApparelSystem {
class PetApparelInfoFinder;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::FacilitySystem {
class BuildFacilitySettingTable;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::IAPSystem {
class DrawGoodsSettingTable;
struct StorePaymentSpriteWareHouse;
}  // namespace GameLogic::IAPSystem

namespace GameLogic::AchievementSystem {

// The store-item pictures the award codes use: 0 coin, 1 diamond.
struct StoreItemSpriteWareHouseTag {};

class GameTreasureSpriteGetter {
 public:
  template <class Tag>
  using Sprites = Engine::DI::Tagged<GameUI::SpriteWareHouse, Tag>;
  using Inject =
      Engine::DI::Deps<Sprites<GameUI::ItemSpriteWareHouseTag>, Sprites<StoreItemSpriteWareHouseTag>,
                       Sprites<IAPSystem::StorePaymentSpriteWareHouse>, ApparelSystem::PetApparelInfoFinder,
                       FacilitySystem::BuildFacilitySettingTable, IAPSystem::DrawGoodsSettingTable>;
  GameTreasureSpriteGetter(
      std::shared_ptr<GameUI::SpriteWareHouse> itemSprites,
      std::shared_ptr<GameUI::SpriteWareHouse> storeItemSprites,
      std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSprites,
      std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
      std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
      std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable);
  // Tested in this order: "I<item>", "D" and "C" (whole code), "F<facility>", "A<apparel>_<cat>", "Y...",
  // "V...", "Draw_<goods>"; none for any other code or an index outside its picture list.
  std::optional<Engine::Sprite> GetSprite(const std::string& settingId) const;

 private:
  static std::optional<Engine::Sprite> At_(const GameUI::SpriteWareHouse& sprites, int index);

  std::shared_ptr<GameUI::SpriteWareHouse> itemSprites_;
  std::shared_ptr<GameUI::SpriteWareHouse> storeItemSprites_;
  std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSprites_;
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder_;
  std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable_;
  std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable_;
};
ENGINE_DI_FACTORY_DECL(GameTreasureSpriteGetter)

}  // namespace GameLogic::AchievementSystem
