#pragma once
// The facility table's loader and the background-object table's loader (a stand-in).
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "facilities/facility/facility_settings.h"
#include "framework/definitions/stand_in_loaders.h"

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

CATGAME_STAND_IN_LOADER(GainBackgroundObjectLoader)

}  // namespace GameLogic::FacilitySystem
