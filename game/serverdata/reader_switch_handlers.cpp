/*
 * Registers the six reader switch handlers with the container and defines the factories that build
 * them. Binding installs no reader: that happens when a handler's SetFromFile or SetFromAsset
 * runs.
 */
#include "game/serverdata/reader_switch_handlers.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "game/serverdata/reader_switch_module.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_version.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/localdata/pet_slot_records.h"

namespace GameNetwork {

// Singleton scope gives all users of a handler the same object, with the holder and reader pairs
// it received at construction.
void BindReaderSwitchColumns(Engine::DI::Kernel& kernel) {
  kernel.Bind<ReadPersistentDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadPersistentDataFromAssetHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadClientDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadClientDataFromTempHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadAchievementDataFromFileHandler>().ToSelf().InSingletonScope();
  kernel.Bind<ReadAchievementDataFromTempHandler>().ToSelf().InSingletonScope();
}

// Building a handler instantiates its InstallOne_ functions, which call SetReader on the holders,
// so the holder types must be complete here.
ENGINE_DI_FACTORY(ReadAchievementDataFromFileHandler)
ENGINE_DI_FACTORY(ReadAchievementDataFromTempHandler)
ENGINE_DI_FACTORY(ReadClientDataFromFileHandler)
ENGINE_DI_FACTORY(ReadClientDataFromTempHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromAssetHandler)
ENGINE_DI_FACTORY(ReadPersistentDataFromFileHandler)

}  // namespace GameNetwork
