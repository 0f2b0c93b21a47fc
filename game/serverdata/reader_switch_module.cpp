/*
 * Registers the reader switch with the scene's container: first its columns, then the facade under
 * both its own type and its interface.
 */
#include "game/serverdata/reader_switch_module.h"

#include "engine/container/kernel.h"
#include "game/serverdata/switch_read_data_facade.h"

namespace GameNetwork {

void ReaderSwitchModule::Load() {
  auto& kernel = *kernel_;
  BindReaderSwitchColumns(kernel);
  kernel.Bind<SwitchReadDataFacade>().ToSelf();
  kernel.Bind<ISwitchReadDataFacade>().To<SwitchReadDataFacade>();
}

}  // namespace GameNetwork
