#pragma once
// One award of the store kind (a coin, diamond or item letter with its index and amount). Awards are told
// apart by exact class, so the record is polymorphic.
#include <string>

namespace GameLogic::RewardSystem {

struct StoreItemDefine {
  virtual ~StoreItemDefine() = default;
  std::string type;  // "C" coin, "D" diamond, "I" item; empty for the empty award
  int amount = 0;
  int awardIndex = 0;
};

}  // namespace GameLogic::RewardSystem
