#pragma once
// The boost items' definition tables ("/Item/*.csv"): one table of each item kind, its loader and, for three
// of them, a wrapper. The rows are shared: the item model holds these very rows.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "shop/item_kinds.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameLogic::IAPSystem {

// One kind's rows in file order.
template <class Kind>
class ItemTable {
 public:
  using Row = Kind;
  void Add(std::shared_ptr<Kind> item) { items_.push_back(std::move(item)); }
  // The first row of the id; throws IndexOutOfRangeException when no row has it.
  std::shared_ptr<Kind> Get(int id) const;
  const std::vector<std::shared_ptr<Kind>>& GetAll() const { return items_; }

 private:
  std::vector<std::shared_ptr<Kind>> items_;
};

class SkillRoundItemTable : public ItemTable<IncreaseSkillRoundItem> {};
ENGINE_DI_FACTORY_DECL(SkillRoundItemTable)
class AttackItemTable : public ItemTable<IncreaseAddingAmountOfIntimacyItem> {};
ENGINE_DI_FACTORY_DECL(AttackItemTable)
class CreditItemTable : public ItemTable<IncreaseCreditItem> {};
ENGINE_DI_FACTORY_DECL(CreditItemTable)
class IncreaseAdditionalAwardItemTable : public ItemTable<IncreaseAdditionalTriggerProbItem> {};
ENGINE_DI_FACTORY_DECL(IncreaseAdditionalAwardItemTable)
class IncreaseMagItemTable : public ItemTable<IncreaseMagnificationItem> {};
ENGINE_DI_FACTORY_DECL(IncreaseMagItemTable)

// Reads a table's rows after its header: "id,name,description" and the kind's one or two numbers. A short
// row or a number that does not parse throws, naming the file.
template <class Table>
class ItemTableLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, Table>;
  ItemTableLoader(std::shared_ptr<GameFramework::CsvTableLoader> loader, std::shared_ptr<Table> table)
      : loader_(std::move(loader)), table_(std::move(table)) {}
  virtual ~ItemTableLoader() = default;
  void Load(const std::string& path);
  const std::shared_ptr<Table>& GetTable() const { return table_; }

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> loader_;
  std::shared_ptr<Table> table_;
};

// The skill-round loader keeps a table of its own.
class SkillRoundItemTableLoader : public ItemTableLoader<SkillRoundItemTable> {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader>;
  explicit SkillRoundItemTableLoader(std::shared_ptr<GameFramework::CsvTableLoader> loader)
      : ItemTableLoader(std::move(loader), std::make_shared<SkillRoundItemTable>()) {}
};
ENGINE_DI_FACTORY_DECL(SkillRoundItemTableLoader)
class AttackItemTableLoader : public ItemTableLoader<AttackItemTable> {
 public:
  using ItemTableLoader::ItemTableLoader;
};
ENGINE_DI_FACTORY_DECL(AttackItemTableLoader)
class CreditItemTableLoader : public ItemTableLoader<CreditItemTable> {
 public:
  using ItemTableLoader::ItemTableLoader;
};
ENGINE_DI_FACTORY_DECL(CreditItemTableLoader)
class IncreaseAdditionalAwardItemLoader : public ItemTableLoader<IncreaseAdditionalAwardItemTable> {
 public:
  using ItemTableLoader::ItemTableLoader;
};
ENGINE_DI_FACTORY_DECL(IncreaseAdditionalAwardItemLoader)
class IncreaseMagItemLoader : public ItemTableLoader<IncreaseMagItemTable> {
 public:
  using ItemTableLoader::ItemTableLoader;
};
ENGINE_DI_FACTORY_DECL(IncreaseMagItemLoader)

// Holds a table for its readers (none yet).
template <class Table>
class ItemTableWrapper {
 public:
  void SetTable(std::shared_ptr<Table> table) { table_ = std::move(table); }
  std::shared_ptr<typename Table::Row> Get(int id) const { return table_->Get(id); }

 private:
  std::shared_ptr<Table> table_;
};
class SkillRoundItemWrapper : public ItemTableWrapper<SkillRoundItemTable> {};
ENGINE_DI_FACTORY_DECL(SkillRoundItemWrapper)
class AttackItemWrapper : public ItemTableWrapper<AttackItemTable> {};
ENGINE_DI_FACTORY_DECL(AttackItemWrapper)
class CreditItemWrapper : public ItemTableWrapper<CreditItemTable> {};
ENGINE_DI_FACTORY_DECL(CreditItemWrapper)

}  // namespace GameLogic::IAPSystem
