#pragma once
// Bindings of views to object templates: a new instance per activation (ToTemplate) or one instance per
// template and container shared by every binding naming it (ToSameTemplate).
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/container/type_name.h"
#include "engine/core/component_handle.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"

namespace GameFramework {

// Checks a template before it is bound; failures raise BindingException.
class BindingTemplateVerifier {
 public:
  // caller: the module's class; function: the binding extension that received the template.
  template <class T>
  static void VerifyTemplate(Engine::Runtime& runtime, const Engine::ObjectTemplate& objectTemplate,
                             const std::string& caller, const std::string& function) {
    VerifyTemplate(
        runtime, objectTemplate, caller, function,
        [](Engine::GameObject& o) { return o.GetComponent<T>() != nullptr; }, typeid(T));
  }
  // The same for the component that `has` looks for, of type `component`.
  static void VerifyTemplate(Engine::Runtime& runtime, const Engine::ObjectTemplate& objectTemplate,
                             const std::string& caller, const std::string& function,
                             bool (*has)(Engine::GameObject&), const std::type_info& component);

 private:
  [[noreturn]] static void ThrowNullTemplate_(const std::string& caller, const std::string& function);
  [[noreturn]] static void ThrowMissingComponent_(const std::string& caller, const std::string& component,
                                                  const std::string& templateName);
  // Builds a copy under an inactive probe (no lifecycle calls), asks it, destroys it.
  static bool HasComponent_(Engine::Runtime& runtime, const Engine::ObjectTemplate& objectTemplate,
                            bool (*has)(Engine::GameObject&));
};

// What a template binding hands out of an instance: its component T behind a checked, borrowed handle, as
// the container's erased pointer, and T's declared properties filled in. Bindings keep only these two
// function pointers, so binding a view compiles no provider class, control block or function object of its
// own.
struct TemplateComponent {
  std::shared_ptr<void> (*share)(Engine::GameObject&) = nullptr;
  void (*inject)(Engine::DI::Context&, void*) = nullptr;  // null when T declares no properties
};
template <class T>
std::shared_ptr<void> ShareTemplateComponent(Engine::GameObject& object) {
  // Borrowed: the component lives as long as its scene object; a checked handle notices its end.
  T* component = object.GetComponent<T>();
  return Engine::ShareBorrowedComponent(component, Engine::ComponentHandle<T>::AsComponent(component));
}
template <class T>
void InjectTemplateComponent(Engine::DI::Context& context, void* object) {
  Engine::DI::Detail::InjectDeclaredProperties(context, *static_cast<T*>(object));
}
template <class T>
constexpr TemplateComponent TemplateComponentOf() {
  if constexpr (Engine::DI::Detail::HasInjectProperties<T>)
    return {&ShareTemplateComponent<T>, &InjectTemplateComponent<T>};
  else
    return {&ShareTemplateComponent<T>, nullptr};
}

// One template and its current instance, remade when the scope of the activation changes.
class TemplateContainer {
 public:
  // An empty template raises std::invalid_argument.
  explicit TemplateContainer(Engine::ObjectTemplate objectTemplate);
  void SetScope(std::uint64_t scope);
  Engine::GameObject& GetCreateTemplate(Engine::Runtime& runtime);
  const Engine::ObjectTemplate& GetTargetTemplate() const { return targetTemplate_; }

 private:
  void CreateTemplate_(Engine::Runtime& runtime);

  Engine::ObjectTemplate targetTemplate_;
  Engine::GameObject* createdTemplate_ = nullptr;
  // Cleared by the instance itself when it is freed, so a destroyed instance is never handed out.
  std::weak_ptr<const void> createdAlive_;
  bool created_ = false;
  std::uint64_t scope_ = 0;
};

class TemplateContainerTable {
 public:
  void AddContainer(const Engine::ObjectTemplate& objectTemplate);
  // The entry of the template, or nullptr.
  TemplateContainer* FindContainer(const Engine::ObjectTemplate& objectTemplate);

 private:
  bool IsContainerExist_(const Engine::ObjectTemplate& objectTemplate) {
    return FindContainer(objectTemplate) != nullptr;
  }
  std::vector<std::unique_ptr<TemplateContainer>> templateContainers_;
};

class TemplateBindingExtension {
 public:
  // caller names the module in error texts.
  template <class T>
  static Engine::DI::BindingSyntax<T> ToTemplate(const Engine::DI::BindingTo<T>& binding,
                                                 const Engine::ObjectTemplate& objectTemplate,
                                                 const std::string& caller) {
    return {binding.GetKernel(),
            AddTemplateBinding_(binding.GetKernel(), TargetOf_<T>(), objectTemplate, caller, false)};
  }
  template <class T>
  static Engine::DI::BindingSyntax<T> ToSameTemplate(const Engine::DI::BindingTo<T>& binding,
                                                     const Engine::ObjectTemplate& objectTemplate,
                                                     const std::string& caller) {
    return {binding.GetKernel(),
            AddTemplateBinding_(binding.GetKernel(), TargetOf_<T>(), objectTemplate, caller, true)};
  }
  // Makes one instance of the template per activation and hands out its T.
  template <class T>
  static Engine::DI::Binding::Factory NewInstanceFactory(const Engine::ObjectTemplate& objectTemplate) {
    return NewInstanceFactory_(objectTemplate, TemplateComponentOf<T>());
  }

 private:
  // T as plain values, so that the binding itself is made out of line, once for every T.
  struct Target_ {
    const std::type_info* service;
    bool (*has)(Engine::GameObject&);
    TemplateComponent component;
  };
  template <class T>
  static Target_ TargetOf_() {
    return {&typeid(T), [](Engine::GameObject& o) { return o.GetComponent<T>() != nullptr; },
            TemplateComponentOf<T>()};
  }
  // Verifies the template, then binds the service to T of a new instance per activation, or of the
  // template's shared instance.
  static Engine::DI::Binding& AddTemplateBinding_(Engine::DI::Kernel& kernel, const Target_& target,
                                                  const Engine::ObjectTemplate& objectTemplate,
                                                  const std::string& caller, bool shared);
  static Engine::Runtime& RuntimeOf_(Engine::DI::Kernel& kernel);
  static TemplateContainer& SharedContainer_(const Engine::ObjectTemplate& objectTemplate);
  static Engine::DI::Binding::Factory NewInstanceFactory_(Engine::ObjectTemplate objectTemplate,
                                                          TemplateComponent component);
  // The T of the shared instance of the template in the activation's scope.
  static Engine::DI::Binding::Factory SharedInstanceFactory_(TemplateContainer& templateContainer,
                                                             TemplateComponent component);
};

}  // namespace GameFramework
