/*
 * Connects a store to its factory through four hooks and adds the scene handling of component
 * pools. A take runs through the store, then the factory's reset, and for scene objects ends with
 * activation. The hooks hold plain pointers, so they are valid just as long as the pool that set
 * them.
 */
#include "framework/pools/object_pool.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "framework/pools/object_factory.h"

namespace GameFramework {

ObjectPool::ObjectPool(std::shared_ptr<FactoryBase> factory, std::shared_ptr<DIPool> pool)
    : factory_(std::move(factory)), pool_(std::move(pool)) {
  // Read from the member, since the parameter was emptied by the move. factory_ keeps the object
  // alive while the hooks use it.
  FactoryBase* madeBy = factory_.get();
  pool_->SetOnCreateObject([madeBy] { return madeBy->OnCreatingObject(); });
  // The virtual call happens later, when an object is made, so it reaches the derived pool's
  // override.
  pool_->SetOnObjectCreated([this](const PoolObject& object) { OnPoolObjectCreated_(object); });
  pool_->SetOnObjectSetUp([madeBy](const PoolObject& object) { madeBy->OnSetUp(object); });
  pool_->SetOnResetObject([madeBy](const PoolObject& object) { return madeBy->OnReset(object); });
}

// The store may outlive the pool inside the container; leave it nothing that points here.
ObjectPool::~ObjectPool() {
  pool_->SetOnCreateObject(nullptr);
  pool_->SetOnObjectCreated(nullptr);
  pool_->SetOnObjectSetUp(nullptr);
  pool_->SetOnResetObject(nullptr);
}

PoolObject SceneObjectPool::Get() {
  PoolObject object = ObjectPool::Get();
  // Comes after the reset callback, which therefore sees the object before this activation.
  if (Engine::Component* component = object.GetComponent()) component->GetGameObject().SetActive(true);
  return object;
}

// The store calls this before the set-up callback, so set-up finds the object already under its
// parent.
void SceneObjectPool::OnPoolObjectCreated_(const PoolObject& object) {
  if (Engine::Component* component = object.GetComponent())
    component->GetTransform().SetParent(objectParentTransform_, false);
}

ENGINE_DI_FACTORY(NormalObjectPool)
ENGINE_DI_FACTORY(SceneObjectPool)

}  // namespace GameFramework
