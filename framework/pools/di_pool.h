#pragma once
// The store behind every pool: idle objects, last in first out, growing by one when empty.
#include <functional>
#include <vector>

#include "engine/container/deps.h"
#include "framework/pools/pool_object.h"

namespace GameFramework {

class DIPool {
 public:
  using CreateAction = std::function<PoolObject()>;
  using ObjectAction = std::function<void(const PoolObject&)>;
  using ResetAction = std::function<PoolObject(const PoolObject&)>;

  // The most recently returned or created idle object, made first when none is idle.
  PoolObject Get();
  // Puts the object back; one already idle raises an ArgumentException.
  void Return(const PoolObject& object);
  // Makes capacity objects into the store.
  void InstantiatePoolObject();
  // Number of idle objects.
  int GetTotalPoolObjectCount() const { return static_cast<int>(pool_.size()); }

  void SetOnCreateObject(CreateAction action) { onCreateObject_ = std::move(action); }
  void SetOnObjectCreated(ObjectAction action) { onObjectCreated_ = std::move(action); }
  void SetOnObjectSetUp(ObjectAction action) { onObjectSetUp_ = std::move(action); }
  void SetOnResetObject(ResetAction action) { onResetObject_ = std::move(action); }
  void SetCapacity(int capacity) { capacity_ = capacity; }
  int GetCapacity() const { return capacity_; }

 private:
  void OnCreateObject_();

  int capacity_ = 5;
  std::vector<PoolObject> pool_;
  // Everything made here stays alive even while a user holds only a borrowed handle to it.
  std::vector<PoolObject> created_;
  CreateAction onCreateObject_;
  ObjectAction onObjectCreated_;
  ObjectAction onObjectSetUp_;
  ResetAction onResetObject_;
};
ENGINE_DI_FACTORY_DECL(DIPool)

}  // namespace GameFramework
