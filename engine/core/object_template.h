#pragma once
// A named factory for a subtree of scene objects (a prefab): each Instantiate builds a fresh copy with its
// components and settings. Cheap to copy; copies compare equal.
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Runtime;

class ObjectTemplate {
 public:
  // Fills the new root (named after the template) with its components, settings and children.
  using Factory = std::function<void(GameObject&)>;

  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Factory factory);

  bool IsValid() const { return shared_ != nullptr; }
  explicit operator bool() const { return IsValid(); }
  // The name of the object it builds ("" for an empty template).
  const std::string& Name() const;
  // What fills the root, so that another template can build on this one. Throws std::logic_error for an
  // empty template.
  const Factory& GetFactory() const;

  // A fresh copy under the parent (local values kept), or a root of the active scene. Awake and OnEnable
  // run after the whole copy is built. Throws std::logic_error for an empty template;
  // an exception from the factory passes through and the half-built copy is destroyed.
  GameObject& Instantiate(GameObject& parent) const;
  GameObject& Instantiate(Runtime& runtime) const;
  // The copy's component of type T on its root, or nullptr.
  template <class T>
  T* InstantiateAs(GameObject& parent) const;

  friend bool operator==(const ObjectTemplate& a, const ObjectTemplate& b) { return a.shared_ == b.shared_; }

 private:
  struct Shared {
    std::string name;
    Factory factory;
  };
  GameObject& Build_(Runtime& runtime, GameObject* parent) const;
  std::shared_ptr<const Shared> shared_;
};

}  // namespace Engine

#include "engine/core/game_object.h"

namespace Engine {
template <class T>
T* ObjectTemplate::InstantiateAs(GameObject& parent) const {
  return Instantiate(parent).GetComponent<T>();
}
}  // namespace Engine
