#pragma once
// Base of every feature module: a component under the scene root that binds its feature's classes.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/container/kernel.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "framework/pools/pool_bind_helpers.h"

namespace GameFramework {

class TemplateBindingExtension;

class SceneModule : public Engine::Component {
 public:
  virtual void LoadSettingsFromFile() {}
  // Binds the feature's classes into kernel_.
  virtual void Load() = 0;
  void SetKernel(std::shared_ptr<Engine::DI::Kernel> kernel) { kernel_ = std::move(kernel); }

 protected:
  // The binding extensions, naming this module in their error texts.
  template <class T>
  Engine::DI::BindingSyntax<T> ToTemplate(const Engine::DI::BindingTo<T>& binding,
                                          const Engine::ObjectTemplate& objectTemplate) const {
    return TemplateBindingExtension::ToTemplate(binding, objectTemplate, ModuleName_());
  }
  template <class T>
  Engine::DI::BindingSyntax<T> ToSameTemplate(const Engine::DI::BindingTo<T>& binding,
                                              const Engine::ObjectTemplate& objectTemplate) const {
    return TemplateBindingExtension::ToSameTemplate(binding, objectTemplate, ModuleName_());
  }
  template <class T, class B>
  SceneObjectPoolBindHelper ToSceneObjectPool(const Engine::DI::BindingTo<B>& binding,
                                              const Engine::ObjectTemplate& objectTemplate) const {
    return SceneObjectPoolBindingExtension::ToSceneObjectPool<T>(binding, objectTemplate, ModuleName_());
  }
  std::string ModuleName_() const { return Engine::DI::TypeName(typeid(*this)); }

  std::shared_ptr<Engine::DI::Kernel> kernel_;

 private:
  friend class SceneModuleManager;
};

// Constant names of the container's services.
struct ServiceIdentifiers {
  static constexpr const char* NormalAnimatorTimer = "NormalAnimatorTimer ";
};

}  // namespace GameFramework
