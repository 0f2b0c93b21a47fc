#pragma once
// Fluent builder of one plain-object pool binding: the pooled class per request under the pool's
// name, its return handle, factory and store only for that name, the pool where the tag is present.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/return_helpers.h"

namespace GameFramework {

class ObjectPoolBindHelper : public std::enable_shared_from_this<ObjectPoolBindHelper> {
 public:
  explicit ObjectPoolBindHelper(Engine::DI::Kernel& kernel) : kernel_(&kernel) {}

  template <class T>
  ObjectPoolBindHelper& Bind(const std::string& poolName) {
    bindName_ = poolName;
    kernel_->Bind<T>().ToSelf().InTransientScope().Named(bindName_);
    kernel_->Bind<NormalObjectReturnHelper>().ToSelf().InSingletonScope().WhenParentNamed(bindName_).Named(bindName_);
    BindFactory_();
    Engine::DI::Kernel* kernel = kernel_;
    std::string name = bindName_;
    onCreateObject_ = [kernel, name] { return PoolObject::Owned(kernel->Get<T>(name)); };
    return *this;
  }
  // Consumers whose parameter carries Tag receive this pool.
  template <class Tag>
  ObjectPoolBindHelper& SetInjectTarget() {
    auto self = shared_from_this();
    kernel_->Bind<NormalObjectPool>()
        .ToSelf()
        .WhenTargetHas<Tag>()
        .InSingletonScope()
        .Named(bindName_)
        .OnActivation([self](NormalObjectPool& pool) { pool.SetCapacity(self->capacity_); });
    kernel_->Bind<DIPool>().ToSelf().InSingletonScope().WhenParentNamed(bindName_);
    return *this;
  }
  ObjectPoolBindHelper& SetPoolCapacity(int capacity) {
    capacity_ = capacity;
    return *this;
  }
  // Set-up callback for each new object.
  ObjectPoolBindHelper& OnPoolObjectActivation(std::function<void(const PoolObject&)> action) {
    onSetUpObject_ = std::move(action);
    return *this;
  }
  // Reset callback on each take; returns the object to hand out.
  ObjectPoolBindHelper& OnGetPoolObjectFromPool(std::function<PoolObject(const PoolObject&)> action) {
    onResetObject_ = std::move(action);
    return *this;
  }

 private:
  void BindFactory_();

  Engine::DI::Kernel* kernel_;
  std::string bindName_;
  int capacity_ = 1;
  std::function<PoolObject()> onCreateObject_;
  std::function<void(const PoolObject&)> onSetUpObject_;
  std::function<PoolObject(const PoolObject&)> onResetObject_;
};

// Opens a plain-object pool binding; the binding given only names the container.
template <class T, class B>
ObjectPoolBindHelper& ToObjectPool(const Engine::DI::BindingTo<B>& binding, const std::string& poolName) {
  auto helper = std::make_shared<ObjectPoolBindHelper>(binding.GetKernel());
  return helper->template Bind<T>(poolName);
}

}  // namespace GameFramework
