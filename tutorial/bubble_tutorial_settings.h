#pragma once
// Editor-set values of the first tutorial's conversation bubble and bubble games.
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "network/records/quest_records.h"

namespace GameLogic::TutorialSystem {

struct ConversationTutorialSetting {
  // The intimacy of the tutorial conversation.
  int IncreaseIntimacyAmount = 0;
  // The cat's tutorial text.
  std::string ConversationMessage;
  // Added to the intro camera's look target to place the tutorial bubble.
  Engine::Vector3 TutorialPetPivot;
  float TutorialBubbleSize = 1;
};
ENGINE_DI_FACTORY_DECL(ConversationTutorialSetting)

struct SequenceConversationContent {
  // Seconds before the tutorial's conversation bubble appears.
  int ConversationAppearDuration = 3;
  // The intimacy of cat 0's bubble game while it is at level 1.
  int IncreaseIntimacyAmount = 100;
};
ENGINE_DI_FACTORY_DECL(SequenceConversationContent)

struct BubbleGameTutorialSequence {
  // The first tutorial's games, in order.
  std::vector<GameNetwork::PetBubbleGameType> Sequence{GameNetwork::PetBubbleGameType::TalkingGame,
                                                       GameNetwork::PetBubbleGameType::WatchingGame};
};
ENGINE_DI_FACTORY_DECL(BubbleGameTutorialSequence)

}  // namespace GameLogic::TutorialSystem
