/*
 * Defines the container factory for DeviceIDParser, whose logic is in the header.
 */
#include "network/login/device_id_parser.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(DeviceIDParser)

}  // namespace GameNetwork
