#pragma once
// Return handles that pooled objects receive from the container, and the interfaces they implement.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/transform.h"
#include "framework/pools/di_pool.h"

namespace GameFramework {

// The return handle of one plain-object pool. It only points at the store: the store owns the objects
// that hold this handle, so owning the store back would keep all of them alive for ever.
class NormalObjectReturnHelper {
 public:
  using Inject = Engine::DI::Deps<DIPool>;
  explicit NormalObjectReturnHelper(const std::shared_ptr<DIPool>& pool) : pool_(pool) {}
  // Once the pool is gone there is nothing to return to, and the object simply ends with its last owner.
  void ReturnToPool(const PoolObject& object) {
    if (auto pool = pool_.lock()) pool->Return(object);
  }
  template <class T>
  void ReturnToPool(T* object) {
    ReturnToPool(PoolObject::Borrowed(object));
  }

 private:
  std::weak_ptr<DIPool> pool_;
};
ENGINE_DI_FACTORY_DECL(NormalObjectReturnHelper)

// A plain pooled object: keeps its handle and hands itself back.
class INormalPoolObject {
 public:
  virtual ~INormalPoolObject() = default;
  // Stores the handle the container injects.
  virtual void SetReturnHelper(std::shared_ptr<NormalObjectReturnHelper> helper) = 0;
  // Hides itself and gives itself back to its pool.
  virtual void Return() = 0;
};

// The return handle of one scene-object pool: returned objects go back under the repository object.
// Like the plain handle it does not keep the store alive.
class PoolObjectReturnHelper {
 public:
  using Inject = Engine::DI::Deps<DIPool>;
  explicit PoolObjectReturnHelper(const std::shared_ptr<DIPool>& pool) : pool_(pool) {}
  void SetReturnParentTransform(Engine::Transform* parent) { returnParentTransform_ = parent; }
  void ReturnToPool(const PoolObject& object);
  template <class T>
  void ReturnToPool(T* component) {
    ReturnToPool(PoolObject::OfComponent(component));
  }

 private:
  std::weak_ptr<DIPool> pool_;
  Engine::Transform* returnParentTransform_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(PoolObjectReturnHelper)

// A pooled template instance: keeps its handle, hides itself and hands itself back.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void SetReturnHelper(std::shared_ptr<PoolObjectReturnHelper> helper) = 0;
  virtual void Return() = 0;
};

}  // namespace GameFramework
