#include "network/analytics/analytics_bindings.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "network/analytics/create_account_senders.h"
#include "network/analytics/switch_sender_analytic_facade.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(CreateAccountRecordSender)

void BindLoginSceneAnalytics(Engine::DI::Kernel& kernel) {
  kernel.Bind<ICreateAccountRecordSender>().To<CreateAccountRecordSender>().InSingletonScope();
  kernel.Bind<SwitchSenderAnalyticFacade>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
