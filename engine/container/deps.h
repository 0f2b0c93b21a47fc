#pragma once
// Declarations an injectable class makes about itself: constructor and property dependencies.
#include <memory>

namespace Engine::DI {

// The constructor's parameters, in order; each one is received as std::shared_ptr<T>.
template <class... Ts>
struct Deps {};

// A dependency whose injection target carries the marker Tag (selects WhenTargetHas<Tag> bindings).
template <class T, class Tag>
struct Tagged {};

// One injected property: a std::shared_ptr<X> data member or a void(std::shared_ptr<X>) setter,
// optionally with a marker tag. Declared inside the class, so private members are fine.
template <auto Member, class Tag = void>
struct Prop {};

// The list of injected properties, filled in this order right after construction.
template <class... Ps>
struct Props {};

class Context;

// Names the class whose factory a declaration is about (the factory is found by argument-dependent
// lookup, so it lives in the class's own namespace).
template <class T>
struct FactoryOf {};

namespace Detail {

// T's factory is declared: ENGINE_DI_FACTORY_DECL(T) right after the class in its header.
template <class T>
concept DeclaresFactory = requires(Context& context) {
  EngineDIFactory(FactoryOf<T>{}, context);
};

// The declared factory as a plain function pointer.
template <class T>
std::shared_ptr<void> CallFactory(Context& context) {
  return EngineDIFactory(FactoryOf<T>{}, context);
}

template <class D>
struct Dependency {
  using Type = D;
  using Tag = void;
};
template <class T, class TagType>
struct Dependency<Tagged<T, TagType>> {
  using Type = T;
  using Tag = TagType;
};

template <class M>
struct MemberTarget;
template <class C, class X>
struct MemberTarget<std::shared_ptr<X> C::*> {
  using Type = X;
};
template <class C, class X>
struct MemberTarget<void (C::*)(std::shared_ptr<X>)> {
  using Type = X;
};

}  // namespace Detail
}  // namespace Engine::DI

// The factory of a class: declared right after the class, in its namespace, in its header
// (ENGINE_DI_FACTORY_DECL(T)), and defined once, in the same namespace, in its .cpp (ENGINE_DI_FACTORY(T),
// which needs engine/container/factory.h and the headers of what the constructor takes). The container
// calls it through a function pointer, so binding or resolving T never compiles T's construction, nor
// that of its dependencies, at the caller. A class template takes one pair per specialisation (the
// argument may contain commas).
#define ENGINE_DI_FACTORY_DECL(...) \
  std::shared_ptr<void> EngineDIFactory(::Engine::DI::FactoryOf<__VA_ARGS__>, ::Engine::DI::Context&);
#define ENGINE_DI_FACTORY(...)                                                \
  std::shared_ptr<void> EngineDIFactory(::Engine::DI::FactoryOf<__VA_ARGS__>, \
                                        ::Engine::DI::Context& context) {     \
    return ::Engine::DI::Detail::MakeErased<__VA_ARGS__>(context);            \
  }
