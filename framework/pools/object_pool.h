#pragma once
// Pools handed to consumers: a factory and a store, selected at the injection site by a marker tag.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/transform.h"
#include "framework/pools/di_pool.h"

namespace GameFramework {

class FactoryBase;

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
ENGINE_DI_FACTORY_DECL(NormalObjectPool)

// A pool of template instances; new ones go under the repository object, a taken one is switched on.
class SceneObjectPool : public ObjectPool {
 public:
  using Inject = Engine::DI::Deps<FactoryBase, DIPool>;
  using ObjectPool::ObjectPool;
  PoolObject Get() override;
  using ObjectPool::Get;
  void SetObjectParentTransform(Engine::Transform* parent) { objectParentTransform_ = parent; }

 protected:
  void OnPoolObjectCreated_(const PoolObject& object) override;

 private:
  Engine::Transform* objectParentTransform_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(SceneObjectPool)

}  // namespace GameFramework
