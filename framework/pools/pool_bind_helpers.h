#pragma once
// Fluent builders of pool bindings. Every binding of one pool carries the pool's name: the pooled class
// per request, and its return handle, factory and store only under that name; the pool itself where the
// consumer's parameter carries the pool's marker tag.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/object_template.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/return_helpers.h"
#include "framework/templates/template_binding.h"

namespace GameFramework {

// What a builder has set; the container reads it when the pool is first asked for.
struct PoolBindingSettings {
  Engine::DI::Kernel* kernel = nullptr;
  std::string bindName;
  int capacity = 1;
  std::function<PoolObject()> onCreateObject;
  std::function<void(const PoolObject&)> onSetUpObject;
  std::function<PoolObject(const PoolObject&)> onResetObject;
  // Scene-object pools: where instances lie.
  std::function<Engine::Transform*()> repositoryComponent;  // the resolved component's transform
  std::string repositoryName;
  Engine::Transform* repositoryTransform = nullptr;

  // Found or made on first use, then kept.
  Engine::Transform* GetRepositoryTransform();
};

// The factory of the pool, filled from the settings when activated.
void BindPoolFactory(const std::shared_ptr<PoolBindingSettings>& settings);

// Settings shared by both builders; Self is the builder for fluent returns.
template <class Self>
class PoolBindHelperCommon {
 public:
  Self& SetPoolCapacity(int capacity) {
    settings_->capacity = capacity;
    return Me_();
  }
  // Set-up callback for each new object (usually the view's SetUp).
  Self& OnPoolObjectActivation(std::function<void(const PoolObject&)> action) {
    settings_->onSetUpObject = std::move(action);
    return Me_();
  }
  // Reset callback on each take; returns the object to hand out.
  Self& OnGetPoolObjectFromPool(std::function<PoolObject(const PoolObject&)> action) {
    settings_->onResetObject = std::move(action);
    return Me_();
  }
  const std::string& BindName() const { return settings_->bindName; }

 protected:
  explicit PoolBindHelperCommon(Engine::DI::Kernel& kernel)
      : settings_(std::make_shared<PoolBindingSettings>()) {
    settings_->kernel = &kernel;
  }
  Self& Me_() { return static_cast<Self&>(*this); }
  std::shared_ptr<PoolBindingSettings> settings_;
};

// One plain-object pool.
class ObjectPoolBindHelper : public PoolBindHelperCommon<ObjectPoolBindHelper> {
 public:
  explicit ObjectPoolBindHelper(Engine::DI::Kernel& kernel) : PoolBindHelperCommon(kernel) {}

  template <class T>
  ObjectPoolBindHelper& Bind(const std::string& poolName) {
    auto& kernel = *settings_->kernel;
    settings_->bindName = poolName;
    kernel.Bind<T>().ToSelf().InTransientScope().Named(poolName);
    kernel.Bind<NormalObjectReturnHelper>().ToSelf().InSingletonScope().WhenParentNamed(poolName).Named(
        poolName);
    BindPoolFactory(settings_);
    settings_->onCreateObject = [&kernel, poolName] { return PoolObject::Owned(kernel.Get<T>(poolName)); };
    return *this;
  }
  // Consumers whose parameter carries Tag receive this pool.
  template <class Tag>
  ObjectPoolBindHelper& SetInjectTarget() {
    auto settings = settings_;
    settings_->kernel->Bind<NormalObjectPool>()
        .ToSelf()
        .WhenTargetHas<Tag>()
        .InSingletonScope()
        .Named(settings_->bindName)
        .OnActivation([settings](NormalObjectPool& pool) { pool.SetCapacity(settings->capacity); });
    settings_->kernel->Bind<DIPool>().ToSelf().InSingletonScope().WhenParentNamed(settings_->bindName);
    return *this;
  }
};

// One pool of template instances, named after the template's object.
class SceneObjectPoolBindHelper : public PoolBindHelperCommon<SceneObjectPoolBindHelper> {
 public:
  explicit SceneObjectPoolBindHelper(Engine::DI::Kernel& kernel) : PoolBindHelperCommon(kernel) {}

  template <class T>
  SceneObjectPoolBindHelper& BindTemplate(const Engine::ObjectTemplate& objectTemplate) {
    auto& kernel = *settings_->kernel;
    auto settings = settings_;
    std::string name = objectTemplate.Name();
    settings_->bindName = name;
    kernel.Bind<T>()
        .ToFactory(TemplateBindingExtension::NewInstanceFactory<T>(objectTemplate))
        .InTransientScope()
        .Named(name);
    kernel.Bind<PoolObjectReturnHelper>()
        .ToSelf()
        .InSingletonScope()
        .WhenParentNamed(name)
        .Named(name)
        .OnActivation([settings](PoolObjectReturnHelper& helper) {
          helper.SetReturnParentTransform(settings->GetRepositoryTransform());
        });
    BindPoolFactory(settings_);
    settings_->onCreateObject = [&kernel, name] {
      return PoolObject::OfComponent(kernel.Get<T>(name).get());
    };
    return *this;
  }
  template <class Tag>
  SceneObjectPoolBindHelper& SetInjectTarget() {
    auto settings = settings_;
    settings_->kernel->Bind<SceneObjectPool>()
        .ToSelf()
        .WhenTargetHas<Tag>()
        .InSingletonScope()
        .Named(settings_->bindName)
        .OnActivation([settings](SceneObjectPool& pool) {
          pool.SetCapacity(settings->capacity);
          pool.SetObjectParentTransform(settings->GetRepositoryTransform());
        });
    settings_->kernel->Bind<DIPool>().ToSelf().InSingletonScope().WhenParentNamed(settings_->bindName);
    return *this;
  }
  // Repository: the transform of the container's component R.
  template <class R>
  SceneObjectPoolBindHelper& GetPoolRepositoryFromObject() {
    SetRepositoryType_<R>();
    return *this;
  }
  // Repository: a new object with this name under the container's component R.
  template <class R>
  SceneObjectPoolBindHelper& CreatePoolRepository(const std::string& name) {
    SetRepositoryType_<R>();
    settings_->repositoryName = name;
    return *this;
  }
  // Repository: a new object with this name at the scene's root.
  SceneObjectPoolBindHelper& CreatePoolRepository(const std::string& name) {
    settings_->repositoryName = name;
    return *this;
  }

 private:
  template <class R>
  void SetRepositoryType_() {
    Engine::DI::Kernel* kernel = settings_->kernel;
    settings_->repositoryComponent = [kernel]() -> Engine::Transform* {
      return &kernel->Get<R>()->GetTransform();
    };
  }
};

class SceneObjectPoolBindingExtension {
 public:
  // The binding only names the container; caller names the module in error texts.
  template <class T, class B>
  static SceneObjectPoolBindHelper ToSceneObjectPool(const Engine::DI::BindingTo<B>& binding,
                                                     const Engine::ObjectTemplate& objectTemplate,
                                                     const std::string& caller) {
    BindingTemplateVerifier::VerifyTemplate<T>(*binding.GetKernel().template Get<Engine::Runtime>(),
                                               objectTemplate, caller, "ToSceneObjectPool");
    SceneObjectPoolBindHelper helper(binding.GetKernel());
    helper.template BindTemplate<T>(objectTemplate);
    return helper;
  }
  template <class T, class B>
  static ObjectPoolBindHelper ToObjectPool(const Engine::DI::BindingTo<B>& binding,
                                           const std::string& poolName) {
    ObjectPoolBindHelper helper(binding.GetKernel());
    helper.template Bind<T>(poolName);
    return helper;
  }
};

}  // namespace GameFramework
