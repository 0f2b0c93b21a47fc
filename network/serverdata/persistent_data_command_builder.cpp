/*
 * Defines the container factory of the builder declared in the header.
 */
#include "network/serverdata/persistent_data_command_builder.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(PersistentDataCommandBuilder)

}  // namespace GameNetwork
