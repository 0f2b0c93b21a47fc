#pragma once
// The localization table: the steps of the main scene's definition-table load they take.
#include "framework/definitions/table_list.h"
#include "framework/localization/localization_text_handler.h"

namespace GameFramework {

// Steps 18 and 19: the language (Chinese), then the texts.
struct LocalizationTable {
  static constexpr int kPosition = 18;
  static constexpr int kSteps = 2;
  using Loader = LocalizationTextHandler;
  static void Run(Loader& handler, const ApplicationFolders& folders) {
    handler.SetLanguage(Language::Chinese);
    handler.Load(folders.assetPath + "/LocalizationText.csv");
  }
};

using FrameworkDefinitionTables = TypeList<LocalizationTable>;

}  // namespace GameFramework
