/*
 * Generates three container-built classes for each cached reply from one macro line: a cache-file
 * reader, a shipped-copy reader and a persistent-data object. The readers differ only in the
 * folder they prepend and in how they treat saving and failure. The persistent-data object has no
 * reader until SetReader is called, so the choice between the two is made at run time.
 */
#pragma once
// The seven cached replies: for each, its cache-file reader, shipped-copy reader and persistent-data object.
#include "network/records/item_records.h"
#include "network/records/login_award_records.h"
#include "network/records/room_object_records.h"
#include "network/records/season_pass_records.h"
#include "network/records/store_records.h"
#include "network/serverdata/persistent_data.h"

namespace GameNetwork {

// Each class's factory: declared here, defined in persistent_data_records.cpp (which sets the _DEFINE switch
// and includes this header first).
#ifdef CATGAME_PERSISTENT_DATA_FACTORY_DEFINE
#define CATGAME_PERSISTENT_DATA_FACTORY_(T) ENGINE_DI_FACTORY(T)
#else
// Ordinary includers get only the declaration, which leaves a single factory definition per class
// in the program.
#define CATGAME_PERSISTENT_DATA_FACTORY_(T) ENGINE_DI_FACTORY_DECL(T)
#endif

// Both readers receive the same FileName, which is appended directly to a folder path and so must
// start with a slash. The path is built once, in the constructor, and the folders object is
// dereferenced there, so it must not be null. PersistentData adds nothing to its base, but being a
// type of its own lets the container bind and hold one object per reply. Mind the argument order:
// the persistent-data class comes before the two readers.
#define CATGAME_PERSISTENT_DATA(Reply, FileName, PersistentData, FileReader, AssetReader)        \
  class FileReader : public PersistentDataLocalTxtReader<Reply> {                                \
   public:                                                                                       \
    using Inject = Engine::DI::Deps<ReceivePackageIOHandler, GameFramework::ApplicationFolders>; \
    FileReader(std::shared_ptr<ReceivePackageIOHandler> io,                                      \
               std::shared_ptr<const GameFramework::ApplicationFolders> folders)                 \
        : PersistentDataLocalTxtReader<Reply>(std::move(io), *folders, FileName) {}              \
  };                                                                                             \
  CATGAME_PERSISTENT_DATA_FACTORY_(FileReader)                                                   \
  class AssetReader : public PersistentDataLocalAssetReader<Reply> {                             \
   public:                                                                                       \
    using Inject = Engine::DI::Deps<ReceivePackageIOHandler, GameFramework::ApplicationFolders>; \
    AssetReader(std::shared_ptr<ReceivePackageIOHandler> io,                                     \
                std::shared_ptr<const GameFramework::ApplicationFolders> folders)                \
        : PersistentDataLocalAssetReader<Reply>(std::move(io), *folders, FileName) {}            \
  };                                                                                             \
  CATGAME_PERSISTENT_DATA_FACTORY_(AssetReader)                                                  \
  class PersistentData : public ProtocolPersistentData {};                                       \
  CATGAME_PERSISTENT_DATA_FACTORY_(PersistentData)

// For example, this line makes a reader for "/StoreInfo.txt" in the cache folder and another for
// the same name in the shipped folder. File names must differ between replies, since two replies
// sharing one would overwrite each other's cache. The class names must keep the endings
// ProtocolPersistentData, LocalTxtReader and LocalAssetReader, because the row macro builds them
// from a common prefix.
CATGAME_PERSISTENT_DATA(GetStoreInfoResultPackage, "/StoreInfo.txt", GetStoreInfoProtocolPersistentData,
                        GetStoreInfoLocalTxtReader, GetStoreInfoLocalAssetReader)
CATGAME_PERSISTENT_DATA(GetItemDescriptionResultPackage, "/ItemDescription.txt",
                        GetItemDescriptionProtocolPersistentData, GetItemDescriptionLocalTxtReader,
                        GetItemDescriptionLocalAssetReader)
CATGAME_PERSISTENT_DATA(GetLoginAwardTableResultPackage, "/LoginAwardTable.txt",
                        GetLoginAwardTableProtocolPersistentData, GetLoginAwardTableLocalTxtReader,
                        GetLoginAwardTableLocalAssetReader)
CATGAME_PERSISTENT_DATA(GetSceneObjectDefineResultPackage, "/SceneObjectDefineTable.txt",
                        GetSceneObjectDefineProtocolPersistentData, GetSceneObjectDefineLocalTxtReader,
                        GetSceneObjectDefineLocalAssetReader)
CATGAME_PERSISTENT_DATA(GetStoreGiftPackInfoResultPackage, "/StoreGiftPackInfo.txt",
                        GetStoreGiftPackInfoProtocolPersistentData, GetStoreGiftPackInfoLocalTxtReader,
                        GetStoreGiftPackInfoLocalAssetReader)
CATGAME_PERSISTENT_DATA(GetAnnouncementInfoResultPackage, "/AnnouncementInfo.txt",
                        GetAnnouncementInfoProtocolPersistentData, GetAnnouncementInfoLocalTxtReader,
                        GetAnnouncementInfoLocalAssetReader)
CATGAME_PERSISTENT_DATA(GetSeasonPassDefineResultPackage, "/SeasonPassDefine.txt",
                        GetSeasonPassDefineProtocolPersistentData, GetSeasonPassDefineLocalTxtReader,
                        GetSeasonPassDefineLocalAssetReader)

#undef CATGAME_PERSISTENT_DATA

}  // namespace GameNetwork
