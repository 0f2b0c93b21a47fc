#include "framework/application/action_key_map.h"

#include "engine/container/factory.h"

namespace GameFramework {

ENGINE_DI_FACTORY(ActionKeyMap)

}  // namespace GameFramework
