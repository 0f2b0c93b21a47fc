#pragma once
// The shipped localization table, loaded in English, for tests that check what the player reads.
#include <memory>

#include "engine/container/kernel.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"

namespace TestSupport {

inline std::shared_ptr<GameFramework::LocalizationTextHandler> ShippedEnglishTexts() {
  Engine::DI::Kernel kernel;
  auto texts = kernel.Get<GameFramework::LocalizationTextHandler>();
  texts->SetLanguage(GameFramework::Language::English);
  texts->Load(CATGAME_SOURCE_DIR "/assets/LocalizationText.csv");
  return texts;
}

inline constexpr const char* kConnectProtocolFailedEnglish =
    "Connection failed.\nPlease check your network and try again.";

}  // namespace TestSupport
