#include "network/serverdata/server_data_module.h"

#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/reader_switch_handlers.h"
#include "network/serverdata/switch_read_data_facade.h"

namespace GameNetwork {

namespace {

template <class PersistentData, class FileReader, class AssetReader>
void BindPersistentData(Engine::DI::Kernel& kernel) {
  kernel.Bind<PersistentData>().ToSelf().InSingletonScope();
  kernel.Bind<FileReader>().ToSelf().InSingletonScope();
  kernel.Bind<AssetReader>().ToSelf().InSingletonScope();
}

}  // namespace

void ServerDataModule::Load() {
  auto& kernel = *kernel_;
  BindPersistentData<GetStoreInfoProtocolPersistentData, GetStoreInfoLocalTxtReader, GetStoreInfoLocalAssetReader>(kernel);
  BindPersistentData<GetStoreGiftPackInfoProtocolPersistentData, GetStoreGiftPackInfoLocalTxtReader, GetStoreGiftPackInfoLocalAssetReader>(kernel);
  BindPersistentData<GetItemDescriptionProtocolPersistentData, GetItemDescriptionLocalTxtReader, GetItemDescriptionLocalAssetReader>(kernel);
  BindPersistentData<GetLoginAwardTableProtocolPersistentData, GetLoginAwardTableLocalTxtReader, GetLoginAwardTableLocalAssetReader>(kernel);
  BindPersistentData<GetSceneObjectDefineProtocolPersistentData, GetSceneObjectDefineLocalTxtReader, GetSceneObjectDefineLocalAssetReader>(kernel);
  BindPersistentData<GetAnnouncementInfoProtocolPersistentData, GetAnnouncementInfoLocalTxtReader, GetAnnouncementInfoLocalAssetReader>(kernel);
  BindPersistentData<GetSeasonPassDefineProtocolPersistentData, GetSeasonPassDefineLocalTxtReader, GetSeasonPassDefineLocalAssetReader>(kernel);
  // Stand-in reply holders; each goes when its feature's module binds the real one.
  kernel.Bind<IGetStoreInfoProtocolHolder>().To<GetStoreInfoProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetItemDescriptionProtocolHolder>().To<GetItemDescriptionProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetLoginAwardTableProtocolHolder>().To<GetLoginAwardTableProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetSceneObjectDefineTableProtocolHolder>().To<GetSceneObjectDefineTableProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetStoreGiftPackInfoProtocolHolder>().To<GetStoreGiftPackInfoProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetAnnouncementInfoProtocolHolder>().To<GetAnnouncementInfoProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetSeasonPassDefineProtocolHolder>().To<GetSeasonPassDefineProtocolHolder>().InSingletonScope();
  kernel.Bind<ReceivePackageIOHandler>().ToSelf();
  kernel.Bind<RecordServerVersionTool>().ToSelf().InSingletonScope();
  kernel.Bind<ReadPersistentDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadPersistentDataFromAssetHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadClientDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadClientDataFromTempHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadAchievementDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadAchievementDataFromTempHandler>().ToSelf().InSingletonScope();
  kernel.Bind<SwitchReadDataFacade>().ToSelf();
}

}  // namespace GameNetwork
