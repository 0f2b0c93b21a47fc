#pragma once
// Pools handed to consumers: a factory and a store, selected at the injection site by a marker tag.
#include <memory>

#include "engine/container/deps.h"
#include "framework/pools/di_pool.h"
#include "framework/pools/object_factory.h"

namespace GameFramework {

class ObjectPool {
 public:
  // Wires the store to the factory and to this pool's created hook.
  ObjectPool(std::shared_ptr<FactoryBase> factory, std::shared_ptr<DIPool> pool);
  virtual ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  virtual PoolObject Get() { return pool_->Get(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return Get().As<T>();
  }
  void SetCapacity(int capacity) { pool_->SetCapacity(capacity); }
  // Pre-creates the capacity's number of objects.
  void InstantiatePoolObject() { pool_->InstantiatePoolObject(); }
  DIPool& Store() const { return *pool_; }

 protected:
  virtual void OnPoolObjectCreated_(const PoolObject&) {}

 private:
  std::shared_ptr<FactoryBase> factory_;
  std::shared_ptr<DIPool> pool_;
};

// A pool of plain objects made by the container.
class NormalObjectPool : public ObjectPool {
 public:
  using Inject = Engine::DI::Deps<FactoryBase, DIPool>;
  using ObjectPool::ObjectPool;
};

}  // namespace GameFramework
