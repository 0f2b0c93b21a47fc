#include "bubbles/definitions/conversation_loaders.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"

namespace GameLogic::PetBubbleSystem {

ENGINE_DI_FACTORY(PetConversationIntimacyLoader)
ENGINE_DI_FACTORY(ConversationDiminishingLoader)
ENGINE_DI_FACTORY(PetConversationLoader)
ENGINE_DI_FACTORY(PetConversationIntervalLoader)

}  // namespace GameLogic::PetBubbleSystem
