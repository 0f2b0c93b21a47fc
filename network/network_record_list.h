/*
 * Lists, purely as types, which classes stand behind each local record and cached reply; nothing
 * here runs or holds data. A LocalRecord ties a column and a place number to a holder and a
 * reader, each as interface and class, plus a temp reader. A CachedReply carries a place number, a
 * persistent data type and its text and asset readers. The two lists belong to different columns,
 * so place 2 can occur in both.
 */
#pragma once
// The network's per-player records and cached server replies, with their places in the reader switch.
#include "framework/lists/type_list.h"
#include "framework/localdata/record_list.h"
#include "network/serverdata/persistent_data_records.h"

namespace GameNetwork {

// Forward declarations are enough here because the list below only names these classes as template
// arguments; code that creates them or calls into them needs their full definitions.
class ClientLastUpdateTimeLocalTempReader;
class ClientLastUpdateTimeLocalTxtHolder;
class ClientLastUpdateTimeLocalTxtReader;
// The login time is the first list entry yet has place 2, and the last update time is the second
// with place 10: the place comes from the number given, not from the position in the list.
class ClientLoginTimeLocalTempReader;
class ClientLoginTimeLocalTxtHolder;
class ClientLoginTimeLocalTxtReader;
class IClientLastUpdateTimeLocalTxtHolder;
class IClientLastUpdateTimeLocalTxtReader;
class IClientLoginTimeLocalTxtHolder;
class IClientLoginTimeLocalTxtReader;

using GameFramework::LocalRecord;
using GameFramework::ReaderColumn;

using NetworkLocalRecords = GameFramework::TypeList<
    LocalRecord<ReaderColumn::ClientData, 2, IClientLoginTimeLocalTxtHolder, ClientLoginTimeLocalTxtHolder,
                IClientLoginTimeLocalTxtReader, ClientLoginTimeLocalTxtReader,
                ClientLoginTimeLocalTempReader>,
    LocalRecord<ReaderColumn::ClientData, 10, IClientLastUpdateTimeLocalTxtHolder,
                ClientLastUpdateTimeLocalTxtHolder, IClientLastUpdateTimeLocalTxtReader,
                ClientLastUpdateTimeLocalTxtReader, ClientLastUpdateTimeLocalTempReader>>;

// The cached server replies, in the reader switch's server-replies column.
using NetworkCachedReplies = GameFramework::TypeList<
    GameFramework::CachedReply<1, GetStoreInfoProtocolPersistentData, GetStoreInfoLocalTxtReader,
                               GetStoreInfoLocalAssetReader>,
    GameFramework::CachedReply<2, GetStoreGiftPackInfoProtocolPersistentData,
                               GetStoreGiftPackInfoLocalTxtReader, GetStoreGiftPackInfoLocalAssetReader>,
    GameFramework::CachedReply<3, GetItemDescriptionProtocolPersistentData, GetItemDescriptionLocalTxtReader,
                               GetItemDescriptionLocalAssetReader>,
    GameFramework::CachedReply<4, GetLoginAwardTableProtocolPersistentData, GetLoginAwardTableLocalTxtReader,
                               GetLoginAwardTableLocalAssetReader>,
    GameFramework::CachedReply<5, GetSceneObjectDefineProtocolPersistentData,
                               GetSceneObjectDefineLocalTxtReader, GetSceneObjectDefineLocalAssetReader>,
    GameFramework::CachedReply<6, GetAnnouncementInfoProtocolPersistentData,
                               GetAnnouncementInfoLocalTxtReader, GetAnnouncementInfoLocalAssetReader>,
    GameFramework::CachedReply<7, GetSeasonPassDefineProtocolPersistentData,
                               GetSeasonPassDefineLocalTxtReader, GetSeasonPassDefineLocalAssetReader>>;

}  // namespace GameNetwork
