#pragma once
// The contract of the four bubble games, and the editor values of the games' draw and start.
#include <functional>
#include <memory>
#include <vector>

#include "network/records/quest_records.h"

namespace GameLogic::PetBubbleSystem {

using GameNetwork::PetBubbleGameType;

// A game ends every play exactly once, reporting success (true) or failure; it hides its own views first.
class IPetBubbleGame {
 public:
  virtual ~IPetBubbleGame() = default;
  // Once, at the feature's set-up, before the end listener is registered.
  virtual void SetUp() = 0;
  // The one end listener (replaces an earlier one).
  virtual void RegisterBubbleGameEndEvent(std::function<void(bool)> endingResult) = 0;
  virtual PetBubbleGameType GetBubbleGameType() const = 0;
  // One play with the cat of that id in that room slot.
  virtual void GameStart(int petId, int petSlotIndex) = 0;
  // Every frame, running or not.
  virtual void OnUpdate(float deltaTime) = 0;
};

struct PetBubbleGameProbability {
  PetBubbleGameType GameType = PetBubbleGameType::TalkingGame;
  // A weight; the weights need not sum to 1.
  float Probability = 0;
};

struct PetBubbleGameProbabilitySetting {
  std::vector<PetBubbleGameProbability> PetBubbleGameProbabilities{{PetBubbleGameType::TalkingGame, 0.4f},
                                                                   {PetBubbleGameType::WatchingGame, 0.2f},
                                                                   {PetBubbleGameType::TouchingGame, 0.2f},
                                                                   {PetBubbleGameType::TeasingGame, 0.2f}};
};

struct PetConversationPerformanceTime {
  // Seconds from the end of the head zoom to the game's start.
  float ConversationUIAppearDelayTime = 0;
  // Seconds before the intimacy effect of the reward.
  float IncreaseIntimacyEffectDelayTime = 0;
};

// The games in their fixed order (talking, watching, touching, teasing), those that are built.
struct PetBubbleGameList {
  std::vector<std::shared_ptr<IPetBubbleGame>> games;
};

}  // namespace GameLogic::PetBubbleSystem
