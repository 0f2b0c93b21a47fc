/*
 * Defines the container factory that the header declares for DefaultObjectFactory.
 */
#include "framework/pools/object_factory.h"

#include "engine/container/factory.h"

namespace GameFramework {

ENGINE_DI_FACTORY(DefaultObjectFactory)

}  // namespace GameFramework
