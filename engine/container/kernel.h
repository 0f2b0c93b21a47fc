#pragma once
// The dependency-injection container: bindings by service type, scopes, conditions, providers,
// activation callbacks and modules. Classes state their dependencies with Deps/Props (deps.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component.h"

namespace Engine::DI {

class Kernel;
class Context;

// Raised when a graph cannot be made; the message names the type, the reason and the path.
class ActivationException : public std::runtime_error {
 public:
  explicit ActivationException(const std::string& message) : std::runtime_error(message) {}
};

enum class TargetKind { Root, Parameter, Property };

// One request: the service asked for, an optional name, and the target that receives it.
struct Request {
  const std::type_info* service = nullptr;
  const std::string* name = nullptr;    // set when resolving by type and name
  const std::type_info* tag = nullptr;  // marker tag on the injection target, if any
  const Context* parent = nullptr;      // the activation that needs this dependency
  TargetKind kind = TargetKind::Root;
  int position = 0;                       // parameter or property index, from 0
  const std::type_info* owner = nullptr;  // class whose constructor or property receives it

  bool TargetHas(const std::type_info& marker) const { return tag != nullptr && *tag == marker; }
};

enum class Scope { Transient, Singleton };

// One binding of a service: how to make it, when it applies, and how long an instance lives.
class Binding {
 public:
  using Factory = std::function<std::shared_ptr<void>(Context&)>;
  using Condition = std::function<bool(const Request&)>;
  using Activation = std::function<void(Context&, void*)>;

  Binding(const std::type_info& service, Factory factory)
      : service_(&service), factory_(std::move(factory)) {}
  const std::type_info& Service() const { return *service_; }
  const std::string& Name() const { return name_; }
  Scope GetScope() const { return scope_; }
  bool IsConditional() const { return !conditions_.empty() || targetTag_ != nullptr; }
  // Name constraint and every condition hold for the request.
  bool Matches(const Request& request) const;

 private:
  friend class Kernel;
  template <class T>
  friend class BindingSyntax;

  const std::type_info* service_;
  std::string name_;
  Scope scope_ = Scope::Transient;
  Factory factory_;
  std::vector<Condition> conditions_;
  std::vector<Activation> activations_;
  const std::type_info* targetTag_ = nullptr;  // WhenTargetHas's marker
  std::shared_ptr<void> instance_;             // the single instance, once made
};

// What a provider or an activation callback sees of one activation.
class Context {
 public:
  Context(Kernel& kernel, const Request& request, Binding& binding)
      : kernel_(&kernel), request_(&request), binding_(&binding) {}
  Kernel& GetKernel() const { return *kernel_; }
  const Request& GetRequest() const { return *request_; }
  const Binding& GetBinding() const { return *binding_; }
  const Context* Parent() const { return request_->parent; }
  // Identity of the scope the instance lives in: the container's id for single instances, 0 for
  // per-request ones. Ids are never reused, unlike addresses of disposed containers.
  std::uint64_t ScopeId() const;

 private:
  Kernel* kernel_;
  const Request* request_;
  Binding* binding_;
};

// A shared_ptr that does not own: for objects someone else keeps alive (scene components, the runtime).
template <class T>
std::shared_ptr<T> NonOwning(T* object) {
  return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

// A binding target that makes the object itself.
template <class T>
class IProvider {
 public:
  virtual ~IProvider() = default;
  // Returns the object for one activation; never null.
  virtual std::shared_ptr<T> Create(Context& context) = 0;
};

// A plain module: a set of bindings loaded into a container in one call.
class Module {
 public:
  virtual ~Module() = default;
  // Adds the module's bindings to GetKernel().
  virtual void Load() = 0;
  Kernel& GetKernel() const { return *kernel_; }

 private:
  friend class Kernel;
  Kernel* kernel_ = nullptr;
};

namespace Detail {

// Where a class is resolved, or its factory defined, it and its dependencies must be complete (their
// headers say whether they declare a factory).
template <class T>
concept Complete = requires {
  sizeof(T);
};

template <class T>
concept HasInject = requires {
  typename T::Inject;
};
template <class T>
concept HasInjectProperties = requires {
  typename T::InjectProperties;
};

// Concrete classes the container can make without a binding. Components belong to scene objects, so
// they come only from bindings (templates, constants).
template <class T>
constexpr bool kSelfBindable =
    std::is_class_v<T> && !std::is_abstract_v<T> && !std::is_base_of_v<Engine::Component, T> &&
    (HasInject<T> || std::is_default_constructible_v<T>);

// Fills the properties T declares (InjectProperties), if any.
template <class T>
void InjectDeclaredProperties(Context& context, T& object);

// Impl's factory, its object handed out as a T (a plain function, so every binding shares one std::function
// target type).
template <class T, class Impl>
std::shared_ptr<void> CallFactoryAs(Context& context) {
  return std::shared_ptr<T>(std::static_pointer_cast<Impl>(CallFactory<Impl>(context)));
}

// What the container knows of making an unbound T: its declared factory, or why there is none.
struct SelfFactory {
  std::shared_ptr<void> (*make)(Context&) = nullptr;
  const char* whyNot = nullptr;
};
template <class T>
constexpr SelfFactory SelfFactoryOf() {
  if constexpr (DeclaresFactory<T>)
    return {&CallFactory<T>, nullptr};
  else if constexpr (kSelfBindable<T>)
    return {nullptr, "the type declares no factory (ENGINE_DI_FACTORY_DECL)."};
  else
    return {nullptr, "the type is not self-bindable."};
}

// One constructor parameter or property as the container sees it: the service, the marker tag of the
// target and the service's declared factory.
struct Target {
  const std::type_info* service = nullptr;
  const std::type_info* tag = nullptr;
  SelfFactory self;
};
template <class D>
constexpr Target TargetOf() {
  using Dep = Dependency<D>;
  static_assert(
      Complete<typename Dep::Type>,
      "a dependency is incomplete here: include its header in the .cpp that defines the factory of the "
      "class that takes it");
  Target target{&typeid(typename Dep::Type), nullptr, SelfFactoryOf<typename Dep::Type>()};
  if constexpr (!std::is_void_v<typename Dep::Tag>) target.tag = &typeid(typename Dep::Tag);
  return target;
}
template <class D>
inline constexpr Target kTarget = TargetOf<D>();

// Resolves the targets of one activation in order, into out[0..count).
void ResolveTargets(Context& context, const Target* targets, std::size_t count, TargetKind kind,
                    const std::type_info& owner, std::shared_ptr<void>* out);

}  // namespace Detail

template <class T>
class BindingSyntax;
template <class T>
class BindingTo;

class Kernel {
 public:
  Kernel();
  ~Kernel();
  Kernel(const Kernel&) = delete;
  Kernel& operator=(const Kernel&) = delete;

  // Opens a binding of T; it takes effect once a target (To..., ToSelf, ...) is given.
  template <class T>
  [[nodiscard]] BindingTo<T> Bind() {
    return BindingTo<T>(*this);
  }

  // Resolves T: the matching binding, or a new instance of an unbound concrete class.
  template <class T>
  std::shared_ptr<T> Get() {
    Request request;
    request.service = &typeid(T);
    return Resolve<T>(request);
  }
  // Resolves T among the bindings named `name`.
  template <class T>
  std::shared_ptr<T> Get(const std::string& name) {
    Request request;
    request.service = &typeid(T);
    request.name = &name;
    return Resolve<T>(request);
  }
  template <class T>
  std::shared_ptr<T> Resolve(const Request& request) {
    static_assert(Detail::Complete<T>, "resolve a class where its header is included");
    static constexpr Detail::SelfFactory self = Detail::SelfFactoryOf<T>();
    return std::static_pointer_cast<T>(Resolve_(request, self));
  }

  // Strict: an unbound class is an error instead of a new instance (the scenes' containers).
  void SetStrict(bool strict) { strict_ = strict; }
  bool IsStrict() const { return strict_; }
  // Activates every binding once, in the order they were added: single instances are made and kept,
  // per-request ones made and dropped, conditional ones activated as if their conditions held. Throws one
  // ActivationException listing every failure.
  void Verify();

  // Loads plain modules in order.
  void Load(const std::vector<std::shared_ptr<Module>>& modules);
  // Releases every single instance (latest first) and forgets all bindings; later requests fail.
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  std::uint64_t Id() const { return id_; }

  // Registers a completed binding; used by the binding syntax.
  Binding& AddBinding(std::unique_ptr<Binding> binding);
  // Registers a binding of `service` made by `factory`. The binding syntax of every service goes through
  // these, so a bind site compiles a call, not the making of a binding.
  Binding& AddBinding(const std::type_info& service, Binding::Factory factory);
  Binding& AddBinding(const std::type_info& service, std::shared_ptr<void> (*factory)(Context&));

 private:
  friend void Detail::ResolveTargets(Context&, const Detail::Target*, std::size_t, TargetKind,
                                     const std::type_info&, std::shared_ptr<void>*);
  std::shared_ptr<void> Resolve_(const Request& request, const Detail::SelfFactory& self);
  std::shared_ptr<void> Activate_(Binding& binding, const Request& request);

  std::uint64_t id_;
  bool disposed_ = false;
  bool strict_ = false;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::unordered_map<std::type_index, std::vector<Binding*>> byService_;
  std::unordered_map<std::type_index, std::unique_ptr<Binding>> implicit_;
  std::vector<std::shared_ptr<void>> singletons_;  // in the order they were made
  std::vector<std::shared_ptr<Module>> modules_;
};

// Scope, name, conditions and activation callbacks of a completed binding.
template <class T>
class BindingSyntax {
 public:
  BindingSyntax(Kernel& kernel, Binding& binding) : kernel_(&kernel), binding_(&binding) {}

  BindingSyntax InSingletonScope() const {
    binding_->scope_ = Scope::Singleton;
    return *this;
  }
  BindingSyntax InTransientScope() const {
    binding_->scope_ = Scope::Transient;
    return *this;
  }
  BindingSyntax Named(std::string name) const {
    binding_->name_ = std::move(name);
    return *this;
  }
  // Applies only where the injection target carries the marker Tag (kept as the binding's tag, not as a
  // condition, so no function object is compiled per tag and service).
  template <class Tag>
  BindingSyntax WhenTargetHas() const {
    binding_->targetTag_ = &typeid(Tag);
    return *this;
  }
  // Applies only to dependencies of an activation whose binding is named `name`.
  BindingSyntax WhenParentNamed(std::string name) const {
    return When([name = std::move(name)](const Request& request) {
      return request.parent != nullptr && request.parent->GetBinding().Name() == name;
    });
  }
  BindingSyntax When(Binding::Condition condition) const {
    binding_->conditions_.push_back(std::move(condition));
    return *this;
  }
  // Runs once per made instance, after construction and property injection; f(T&) or f(Context&, T&).
  template <class F>
  BindingSyntax OnActivation(F f) const {
    binding_->activations_.push_back([f = std::move(f)](Context& context, void* object) mutable {
      if constexpr (std::is_invocable_v<F&, Context&, T&>)
        f(context, *static_cast<T*>(object));
      else
        f(*static_cast<T*>(object));
    });
    return *this;
  }
  Kernel& GetKernel() const { return *kernel_; }
  Binding& GetBinding() const { return *binding_; }

 private:
  Kernel* kernel_;
  Binding* binding_;
};

// An opened binding of T, waiting for its target; a binding without one would be lost, hence nodiscard.
template <class T>
class [[nodiscard]] BindingTo {
 public:
  explicit BindingTo(Kernel& kernel) : kernel_(&kernel) {}

  BindingSyntax<T> ToSelf() const {
    static_assert(Detail::DeclaresFactory<T>,
                  "ToSelf: the class declares no factory (ENGINE_DI_FACTORY_DECL)");
    return {*kernel_, kernel_->AddBinding(typeid(T), &Detail::CallFactory<T>)};
  }
  template <class Impl>
  BindingSyntax<T> To() const {
    static_assert(std::is_base_of_v<T, Impl>);
    static_assert(Detail::DeclaresFactory<Impl>,
                  "To<Impl>: Impl declares no factory (ENGINE_DI_FACTORY_DECL)");
    if constexpr (std::is_same_v<T, Impl>)
      return {*kernel_, kernel_->AddBinding(typeid(T), &Detail::CallFactory<Impl>)};
    else
      return {*kernel_, kernel_->AddBinding(typeid(T), &Detail::CallFactoryAs<T, Impl>)};
  }
  // Always this object; single instance.
  BindingSyntax<T> ToConstant(std::shared_ptr<T> value) const {
    return ToFactory([value = std::move(value)](Context&) -> std::shared_ptr<void> { return value; })
        .InSingletonScope();
  }
  BindingSyntax<T> ToProvider(std::shared_ptr<IProvider<T>> provider) const {
    return ToFactory([provider = std::move(provider)](Context& context) -> std::shared_ptr<void> {
      std::shared_ptr<T> object = provider->Create(context);
      if (object) Detail::InjectDeclaredProperties(context, *object);
      return object;
    });
  }
  // f(Context&) returns std::shared_ptr<T> (or of a class derived from T). Providers' and methods'
  // objects get the properties T declares, like constructed ones.
  template <class F>
  BindingSyntax<T> ToMethod(F f) const {
    return ToFactory([f = std::move(f)](Context& context) mutable -> std::shared_ptr<void> {
      std::shared_ptr<T> object = f(context);
      if (object) Detail::InjectDeclaredProperties(context, *object);
      return object;
    });
  }
  // The factory returns a pointer to a T (already converted to T, then erased).
  BindingSyntax<T> ToFactory(Binding::Factory factory) const {
    return {*kernel_, kernel_->AddBinding(typeid(T), std::move(factory))};
  }
  Kernel& GetKernel() const { return *kernel_; }

 private:
  Kernel* kernel_;
};

namespace Detail {

template <auto Member, class Tag>
constexpr Target PropertyTarget() {
  using Service = typename MemberTarget<decltype(Member)>::Type;
  if constexpr (std::is_void_v<Tag>)
    return TargetOf<Service>();
  else
    return TargetOf<Tagged<Service, Tag>>();
}

template <auto Member, class T>
void InjectProperty(T& object, std::shared_ptr<void> value) {
  using Service = typename MemberTarget<decltype(Member)>::Type;
  auto typed = std::static_pointer_cast<Service>(std::move(value));
  if constexpr (std::is_member_function_pointer_v<decltype(Member)>)
    (object.*Member)(std::move(typed));
  else
    object.*Member = std::move(typed);
}

template <class T, auto... Members, class... Tags>
void InjectProperties(Context& context, T& object, Props<Prop<Members, Tags>...>*) {
  static constexpr Target targets[] = {PropertyTarget<Members, Tags>()...};
  std::shared_ptr<void> values[sizeof...(Members)];
  ResolveTargets(context, targets, sizeof...(Members), TargetKind::Property, typeid(T), values);
  std::size_t i = 0;
  (InjectProperty<Members>(object, std::move(values[i++])), ...);
}

template <class T>
void InjectDeclaredProperties(Context& context, T& object) {
  if constexpr (HasInjectProperties<T>)
    InjectProperties(context, object, static_cast<typename T::InjectProperties*>(nullptr));
}

}  // namespace Detail

}  // namespace Engine::DI
