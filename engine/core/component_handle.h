#pragma once
// A checked, non-owning handle to a scene component, or to an interface the component implements: a use
// after the component was freed throws DestroyedComponentError instead of following a dangling pointer.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Engine {

class DestroyedComponentError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The do-nothing deleter of a shared_ptr made by ComponentHandle::Share; it carries the liveness token,
// so ComponentHandle::From finds it again.
struct BorrowedComponent {
  std::weak_ptr<const void> alive;
  std::string objectName;
  template <class P>
  void operator()(P*) const {}
  void operator()(std::nullptr_t) const {}
};

// A non-owning shared_ptr to object whose deleter carries borrowed. Every class shares its control-block
// type: the deleter sits on a null anchor that the result aliases.
std::shared_ptr<void> ShareBorrowed(void* object, BorrowedComponent borrowed);
// The same for object, a component or an interface of one (component: object as a component, or null for a
// plain object, which counts as gone), as ComponentHandle<T>(object).Share() makes it.
std::shared_ptr<void> ShareBorrowedComponent(void* object, const Component* component);

template <class T>
class ComponentHandle {
 public:
  ComponentHandle() = default;
  // object: a component, or an interface of one (a plain object handed in this way counts as gone).
  explicit ComponentHandle(T* object) : object_(object) {
    if (const Component* component = AsComponent(object)) {
      alive_ = component->LivenessToken();
      objectName_ = component->GetGameObject().Name();
    }
  }
  // Handles made by Share() keep checking; any other shared_ptr is owned by the handle, so it stays valid.
  static ComponentHandle From(std::shared_ptr<T> shared) {
    ComponentHandle handle;
    handle.object_ = shared.get();
    if (const auto* borrowed = std::get_deleter<BorrowedComponent>(shared)) {
      handle.alive_ = borrowed->alive;
      handle.objectName_ = borrowed->objectName;
    } else {
      handle.owner_ = std::move(shared);
    }
    return handle;
  }
  // A non-owning shared_ptr for the container to hand out; From() turns it back into a checked handle.
  std::shared_ptr<T> Share() const {
    return std::static_pointer_cast<T>(ShareBorrowed(object_, BorrowedComponent{alive_, objectName_}));
  }

  bool IsAlive() const { return object_ != nullptr && (owner_ != nullptr || !alive_.expired()); }
  T* Get() const {
    if (!IsAlive()) {
      throw DestroyedComponentError("The component on scene object \"" + objectName_ +
                                    "\" has been destroyed but is still being used");
    }
    return object_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // The component object is, or a null for a plain object.
  static const Component* AsComponent(T* object) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return object;
    } else if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const Component*>(object);
    } else {
      return nullptr;
    }
  }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> alive_;
  std::shared_ptr<T> owner_;
  std::string objectName_;
};

}  // namespace Engine
