/*
 * Turns a stored pair of server time and device time into a current server time by adding the
 * whole seconds the device clock has moved since.
 */
#include "network/clock/server_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"

namespace GameNetwork {

DateTime MinDateTime() { return GameFramework::MakeDateTime(1, 1, 1); }

// The offset is added to the clock's time and the sum is relabelled as local time, so 10:00 with
// an offset of +8 hours reads 18:00.
DeviceDateTime DeviceLocalNow(const Engine::IDeviceClock& clock) {
  return DeviceDateTime{(clock.Now() + clock.UtcOffset()).time_since_epoch()};
}

// The clamp comes before the cast because converting an out-of-range double to int is undefined;
// 3e9 seconds becomes 2147483647.
int WholeSeconds(std::chrono::duration<double> span) {
  // A clock moved decades away saturates instead of overflowing.
  return static_cast<int>(std::clamp(std::trunc(span.count()), static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

GameDateTimeTempHolder::GameDateTimeTempHolder(std::shared_ptr<ClientTimeTempHolder> clientTimeTempHolder,
                                               std::shared_ptr<GetServerTimeTempHolder> getServerTimeTempHolder,
                                               std::shared_ptr<Engine::Runtime> runtime)
    : clientTimeTempHolder_(std::move(clientTimeTempHolder)),
      getServerTimeTempHolder_(std::move(getServerTimeTempHolder)),
      runtime_(std::move(runtime)) {}

DateTime GameDateTimeTempHolder::GetAccuracyServerTime() const {
  const DateTime server = getServerTimeTempHolder_->GetServerDateTime();
  const DeviceDateTime client = clientTimeTempHolder_->GetClientOnApplicationFocusTime();
  // The device stamp alone decides whether a span is added. With server 12:00:00, stamp 08:00:00
  // and device now 08:00:10.9, the result is 12:00:10.
  if (client == DeviceDateTime{MinDateTime()}) return server;
  return server + std::chrono::seconds(WholeSeconds(GetDeviceLocalTime() - client));
}

}  // namespace GameNetwork
