/*
 * Binds four login classes to themselves as singletons, so everything that asks a kernel for one
 * of them, by its concrete class, shares the same object.
 */
#include "network/login/login_modules.h"

#include "network/login/device_id_parser.h"
#include "network/login/player_login_checker.h"
#include "network/login/system_info_generator.h"
#include "network/queued/queued_steps.h"

namespace GameNetwork {

void LoginReceiverlModule::Load() {
  kernel_->Bind<GetPlayerIDQueueCommand>().ToSelf().InSingletonScope();
  kernel_->Bind<PlayerLoginChecker>().ToSelf().InSingletonScope();
}

void DeviceIDModule::Load() {
  kernel_->Bind<DeviceIDParser>().ToSelf().InSingletonScope();
  kernel_->Bind<SystemInfoGenerator>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
