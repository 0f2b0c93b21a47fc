/*
 * Defines container factories for the two classes that supply device and system details.
 */
#include "engine/container/factory.h"
#include "network/login/device_id_parser.h"
#include "network/login/system_info_generator.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(DeviceIDParser)
ENGINE_DI_FACTORY(SystemInfoGenerator)

}  // namespace GameNetwork
