#pragma once
// A class whose factory is compiled in remote_service.cpp only. Its dependencies stay incomplete in this
// header, so a translation unit that resolves it cannot construct it itself.
#include <memory>

#include "engine/container/deps.h"

namespace container_factory_test {

class RemoteLeaf;
class RemoteHelper;

class RemoteService {
 public:
  using Inject = Engine::DI::Deps<RemoteLeaf, RemoteHelper>;
  RemoteService(std::shared_ptr<RemoteLeaf> leaf, std::shared_ptr<RemoteHelper> helper);
  ~RemoteService();
  // Both dependencies were made, and the helper got its own.
  bool HasItsParts() const;

 private:
  std::shared_ptr<RemoteLeaf> leaf_;
  std::shared_ptr<RemoteHelper> helper_;
};
ENGINE_DI_FACTORY_DECL(RemoteService)

}  // namespace container_factory_test
