#include "game/serverdata/reader_switch_module.h"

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

}  // namespace GameNetwork
