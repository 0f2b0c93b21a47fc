#pragma once
// Loads every definition table of the main scene, in one fixed order, before any feature sets up.
#include <memory>
#include <tuple>
#include <utility>

#include "engine/container/deps.h"
#include "framework/application_folders.h"
#include "game/definitions/game_definition_tables.h"

namespace GameFramework {

// Holds one loader per table entry and runs the entries in list order.
template <class List>
class DefinitionTableRunner;
template <class... Tables>
class DefinitionTableRunner<TypeList<Tables...>> {
 public:
  using Inject = Engine::DI::Deps<ApplicationFolders, typename Tables::Loader...>;
  explicit DefinitionTableRunner(std::shared_ptr<const ApplicationFolders> folders,
                                 std::shared_ptr<typename Tables::Loader>... loaders)
      : folders_(std::move(folders)), loaders_(std::move(loaders)...) {}

 protected:
  void RunAll_() {
    std::apply([this](auto&... loader) { (Tables::Run(*loader, *folders_), ...); }, loaders_);
  }

 private:
  std::shared_ptr<const ApplicationFolders> folders_;
  std::tuple<std::shared_ptr<typename Tables::Loader>...> loaders_;
};

class GameDefinitionLoader : public DefinitionTableRunner<GameDefinitionTables> {
 public:
  using DefinitionTableRunner::DefinitionTableRunner;
  // The 40 steps in order; the first failure ends it and propagates.
  void SetUp();
};
ENGINE_DI_FACTORY_DECL(GameDefinitionLoader)

}  // namespace GameFramework
