/*
 * Places the login analytics facade's container factory in a source file.
 */
#include "network/analytics/switch_sender_analytic_facade.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(SwitchSenderAnalyticFacade)

}  // namespace GameNetwork
