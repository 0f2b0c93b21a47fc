#pragma once
// Severity of a game-log line; higher is more severe.
#include <cstdint>
#include <string>

namespace Logging {

enum class LogLevelEnum : std::uint8_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Fatal = 5 };

// The level's name in capitals ("TRACE" .. "FATAL"), as written in log lines.
const char* LogLevelName(LogLevelEnum level);

}  // namespace Logging
