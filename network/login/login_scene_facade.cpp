#include "network/login/login_scene_facade.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(LoginSceneFacade)

}  // namespace GameNetwork
