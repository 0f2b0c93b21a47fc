/*
 * Defines the container factory that the header declares for the empty ActionKeyMap.
 */
#include "framework/pending_services.h"

#include "engine/container/factory.h"

namespace GameFramework {

ENGINE_DI_FACTORY(ActionKeyMap)

}  // namespace GameFramework
