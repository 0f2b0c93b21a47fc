/*
 * Keeps a text table as two parallel vectors, keys and texts, filled from CSV rows and searched by
 * key from the front. Load reads the column of the language set before it, and a found index is
 * valid in both vectors. The digit helper maps a number to an English key and goes through the
 * same lookup, so it too depends on an earlier Load.
 */
#include "framework/localization/localization_text_handler.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/text_split.h"
#include "framework/logging/game_logger.h"

namespace GameFramework {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void LocalizationTextHandler::Load(const std::string& file) {
  auto table = loader_->Load(file, 1);
  const auto column = static_cast<std::size_t>(selectLanguage_);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    std::vector<std::string> cells = SplitAt(table->GetRowData(i), ',');
    // The key in cell 1 is needed whatever the column, hence the max: column 3 needs at least 4
    // cells, column 0 still needs 2.
    if (cells.size() <= std::max<std::size_t>(column, 1)) {
      throw IndexOutOfRangeException(
          fmt::format("{} row {} has {} cells, no text in column {}", file, i + 1, cells.size(), column));
    }
    // Both vectors grow together, after the check, so a throwing row cannot leave them out of
    // step.
    englishIds.push_back(cells[1]);
    languageTxts_.push_back(cells[column]);
  }
}

std::string LocalizationTextHandler::GetTextByKey(const std::string& englishId) const {
  int index = FindIdOfEnglishID(englishId);
  if (index < 0) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "cant find translated words! key: " + englishId);
    return englishId;
  }
  std::string text = languageTxts_[static_cast<std::size_t>(index)];
  // Real line breaks become backslash pairs first, then the pairs become breaks. In the opposite
  // order each break would end up as a visible pair.
  ReplaceAll(text, "\n", "\\n");
  ReplaceAll(text, "\\n", "\n");
  return text;
}

int LocalizationTextHandler::FindIdOfEnglishID(const std::string& englishId) const {
  // With duplicate keys the row loaded first wins.
  for (std::size_t i = 0; i < englishIds.size(); ++i) {
    if (englishIds[i] == englishId) return static_cast<int>(i);
  }
  return -1;
}

std::string LocalizationNumberChanger::GetNumberFromUnitsDigit(int number) const {
  static const char* const kDigits[] = {"Zero", "One", "Two",   "Three", "Four",
                                        "Five", "Six", "Seven", "Eight", "Nine"};
  if (number < 0 || number > 9) return "Not units digit.";
  return localizationTextHandler_->GetTextByKey(kDigits[number]);
}

ENGINE_DI_FACTORY(LocalizationNumberChanger)
ENGINE_DI_FACTORY(LocalizationTextHandler)

}  // namespace GameFramework
