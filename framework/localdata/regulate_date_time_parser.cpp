/*
 * Converts between date texts and DateTime values. The two reading methods pick a pattern and
 * leave the work to ParseExact, which accepts a text in full or throws FormatException.
 * ConvertDateTimeToString writes the form that ParseRecordText reads, so a record's date survives
 * the round trip.
 */
#include "framework/localdata/regulate_date_time_parser.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameFramework {

namespace {

using namespace std::chrono;

// Parses text exactly against a pattern of y, M, d, H, m, s digit slots and literal characters.
DateTime ParseExact(const std::string& text, const std::string& pattern) {
  auto fail = [&]() -> DateTime {
    throw FormatException("String '" + text + "' was not recognized as a valid DateTime.");
  };
  // Equal lengths make text[i] valid for each pattern position and rule out trailing characters.
  if (text.size() != pattern.size()) return fail();
  int parts[128] = {};
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char slot = pattern[i];
    if (std::string_view("yMdHms").find(slot) != std::string_view::npos) {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return fail();
      // Digits gather under their slot's letter: "2024" under y grows 2, 20, 202, 2024. M and m
      // have separate entries.
      parts[static_cast<unsigned char>(slot)] =
          parts[static_cast<unsigned char>(slot)] * 10 + (text[i] - '0');
    } else if (text[i] != slot) {
      return fail();
    }
  }
  year_month_day date{year{parts['y']}, month{static_cast<unsigned>(parts['M'])},
                      day{static_cast<unsigned>(parts['d'])}};
  // ok() knows month lengths and leap years, so 2023-02-29 fails here.
  if (parts['y'] < 1 || !date.ok() || parts['H'] > 23 || parts['m'] > 59 || parts['s'] > 59) return fail();
  return local_days{date} + hours{parts['H']} + minutes{parts['m']} + seconds{parts['s']};
}

}  // namespace

// Checks no ranges, unlike ParseExact: hour 24 carries into the next day.
DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  return local_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} +
         hours{hour} + minutes{minute} + seconds{second};
}

DateTime RegulateDateTimeParser::ConvertTextToDateTime(const std::string& text) const {
  if (text.find('T') != std::string::npos && text.find('Z') != std::string::npos) {
    // "2024-03-01T02:00:00Z" becomes 2024-02-29 18:00:00.
    return ParseExact(text, "yyyy-MM-ddTHH:mm:ssZ") - hours{8};
  }
  return ParseExact(text, "yyyy-MM-dd-HH:mm:ss");
}

std::string RegulateDateTimeParser::ConvertDateTimeToString(DateTime dateTime) const {
  // floor rounds down before 1970 too, so the time of day left over is never negative.
  auto days = floor<std::chrono::days>(dateTime);
  year_month_day date{days};
  hh_mm_ss<seconds> time{dateTime - days};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime RegulateDateTimeParser::ParseRecordText(const std::string& text) const {
  return ParseExact(text, "yyyy-MM-dd HH:mm:ss");
}

ENGINE_DI_FACTORY(RegulateDateTimeParser)

}  // namespace GameFramework
