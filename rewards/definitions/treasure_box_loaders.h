#pragma once
// The loaders of the store items, the treasure boxes, the boxes per cat level and the two column-wise box
// weight tables. Each keeps its records in file order; a second load adds to them.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/definitions/table_list.h"
#include "rewards/definitions/store_item_define.h"
#include "rewards/definitions/treasure_box_definitions.h"

namespace Engine {
class Random;
}  // namespace Engine
namespace GameFramework {
class CsvTableLoader;
}  // namespace GameFramework

namespace GameLogic::RewardSystem {

// "/TreasureBox/StoreDefinition.csv": a row's position is the store item's number.
class StoreDefinitionLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit StoreDefinitionLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)) {}
  virtual ~StoreDefinitionLoader() = default;
  void Load(const std::string& path);
  // The table's own record at that position; past the end "get index out of range: <index>".
  virtual std::shared_ptr<const StoreItemDefine> Get(int index) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::vector<std::shared_ptr<const StoreItemDefine>> items_;
};
ENGINE_DI_FACTORY_DECL(StoreDefinitionLoader)

// "/TreasureBox/TreasureBoxDefinition.csv".
class TreasureBoxDefinitionLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit TreasureBoxDefinitionLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)) {}
  void Load(const std::string& path);
  // The first box with that id; none: an index error.
  std::shared_ptr<const TreasureBoxDefinition> Get(int id) const;
  const TreasureBoxes& GetAll() const { return boxes_; }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  TreasureBoxes boxes_;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxDefinitionLoader)

// "/TreasureBox/TreasureBoxLevel.csv": data row k serves the cats of treasure-box index k.
class TreasureBoxLevelLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit TreasureBoxLevelLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)) {}
  void Load(const std::string& path);
  // The row at that position; past the rows an index error.
  const LevelCatTreasureBox& Get(int index) const;
  int Count() const { return static_cast<int>(rows_.size()); }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::vector<LevelCatTreasureBox> rows_;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxLevelLoader)

// "/TreasureBox/ApparelBoxProbability.csv", boxes as columns: fills the apparel box table.
class ApparelBoxProbabilityLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, ApparelBoxProbabilityTable, Engine::Random>;
  ApparelBoxProbabilityLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                              std::shared_ptr<ApparelBoxProbabilityTable> table,
                              std::shared_ptr<Engine::Random> random)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::move(table)), random_(std::move(random)) {}
  void Load(const std::string& path);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<ApparelBoxProbabilityTable> table_;
  std::shared_ptr<Engine::Random> random_;
};
ENGINE_DI_FACTORY_DECL(ApparelBoxProbabilityLoader)

// "/TreasureBox/StoreBoxProbability.csv", boxes as columns.
class StoreBoxProbabilityLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, Engine::Random>;
  StoreBoxProbabilityLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                            std::shared_ptr<Engine::Random> random)
      : csvTableLoader_(std::move(csvTableLoader)), random_(std::move(random)) {}
  void Load(const std::string& path);
  // The first box with that id; none: an index error.
  std::shared_ptr<StoreItemProbability> Get(int id) const;
  const std::vector<std::shared_ptr<StoreItemProbability>>& GetAll() const { return boxes_; }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<Engine::Random> random_;
  std::vector<std::shared_ptr<StoreItemProbability>> boxes_;
};
ENGINE_DI_FACTORY_DECL(StoreBoxProbabilityLoader)

}  // namespace GameLogic::RewardSystem

// The loaders keep their rows: one instance for the load and every reader.
namespace GameFramework {
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::RewardSystem::StoreDefinitionLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::RewardSystem::TreasureBoxDefinitionLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::RewardSystem::TreasureBoxLevelLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::RewardSystem::ApparelBoxProbabilityLoader> = true;
template <>
inline constexpr bool kSingleInstanceLoader<GameLogic::RewardSystem::StoreBoxProbabilityLoader> = true;
}  // namespace GameFramework
