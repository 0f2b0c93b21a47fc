/*
 * Adds the device's UTC offset to its clock to get local time, and builds the smallest date, 1
 * January of year 1.
 */
#include "network/serverdata/device_time.h"

#include "engine/core/clock.h"

namespace GameNetwork {

using namespace std::chrono;

DeviceTime DeviceLocalNow(const Engine::IDeviceClock& clock) {
  auto local = clock.Now() + clock.UtcOffset();
  return DeviceTime{duration_cast<microseconds>(local.time_since_epoch())};
}

DateTime MinimumDateTime() { return GameFramework::MakeDateTime(1, 1, 1); }

}  // namespace GameNetwork
