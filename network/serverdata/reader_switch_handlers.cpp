#include "network/serverdata/reader_switch_handlers.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(ReadAchievementDataFromFileHandler)
ENGINE_DI_FACTORY(ReadAchievementDataFromTempHandler)
ENGINE_DI_FACTORY(ReadClientDataFromFileHandler)
ENGINE_DI_FACTORY(ReadClientDataFromTempHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromAssetHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromFileHandler)

}  // namespace GameNetwork
