#include "framework/pools/return_helpers.h"

namespace GameFramework {

void PoolObjectReturnHelper::ReturnToPool(const PoolObject& object) {
  if (returnParentTransform_ != nullptr && object.GetComponent() != nullptr)
    object.GetComponent()->GetTransform().SetParent(returnParentTransform_, true);
  pool_->Return(object);
}

}  // namespace GameFramework
