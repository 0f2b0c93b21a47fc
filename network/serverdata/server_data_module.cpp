/*
 * Fills the scene's container with the server-data cache. Each of the seven replies gets a
 * persistent-data object, a text-file reader and an asset reader; the holders that receive the
 * replies are bound by BindReplyHolders. A further reply needs both a group of three here and a
 * holder there.
 */
#include "network/serverdata/server_data_module.h"

#include "engine/container/kernel.h"
#include "network/serverdata/persistent_data_records.h"
#include "network/serverdata/server_data_bindings.h"
#include "network/serverdata/server_version.h"

namespace GameNetwork {

namespace {

// The types appear only as template arguments, so each call has to spell them out. Each is bound
// to itself, and asking for it by its concrete class gives the single instance.
template <class PersistentData, class FileReader, class AssetReader>
void BindPersistentData(Engine::DI::Kernel& kernel) {
  kernel.Bind<PersistentData>().ToSelf().InSingletonScope();
  kernel.Bind<FileReader>().ToSelf().InSingletonScope();
  kernel.Bind<AssetReader>().ToSelf().InSingletonScope();
}

}  // namespace

// The kernel_ pointer must be set before this is called.
void ServerDataModule::Load() {
  auto& kernel = *kernel_;
  BindPersistentData<GetStoreInfoProtocolPersistentData, GetStoreInfoLocalTxtReader,
                     GetStoreInfoLocalAssetReader>(kernel);
  BindPersistentData<GetStoreGiftPackInfoProtocolPersistentData, GetStoreGiftPackInfoLocalTxtReader,
                     GetStoreGiftPackInfoLocalAssetReader>(kernel);
  BindPersistentData<GetItemDescriptionProtocolPersistentData, GetItemDescriptionLocalTxtReader,
                     GetItemDescriptionLocalAssetReader>(kernel);
  BindPersistentData<GetLoginAwardTableProtocolPersistentData, GetLoginAwardTableLocalTxtReader,
                     GetLoginAwardTableLocalAssetReader>(kernel);
  BindPersistentData<GetSceneObjectDefineProtocolPersistentData, GetSceneObjectDefineLocalTxtReader,
                     GetSceneObjectDefineLocalAssetReader>(kernel);
  BindPersistentData<GetAnnouncementInfoProtocolPersistentData, GetAnnouncementInfoLocalTxtReader,
                     GetAnnouncementInfoLocalAssetReader>(kernel);
  BindPersistentData<GetSeasonPassDefineProtocolPersistentData, GetSeasonPassDefineLocalTxtReader,
                     GetSeasonPassDefineLocalAssetReader>(kernel);
  BindReplyHolders(kernel);
  // Bound with no scope call; the handler keeps no reply between calls, only pointers to its
  // loader and saver.
  kernel.Bind<ReceivePackageIOHandler>().ToSelf();
  kernel.Bind<RecordServerVersionTool>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
