#pragma once
// The boost items' definition rows ("/Item/*.csv") as the slot game's item effects read them. Each kind adds
// its numbers behind the common item record; a row's texts read "資料來源不明" until the table sets them.
#include "network/records/item_records.h"

namespace GameLogic::IAPSystem {

// The common part of every kind's row.
struct ItemRow : GameNetwork::Item {
  ItemRow() {
    name = "資料來源不明";
    description = "資料來源不明";
  }
};

// Read and kept; nothing reads it.
struct IncreaseSkillRoundItem : ItemRow {
  int extendRound = 0;
};

struct IncreaseAddingAmountOfIntimacyItem : ItemRow {
  static constexpr GameNetwork::ItemEnum kItem = GameNetwork::ItemEnum::IntimacyFruit;
  float attackPercentage = 0;
  int round = 0;
};

struct IncreaseCreditItem : ItemRow {
  static constexpr GameNetwork::ItemEnum kItem = GameNetwork::ItemEnum::LuckyCoin;
  float increasePercent = 0;
};

struct IncreaseAdditionalTriggerProbItem : ItemRow {
  static constexpr GameNetwork::ItemEnum kItem = GameNetwork::ItemEnum::ShinningFirework;
  int round = 0;
  float magnification = 0;
};

struct IncreaseMagnificationItem : ItemRow {
  static constexpr GameNetwork::ItemEnum kItem = GameNetwork::ItemEnum::Cheese;
  int round = 0;
  float magPercentage = 0;
};

}  // namespace GameLogic::IAPSystem
