/*
 * Binds the version reader's interface to its implementation, one shared instance per kernel.
 */
#include "network/login/game_version_module.h"

#include "network/login/game_version_getter.h"

namespace GameNetwork {

void GameVersionModule::Load() {
  kernel_->Bind<IGameVersionGetter>().To<GameVersionGetter>().InSingletonScope();
}

}  // namespace GameNetwork
