/*
 * Defines the two dependencies that the header only names, and compiles the factories of all three
 * classes where their definitions are complete.
 */
#include "engine/container_factory/remote_service.h"

#include "engine/container/factory.h"

namespace container_factory_test {

class RemoteLeaf {};
ENGINE_DI_FACTORY(RemoteLeaf)

class RemoteHelper {
 public:
  using Inject = Engine::DI::Deps<RemoteLeaf>;
  explicit RemoteHelper(std::shared_ptr<RemoteLeaf> leaf) : leaf(std::move(leaf)) {}
  std::shared_ptr<RemoteLeaf> leaf;
};
ENGINE_DI_FACTORY(RemoteHelper)

RemoteService::RemoteService(std::shared_ptr<RemoteLeaf> leaf, std::shared_ptr<RemoteHelper> helper)
    : leaf_(std::move(leaf)), helper_(std::move(helper)) {}
RemoteService::~RemoteService() = default;

// The helper is checked before its leaf is read; the leaf shows that injection reached the second
// level.
bool RemoteService::HasItsParts() const { return leaf_ && helper_ && helper_->leaf; }

ENGINE_DI_FACTORY(RemoteService)

}  // namespace container_factory_test
