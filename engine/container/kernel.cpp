/*
 * Turns a request for a type into an object by choosing a binding, or an implicit one for an
 * unbound class, and running its factory. That factory asks for its own dependencies through
 * ResolveTargets, which comes back to Resolve_, so a graph is built by recursion. Each nested
 * Request points to the Context that needs it, and these links serve conditions, cycle detection
 * and the path in error messages. A single instance is held by both its binding and singletons_,
 * whose order decides teardown.
 */
#include "engine/container/kernel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/container/type_name.h"

namespace Engine::DI {
namespace {

// The first id is 1, which leaves 0 free for ScopeId to mean "no shared scope".
std::uint64_t NextKernelId() {
  static std::uint64_t next = 0;
  return ++next;
}

std::string DescribeService(const Request& request) {
  std::string text = TypeName(*request.service);
  if (request.name != nullptr) text += fmt::format(" named \"{}\"", *request.name);
  if (request.tag != nullptr) text += fmt::format(" with tag {}", TypeName(*request.tag));
  return text;
}

std::string DescribeStep(const Request& request) {
  switch (request.kind) {
    case TargetKind::Parameter:
      return fmt::format("Injection of dependency {} into parameter {} of constructor of type {}",
                         DescribeService(request), request.position + 1, TypeName(*request.owner));
    case TargetKind::Property:
      return fmt::format("Injection of dependency {} into property {} of type {}", DescribeService(request),
                         request.position + 1, TypeName(*request.owner));
    // A root request has no owner to dereference, so it leaves the switch for the plain text
    // below.
    case TargetKind::Root:
      break;
  }
  return fmt::format("Request for {}", DescribeService(request));
}

// "Error activating X: why.\nActivation path:\n  2) ...\n  1) Request for Root"
[[noreturn]] void Fail(const Request& request, const std::string& reason) {
  std::vector<const Request*> chain;
  // Walks from the failed request out to the root. The pointers stay valid because every request
  // in the chain belongs to a call still on the stack.
  for (const Request* r = &request; r != nullptr; r = r->parent ? &r->parent->GetRequest() : nullptr)
    chain.push_back(r);
  std::string text =
      fmt::format("Error activating {}: {}\nActivation path:", DescribeService(request), reason);
  // Numbers count down to the root: in a chain of three, the failed request is 3) and the root is
  // 1).
  for (std::size_t i = 0; i < chain.size(); ++i)
    text += fmt::format("\n  {}) {}", chain.size() - i, DescribeStep(*chain[i]));
  throw ActivationException(text);
}

}  // namespace

namespace Detail {

void ResolveTargets(Context& context, const Target* targets, std::size_t count, TargetKind kind,
                    const std::type_info& owner, std::shared_ptr<void>* out) {
  // In order: a later parameter is made after an earlier one.
  for (std::size_t i = 0; i < count; ++i) {
    // The name stays null, so a dependency can be served by named and unnamed bindings alike.
    Request request;
    request.service = targets[i].service;
    request.tag = targets[i].tag;
    request.parent = &context;
    request.kind = kind;
    request.position = static_cast<int>(i);
    request.owner = &owner;
    out[i] = context.GetKernel().Resolve_(request, targets[i].self);
  }
}

}  // namespace Detail

// A request without a name accepts any binding name. Conditions run last and stop at the first
// that is false, so they can't count on being called for every request.
bool Binding::Matches(const Request& request) const {
  if (request.name != nullptr && *request.name != name_) return false;
  if (targetTag_ != nullptr && !request.TargetHas(*targetTag_)) return false;
  return std::all_of(conditions_.begin(), conditions_.end(),
                     [&](const Condition& condition) { return condition(request); });
}

std::uint64_t Context::ScopeId() const {
  return binding_->GetScope() == Scope::Singleton ? kernel_->Id() : 0;
}

Kernel::Kernel() : id_(NextKernelId()) {}

Kernel::~Kernel() { Dispose(); }

Binding& Kernel::AddBinding(std::unique_ptr<Binding> binding) {
  // Taken before the move empties the pointer. Bindings live on the heap, so this address stays
  // good in byService_ when bindings_ grows.
  Binding& added = *binding;
  byService_[std::type_index(binding->Service())].push_back(&added);
  bindings_.push_back(std::move(binding));
  return added;
}

Binding& Kernel::AddBinding(const std::type_info& service, Binding::Factory factory) {
  return AddBinding(std::make_unique<Binding>(service, std::move(factory)));
}

Binding& Kernel::AddBinding(const std::type_info& service, std::shared_ptr<void> (*factory)(Context&)) {
  return AddBinding(service, Binding::Factory(factory));
}

void Kernel::Load(const std::vector<std::shared_ptr<Module>>& modules) {
  for (const auto& module : modules) {
    // Set before Load, which adds its bindings through GetKernel().
    module->kernel_ = this;
    module->Load();
    modules_.push_back(module);
  }
}

void Kernel::Dispose() {
  if (disposed_) return;
  // Set first, so a destructor that resolves from this container during teardown gets an error
  // instead of a new object.
  disposed_ = true;
  // Bindings give up their shares first; otherwise popping singletons_ would free nothing and the
  // order would be lost. A constant's factory still holds its object until bindings_ is cleared.
  for (auto& binding : bindings_) binding->instance_.reset();
  for (auto& entry : implicit_) entry.second->instance_.reset();
  // Latest first, so an instance goes before the ones it was built from.
  while (!singletons_.empty()) singletons_.pop_back();
  byService_.clear();
  implicit_.clear();
  bindings_.clear();
  modules_.clear();
}

std::shared_ptr<void> Kernel::Resolve_(const Request& request, const Detail::SelfFactory& self) {
  if (disposed_) Fail(request, "the container has been disposed.");
  std::vector<Binding*> conditional;
  std::vector<Binding*> plain;
  if (auto found = byService_.find(std::type_index(*request.service)); found != byService_.end()) {
    for (Binding* binding : found->second)
      if (binding->Matches(request)) (binding->IsConditional() ? conditional : plain).push_back(binding);
  }
  // A satisfied condition is more specific than no condition at all.
  const std::vector<Binding*>& chosen = conditional.empty() ? plain : conditional;
  // One conditional match beats two plain ones, but two matches of the same kind are an error,
  // whatever order they were added in.
  if (chosen.size() == 1) return Activate_(*chosen.front(), request);
  if (chosen.size() > 1) Fail(request, fmt::format("{} matching bindings are available.", chosen.size()));
  // Reached also when bindings exist but none matched: outside strict mode, a class bound only for
  // one tag is still made implicitly for an untagged target.
  if (self.make == nullptr)
    Fail(request, fmt::format("no matching bindings are available, and {}", self.whyNot));
  if (request.name != nullptr)
    Fail(request, "no matching bindings are available, and a named request is never made implicitly.");
  if (strict_)
    Fail(request, "no matching bindings are available, and the container is strict: bind the class.");
  // Only the binding is kept, not the object: its scope is transient, so each request makes a new
  // one. Reusing one binding per type also lets Activate_ recognise a cycle by address.
  auto& implicit = implicit_[std::type_index(*request.service)];
  if (!implicit) {
    implicit = std::make_unique<Binding>(*request.service, self.make);
  }
  return Activate_(*implicit, request);
}

void Kernel::Verify() {
  if (disposed_) throw ActivationException("Error verifying the container: it has been disposed.");
  std::vector<std::string> failures;
  // Only the bindings the modules made; a factory that adds bindings does not extend the walk.
  const std::size_t count = bindings_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed access and a heap-held binding keep this loop valid if a factory adds bindings and
    // the vector reallocates.
    Binding& binding = *bindings_[i];
    Request request;
    request.service = &binding.Service();
    if (!binding.Name().empty()) request.name = &binding.Name();
    request.tag = binding.targetTag_;
    // One failure doesn't end the walk. A broken dependency shared by several bindings is reported
    // once for each of them.
    try {
      // Directly, not through selection: a conditional binding is checked as if its conditions held.
      Activate_(binding, request);
    } catch (const std::exception& e) {
      failures.emplace_back(e.what());
    }
  }
  if (failures.empty()) return;
  std::string text =
      fmt::format("Verifying the container: {} of {} bindings failed.", failures.size(), count);
  for (const auto& failure : failures) text += "\n\n" + failure;
  throw ActivationException(text);
}

std::shared_ptr<void> Kernel::Activate_(Binding& binding, const Request& request) {
  // Returned before the cycle check and without running the activation callbacks again.
  if (binding.scope_ == Scope::Singleton && binding.instance_) return binding.instance_;
  // Compares binding addresses up the parent chain: if A needs B and B needs A, the second request
  // for A finds A's binding two levels up and fails instead of recursing forever.
  for (const Context* up = request.parent; up != nullptr; up = up->Parent())
    if (&up->GetBinding() == &binding) Fail(request, "cyclical dependency detected.");
  if (!binding.factory_) Fail(request, "the binding has no target.");
  // Lives on this stack frame, so factories and callbacks may use it only until they return.
  Context context(*this, request, binding);
  std::shared_ptr<void> object = binding.factory_(context);
  if (!object) Fail(request, "the provider returned nothing.");
  // Recorded after the factory returns, so single instances made for it are already in the list:
  // if B needs A, A is pushed first and B is released first. Recorded before the callbacks, so one
  // that asks for this service gets this instance.
  if (binding.scope_ == Scope::Singleton) {
    binding.instance_ = object;
    singletons_.push_back(object);
  }
  for (auto& activation : binding.activations_) activation(context, object.get());
  return object;
}

}  // namespace Engine::DI
