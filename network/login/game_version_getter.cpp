#include "network/login/game_version_getter.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(GameVersionGetter)

}  // namespace GameNetwork
