#pragma once
// The last answers of the server paths the achievement amounts read: the quest steps, the all-time spending
// and the all-time quest intimacy.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/container/deps.h"
#include "network/records/quest_records.h"

namespace GameLogic::AchievementSystem {

class GetPlayerQuestProgressHolder {
 public:
  void SetQuests(std::vector<GameNetwork::QuestProgress> quests) { quests_ = std::move(quests); }
  // None until the first answer.
  const std::optional<std::vector<GameNetwork::QuestProgress>>& GetQuests() const { return quests_; }

 private:
  std::optional<std::vector<GameNetwork::QuestProgress>> quests_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerQuestProgressHolder)

class GetPurchaseInfoProtocolHolder {
 public:
  void SetCoinAmount(int amount) { coinAmount_ = amount; }
  void SetDiamondAmount(int amount) { diamondAmount_ = amount; }
  int GetCoinAmount() const { return coinAmount_; }
  int GetDiamondAmount() const { return diamondAmount_; }

 private:
  int coinAmount_ = 0;
  int diamondAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(GetPurchaseInfoProtocolHolder)

class QuestIntimacyProtocolHolder {
 public:
  void SetTotalIntimacyAmount(std::uint64_t amount) { totalIntimacyAmount_ = amount; }
  // Held at 2147483647.
  int GetTotalIntimacyAmount() const {
    return totalIntimacyAmount_ >= 2147483648ULL ? 2147483647 : static_cast<int>(totalIntimacyAmount_);
  }

 private:
  std::uint64_t totalIntimacyAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(QuestIntimacyProtocolHolder)

}  // namespace GameLogic::AchievementSystem
