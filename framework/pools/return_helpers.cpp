#include "framework/pools/return_helpers.h"

#include "engine/container/factory.h"

namespace GameFramework {

void PoolObjectReturnHelper::ReturnToPool(const PoolObject& object) {
  if (returnParentTransform_ != nullptr && object.GetComponent() != nullptr)
    object.GetComponent()->GetTransform().SetParent(returnParentTransform_, true);
  pool_->Return(object);
}

ENGINE_DI_FACTORY(NormalObjectReturnHelper)
ENGINE_DI_FACTORY(PoolObjectReturnHelper)

}  // namespace GameFramework
