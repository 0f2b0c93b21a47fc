/*
 * Splits a time into units and puts them into localized texts through numbered placeholders. The
 * three formatting methods differ in their text keys and in which units they pass on.
 */
#include "petroom/texts/remain_time_former.h"

#include <algorithm>
#include <chrono>

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"

namespace GameLogic::PetRoomSystem {

std::string FillNumberedPlaceholders(const std::string& text, const std::vector<std::string>& values) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The closing brace of a valid placeholder is skipped below, so one met here is stray and the
    // whole text is returned unfilled.
    if (c == '}') return text;
    if (c != '{') {
      filled += c;
      continue;
    }
    // The length test comes first, so a brace near the end of the text never causes a read beyond
    // it.
    const bool numbered =
        i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3' && text[i + 2] == '}';
    if (!numbered) return text;
    const auto index = static_cast<std::size_t>(text[i + 1] - '0');
    // A placeholder without a value also returns the original: "{2}" with two values stays as it
    // stands.
    if (index >= values.size()) return text;
    // Inserted values are not scanned again, so braces inside a value are harmless.
    filled += values[index];
    // Skips the digit and the closing brace; the loop's own increment passes the opening one.
    i += 2;
  }
  return filled;
}

namespace {
constexpr long long kDay = 86400;
constexpr long long kHour = 3600;
}  // namespace

std::string RemainTimeFormer::ParseRemainSecondTime(long long seconds) const {
  seconds = std::max(0LL, seconds);
  // Each unit is taken from what the larger ones leave: 93784 seconds gives 1 day, 2 hours, 3
  // minutes and 4 seconds.
  const long long days = seconds / kDay;
  const long long hours = (seconds - days * kDay) / kHour;
  const long long minutes = (seconds - days * kDay - hours * kHour) / 60;
  return FillNumberedPlaceholders(
      texts_->GetTextByKey("RemainDateFormat_4"),
      {std::to_string(days), std::to_string(hours), std::to_string(minutes), std::to_string(seconds % 60)});
}

std::string RemainTimeFormer::ParseRemainHourTime(long long seconds) const {
  seconds = std::max(0LL, seconds);
  const long long days = seconds / kDay;
  // Whole hours only, rounded down: 7199 seconds gives 0 days and 1 hour.
  const long long hours = (seconds - days * kDay) / kHour;
  return FillNumberedPlaceholders(texts_->GetTextByKey("RemainTime_2"),
                                  {std::to_string(days), std::to_string(hours)});
}

std::string RemainTimeFormer::ParseLocalizationTime(GameFramework::DateTime resetTime) const {
  // Subtracting the start of the day leaves the time since midnight, whatever the date.
  const auto sinceMidnight = resetTime - std::chrono::floor<std::chrono::days>(resetTime);
  const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
  const std::string prefix = texts_->GetTextByKey(hour <= 11 ? "MorningTime" : "AfternoonTime");
  // Uses the 24-hour clock and drops the minutes: 15:45 becomes the afternoon prefix followed by
  // "15:00".
  return prefix + FillNumberedPlaceholders("{0}:00", {std::to_string(hour)});
}

ENGINE_DI_FACTORY(RemainTimeFormer)

}  // namespace GameLogic::PetRoomSystem
