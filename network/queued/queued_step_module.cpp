#include "network/queued/queued_step_module.h"

#include <memory>

#include "engine/container/kernel.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/server_clock.h"

namespace GameNetwork {

void QueuedStepModule::Load() {
  auto& k = *kernel_;
  k.Bind<GetServerTimeQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerItemCountQueueCommand>().ToSelf();
  k.Bind<GetPetInteractiveCountRecordQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<AddPlayerPetIntimacyQueueCommand>().ToSelf().InSingletonScope();
  // The intimacy answer the step keeps for the scene.
  k.Bind<AddPlayerPetIntimacyProtocolHolder>()
      .ToMethod([](Engine::DI::Context&) { return std::make_shared<AddPlayerPetIntimacyProtocolHolder>(); })
      .InSingletonScope();
  k.Bind<AddPetInteractiveCountRecordQueueCommand>().ToSelf();
  // A new one for each class that takes one.
  k.Bind<GetAccountInfoQueueCommand>().ToSelf();
  k.Bind<UpdateCurrencyDisplayQueueCommand>().ToSelf();
  k.Bind<GameCurrencyNumberWriter>().ToSelf();
  k.Bind<SwitchPlayerPetApparelsQueueCommand>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
