/*
 * Keeps server time as a pair, the server's time and the device time at which it arrived, and
 * works out the present from the device time passed since. GetServerTimeQueueCommand writes the
 * pair through GameDateTimeTempHolder, then raises the flag through the presenter;
 * ResetGetServerTimeStatus lowers it again. The values live in the holder and model objects, so
 * the step and the readers must be given the same instances.
 */
#pragma once
// The server clock that time-based features read, the step that fetches it, and the flag telling
// whether it was fetched since the app last regained focus.
#include <chrono>
#include <memory>

#include "engine/container/deps.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "network/queued/base_queued_command.h"
#include "network/serverdata/device_time.h"

namespace Engine {
class IDeviceClock;
class Runtime;
}  // namespace Engine

namespace GameNetwork {

// Forward declarations are enough, since this header holds these types only through shared_ptr and
// calls their methods in server_clock.cpp.
class AccountInfo;
class GetServerTimeCommand;
class ProtocolErrorHandler;

// The server half of the pair. It does not advance by itself; GetAccuracyServerTime adds the
// elapsed time.
class GetServerTimeTempHolder {
 public:
  void SetServerDateTime(DateTime time) { serverDateTime_ = time; }
  DateTime GetServerDateTime() const { return serverDateTime_; }

 private:
  // ClientTimeTempHolder starts at the same minimum, so before the first answer the two cancel out
  // and GetAccuracyServerTime gives the device's own time, to within a second.
  DateTime serverDateTime_ = MinimumDateTime();
};
ENGINE_DI_FACTORY_DECL(GetServerTimeTempHolder)

class ClientTimeTempHolder {
 public:
  void SetClientDateTime(DeviceTime time) { clientDateTime_ = time; }
  // The device time at which the last good server answer was handled, as the fetch step stores it.
  DeviceTime GetClientOnApplicationFocusTime() const { return clientDateTime_; }

 private:
  DeviceTime clientDateTime_ = std::chrono::time_point_cast<std::chrono::microseconds>(MinimumDateTime());
};
ENGINE_DI_FACTORY_DECL(ClientTimeTempHolder)

class GameDateTimeTempHolder {
 public:
  using Inject = Engine::DI::Deps<ClientTimeTempHolder, GetServerTimeTempHolder, Engine::Runtime>;
  // The device clock is the runtime's.
  GameDateTimeTempHolder(std::shared_ptr<ClientTimeTempHolder> clientTimeTempHolder,
                         std::shared_ptr<GetServerTimeTempHolder> getServerTimeTempHolder,
                         std::shared_ptr<Engine::Runtime> runtime)
      : clientTimeTempHolder_(std::move(clientTimeTempHolder)),
        getServerTimeTempHolder_(std::move(getServerTimeTempHolder)),
        runtime_(std::move(runtime)) {}
  // Set this together with SetServerFocusTime: replacing only one of the two would add an elapsed
  // time measured from a different moment.
  void SetClientFocusTime(DeviceTime time) { clientTimeTempHolder_->SetClientDateTime(time); }
  void SetServerFocusTime(DateTime time) { getServerTimeTempHolder_->SetServerDateTime(time); }
  // Server time plus the whole device seconds since it arrived (truncated toward zero).
  DateTime GetAccuracyServerTime() const;

 private:
  std::shared_ptr<ClientTimeTempHolder> clientTimeTempHolder_;
  std::shared_ptr<GetServerTimeTempHolder> getServerTimeTempHolder_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(GameDateTimeTempHolder)

class ApplicationGettingCorrectTimeModel {
 public:
  void ResetGetServerTimeStatus() { isGetServerTimeInGaming_ = false; }
  void SetApplicationAlreadyGetTime() { isGetServerTimeInGaming_ = true; }
  bool AlreadyGetServerTimeAfterOnFocus() const { return isGetServerTimeInGaming_; }

 private:
  // False at start and after each reset; true once an answer has been parsed and stored. A failed
  // parse leaves it unchanged.
  bool isGetServerTimeInGaming_ = false;
};
ENGINE_DI_FACTORY_DECL(ApplicationGettingCorrectTimeModel)

class ApplicationGettingCorrectTimePresenter {
 public:
  using Inject = Engine::DI::Deps<ApplicationGettingCorrectTimeModel>;
  explicit ApplicationGettingCorrectTimePresenter(std::shared_ptr<ApplicationGettingCorrectTimeModel> model)
      : model_(std::move(model)) {}
  // Focus came back: the next time-based reward fetches the server time first.
  void ResetGetServerTimeStatus() { model_->ResetGetServerTimeStatus(); }
  // Sets the flag to true. The fetch step calls it after both times are stored and before it ends.
  void ResetPassingGameTime() { model_->SetApplicationAlreadyGetTime(); }
  bool AlreadyGetServerTimeAfterOnFocus() const { return model_->AlreadyGetServerTimeAfterOnFocus(); }

 private:
  std::shared_ptr<ApplicationGettingCorrectTimeModel> model_;
};
ENGINE_DI_FACTORY_DECL(ApplicationGettingCorrectTimePresenter)

// Fetches "GetServerTime" into the clock. An answer in neither date form leaves the clock as it was,
// is logged at Error and shown as a failed request, and the step does not end.
class GetServerTimeQueueCommand : public DeferredQueuedCommand {
 public:
  using Inject =
      Engine::DI::Deps<GetServerTimeCommand, GameDateTimeTempHolder, AccountInfo,
                       ApplicationGettingCorrectTimePresenter, GameFramework::RegulateDateTimeParser,
                       Engine::Runtime, ProtocolErrorHandler>;
  GetServerTimeQueueCommand(
      std::shared_ptr<GetServerTimeCommand> getServerTimeCommand,
      std::shared_ptr<GameDateTimeTempHolder> gameDateTimeTempHolder,
      std::shared_ptr<AccountInfo> accountInfo,
      std::shared_ptr<ApplicationGettingCorrectTimePresenter> applicationGettingCorrectTimePresenter,
      std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser,
      std::shared_ptr<Engine::Runtime> runtime, std::shared_ptr<ProtocolErrorHandler> protocolErrorHandler)
      : getServerTimeCommand_(std::move(getServerTimeCommand)),
        gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)),
        accountInfo_(std::move(accountInfo)),
        applicationGettingCorrectTimePresenter_(std::move(applicationGettingCorrectTimePresenter)),
        regulateDateTimeParser_(std::move(regulateDateTimeParser)),
        runtime_(std::move(runtime)),
        protocolErrorHandler_(std::move(protocolErrorHandler)) {}
  // Also attaches the answer handler, so it has to be called before ExecuteCommand. The returned
  // subscription is the one for the end action; the handler's own is kept in answerSubscription_.
  Engine::Subscription RegisterOnEndOfExecuted(EndAction action) override;
  // Sends the request for the current player; the step is ended by the answer handler, not here.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GetServerTimeCommand> getServerTimeCommand_;
  std::shared_ptr<GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<AccountInfo> accountInfo_;
  std::shared_ptr<ApplicationGettingCorrectTimePresenter> applicationGettingCorrectTimePresenter_;
  // Its FormatException is the one failure the answer handler catches.
  std::shared_ptr<GameFramework::RegulateDateTimeParser> regulateDateTimeParser_;
  // Supplies the device time stored with each answer. It must have the same clock as the runtime
  // in GameDateTimeTempHolder, or the elapsed time would compare two different clocks.
  std::shared_ptr<Engine::Runtime> runtime_;
  std::shared_ptr<ProtocolErrorHandler> protocolErrorHandler_;
};
ENGINE_DI_FACTORY_DECL(GetServerTimeQueueCommand)

}  // namespace GameNetwork
