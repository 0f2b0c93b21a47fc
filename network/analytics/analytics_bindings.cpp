/*
 * Binds each switchable analytics family in the same pattern, all as singletons. The single
 * instance matters most for the forwarders: a switch facade and the features must hold the same
 * one, or a switch would not reach the features.
 */
#include "network/analytics/analytics_bindings.h"

#include "engine/container/kernel.h"
#include "network/analytics/ad_senders.h"
#include "network/analytics/create_account_senders.h"
#include "network/analytics/exit_game_senders.h"
#include "network/analytics/switch_sender_analytic_facade.h"

namespace GameNetwork {

void BindLoginSceneAnalytics(Engine::DI::Kernel& kernel) {
  kernel.Bind<ICreateAccountSender>().To<CreateAccountSender>().InSingletonScope();
  // Bound to itself because ICreateAccountSender already leads to the real sender; the switch
  // facade can then ask for either one.
  kernel.Bind<CreateAccountLocalSender>().ToSelf().InSingletonScope();
  kernel.Bind<ICreateAccountRecordSender>().To<CreateAccountRecordSender>().InSingletonScope();
  kernel.Bind<SwitchSenderAnalyticFacade>().ToSelf().InSingletonScope();
}

void BindAdsAnalytics(Engine::DI::Kernel& kernel) {
  kernel.Bind<IDailyAdRecordSender>().To<DailyAdRecordSender>().InSingletonScope();
  // This binding also decides where DailyAdRecordSender reports at first, as its constructor takes
  // an IDailyAdSender.
  kernel.Bind<IDailyAdSender>().To<DailyAdSender>().InSingletonScope();
  kernel.Bind<DailyAdLocalSender>().ToSelf().InSingletonScope();
  kernel.Bind<IFeedRoomAdRecordSender>().To<FeedRoomAdRecordSender>().InSingletonScope();
  kernel.Bind<IFeedRoomAdSender>().To<FeedRoomAdSender>().InSingletonScope();
  kernel.Bind<FeedRoomAdLocalSender>().ToSelf().InSingletonScope();
}

void BindExitGameAnalytics(Engine::DI::Kernel& kernel) {
  kernel.Bind<IExitGameRecordSender>().To<ExitGameRecordSender>().InSingletonScope();
  // Likewise the first target of ExitGameRecordSender.
  kernel.Bind<IExitGameSender>().To<ExitGameSender>().InSingletonScope();
  kernel.Bind<ExitGameLocalSender>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
