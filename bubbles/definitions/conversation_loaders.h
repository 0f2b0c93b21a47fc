#pragma once
// The conversation table loaders, stand-ins.
#include "framework/definitions/stand_in_loaders.h"

namespace GameLogic::PetBubbleSystem {

CATGAME_STAND_IN_LOADER(PetConversationIntimacyLoader)
CATGAME_STAND_IN_LOADER(ConversationDiminishingLoader)
CATGAME_STAND_IN_LOADER(PetConversationLoader)
CATGAME_STAND_IN_LOADER(PetConversationIntervalLoader)

}  // namespace GameLogic::PetBubbleSystem
