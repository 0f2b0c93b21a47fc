/*
 * Lends objects from a stack of idle ones and takes them back, creating one through the hooks when
 * the stack is empty. New objects enter by the same Return as used ones, so both pass its
 * duplicate check.
 */
#include "framework/pools/di_pool.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameFramework {

PoolObject DIPool::Get() {
  // Creation ends in Return, so back() has an object to read.
  if (pool_.empty()) OnCreateObject_();
  PoolObject object = pool_.back();
  pool_.pop_back();
  return onResetObject_ ? onResetObject_(object) : object;
}

void DIPool::Return(const PoolObject& object) {
  if (std::find(pool_.begin(), pool_.end(), object) != pool_.end())
    throw ArgumentException("Can't return object that have been returned! returnObject : " +
                            object.ToString());
  // Keep the owning handle when the object was made here and is returned through a borrowed one.
  auto made = std::find(created_.begin(), created_.end(), object);
  pool_.push_back(made != created_.end() ? *made : object);
}

void DIPool::InstantiatePoolObject() {
  // Capacity is a batch size, not a limit: with 5, two calls make 10 objects.
  for (int i = 0; i < capacity_; ++i) OnCreateObject_();
}

void DIPool::OnCreateObject_() {
  PoolObject object = onCreateObject_ ? onCreateObject_() : PoolObject();
  // An empty handle stops here, before it reaches either list or the other hooks.
  if (!object) throw InvalidOperationException("The pool has nothing to create objects with.");
  created_.push_back(object);
  if (onObjectCreated_) onObjectCreated_(object);
  if (onObjectSetUp_) onObjectSetUp_(object);
  Return(object);
}

ENGINE_DI_FACTORY(DIPool)

}  // namespace GameFramework
