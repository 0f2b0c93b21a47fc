#pragma once
// Construction of one class from its declared dependencies. Only the .cpp that defines a class's factory
// (ENGINE_DI_FACTORY) includes this; each dependency is resolved through the container, so nothing of
// the graph below is compiled here.
#include <memory>
#include <utility>

#include "engine/container/kernel.h"

namespace Engine::DI::Detail {

template <class T>
void DeleteErased(void* object) {
  delete static_cast<T*>(object);
}

// A new T from its resolved parameters.
template <class T, class... Ds, std::size_t... Is>
T* ConstructWith(Context& context, std::index_sequence<Is...>) {
  if constexpr (sizeof...(Ds) == 0) {
    return new T();
  } else {
    static constexpr Target targets[] = {kTarget<Ds>...};
    std::shared_ptr<void> args[sizeof...(Ds)];
    ResolveTargets(context, targets, sizeof...(Ds), TargetKind::Parameter, typeid(T), args);
    return new T(std::static_pointer_cast<typename Dependency<Ds>::Type>(std::move(args[Is]))...);
  }
}

template <class T, class... Ds>
T* Construct(Context& context, Deps<Ds...>*) {
  return ConstructWith<T, Ds...>(context, std::index_sequence_for<Ds...>{});
}

// The body of a declared factory. The object is owned through a pointer to void with a plain deleter
// function, so every class shares one control-block type (make_shared would compile one per class).
template <class T>
std::shared_ptr<void> MakeErased(Context& context) {
  static_assert(kSelfBindable<T>,
                "a factory needs a concrete non-component class with Inject or a default constructor");
  T* made;
  if constexpr (HasInject<T>)
    made = Construct<T>(context, static_cast<typename T::Inject*>(nullptr));
  else
    made = new T();
  std::shared_ptr<void> object(static_cast<void*>(made), &DeleteErased<T>);
  InjectDeclaredProperties(context, *made);
  return object;
}

}  // namespace Engine::DI::Detail
