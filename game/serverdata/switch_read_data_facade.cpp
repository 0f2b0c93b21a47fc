/*
 * Chooses between two sets of readers with a single test of the server data version, so
 * persistent, client and achievement data switch together. The version is read when SetUp runs, so
 * a later change takes effect only with another call.
 */
#include "game/serverdata/switch_read_data_facade.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "game/serverdata/reader_switch_handlers.h"
#include "network/serverdata/server_version.h"

namespace GameNetwork {

SwitchReadDataFacade::~SwitchReadDataFacade() = default;

void SwitchReadDataFacade::SetUp() {
  // Only 0 keeps the run off the disk; negative versions play from files as well.
  if (recordServerVersionTool_->GetServerDataVersion() != 0) {
    readPersistentDataFromFileHandler_->SetFromFile();
    readClientDataFromFileHandler_->SetFromFile();
    readAchievementDataFromFileHandler_->SetFromFile();
  } else {
    // Client and achievement data go through their temp handlers here, although the call has the
    // same name as for the asset handler.
    readPersistentDataFromAssetHandler_->SetFromAsset();
    readClientDataFromTempHandler_->SetFromAsset();
    readAchievementDataFromTempHandler_->SetFromAsset();
  }
}

ENGINE_DI_FACTORY(SwitchReadDataFacade)

}  // namespace GameNetwork
