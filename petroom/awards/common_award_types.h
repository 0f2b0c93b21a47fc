#pragma once
// The award vocabulary every granting feature shares: the kinds with their one-letter codes, one award
// record and the content of the big award card.
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"
#include "ui/currency/currency_type.h"

namespace GameLogic::PetRoomSystem {

// The codes are the letters the server's season-pass data and the definition files use.
enum class CommonAwardType { Coin = 0, Diamond, Yarn, SilverVile, Pet, Apparel, Facility, GaSha, Special };

// One award, filled by the caller.
struct StandardCommonAwardData {
  CommonAwardType Type = CommonAwardType::Coin;
  int AwardIndex = 0;  // place in its source list
  bool IsPaid = false;
  int AwardId = 0;      // pet, apparel, facility or gacha goods id, by Type
  int AwardAmount = 0;  // for the four currencies
};

// Rarity shown on the award card; Star1 .. Star5 take the cats' and apparel's numbers.
enum class AwardRarity { Star1 = 0, Star2, Star3, Star4, Star5, None };

struct SpecialAwardCardInformation {
  PetRoomSystem::CommonAwardType CommonAwardType = PetRoomSystem::CommonAwardType::Coin;
  std::string ItemName;
  Engine::Sprite ItemSprite;
  PetRoomSystem::AwardRarity AwardRarity = PetRoomSystem::AwardRarity::None;
  bool IsExchanged = false;
  GameUI::CurrencyType CurrencyType = GameUI::CurrencyType::USD;
  int CurrencyAmount = 0;
};

class CommonAwardTypeParser {
 public:
  // The exact code ("C" "D" "Y" "V" "P" "A" "F" "G" "S"); any other text is logged at Error and reads
  // as a coin.
  CommonAwardType ConvertTextToType(const std::string& code) const;
};
ENGINE_DI_FACTORY_DECL(CommonAwardTypeParser)

}  // namespace GameLogic::PetRoomSystem
