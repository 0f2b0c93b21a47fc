#pragma once
// The server clock that time-based features read: the last server time fetched and the device time at
// which it arrived; the estimate follows the device clock in whole seconds between fetches.
#include <chrono>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/runtime.h"
#include "framework/localdata/regulate_date_time_parser.h"

namespace GameNetwork {

using GameFramework::DateTime;
// The device's local wall-clock time, at the clock's own precision.
using DeviceDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

// The earliest date, what both clock holders hold before the first server time arrives.
DateTime MinDateTime();
DeviceDateTime DeviceLocalNow(const Engine::IDeviceClock& clock);
// Whole seconds of a span, truncated toward zero (2.9 -> 2, -2.9 -> -2), saturating at the int range.
int WholeSeconds(std::chrono::duration<double> span);

class GetServerTimeTempHolder {
 public:
  void SetServerDateTime(DateTime time) { serverDateTime_ = time; }
  DateTime GetServerDateTime() const { return serverDateTime_; }

 private:
  DateTime serverDateTime_ = MinDateTime();
};

class ClientTimeTempHolder {
 public:
  void SetClientDateTime(DeviceDateTime time) { clientDateTime_ = time; }
  DeviceDateTime GetClientOnApplicationFocusTime() const { return clientDateTime_; }

 private:
  DeviceDateTime clientDateTime_ = MinDateTime();
};

class GameDateTimeTempHolder {
 public:
  using Inject = Engine::DI::Deps<ClientTimeTempHolder, GetServerTimeTempHolder, Engine::Runtime>;
  GameDateTimeTempHolder(std::shared_ptr<ClientTimeTempHolder> clientTimeTempHolder,
                         std::shared_ptr<GetServerTimeTempHolder> getServerTimeTempHolder,
                         std::shared_ptr<Engine::Runtime> runtime);
  void SetClientFocusTime(DeviceDateTime time) { clientTimeTempHolder_->SetClientDateTime(time); }
  void SetServerFocusTime(DateTime time) { getServerTimeTempHolder_->SetServerDateTime(time); }
  // The server time plus the whole device seconds (truncated toward zero) since it arrived. Before the
  // first server time it is the earliest date.
  DateTime GetAccuracyServerTime() const;
  DeviceDateTime GetDeviceLocalTime() const { return DeviceLocalNow(runtime_->GetClock()); }

 private:
  std::shared_ptr<ClientTimeTempHolder> clientTimeTempHolder_;
  std::shared_ptr<GetServerTimeTempHolder> getServerTimeTempHolder_;
  std::shared_ptr<Engine::Runtime> runtime_;
};

// Whether a server time has arrived since the app last regained focus.
class ApplicationGettingCorrectTimeModel {
 public:
  void ResetGetServerTimeStatus() { isGetServerTimeInGaming_ = false; }
  void SetApplicationAlreadyGetTime() { isGetServerTimeInGaming_ = true; }
  bool AlreadyGetServerTimeAfterOnFocus() const { return isGetServerTimeInGaming_; }

 private:
  bool isGetServerTimeInGaming_ = false;
};

// Time-based rewards ask it first and fetch the server time when it says no.
class ApplicationGettingCorrectTimePresenter {
 public:
  using Inject = Engine::DI::Deps<ApplicationGettingCorrectTimeModel>;
  explicit ApplicationGettingCorrectTimePresenter(std::shared_ptr<ApplicationGettingCorrectTimeModel> model)
      : model_(std::move(model)) {}
  // Focus came back: the time must be fetched again.
  void ResetGetServerTimeStatus() { model_->ResetGetServerTimeStatus(); }
  // A server time arrived.
  void ResetPassingGameTime() { model_->SetApplicationAlreadyGetTime(); }
  bool AlreadyGetServerTimeAfterOnFocus() const { return model_->AlreadyGetServerTimeAfterOnFocus(); }

 private:
  std::shared_ptr<ApplicationGettingCorrectTimeModel> model_;
};

}  // namespace GameNetwork
