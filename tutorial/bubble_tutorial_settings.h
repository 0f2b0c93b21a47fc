#pragma once
// Editor-set values of the first tutorial's conversation bubble and bubble games.
#include <vector>

#include "network/records/quest_records.h"

namespace GameLogic::TutorialSystem {

struct SequenceConversationContent {
  // Seconds before the tutorial's conversation bubble appears.
  int ConversationAppearDuration = 3;
  // The intimacy of cat 0's bubble game while it is at level 1.
  int IncreaseIntimacyAmount = 100;
};

struct BubbleGameTutorialSequence {
  // The first tutorial's games, in order.
  std::vector<GameNetwork::PetBubbleGameType> Sequence{GameNetwork::PetBubbleGameType::TalkingGame,
                                                       GameNetwork::PetBubbleGameType::WatchingGame};
};

}  // namespace GameLogic::TutorialSystem
