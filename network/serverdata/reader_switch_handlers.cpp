/*
 * Registers the six columns with the container, each under its own type and as a single instance,
 * and defines their factories.
 */
#include "network/serverdata/reader_switch_handlers.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "network/serverdata/server_data_bindings.h"

namespace GameNetwork {

// With singleton scope a column collects its holders and readers once, and later runs reuse the
// same pairs.
void BindReaderSwitchColumns(Engine::DI::Kernel& kernel) {
  kernel.Bind<ReadPersistentDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadPersistentDataFromAssetHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadClientDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadClientDataFromTempHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadAchievementDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadAchievementDataFromTempHandler>().ToSelf().InSingletonScope();
}

// A new column needs a line here, a binding above and an ENGINE_DI_FACTORY_DECL in the header.
ENGINE_DI_FACTORY(ReadAchievementDataFromFileHandler)
ENGINE_DI_FACTORY(ReadAchievementDataFromTempHandler)
ENGINE_DI_FACTORY(ReadClientDataFromFileHandler)
ENGINE_DI_FACTORY(ReadClientDataFromTempHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromAssetHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromFileHandler)

}  // namespace GameNetwork
