#include "game/serverdata/reader_switch_handlers.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(ReadAchievementDataFromFileHandler)
ENGINE_DI_FACTORY(ReadAchievementDataFromTempHandler)
ENGINE_DI_FACTORY(ReadClientDataFromFileHandler)
ENGINE_DI_FACTORY(ReadClientDataFromTempHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromAssetHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromFileHandler)

}  // namespace GameNetwork
