/*
 * Binds services to components found on instances of object templates. A binding is verified first
 * by building a throwaway copy; the factory then stored in the kernel runs at each activation.
 * That factory either instantiates the template anew or asks a process-wide table for the shared
 * instance, then shares the component and fills in its declared properties. A shared instance is
 * remade when the activation's scope differs from the last one or when the instance has been
 * destroyed.
 */
#include "framework/templates/template_binding.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "framework/exceptions.h"

namespace GameFramework {
namespace {

// Lives on a shared template instance; its liveness token tells the table entry the instance is gone.
class TemplateInstanceMark : public Engine::Component {};

}  // namespace

void BindingTemplateVerifier::ThrowNullTemplate_(const std::string& caller, const std::string& function) {
  throw BindingException(fmt::format("Module {}: Function {} pass null.", caller, function));
}

void BindingTemplateVerifier::ThrowMissingComponent_(const std::string& caller, const std::string& component,
                                                     const std::string& templateName) {
  throw BindingException(
      fmt::format("Module {}: Can't find {} in ObjectTemplate {}.", caller, component, templateName));
}

void BindingTemplateVerifier::VerifyTemplate(Engine::Runtime& runtime,
                                             const Engine::ObjectTemplate& objectTemplate,
                                             const std::string& caller, const std::string& function,
                                             bool (*has)(Engine::GameObject&),
                                             const std::type_info& component) {
  // Null goes first, since the component check instantiates the template and the error text reads
  // its name.
  if (!objectTemplate) ThrowNullTemplate_(caller, function);
  if (!HasComponent_(runtime, objectTemplate, has))
    ThrowMissingComponent_(caller, Engine::DI::TypeName(component), objectTemplate.Name());
}

bool BindingTemplateVerifier::HasComponent_(Engine::Runtime& runtime,
                                            const Engine::ObjectTemplate& objectTemplate,
                                            bool (*has)(Engine::GameObject&)) {
  Engine::GameObject& probe = runtime.CreateObject("BindingTemplateVerifier");
  // Has to precede Instantiate, so that the copy is built under a parent that is already inactive.
  probe.SetActive(false);
  bool found = false;
  try {
    found = has(objectTemplate.Instantiate(probe));
  } catch (...) {
    // Instantiating or asking may throw; the probe is removed on that path too, and the caller
    // still gets the exception.
    probe.Destroy();
    throw;
  }
  probe.Destroy();
  return found;
}

TemplateContainer::TemplateContainer(Engine::ObjectTemplate objectTemplate)
    : targetTemplate_(std::move(objectTemplate)) {
  if (!targetTemplate_) throw std::invalid_argument("");
}

void TemplateContainer::SetScope(std::uint64_t scope) {
  // Only the latest scope is remembered. Activations in scopes 7, 7, 9 create, reuse and create;
  // going back to 7 would create once more. The first activation creates even in scope 0, because
  // created_ starts false.
  if (scope != scope_) created_ = false;
  scope_ = scope;
}

Engine::GameObject& TemplateContainer::GetCreateTemplate(Engine::Runtime& runtime) {
  // The liveness test comes before the dereference below, as createdTemplate_ dangles once the
  // instance is freed.
  if (!created_ || createdAlive_.expired()) CreateTemplate_(runtime);
  return *createdTemplate_;
}

void TemplateContainer::CreateTemplate_(Engine::Runtime& runtime) {
  created_ = true;
  createdTemplate_ = &targetTemplate_.Instantiate(runtime);
  // The token is kept as a weak pointer, so the table entry notices the end of the instance
  // without prolonging its life.
  createdAlive_ = createdTemplate_->AddComponent<TemplateInstanceMark>()->LivenessToken();
}

void TemplateContainerTable::AddContainer(const Engine::ObjectTemplate& objectTemplate) {
  // Held by unique_ptr so that a container keeps its address when the vector grows; shared
  // factories capture that address.
  templateContainers_.push_back(std::make_unique<TemplateContainer>(objectTemplate));
}

TemplateContainer* TemplateContainerTable::FindContainer(const Engine::ObjectTemplate& objectTemplate) {
  for (auto& entry : templateContainers_)
    if (entry->GetTargetTemplate() == objectTemplate) return entry.get();
  return nullptr;
}

Engine::DI::Binding& TemplateBindingExtension::AddTemplateBinding_(
    Engine::DI::Kernel& kernel, const Target_& target, const Engine::ObjectTemplate& objectTemplate,
    const std::string& caller, bool shared) {
  // Runs before the kernel is touched: a template that fails raises an exception and leaves no
  // binding behind.
  BindingTemplateVerifier::VerifyTemplate(RuntimeOf_(kernel), objectTemplate, caller,
                                          shared ? "ToSameTemplate" : "ToTemplate", target.has,
                                          *target.service);
  Engine::DI::Binding::Factory factory =
      shared ? SharedInstanceFactory_(SharedContainer_(objectTemplate), target.component)
             : NewInstanceFactory_(objectTemplate, target.component);
  return kernel.AddBinding(*target.service, std::move(factory));
}

Engine::Runtime& TemplateBindingExtension::RuntimeOf_(Engine::DI::Kernel& kernel) {
  return *kernel.Get<Engine::Runtime>();
}

Engine::DI::Binding::Factory TemplateBindingExtension::NewInstanceFactory_(
    Engine::ObjectTemplate objectTemplate, TemplateComponent component) {
  // The factory owns its copy of the template handle, because it runs after the binding call has
  // returned.
  return [objectTemplate = std::move(objectTemplate), component](Engine::DI::Context& context) {
    Engine::GameObject& copy = objectTemplate.Instantiate(*context.GetKernel().Get<Engine::Runtime>());
    std::shared_ptr<void> object = component.share(copy);
    // inject casts the erased pointer back to T, so share and inject must come from the same
    // TemplateComponentOf<T>. Injection is skipped for a null object or a T without declared
    // properties.
    if (object && component.inject) component.inject(context, object.get());
    return object;
  };
}

Engine::DI::Binding::Factory TemplateBindingExtension::SharedInstanceFactory_(
    TemplateContainer& templateContainer, TemplateComponent component) {
  // Capturing a bare pointer works because the container belongs to a static table that never
  // removes entries.
  return [container = &templateContainer, component](Engine::DI::Context& context) {
    // The scope must be set before the instance is fetched, or the one from the previous scope
    // could be returned.
    container->SetScope(context.ScopeId());
    Engine::GameObject& instance = container->GetCreateTemplate(*context.GetKernel().Get<Engine::Runtime>());
    std::shared_ptr<void> object = component.share(instance);
    // Runs at every activation, so the properties of an instance already in use are filled in
    // again.
    if (object && component.inject) component.inject(context, object.get());
    return object;
  };
}

TemplateContainer& TemplateBindingExtension::SharedContainer_(const Engine::ObjectTemplate& objectTemplate) {
  // Made once per process and never emptied; entries are told apart by scope, so they survive scene changes.
  static TemplateContainerTable containerTable_;
  if (!containerTable_.FindContainer(objectTemplate)) containerTable_.AddContainer(objectTemplate);
  return *containerTable_.FindContainer(objectTemplate);
}

}  // namespace GameFramework
