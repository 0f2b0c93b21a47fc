#pragma once
// The loaders of the apparel table and the wearing restrictions table; the outfit table's is a stand-in.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"

namespace GameFramework {
class CsvTableLoader;
}  // namespace GameFramework

namespace GameLogic::ApparelSystem {

class ApparelDefinitionTable;
class ApparelRoomSettingTable;

class ApparelDefinitionLoader {
 public:
  using Inject = Engine::DI::Deps<ApparelDefinitionTable, GameFramework::CsvTableLoader>;
  ApparelDefinitionLoader(std::shared_ptr<ApparelDefinitionTable> table,
                          std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : table_(std::move(table)), csvTableLoader_(std::move(csvTableLoader)) {}
  // Refills the table from the file's data rows; a row with fewer than twelve cells or a cell that is not
  // a number stops the load with an error naming the file and the row.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<ApparelDefinitionTable> table_;
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
};
ENGINE_DI_FACTORY_DECL(ApparelDefinitionLoader)

class ApparelRoomSettingLoader {
 public:
  using Inject = Engine::DI::Deps<ApparelRoomSettingTable, GameFramework::CsvTableLoader>;
  ApparelRoomSettingLoader(std::shared_ptr<ApparelRoomSettingTable> table,
                           std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : apparelRoomSettingTable_(std::move(table)), csvTableLoader_(std::move(csvTableLoader)) {}
  // Refills the table; a row with fewer than eight cells, a piece that is not an integer or a cat listed
  // twice stops the load with an error naming the file and the row.
  void Load(const std::string& fileName);

 private:
  void OnParse(const std::string& rawData);

  std::shared_ptr<ApparelRoomSettingTable> apparelRoomSettingTable_;
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomSettingLoader)

CATGAME_STAND_IN_LOADER(OutfitDefinitionLoader)

}  // namespace GameLogic::ApparelSystem
