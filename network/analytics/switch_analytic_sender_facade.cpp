#include "network/analytics/switch_analytic_sender_facade.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(SwitchAnalyticSenderFacade)

}  // namespace GameNetwork
