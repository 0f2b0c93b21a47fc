#pragma once
// The loaders of the apparel table, the wearing restrictions table and the outfit table.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace GameFramework {
class CsvTableLoader;
}  // namespace GameFramework

namespace GameLogic::ApparelSystem {

class ApparelDefinitionTable;
class ApparelRoomSettingTable;
class OutfitDefinitionTable;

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

class OutfitDefinitionLoader {
 public:
  using Inject = Engine::DI::Deps<OutfitDefinitionTable, GameFramework::CsvTableLoader>;
  OutfitDefinitionLoader(std::shared_ptr<OutfitDefinitionTable> table,
                         std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : table_(std::move(table)), loader_(std::move(csvTableLoader)) {}
  // Refills the table in file order; a row with fewer than eight cells or an id that is not an integer
  // stops the load with an error naming the file and the row.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<OutfitDefinitionTable> table_;
  std::shared_ptr<GameFramework::CsvTableLoader> loader_;
};
ENGINE_DI_FACTORY_DECL(OutfitDefinitionLoader)

}  // namespace GameLogic::ApparelSystem
