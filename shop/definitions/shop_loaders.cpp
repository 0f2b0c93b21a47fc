#include "shop/definitions/shop_loaders.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "shop/purchase/store_iap_product_table.h"

namespace GameLogic::IAPSystem {

void ItemSettingLoader::Load() {
  for (const char* file : {"/Item/SkillRoundItem.csv", "/Item/AttackItem.csv", "/Item/CreditItem.csv",
                           "/Item/IncreaseAdditionalAwardItem.csv", "/Item/IncreaseMagItem.csv"}) {
    ReadAsset_("ItemSettingLoader::Load", file);
  }
}

void StoreIAPProductLoader::Load(const std::string& filePath) {
  auto rows = loader_->Load(filePath, 1);
  for (int i = 0; i < rows->GetTotalCounts(); ++i) {
    const auto cells = GameFramework::SplitAt(rows->GetRowData(i), ',');
    if (cells.size() < 4)
      throw GameFramework::IndexOutOfRangeException("row " + std::to_string(i) +
                                                    " has fewer than four cells, in file: " + filePath);
    GooglePlayProduct product;
    try {
      product.productType = GameFramework::ParseIntCell(cells[1]);
      product.serverProductId = GameFramework::ParseIntCell(cells[2]);
    } catch (const GameFramework::FormatException& error) {
      throw GameFramework::FormatException(std::string(error.what()) + ", in file: " + filePath);
    }
    product.ProductId = cells[3];
    table_->Add(std::move(product));
  }
}

ENGINE_DI_FACTORY(StoreIAPProductLoader)
ENGINE_DI_FACTORY(ItemSettingLoader)

}  // namespace GameLogic::IAPSystem
