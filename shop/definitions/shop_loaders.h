/*
 * Declares two loaders that hold no table data themselves: they keep shared pointers to injected
 * readers and targets, and Load moves the file contents into those targets. Construction only
 * stores the pointers, so nothing is read until Load is called, and code that needs the tables has
 * to run after it.
 */
#pragma once
// The item and store-product table loaders.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/application_folders.h"

namespace GameFramework {
// Forward declarations are enough in this header, because a shared_ptr may be stored and moved
// while its type is incomplete. Code that calls into these classes has to include their own
// headers.
class CsvTableLoader;
}

namespace GameLogic::IAPSystem {

class AttackItemTableLoader;
class AttackItemWrapper;
class CreditItemTableLoader;
class CreditItemWrapper;
class IncreaseAdditionalAwardItemLoader;
class IncreaseMagItemLoader;
class SkillRoundItemTableLoader;
class SkillRoundItemWrapper;
class StoreIAPProductTable;

// The five item tables, read in the order skill-round, attack, credit, additional award, magnification.
class ItemSettingLoader {
 public:
  using Inject =
      Engine::DI::Deps<GameFramework::ApplicationFolders, SkillRoundItemTableLoader, AttackItemTableLoader,
                       CreditItemTableLoader, IncreaseAdditionalAwardItemLoader, IncreaseMagItemLoader,
                       SkillRoundItemWrapper, AttackItemWrapper, CreditItemWrapper>;
  // The parameters follow the order of the types in Inject; a new dependency has to be added to
  // both lists at the same place.
  ItemSettingLoader(std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                    std::shared_ptr<SkillRoundItemTableLoader> skillRound,
                    std::shared_ptr<AttackItemTableLoader> attack,
                    std::shared_ptr<CreditItemTableLoader> credit,
                    std::shared_ptr<IncreaseAdditionalAwardItemLoader> additionalAward,
                    std::shared_ptr<IncreaseMagItemLoader> magnification,
                    std::shared_ptr<SkillRoundItemWrapper> skillRoundWrapper,
                    std::shared_ptr<AttackItemWrapper> attackWrapper,
                    std::shared_ptr<CreditItemWrapper> creditWrapper);
  void Load();

 private:
  // assetPath is read from here when Load runs, not when the loader is built.
  std::shared_ptr<const GameFramework::ApplicationFolders> folders_;
  std::shared_ptr<SkillRoundItemTableLoader> skillRound_;
  std::shared_ptr<AttackItemTableLoader> attack_;
  std::shared_ptr<CreditItemTableLoader> credit_;
  std::shared_ptr<IncreaseAdditionalAwardItemLoader> additionalAward_;
  std::shared_ptr<IncreaseMagItemLoader> magnification_;
  // The wrappers get their tables at the end of Load, not at construction.
  std::shared_ptr<SkillRoundItemWrapper> skillRoundWrapper_;
  std::shared_ptr<AttackItemWrapper> attackWrapper_;
  std::shared_ptr<CreditItemWrapper> creditWrapper_;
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
  // Filled in place by Load, so other holders of this pointer see the added products.
  std::shared_ptr<StoreIAPProductTable> table_;
};
ENGINE_DI_FACTORY_DECL(StoreIAPProductLoader)

}  // namespace GameLogic::IAPSystem
