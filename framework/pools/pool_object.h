#pragma once
// One pooled object, type-erased: the pointer, its exact type and how to print it.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/container/type_name.h"
#include "engine/core/component.h"
#include "framework/exceptions.h"

namespace GameFramework {

class PoolObject {
 public:
  PoolObject() = default;

  // An object the pool keeps alive (plain objects).
  template <class T>
  static PoolObject Owned(std::shared_ptr<T> object) {
    return PoolObject(std::shared_ptr<void>(std::move(object)), typeid(T), &DescribeType_<T>);
  }
  // An object someone else owns (components live as long as their scene).
  template <class T>
  static PoolObject Borrowed(T* object) {
    return Borrowed(object, &DescribeType_<T>);
  }
  template <class T>
  static PoolObject Borrowed(T* object, std::string (*describe)(const void*)) {
    return PoolObject(std::shared_ptr<void>(std::shared_ptr<void>(), object), typeid(T), describe);
  }

  // A component of a template instance: borrowed, printed as "<object name> (<type>)".
  template <class T>
  static PoolObject OfComponent(T* component) {
    PoolObject object = Borrowed(component, &DescribeComponent_<T>);
    object.component_ = component;
    return object;
  }

  // The object as its exact type; another type is an error.
  template <class T>
  std::shared_ptr<T> As() const {
    if (!pointer_) return nullptr;
    if (*type_ != typeid(T))
      throw InvalidOperationException("Pool object of type " + Engine::DI::TypeName(*type_) + " is not a " +
                                      Engine::DI::TypeName<T>());
    return std::static_pointer_cast<T>(pointer_);
  }
  // The component when the object is one, else nullptr.
  Engine::Component* GetComponent() const { return component_; }
  const void* Address() const { return pointer_.get(); }
  explicit operator bool() const { return pointer_ != nullptr; }
  bool operator==(const PoolObject& other) const { return pointer_.get() == other.pointer_.get(); }
  // The object's text, as error messages show it.
  std::string ToString() const { return describe_ ? describe_(pointer_.get()) : std::string("null"); }

 private:
  PoolObject(std::shared_ptr<void> pointer, const std::type_info& type, std::string (*describe)(const void*))
      : pointer_(std::move(pointer)), type_(&type), describe_(describe) {}
  template <class T>
  static std::string DescribeType_(const void*) {
    return Engine::DI::TypeName<T>();
  }

  template <class T>
  static std::string DescribeComponent_(const void* object);

  std::shared_ptr<void> pointer_;
  Engine::Component* component_ = nullptr;
  const std::type_info* type_ = nullptr;
  std::string (*describe_)(const void*) = nullptr;
};

}  // namespace GameFramework

#include "engine/core/game_object.h"

template <class T>
std::string GameFramework::PoolObject::DescribeComponent_(const void* object) {
  auto* component = static_cast<const T*>(object);
  return component->GetGameObject().Name() + " (" + Engine::DI::TypeName<T>() + ")";
}
