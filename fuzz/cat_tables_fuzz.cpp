// fuzz-sources: framework engine/core engine/container petroom/definitions petroom/texts
// Arbitrary bytes as each cat table and as a localized text with placeholders. Only the game's own
// exceptions may come out; anything else (or a sanitizer report) is a finding.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/logging/content_builder.h"
#include "fuzz/fuzz_temp_folder.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"
#include "petroom/texts/remain_time_former.h"

namespace {

using namespace GameLogic::PetRoomSystem;

// Swallows the game's own exceptions only. Any other exception leaves the fuzz entry point and
// ends the run as a failure.
void Expect(const std::function<void()>& read) {
  try {
    read();
  } catch (const GameFramework::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so one folder serves the whole process and each input overwrites the same file in it.
  static FuzzSupport::TempFolder temp;
  static auto folders = [] {
    auto f = std::make_shared<GameFramework::ApplicationFolders>();
    // Both roots name the same folder, so the table lies under the asset path and the persistent
    // path alike.
    f->assetPath = temp.Root();
    f->persistentDataPath = temp.Root();
    return f;
  }();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = temp.Root() + "/Table.csv";
  // The temporary stream closes at the end of this statement, so the bytes are on file before a
  // loader opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  auto transpose = std::make_shared<GameFramework::CSVTransposeHandler>(
      std::make_shared<GameFramework::FileScanner>(folders), std::make_shared<Logging::CsvContentBuilder>());
  auto loader =
      std::make_shared<GameFramework::CsvTableLoader>(std::make_shared<GameFramework::FileScanner>(folders),
                                                      transpose, std::make_shared<GameFramework::CsvTable>());
  auto pets = std::make_shared<PetInfoTable>();
  auto draws = std::make_shared<DrawPetProbabilityTable>();
  auto levels = std::make_shared<PetLevelUpgradeSettingTable>();
  auto awards = std::make_shared<UpgradeAwardCoinSettingTable>();
  auto emotions = std::make_shared<EmotionDefinitionTable>();
  // Each load has its own Expect: bytes refused as one table are still tried as the other three.
  // All four go through the same loader object, also after a failure.
  Expect([&] { PetInfoTableLoader(loader, pets, draws).Load(path); });
  Expect([&] { PetLevelUpgradeSettingLoader(loader, levels).Load(path); });
  Expect([&] { PetUpgradeLevelAwardLoader(loader, awards).Load(path); });
  Expect([&] { EmotionDefinitionLoader(loader, emotions).Load(path); });
  // These lookups stand outside Expect, so they must not throw even when the load above was
  // refused and filled nothing.
  pets->Get(0);
  draws->GetPetProbabilityByFormIndex(0);
  // Takes the raw bytes directly, not through the file, and is likewise not allowed to throw.
  FillNumberedPlaceholders(bytes, {"a", "b", "c", "d"});
  return 0;
}
