#include "framework/pools/return_helpers.h"

#include "engine/container/factory.h"

namespace GameFramework {

void PoolObjectReturnHelper::ReturnToPool(const PoolObject& object) {
  // Without its pool the repository may be gone too: leave the object where it is.
  auto pool = pool_.lock();
  if (!pool) return;
  if (returnParentTransform_ != nullptr && object.GetComponent() != nullptr)
    object.GetComponent()->GetTransform().SetParent(returnParentTransform_, true);
  pool->Return(object);
}

ENGINE_DI_FACTORY(NormalObjectReturnHelper)
ENGINE_DI_FACTORY(PoolObjectReturnHelper)

}  // namespace GameFramework
