/*
 * Defines the container factory for GetServerInfoProtocolHolder, whose methods are inline in the
 * header.
 */
#include "network/holders/protocol_holders.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(GetServerInfoProtocolHolder)

}  // namespace GameNetwork
