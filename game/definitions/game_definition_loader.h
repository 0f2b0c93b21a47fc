#pragma once
// Loads every definition table of the main scene, in one fixed order, before any feature sets up.
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/container/deps.h"
#include "framework/definitions/game_definition_loading.h"
#include "game/definitions/game_definition_tables.h"

namespace GameFramework {

struct ApplicationFolders;

// The file an entry reads, when it names one itself.
template <class Table>
const char* FileOf() {
  if constexpr (requires { Table::kPath; }) {
    return Table::kPath;
  } else {
    return "";
  }
}

// Logs which table a failed load step was reading, so that a broken table is found by its name.
void ReportFailedTableStep(int firstStep, int steps, const std::string& file, const std::type_info& loader,
                           const std::exception& error);

// Holds one loader per table entry and runs the entries in list order.
template <class List>
class DefinitionTableRunner;
template <class... Tables>
class DefinitionTableRunner<TypeList<Tables...>> {
 public:
  using Inject = Engine::DI::Deps<ApplicationFolders, typename Tables::Loader...>;
  explicit DefinitionTableRunner(std::shared_ptr<const ApplicationFolders> folders,
                                 std::shared_ptr<typename Tables::Loader>... loaders)
      : folders_(std::move(folders)), loaders_{std::move(loaders)...} {}

 protected:
  // The first failure ends the run and propagates, after its table was named.
  void RunAll_() { RunAll_(std::index_sequence_for<Tables...>{}); }

 private:
  template <std::size_t... I>
  void RunAll_(std::index_sequence<I...>) {
    (Run_<Tables>(*static_cast<typename Tables::Loader*>(loaders_[I].get())), ...);
  }

  template <class Table>
  void Run_(typename Table::Loader& loader) {
    try {
      Table::Run(loader, *folders_);
    } catch (const std::exception& error) {
      const std::string file = *FileOf<Table>() ? folders_->assetPath + FileOf<Table>() : std::string();
      ReportFailedTableStep(Table::kPosition, Table::kSteps, file, typeid(typename Table::Loader), error);
      throw;
    }
  }

  std::shared_ptr<const ApplicationFolders> folders_;
  // Entry i's loader, as the type its table names. Kept without its type, so that a file that sees the
  // runner does not instantiate a smart pointer (or a tuple of them) for each of the forty loaders.
  std::shared_ptr<void> loaders_[sizeof...(Tables)];
};

class GameDefinitionLoader : public DefinitionTableRunner<GameDefinitionTables>,
                             public IGameDefinitionLoader {
 public:
  using DefinitionTableRunner::DefinitionTableRunner;
  // The 40 steps in order; the first failure ends it and propagates.
  void SetUp() override;
};
ENGINE_DI_FACTORY_DECL(GameDefinitionLoader)

}  // namespace GameFramework
