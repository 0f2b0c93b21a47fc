#include "game/serverdata/reader_switch_module.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "game/serverdata/reader_switch_handlers.h"
#include "game/serverdata/switch_read_data_facade.h"

namespace GameNetwork {

void ReaderSwitchModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<ReadPersistentDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadPersistentDataFromAssetHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadClientDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadClientDataFromTempHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadAchievementDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadAchievementDataFromTempHandler>().ToSelf().InSingletonScope();
  kernel.Bind<SwitchReadDataFacade>().ToSelf();
  kernel.Bind<ISwitchReadDataFacade>().To<SwitchReadDataFacade>();
}

ENGINE_DI_FACTORY(ReadAchievementDataFromFileHandler)
ENGINE_DI_FACTORY(ReadAchievementDataFromTempHandler)
ENGINE_DI_FACTORY(ReadClientDataFromFileHandler)
ENGINE_DI_FACTORY(ReadClientDataFromTempHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromAssetHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromFileHandler)

}  // namespace GameNetwork
