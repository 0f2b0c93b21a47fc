#pragma once
// The seven cached replies: path command, send operation, file name, reply and reply holder of each,
// and the named classes of every row.
#include <string>

#include "network/commands/item_commands.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "network/serverdata/persistent_data.h"
#include "network/serverdata/server_data_holders.h"

namespace GameNetwork {

#define CATGAME_PERSISTENT_DATA_ROW(Row, CommandType, SendOperation, FileName, HolderType) \
  struct Row {                                                                              \
    using Command = CommandType;                                                            \
    using Reply = typename CommandType::AnswerPackage;                                      \
    using Holder = HolderType;                                                              \
    static constexpr const char* kFileName = FileName;                                      \
    static void Send(Command& command, const std::string& playerId) { command.SendOperation(playerId); } \
  };

CATGAME_PERSISTENT_DATA_ROW(StoreInfoRow, GetStoreInfoCommand, SendGetStoreInfoCommand, "/StoreInfo.txt",
                            GameLogic::IAPSystem::IGetStoreInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(ItemDescriptionRow, GetItemDescriptionCommand, SendGetItemDescriptionProtocol,
                            "/ItemDescription.txt", GameLogic::IAPSystem::IGetItemDescriptionProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(LoginAwardTableRow, GetLoginAwardTableCommand, SendGetLoginAwardTableProtocol,
                            "/LoginAwardTable.txt", GameLogic::RewardSystem::IGetLoginAwardTableProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(SceneObjectDefineTableRow, GetSceneObjectDefineTableCommand,
                            SendGetSceneObjectDefineTableProtocol, "/SceneObjectDefineTable.txt",
                            GameLogic::SceneObjectSystem::IGetSceneObjectDefineTableProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(StoreGiftPackInfoRow, GetStoreGiftPackInfoCommand, SendGetStoreGiftPackInfoProtocol,
                            "/StoreGiftPackInfo.txt", GameLogic::IAPSystem::IGetStoreGiftPackInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(AnnouncementInfoRow, GetAnnouncementInfoCommand, SendGetAnnouncementInfoProtocol,
                            "/AnnouncementInfo.txt", GameLogic::RewardSystem::IGetAnnouncementInfoProtocolHolder)
CATGAME_PERSISTENT_DATA_ROW(SeasonPassDefineRow, GetSeasonPassDefineCommand, SendGetSeasonPassDefineProtocol,
                            "/SeasonPassDefine.txt", GameLogic::RewardSystem::IGetSeasonPassDefineProtocolHolder)

#undef CATGAME_PERSISTENT_DATA_ROW

using GetStoreInfoProtocolPersistentData = ProtocolPersistentData<StoreInfoRow>;
using GetStoreInfoLocalTxtReader = PersistentDataLocalTxtReader<StoreInfoRow>;
using GetStoreInfoLocalAssetReader = PersistentDataLocalAssetReader<StoreInfoRow>;
using GetItemDescriptionProtocolPersistentData = ProtocolPersistentData<ItemDescriptionRow>;
using GetItemDescriptionLocalTxtReader = PersistentDataLocalTxtReader<ItemDescriptionRow>;
using GetItemDescriptionLocalAssetReader = PersistentDataLocalAssetReader<ItemDescriptionRow>;
using GetLoginAwardTableProtocolPersistentData = ProtocolPersistentData<LoginAwardTableRow>;
using GetLoginAwardTableLocalTxtReader = PersistentDataLocalTxtReader<LoginAwardTableRow>;
using GetLoginAwardTableLocalAssetReader = PersistentDataLocalAssetReader<LoginAwardTableRow>;
using GetSceneObjectDefineProtocolPersistentData = ProtocolPersistentData<SceneObjectDefineTableRow>;
using GetSceneObjectDefineLocalTxtReader = PersistentDataLocalTxtReader<SceneObjectDefineTableRow>;
using GetSceneObjectDefineLocalAssetReader = PersistentDataLocalAssetReader<SceneObjectDefineTableRow>;
using GetStoreGiftPackInfoProtocolPersistentData = ProtocolPersistentData<StoreGiftPackInfoRow>;
using GetStoreGiftPackInfoLocalTxtReader = PersistentDataLocalTxtReader<StoreGiftPackInfoRow>;
using GetStoreGiftPackInfoLocalAssetReader = PersistentDataLocalAssetReader<StoreGiftPackInfoRow>;
using GetAnnouncementInfoProtocolPersistentData = ProtocolPersistentData<AnnouncementInfoRow>;
using GetAnnouncementInfoLocalTxtReader = PersistentDataLocalTxtReader<AnnouncementInfoRow>;
using GetAnnouncementInfoLocalAssetReader = PersistentDataLocalAssetReader<AnnouncementInfoRow>;
using GetSeasonPassDefineProtocolPersistentData = ProtocolPersistentData<SeasonPassDefineRow>;
using GetSeasonPassDefineLocalTxtReader = PersistentDataLocalTxtReader<SeasonPassDefineRow>;
using GetSeasonPassDefineLocalAssetReader = PersistentDataLocalAssetReader<SeasonPassDefineRow>;

}  // namespace GameNetwork
