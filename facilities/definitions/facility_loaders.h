#pragma once
// The facility table's loader and the gained-background table's loader.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/facility/facility_settings.h"

namespace GameFramework {
class CsvTableLoader;
}  // namespace GameFramework

namespace GameLogic::FacilitySystem {

class FacilitySettingLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  // The table lives with its loader: nothing looks a facility up in it once it is loaded.
  explicit FacilitySettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::make_shared<FacilitySettingTable>()) {}
  // The placeholders of the first five areas.
  void SetEmptyFacility() { table_->SetAreaAmount(kEmptyFacilityAreas); }
  // Appends the file's rows in file order; a row with fewer than nine cells or a cell that is not a number
  // stops the load with an error naming the file and the row (the rows before it stay).
  void Load(const std::string& fileName);
  const std::shared_ptr<FacilitySettingTable>& GetTable() const { return table_; }

 private:
  static constexpr int kEmptyFacilityAreas = 5;
  static FacilitySetting OnParse_(const std::string& rowText);

  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<FacilitySettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(FacilitySettingLoader)

// The gained-background table: cells 1 .. 3 of each row are its area, slot and object id; a row with fewer
// than four cells or a cell that is not a number stops the load with an error naming the file and the row.
class GainBackgroundObjectLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  // The table lives with its loader, as the facility table does: nothing reads it.
  explicit GainBackgroundObjectLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::make_shared<GainBackgroundObjectTable>()) {}
  void Load(const std::string& fileName);
  const std::shared_ptr<GainBackgroundObjectTable>& GetTable() const { return table_; }

 private:
  static GainBackgroundDefinition OnParse_(const std::string& rowText);

  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<GainBackgroundObjectTable> table_;
};
ENGINE_DI_FACTORY_DECL(GainBackgroundObjectLoader)

}  // namespace GameLogic::FacilitySystem
