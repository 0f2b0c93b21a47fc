#pragma once
// What the season pass reads of an award (its kind by code, its picture and its rarity card) and its
// grant.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "petroom/awards/common_award_types.h"

namespace GameLogic::PetRoomSystem {
struct PetRaritySetting;
class PetRaritySettingTable;
}  // namespace GameLogic::PetRoomSystem

namespace GameUI {
class SpriteWareHouse;
}
namespace GameLogic::IAPSystem {
struct StorePaymentSpriteWareHouse;
class DrawGoodsSettingTable;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::ApparelSystem {
class PetApparelInfoFinder;
}
namespace GameLogic::FacilitySystem {
class BuildFacilitySettingTable;
}
namespace GameLogic::RewardSystem {
class SeasonPassAwardCommandPattern;
}

namespace GameLogic::PetRoomSystem {

class PetInfoFinder;

class CommonAwardSpriteParser {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameUI::SpriteWareHouse, IAPSystem::StorePaymentSpriteWareHouse>,
                       PetInfoFinder, ApparelSystem::PetApparelInfoFinder,
                       FacilitySystem::BuildFacilitySettingTable, IAPSystem::DrawGoodsSettingTable>;
  CommonAwardSpriteParser(std::shared_ptr<GameUI::SpriteWareHouse> storePaymentWareHouse,
                          std::shared_ptr<PetInfoFinder> petInfoFinder,
                          std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparelInfoFinder,
                          std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> facilitySettings,
                          std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettings);
  // The currencies' payment pictures, the cat's sitting icon, the apparel's, facility's or gacha goods'
  // icon; none for a special award. A value outside the kinds: ArgumentOutOfRangeException "type".
  Engine::Sprite GetAwardSprite(CommonAwardType type, int awardId) const;

 private:
  Engine::ComponentHandle<GameUI::SpriteWareHouse> storePaymentWareHouse_;
  std::shared_ptr<PetInfoFinder> petInfoFinder_;
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder_;
  std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable_;
  std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable_;
};
ENGINE_DI_FACTORY_DECL(CommonAwardSpriteParser)

class CommonAwardCardSettingParser {
 public:
  using Inject = Engine::DI::Deps<PetRaritySettingTable, PetInfoFinder, ApparelSystem::PetApparelInfoFinder>;
  CommonAwardCardSettingParser(std::shared_ptr<PetRaritySettingTable> raritySettings,
                               std::shared_ptr<PetInfoFinder> petInfoFinder,
                               std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparelInfoFinder);
  // A cat's or apparel's rarity entry; every other kind the Star1 entry. A value outside the kinds:
  // ArgumentOutOfRangeException "type".
  PetRaritySetting GetRaritySetting(CommonAwardType type, int awardId) const;

 private:
  std::shared_ptr<PetRaritySettingTable> petRaritySettingTable_;
  std::shared_ptr<PetInfoFinder> petInfoFinder_;
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder_;
};
ENGINE_DI_FACTORY_DECL(CommonAwardCardSettingParser)

class CommonAwardToolBox {
 public:
  using Inject = Engine::DI::Deps<CommonAwardTypeParser, CommonAwardSpriteParser,
                                  CommonAwardCardSettingParser, RewardSystem::SeasonPassAwardCommandPattern>;
  CommonAwardToolBox(std::shared_ptr<CommonAwardTypeParser> typeParser,
                     std::shared_ptr<CommonAwardSpriteParser> spriteParser,
                     std::shared_ptr<CommonAwardCardSettingParser> cardSettingParser,
                     std::shared_ptr<RewardSystem::SeasonPassAwardCommandPattern> seasonPassAwardCommand);
  CommonAwardType ConvertTextToType(const std::string& code) const;
  Engine::Sprite GetAwardSprite(CommonAwardType type, int awardId) const;
  PetRaritySetting GetRaritySetting(CommonAwardType type, int awardId) const;
  // The season pass routes the award to its grant by kind.
  void ExecuteSeasonPass(const StandardCommonAwardData& data);

 private:
  std::shared_ptr<CommonAwardTypeParser> commonAwardTypeParser_;
  std::shared_ptr<CommonAwardSpriteParser> commonAwardSpriteParser_;
  std::shared_ptr<CommonAwardCardSettingParser> commonAwardCardSettingParser_;
  std::shared_ptr<RewardSystem::SeasonPassAwardCommandPattern> seasonPassAwardCommandPattern_;
};
ENGINE_DI_FACTORY_DECL(CommonAwardToolBox)

}  // namespace GameLogic::PetRoomSystem
