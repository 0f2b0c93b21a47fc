#pragma once
// Logs an argument failure with its error class and code, then raises it.
#include <fmt/format.h>

#include <string>

#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"

namespace Logging {

enum class ErrorType {
  UnknownError = 0,
  NetworkError = 1,
  PackageError = 2,
  IOError = 3,
  GameLogicError = 4
};

class ExceptionHandler {
 public:
  // Logs "TT-CCC | <full text>" at Error (type as two digits, code as three), then throws the exception
  // itself, not a copy cut down to the base type.
  template <class E>
  [[noreturn]] static void ThrowArgumentException(const E& exception, ErrorType errorType, int errorCode) {
    GameLogger::Log(LogLevelEnum::Error,
                    LogText(GameFramework::ExceptionFullText(exception), errorType, errorCode));
    throw exception;
  }

  static std::string LogText(const std::string& fullText, ErrorType errorType, int errorCode) {
    return fmt::format("{:02}-{:03} | {}", static_cast<int>(errorType), errorCode, fullText);
  }
};

}  // namespace Logging
