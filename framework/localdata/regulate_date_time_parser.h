#pragma once
// The date texts of the server answers and of the local record files.
#include <chrono>
#include <string>

#include "engine/container/deps.h"

namespace GameFramework {

// A civil date and time to the second, without a time zone (as the texts carry none).
using DateTime = std::chrono::local_seconds;

// Builds a DateTime from its parts (tests and callers with known dates).
DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

class RegulateDateTimeParser {
 public:
  // Server form "yyyy-MM-ddTHH:mm:ssZ" (when the text holds both a T and a Z), shifted by -8 hours;
  // otherwise the dash form "yyyy-MM-dd-HH:mm:ss". Anything else raises FormatException.
  DateTime ConvertTextToDateTime(const std::string& text) const;
  // The record form "yyyy-MM-dd HH:mm:ss", always with these separators whatever the device's region.
  std::string ConvertDateTimeToString(DateTime dateTime) const;
  // Reads the record form back; anything else raises FormatException.
  DateTime ParseRecordText(const std::string& text) const;
};
ENGINE_DI_FACTORY_DECL(RegulateDateTimeParser)

}  // namespace GameFramework
