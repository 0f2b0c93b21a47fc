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

namespace Detail {

// Makes one T with its declared dependencies (defined in kernel.h).
template <class T>
std::shared_ptr<void> CreateErased(Context& context);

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

// A class's factory instantiates the factories of its unbound dependencies, and theirs in turn, so every
// class of the graph must be complete where it is bound or resolved. For a class at the top of a large
// graph, cut the chain: ENGINE_DI_EXTERN_FACTORY(T) after the class in its header (at global scope),
// ENGINE_DI_FACTORY(T) in its .cpp, which includes what T's constructor takes.
#define ENGINE_DI_EXTERN_FACTORY(T) \
  extern template std::shared_ptr<void> Engine::DI::Detail::CreateErased<T>(Engine::DI::Context&);
#define ENGINE_DI_FACTORY(T) template std::shared_ptr<void> Engine::DI::Detail::CreateErased<T>(Engine::DI::Context&);
