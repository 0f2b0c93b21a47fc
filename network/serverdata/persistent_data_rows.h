/*
 * Gathers the types belonging to one cached reply into a row struct, which a step template takes
 * as its single parameter. A row has no data; it offers type aliases and one static Send that
 * gives the differently named send operations a common form. Adding a reply therefore means adding
 * a row rather than writing another step.
 */
#pragma once
// The seven cached replies as the queued steps see them: path command and its send operation, reply,
// persistent-data object, readers and reply holder of each.
#include <string>

#include "network/commands/item_commands.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/server_data_holders.h"

namespace GameNetwork {

// Name is a prefix pasted onto fixed endings: GetStoreInfo gives
// GetStoreInfoProtocolPersistentData, GetStoreInfoLocalTxtReader and GetStoreInfoLocalAssetReader.
// Reply is taken from the command's AnswerPackage, and it must be the type the readers produce,
// because the step casts the loaded package to it dynamically and a mismatch would give the holder
// a null reply.
#define CATGAME_PERSISTENT_DATA_ROW(Row, CommandType, SendOperation, Name, HolderType)                   \
  struct Row {                                                                                           \
    using Command = CommandType;                                                                         \
    using Reply = typename CommandType::AnswerPackage;                                                   \
    using PersistentData = Name##ProtocolPersistentData;                                                 \
    using FileReader = Name##LocalTxtReader;                                                             \
    using AssetReader = Name##LocalAssetReader;                                                          \
    using Holder = HolderType;                                                                           \
    static void Send(Command& command, const std::string& playerId) { command.SendOperation(playerId); } \
  };

// The prefix follows the reader classes, not the command: the scene-object row pairs
// GetSceneObjectDefineTableCommand with the prefix GetSceneObjectDefine.
CATGAME_PERSISTENT_DATA_ROW(StoreInfoRow, GetStoreInfoCommand, SendGetStoreInfoCommand, GetStoreInfo,
                            GameLogic::IAPSystem::IGetStoreInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(ItemDescriptionRow, GetItemDescriptionCommand, SendGetItemDescriptionProtocol,
                            GetItemDescription, GameLogic::IAPSystem::IGetItemDescriptionProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(LoginAwardTableRow, GetLoginAwardTableCommand, SendGetLoginAwardTableProtocol,
                            GetLoginAwardTable, GameLogic::RewardSystem::IGetLoginAwardTableProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(SceneObjectDefineTableRow, GetSceneObjectDefineTableCommand,
                            SendGetSceneObjectDefineTableProtocol, GetSceneObjectDefine,
                            GameLogic::SceneObjectSystem::IGetSceneObjectDefineTableProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(StoreGiftPackInfoRow, GetStoreGiftPackInfoCommand, SendGetStoreGiftPackInfoProtocol,
                            GetStoreGiftPackInfo, GameLogic::IAPSystem::IGetStoreGiftPackInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(AnnouncementInfoRow, GetAnnouncementInfoCommand, SendGetAnnouncementInfoProtocol,
                            GetAnnouncementInfo, GameLogic::RewardSystem::IGetAnnouncementInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(SeasonPassDefineRow, GetSeasonPassDefineCommand, SendGetSeasonPassDefineProtocol,
                            GetSeasonPassDefine, GameLogic::RewardSystem::IGetSeasonPassDefineProtocolHolder)

#undef CATGAME_PERSISTENT_DATA_ROW

}  // namespace GameNetwork
