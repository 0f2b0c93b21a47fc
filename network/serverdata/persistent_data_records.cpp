/*
 * Compiles both readers for each cached reply and defines the factories of the classes built on
 * them. The factory switch must be defined before the records header is included, or that header
 * would only declare the factories.
 */
#include "engine/container/factory.h"
#define CATGAME_PERSISTENT_DATA_FACTORY_DEFINE
#include "framework/application_folders.h"
#include "network/serverdata/persistent_data_define.h"
#include "network/serverdata/persistent_data_records.h"

namespace GameNetwork {

// The readers of the seven cached replies are compiled here.
#define CATGAME_PERSISTENT_DATA_READERS_(Reply)       \
  template class PersistentDataLocalTxtReader<Reply>; \
  template class PersistentDataLocalAssetReader<Reply>;
// A reply type given readers in the records header needs a line here too, or its reader operations
// are missing at link time.
CATGAME_PERSISTENT_DATA_READERS_(GetStoreInfoResultPackage)
CATGAME_PERSISTENT_DATA_READERS_(GetItemDescriptionResultPackage)
CATGAME_PERSISTENT_DATA_READERS_(GetLoginAwardTableResultPackage)
CATGAME_PERSISTENT_DATA_READERS_(GetSceneObjectDefineResultPackage)
CATGAME_PERSISTENT_DATA_READERS_(GetStoreGiftPackInfoResultPackage)
CATGAME_PERSISTENT_DATA_READERS_(GetAnnouncementInfoResultPackage)
CATGAME_PERSISTENT_DATA_READERS_(GetSeasonPassDefineResultPackage)
#undef CATGAME_PERSISTENT_DATA_READERS_

}  // namespace GameNetwork
