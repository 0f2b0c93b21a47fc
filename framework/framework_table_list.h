#pragma once
// The localization table: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/lists/type_list.h"
#include "framework/localization/localization_text_handler.h"

namespace GameFramework {

// Steps 18 and 19: the language (Chinese), then the texts.
struct LocalizationTable {
  static constexpr int kPosition = 18;
  static constexpr int kSteps = 2;
  static constexpr const char* kPath = "/LocalizationText.csv";
  using Loader = LocalizationTextHandler;
  static void Run(Loader& handler, const ApplicationFolders& folders) {
    handler.SetLanguage(Language::Chinese);
    handler.Load(folders.assetPath + kPath);
  }
};

using FrameworkDefinitionTables = TypeList<LocalizationTable>;

}  // namespace GameFramework
