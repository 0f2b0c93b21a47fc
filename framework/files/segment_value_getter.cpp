/*
 * Defines the container's factory for the float getter declared in the header.
 */
#include "framework/files/segment_value_getter.h"

#include "engine/container/factory.h"

namespace GameFramework {

ENGINE_DI_FACTORY(SegmentValueGetter<float>)

}  // namespace GameFramework
