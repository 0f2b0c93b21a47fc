#pragma once
// One apparel's definition as the award cards read it. A stand-in: the fields the cards use.
#include <string>

#include "engine/ui/sprite.h"
#include "ui/currency/currency_type.h"

namespace GameLogic::ApparelSystem {

struct PetApparelDefine {
  int apparelId = 0;
  int apparelType = 0;
  std::string apparelName;
  Engine::Sprite apparelSprite;
  // What the apparel is worth when it is owned already.
  GameUI::CurrencyType CurrencyType = GameUI::CurrencyType::Coin;
  int CurrencyAmount = 0;
  int ApparelRarity = 0;  // 0 .. 4
};

}  // namespace GameLogic::ApparelSystem
