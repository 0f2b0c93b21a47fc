/*
 * Defines the container factories of the placeholder services, whose behaviour lies entirely in
 * the header.
 */
#include "network/pending_services.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(SwitchAnalyticSenderFacade)
ENGINE_DI_FACTORY(SwitchSenderAnalyticFacade)
ENGINE_DI_FACTORY(LoginPresenter)
ENGINE_DI_FACTORY(LoadSceneHandler)
ENGINE_DI_FACTORY(LoginSceneFacade)

}  // namespace GameNetwork
