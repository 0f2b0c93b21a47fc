#pragma once
// Construction of one class from its declared dependencies. Only the .cpp that defines a class's factory
// (ENGINE_DI_FACTORY) includes this; each dependency is resolved through the container, so nothing of
// the graph below is compiled here.
#include <memory>
#include <utility>

#include "engine/container/kernel.h"

namespace Engine::DI::Detail {

template <class T, class... Ds, std::size_t... Is>
std::shared_ptr<T> ConstructWith(Context& context, std::index_sequence<Is...>) {
  if constexpr (sizeof...(Ds) == 0) {
    return std::make_shared<T>();
  } else {
    static constexpr Target targets[] = {kTarget<Ds>...};
    std::shared_ptr<void> args[sizeof...(Ds)];
    ResolveTargets(context, targets, sizeof...(Ds), TargetKind::Parameter, typeid(T), args);
    return std::make_shared<T>(std::static_pointer_cast<typename Dependency<Ds>::Type>(std::move(args[Is]))...);
  }
}

template <class T, class... Ds>
std::shared_ptr<T> Construct(Context& context, Deps<Ds...>*) {
  return ConstructWith<T, Ds...>(context, std::index_sequence_for<Ds...>{});
}

// The body of Factory<T>::Make.
template <class T>
std::shared_ptr<void> MakeErased(Context& context) {
  static_assert(kSelfBindable<T>,
                "a factory needs a concrete non-component class with Inject or a default constructor");
  std::shared_ptr<T> object;
  if constexpr (HasInject<T>)
    object = Construct<T>(context, static_cast<typename T::Inject*>(nullptr));
  else
    object = std::make_shared<T>();
  InjectDeclaredProperties(context, *object);
  return object;
}

}  // namespace Engine::DI::Detail
