/*
 * Binds the factory for one pool name and fills it from the builder on activation.
 */
#include "framework/pools/object_pool_bind_helper.h"

namespace GameFramework {

void ObjectPoolBindHelper::BindFactory_() {
  // Holding self keeps the builder alive until activation, so callbacks set later in the chain
  // still count. The builder must be owned by a shared_ptr.
  auto self = shared_from_this();
  kernel_->Bind<FactoryBase>()
      .To<DefaultObjectFactory>()
      .InSingletonScope()
      .WhenParentNamed(bindName_)
      .OnActivation([self](FactoryBase& factory) {
        auto& made = static_cast<DefaultObjectFactory&>(factory);
        made.RegisterOnCreateObjectAction(self->onCreateObject_);
        made.SetOnSetUpObject(self->onSetUpObject_);
        made.SetOnResetObject(self->onResetObject_);
      });
}

}  // namespace GameFramework
