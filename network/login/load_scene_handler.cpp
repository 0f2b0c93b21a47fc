#include "network/login/load_scene_handler.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(LoadSceneHandler)

}  // namespace GameNetwork
