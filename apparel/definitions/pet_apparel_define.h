#pragma once
// An apparel as the screens show it, built anew on each lookup.
#include <string>

#include "apparel/apparel_types.h"
#include "engine/ui/sprite.h"
#include "ui/currency/currency_type.h"

namespace GameLogic::ApparelSystem {

struct PetApparelDefine {
  int apparelId = 0;
  ApparelType apparelType = ApparelType::Head;
  std::string apparelName;  // translated
  Engine::Sprite apparelSprite;
  // What the apparel is worth when it is owned already.
  GameUI::CurrencyType CurrencyType = GameUI::CurrencyType::USD;
  int CurrencyAmount = 0;
  ApparelSystem::ApparelRarity ApparelRarity = ApparelSystem::ApparelRarity::Star1;
};

}  // namespace GameLogic::ApparelSystem
