#include "network/network_stand_in_module.h"

#include "network/analytics/analytics_bindings.h"
#include "network/login/device_id_parser.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"

namespace GameNetwork {

void NetworkStandInModule::Load() {
  auto& k = *kernel_;
  // The server connection steps the loading runs.
  k.Bind<DeviceIDParser>().ToSelf().InSingletonScope();
  k.Bind<GetServerTimeQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerItemCountQueueCommand>().ToSelf();
  k.Bind<GetPetInteractiveCountRecordQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetStoreInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  k.Bind<GetItemDescriptionPersistentDataCommand>().ToSelf().InSingletonScope();
  k.Bind<GetLoginAwardTablePersistentDataCommand>().ToSelf().InSingletonScope();
  k.Bind<GetSceneObjectDefineTablePersistentDataCommand>().ToSelf().InSingletonScope();
  k.Bind<GetStoreGiftPackInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  k.Bind<GetSeasonPassDefinePersistentDataCommand>().ToSelf().InSingletonScope();
  // The intimacy gain the pet room sends after a game.
  k.Bind<AddPlayerPetIntimacyQueueCommand>().ToSelf().InSingletonScope();
  // The interaction a bubble game records.
  k.Bind<AddPetInteractiveCountRecordQueueCommand>().ToSelf();
  BindAdsAnalytics(k);
  BindExitGameAnalytics(k);
  // Request steps: a new one for each class that takes one.
  k.Bind<GetAccountInfoQueueCommand>().ToSelf();
  k.Bind<UpdateCurrencyDisplayQueueCommand>().ToSelf();
  k.Bind<GameCurrencyNumberWriter>().ToSelf();
  // The apparel room's confirm.
  k.Bind<SwitchPlayerPetApparelsQueueCommand>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
