/*
 * Binds the classes of the day and six-hour timers in the scene's kernel, each to itself and as a
 * singleton.
 */
#include "rewards/new_date_module.h"

#include "engine/container/kernel.h"
#include "rewards/hour_divider.h"
#include "rewards/new_date_invoker.h"
#include "rewards/new_hour_facade.h"

namespace GameLogic::RewardSystem {

void NewDateModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<NewDateChecker>().ToSelf().InSingletonScope();
  kernel.Bind<NewDateTimeCalculator>().ToSelf().InSingletonScope();
  kernel.Bind<NewDateInvoker>().ToSelf().InSingletonScope();
  kernel.Bind<HourDivider>().ToSelf().InSingletonScope();
  kernel.Bind<NewHourChecker>().ToSelf().InSingletonScope();
  kernel.Bind<NewHourTimeCalculator>().ToSelf().InSingletonScope();
  // The invoker owns the timer and its registered action, so a second instance would run without
  // the action the facade registered.
  kernel.Bind<NewHourInvoker>().ToSelf().InSingletonScope();
  kernel.Bind<NewHourFacade>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::RewardSystem
