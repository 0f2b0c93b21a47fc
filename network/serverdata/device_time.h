#pragma once
// The device's local time as the records and timers read it, and the smallest date.
#include <chrono>

#include "framework/localdata/regulate_date_time_parser.h"

namespace Engine {
class IDeviceClock;
}  // namespace Engine

namespace GameNetwork {

using GameFramework::DateTime;
// The device's local time to the microsecond, fine enough that the whole seconds between two readings
// are never rounded up.
using DeviceTime = std::chrono::local_time<std::chrono::microseconds>;
DeviceTime DeviceLocalNow(const Engine::IDeviceClock& clock);
// The smallest date, held until the first server answer.
DateTime MinimumDateTime();

}  // namespace GameNetwork
