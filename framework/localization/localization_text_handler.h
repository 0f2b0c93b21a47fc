#pragma once
// The scene's text table: texts by English key in the chosen language column.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {

class CsvTableLoader;

// The value is the language's column in "/LocalizationText.csv" (0 is unused, 1 holds the key).
enum class Language { Chinese = 2, English = 3, Vietnam = 4, Philippines = 5, Indonesia = 6, Malaysia = 7 };

class LocalizationTextHandler {
 public:
  using Inject = Engine::DI::Deps<CsvTableLoader>;
  explicit LocalizationTextHandler(std::shared_ptr<CsvTableLoader> loader) : loader_(std::move(loader)) {}
  // Affects later Load calls only.
  void SetLanguage(Language language) { selectLanguage_ = static_cast<int>(language); }
  // Appends the file's rows (header skipped); a row without the key or the language cell raises an
  // index error and leaves the rows before it loaded.
  void Load(const std::string& file);
  // The first match with "\n" pairs turned into line breaks; a miss logs an error and gives the key.
  std::string GetTextByKey(const std::string& englishId) const;
  bool IsKeyExist(const std::string& englishId) const { return FindIdOfEnglishID(englishId) >= 0; }
  int FindIdOfEnglishID(const std::string& englishId) const;

 private:
  std::shared_ptr<CsvTableLoader> loader_;
  std::vector<std::string> languageTxts_;
  std::vector<std::string> englishIds;
  int selectLanguage_ = 0;
};
ENGINE_DI_FACTORY_DECL(LocalizationTextHandler)

class LocalizationNumberChanger {
 public:
  using Inject = Engine::DI::Deps<LocalizationTextHandler>;
  explicit LocalizationNumberChanger(std::shared_ptr<LocalizationTextHandler> localizationTextHandler)
      : localizationTextHandler_(std::move(localizationTextHandler)) {}
  // The texts of "Zero" .. "Nine"; any other number gives "Not units digit.".
  std::string GetNumberFromUnitsDigit(int number) const;

 private:
  std::shared_ptr<LocalizationTextHandler> localizationTextHandler_;
};
ENGINE_DI_FACTORY_DECL(LocalizationNumberChanger)

}  // namespace GameFramework
