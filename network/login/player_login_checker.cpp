/*
 * Defines the container factory through which the login checker is created.
 */
#include "network/login/player_login_checker.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(PlayerLoginChecker)

}  // namespace GameNetwork
