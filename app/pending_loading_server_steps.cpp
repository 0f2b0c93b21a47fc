/*
 * Registers the request steps, persistent-data commands and protocol holders that talk to the
 * server, together with the device ID parser. All but one are singletons, so the classes that take
 * them from this kernel share one instance each. The order of the lines carries no data from one
 * binding to the next.
 */
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "app/pending_loading_bindings.h"
#include "engine/container/kernel.h"
#include "network/login/device_id_parser.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"
#include "shop/get_player_item_count_protocol_holder.h"

namespace CatGame::PendingLoadingBindings {

void BindServerSteps(Engine::DI::Kernel& kernel) {
  kernel.Bind<GameNetwork::DeviceIDParser>().ToSelf().InSingletonScope();
  // The interface is the key here; the achievement holder below is keyed by its own class instead.
  kernel.Bind<GameLogic::IAPSystem::IGetPlayerItemCountProtocolHolder>()
      .To<GameLogic::IAPSystem::GetPlayerItemCountProtocolHolder>()
      .InSingletonScope();
  kernel.Bind<GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder>()
      .ToSelf()
      .InSingletonScope();
  kernel.Bind<GameNetwork::GetServerTimeQueueCommand>().ToSelf().InSingletonScope();
  // No singleton scope, unlike its neighbours: each class that takes this step gets a new one, so
  // two users do not share its progress.
  kernel.Bind<GameNetwork::GetPlayerItemCountQueueCommand>().ToSelf();
  kernel.Bind<GameNetwork::GetPetInteractiveCountRecordQueueCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetStoreInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetItemDescriptionPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetLoginAwardTablePersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetSceneObjectDefineTablePersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetStoreGiftPackInfoPersistentDataCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GameNetwork::GetSeasonPassDefinePersistentDataCommand>().ToSelf().InSingletonScope();
}

}  // namespace CatGame::PendingLoadingBindings
