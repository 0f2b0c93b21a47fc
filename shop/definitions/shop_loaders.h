#pragma once
// The item and store-product table loaders.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/definitions/stand_in_loaders.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameLogic::IAPSystem {

class StoreIAPProductTable;

class ItemSettingLoader : public GameFramework::StandInFolderLoader {
 public:
  using StandInFolderLoader::StandInFolderLoader;
  // The five item tables.
  void Load();
};
ENGINE_DI_FACTORY_DECL(ItemSettingLoader)

// "/Product/GooglePlayProduct.csv": a header, then rows "No,ProductType,ServerProductId,ProductId".
class StoreIAPProductLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, StoreIAPProductTable>;
  StoreIAPProductLoader(std::shared_ptr<GameFramework::CsvTableLoader> loader,
                        std::shared_ptr<StoreIAPProductTable> table)
      : loader_(std::move(loader)), table_(std::move(table)) {}
  // A row without four cells or with a type or id that is not an integer throws, naming the file.
  void Load(const std::string& filePath);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> loader_;
  std::shared_ptr<StoreIAPProductTable> table_;
};
ENGINE_DI_FACTORY_DECL(StoreIAPProductLoader)

}  // namespace GameLogic::IAPSystem
