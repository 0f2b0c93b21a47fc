/*
 * Answers what an award looks like and passes its grant on. CommonAwardSpriteParser picks the
 * picture and CommonAwardCardSettingParser the rarity entry, both by the award's kind, with the id
 * looked up in the table that belongs to that kind. CommonAwardToolBox puts these two, the code
 * parser and the season pass command behind one object and adds no logic of its own. Both parsers
 * refuse a number outside the enum before they look anything up.
 */
#include "petroom/awards/common_award_tool_box.h"

#include "apparel/apparel_bag.h"
#include "engine/container/factory.h"
#include "facilities/build_facility_setting_table.h"
#include "framework/exceptions.h"
#include "petroom/pet_info_finder.h"
#include "rewards/season_pass_award_command.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/store_sprite_tags.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetRoomSystem {

namespace {

// Accepts 0 (Coin) to 8 (Special), so -1 and 9 both throw. An enum class can hold such numbers
// after a cast from an integer. The upper bound is the last kind: one added after Special has to
// replace it here.
void RequireKind(CommonAwardType type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value > static_cast<int>(CommonAwardType::Special)) {
    throw GameFramework::ArgumentOutOfRangeException("type");
  }
}

}  // namespace

CommonAwardSpriteParser::CommonAwardSpriteParser(
    std::shared_ptr<GameUI::SpriteWareHouse> storePaymentWareHouse,
    std::shared_ptr<PetInfoFinder> petInfoFinder,
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparelInfoFinder,
    std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> facilitySettings,
    std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettings)
    : storePaymentWareHouse_(
          Engine::ComponentHandle<GameUI::SpriteWareHouse>::From(std::move(storePaymentWareHouse))),
      petInfoFinder_(std::move(petInfoFinder)),
      petApparelInfoFinder_(std::move(apparelInfoFinder)),
      buildFacilitySettingTable_(std::move(facilitySettings)),
      drawGoodsSettingTable_(std::move(drawGoodsSettings)) {}

Engine::Sprite CommonAwardSpriteParser::GetAwardSprite(CommonAwardType type, int awardId) const {
  // Comes first, because the empty sprite at the end would otherwise hide a bad value as an award
  // without a picture.
  RequireKind(type);
  // The currency kinds ignore awardId; their picture is found by the currency's own enum number,
  // not by the number of the award kind.
  auto payment = [&](GameUI::CurrencyType currency) {
    return storePaymentWareHouse_->GetSprite(static_cast<int>(currency));
  };
  switch (type) {
    case CommonAwardType::Coin:
      return payment(GameUI::CurrencyType::Coin);
    case CommonAwardType::Diamond:
      return payment(GameUI::CurrencyType::Diamond);
    case CommonAwardType::Yarn:
      return payment(GameUI::CurrencyType::Yarn);
    case CommonAwardType::SilverVile:
      // The two enums spell this currency differently, one reason to map by name here instead of
      // casting.
      return payment(GameUI::CurrencyType::SilverVine);
    case CommonAwardType::Pet:
      // From here on awardId counts, and its meaning changes with the kind: a cat, apparel,
      // facility or goods id.
      return petInfoFinder_->FindSittingIcon(awardId);
    case CommonAwardType::Apparel:
      return petApparelInfoFinder_->FindApparelDefine(awardId).apparelSprite;
    case CommonAwardType::Facility:
      return buildFacilitySettingTable_->GetSetting(awardId).icon;
    case CommonAwardType::GaSha:
      // The goods lookup returns a pointer, and an id without a setting gives an empty sprite
      // instead of an error.
      if (const auto* setting = drawGoodsSettingTable_->GetDrawGoodsSetting(awardId))
        return setting->ProductIcon;
      return {};
    case CommonAwardType::Special:
      break;
  }
  return {};
}

CommonAwardCardSettingParser::CommonAwardCardSettingParser(
    std::shared_ptr<PetRaritySettingTable> raritySettings, std::shared_ptr<PetInfoFinder> petInfoFinder,
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparelInfoFinder)
    : petRaritySettingTable_(std::move(raritySettings)),
      petInfoFinder_(std::move(petInfoFinder)),
      petApparelInfoFinder_(std::move(apparelInfoFinder)) {}

PetRaritySetting CommonAwardCardSettingParser::GetRaritySetting(CommonAwardType type, int awardId) const {
  RequireKind(type);
  // The starting value stands for the kinds without a rarity of their own: a coin award gets the
  // Star1 entry whatever its id.
  PetRarity rarity = PetRarity::Star1;
  if (type == CommonAwardType::Pet) rarity = petInfoFinder_->GetPetRarity(awardId);
  if (type == CommonAwardType::Apparel) {
    // Converted by number, so the apparel rarities have to keep the same numbering as PetRarity.
    rarity = static_cast<PetRarity>(petApparelInfoFinder_->FindApparelDefine(awardId).ApparelRarity);
  }
  return petRaritySettingTable_->GetRaritySetting(rarity);
}

CommonAwardToolBox::CommonAwardToolBox(
    std::shared_ptr<CommonAwardTypeParser> typeParser, std::shared_ptr<CommonAwardSpriteParser> spriteParser,
    std::shared_ptr<CommonAwardCardSettingParser> cardSettingParser,
    std::shared_ptr<RewardSystem::SeasonPassAwardCommandPattern> seasonPass)
    : commonAwardTypeParser_(std::move(typeParser)),
      commonAwardSpriteParser_(std::move(spriteParser)),
      commonAwardCardSettingParser_(std::move(cardSettingParser)),
      seasonPassAwardCommandPattern_(std::move(seasonPass)) {}

// An unknown code does not throw here; the parser logs it and returns Coin.
CommonAwardType CommonAwardToolBox::ConvertTextToType(const std::string& code) const {
  return commonAwardTypeParser_->ConvertTextToType(code);
}

Engine::Sprite CommonAwardToolBox::GetAwardSprite(CommonAwardType type, int awardId) const {
  return commonAwardSpriteParser_->GetAwardSprite(type, awardId);
}

PetRaritySetting CommonAwardToolBox::GetRaritySetting(CommonAwardType type, int awardId) const {
  return commonAwardCardSettingParser_->GetRaritySetting(type, awardId);
}

// The data goes on unchanged, and whatever the command throws reaches the caller.
void CommonAwardToolBox::ExecuteSeasonPass(const StandardCommonAwardData& data) {
  seasonPassAwardCommandPattern_->Execute(data);
}

ENGINE_DI_FACTORY(CommonAwardSpriteParser)
ENGINE_DI_FACTORY(CommonAwardCardSettingParser)
ENGINE_DI_FACTORY(CommonAwardToolBox)

}  // namespace GameLogic::PetRoomSystem
