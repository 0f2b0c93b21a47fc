/*
 * Defines the container factory that the header declares for AccountInfo.
 */
#include "network/account/account_info.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(AccountInfo)

}  // namespace GameNetwork
