/*
 * Fills the item tables and the store-product table from CSV files. ItemSettingLoader runs five
 * injected table loaders, then passes three of the resulting tables to their wrappers.
 * StoreIAPProductLoader parses its rows itself and adds them to an injected table; a bad row there
 * ends the load with an exception, unlike the shop asset tables, where it is logged and skipped.
 */
#include "shop/definitions/shop_loaders.h"

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "shop/items/item_tables.h"
#include "shop/purchase/store_iap_product_table.h"

namespace GameLogic::IAPSystem {

ItemSettingLoader::ItemSettingLoader(std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                                     std::shared_ptr<SkillRoundItemTableLoader> skillRound,
                                     std::shared_ptr<AttackItemTableLoader> attack,
                                     std::shared_ptr<CreditItemTableLoader> credit,
                                     std::shared_ptr<IncreaseAdditionalAwardItemLoader> additionalAward,
                                     std::shared_ptr<IncreaseMagItemLoader> magnification,
                                     std::shared_ptr<SkillRoundItemWrapper> skillRoundWrapper,
                                     std::shared_ptr<AttackItemWrapper> attackWrapper,
                                     std::shared_ptr<CreditItemWrapper> creditWrapper)
    : folders_(std::move(folders)),
      skillRound_(std::move(skillRound)),
      attack_(std::move(attack)),
      credit_(std::move(credit)),
      additionalAward_(std::move(additionalAward)),
      magnification_(std::move(magnification)),
      skillRoundWrapper_(std::move(skillRoundWrapper)),
      attackWrapper_(std::move(attackWrapper)),
      creditWrapper_(std::move(creditWrapper)) {}

// An exception from one of the five loads ends the run before any wrapper is given its table.
void ItemSettingLoader::Load() {
  const std::string& assets = folders_->assetPath;
  skillRound_->Load(assets + "/Item/SkillRoundItem.csv");
  attack_->Load(assets + "/Item/AttackItem.csv");
  credit_->Load(assets + "/Item/CreditItem.csv");
  additionalAward_->Load(assets + "/Item/IncreaseAdditionalAwardItem.csv");
  magnification_->Load(assets + "/Item/IncreaseMagItem.csv");
  // The tables are asked for only after every load has run. The additional-award and magnification
  // loaders have no wrapper here, so nothing is handed on for them.
  skillRoundWrapper_->SetTable(skillRound_->GetTable());
  attackWrapper_->SetTable(attack_->GetTable());
  creditWrapper_->SetTable(credit_->GetTable());
}

// Adds to the table without clearing it: rows before a failing one have already been added, and a
// second call adds them all again.
void StoreIAPProductLoader::Load(const std::string& filePath) {
  auto rows = loader_->Load(filePath, 1);
  for (int i = 0; i < rows->GetTotalCounts(); ++i) {
    const auto cells = GameFramework::SplitAt(rows->GetRowData(i), ',');
    // cells[3] is the last one used, hence four; cells[0] is not read. The row in the message
    // counts from 0.
    if (cells.size() < 4)
      throw GameFramework::IndexOutOfRangeException("row " + std::to_string(i) +
                                                    " has fewer than four cells, in file: " + filePath);
    GooglePlayProduct product;
    try {
      product.productType = GameFramework::ParseIntCell(cells[1]);
      product.serverProductId = GameFramework::ParseIntCell(cells[2]);
    } catch (const GameFramework::FormatException& error) {
      // Rethrown to add the file name, which the cell parser is not given.
      throw GameFramework::FormatException(std::string(error.what()) + ", in file: " + filePath);
    }
    product.ProductId = cells[3];
    table_->Add(std::move(product));
  }
}

ENGINE_DI_FACTORY(StoreIAPProductLoader)
ENGINE_DI_FACTORY(ItemSettingLoader)

}  // namespace GameLogic::IAPSystem
