#pragma once
// The conversation tables: the steps of the main scene's definition-table load they take.
#include "bubbles/definitions/conversation_loaders.h"
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"

namespace GameLogic::PetBubbleSystem {

using BubbleDefinitionTables = GameFramework::TypeList<
    GameFramework::LoadTable<5, PetConversationIntimacyLoader, "/Pet/ConversationIntimacy.csv">,
    GameFramework::LoadTable<6, ConversationDiminishingLoader, "/Pet/ConversationDiminishing.csv">,
    GameFramework::LoadTable<10, PetConversationLoader, "/PetConversations/PetConversation.csv">,
    GameFramework::LoadTable<11, PetConversationIntervalLoader,
                             "/PetConversations/PetConversationInterval.csv">>;

}  // namespace GameLogic::PetBubbleSystem
