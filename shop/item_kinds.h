#pragma once
// The boost items' definition rows as the slot game's item effects read them (stand-ins of the shop's item
// tables). Each kind adds its numbers behind the common item record.
#include "network/records/item_records.h"

namespace GameLogic::IAPSystem {

struct IncreaseAddingAmountOfIntimacyItem : GameNetwork::Item {
  static constexpr GameNetwork::ItemEnum kItem = GameNetwork::ItemEnum::IntimacyFruit;
  float attackPercentage = 0;
  int round = 0;
};

struct IncreaseCreditItem : GameNetwork::Item {
  static constexpr GameNetwork::ItemEnum kItem = GameNetwork::ItemEnum::LuckyCoin;
  float increasePercent = 0;
};

struct IncreaseAdditionalTriggerProbItem : GameNetwork::Item {
  static constexpr GameNetwork::ItemEnum kItem = GameNetwork::ItemEnum::ShinningFirework;
  int round = 0;
  float magnification = 0;
};

struct IncreaseMagnificationItem : GameNetwork::Item {
  static constexpr GameNetwork::ItemEnum kItem = GameNetwork::ItemEnum::Cheese;
  int round = 0;
  float magPercentage = 0;
};

}  // namespace GameLogic::IAPSystem
