/*
 * Turns a server answer into a running clock. The fetch step sends the request, parses the text
 * that comes back and stores it beside the device time read at that moment; later reads add the
 * device time passed since then.
 */
#include "network/serverdata/server_clock.h"

#include "engine/container/factory.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/protocol/protocol_error_handler.h"
#include "network/records/account_records.h"

namespace GameNetwork {

using namespace std::chrono;

// With 10:00:00 stored at device time 5.2 s, a read at 8.1 s finds 2.9 s elapsed and returns
// 10:00:02.
DateTime GameDateTimeTempHolder::GetAccuracyServerTime() const {
  microseconds elapsed =
      DeviceLocalNow(runtime_->GetClock()) - clientTimeTempHolder_->GetClientOnApplicationFocusTime();
  // duration_cast truncates toward zero: 2.9 s -> 2 s, -2.9 s -> -2 s.
  return getServerTimeTempHolder_->GetServerDateTime() + duration_cast<seconds>(elapsed);
}

Engine::Subscription GetServerTimeQueueCommand::RegisterOnEndOfExecuted(EndAction action) {
  auto subscription = DeferredQueuedCommand::RegisterOnEndOfExecuted(std::move(action));
  // The handler uses this, so the step must stay alive for as long as the handler can be called.
  answerSubscription_ = getServerTimeCommand_->RegisterOnReceivePackageEvent(
      [this](std::shared_ptr<GetServerTimeResultPackage> reply) {
        DateTime serverTime;
        try {
          serverTime = regulateDateTimeParser_->ConvertTextToDateTime(reply->ServerCurrentTime);
        } catch (const GameFramework::FormatException& error) {
          // The request is rebuilt only to tell the error handler which call failed.
          GetServerTimePackage request;
          request.PlayerID = accountInfo_->PlayerIdText();
          request.url = "GetServerTime";
          protocolErrorHandler_->HandleRecvError(request, error);
          return;
        }
        // Both times and the flag are set before End_, so whatever runs at the end of the step
        // already sees the new clock.
        gameDateTimeTempHolder_->SetServerFocusTime(serverTime);
        gameDateTimeTempHolder_->SetClientFocusTime(DeviceLocalNow(runtime_->GetClock()));
        applicationGettingCorrectTimePresenter_->ResetPassingGameTime();
        End_();
      });
  return subscription;
}

void GetServerTimeQueueCommand::ExecuteCommand() {
  getServerTimeCommand_->SendGetServerTimePackage(accountInfo_->PlayerIdText());
}

ENGINE_DI_FACTORY(ApplicationGettingCorrectTimeModel)
ENGINE_DI_FACTORY(ApplicationGettingCorrectTimePresenter)
ENGINE_DI_FACTORY(ClientTimeTempHolder)
ENGINE_DI_FACTORY(GameDateTimeTempHolder)
ENGINE_DI_FACTORY(GetServerTimeTempHolder)
ENGINE_DI_FACTORY(GetServerTimeQueueCommand)

}  // namespace GameNetwork
