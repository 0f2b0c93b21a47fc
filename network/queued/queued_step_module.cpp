/*
 * Binds the scene's request steps and the currency writer in the container, each to its own class,
 * some as one shared instance and the others created anew.
 */
#include "network/queued/queued_step_module.h"

#include "engine/container/kernel.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/server_clock.h"

namespace GameNetwork {

void QueuedStepModule::Load() {
  auto& k = *kernel_;
  // In singleton scope all takers get the same step, and its one end registration belongs to
  // whoever registered last.
  k.Bind<GetServerTimeQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerItemCountQueueCommand>().ToSelf();
  k.Bind<GetPetInteractiveCountRecordQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<AddPlayerPetIntimacyQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<AddPetInteractiveCountRecordQueueCommand>().ToSelf();
  // A new one for each class that takes one.
  k.Bind<GetAccountInfoQueueCommand>().ToSelf();
  k.Bind<UpdateCurrencyDisplayQueueCommand>().ToSelf();
  k.Bind<GameCurrencyNumberWriter>().ToSelf();
  k.Bind<SwitchPlayerPetApparelsQueueCommand>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
