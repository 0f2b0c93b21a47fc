/*
 * Turns stored callbacks into the create, set-up and reset steps that a pool's store calls. The
 * create action lives in the base class, while set-up and reset are left to the derived one.
 * Callbacks have to be registered before the store makes its first object.
 */
#pragma once
// Factories that make, set up and reset the objects of one pool.
#include <functional>

#include "engine/container/deps.h"
#include "framework/pools/pool_object.h"

namespace GameFramework {

class FactoryBase {
 public:
  virtual ~FactoryBase() = default;
  virtual void OnSetUp(const PoolObject& object) = 0;
  virtual PoolObject OnReset(const PoolObject& object) = 0;
  PoolObject OnCreatingObject() { return createObjectAction_(); }
  void RegisterOnCreateObjectAction(std::function<PoolObject()> action) {
    createObjectAction_ = std::move(action);
  }

 private:
  // Until an action is registered this gives an empty handle, which DIPool::OnCreateObject_
  // rejects with an exception.
  std::function<PoolObject()> createObjectAction_ = [] { return PoolObject(); };
};

class DefaultObjectFactory : public FactoryBase {
 public:
  void OnSetUp(const PoolObject& object) override {
    if (onSetUpObject_) onSetUpObject_(object);
  }
  PoolObject OnReset(const PoolObject& object) override {
    // Without a callback the same object is handed on, so reset is optional.
    return onResetObject_ ? onResetObject_(object) : object;
  }
  void SetOnSetUpObject(std::function<void(const PoolObject&)> action) { onSetUpObject_ = std::move(action); }
  void SetOnResetObject(std::function<PoolObject(const PoolObject&)> action) {
    onResetObject_ = std::move(action);
  }

 private:
  std::function<void(const PoolObject&)> onSetUpObject_;
  std::function<PoolObject(const PoolObject&)> onResetObject_;
};
ENGINE_DI_FACTORY_DECL(DefaultObjectFactory)

}  // namespace GameFramework
