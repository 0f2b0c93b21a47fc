#pragma once
// A scene object: a named node of the hierarchy that owns its components and its children.
//
// Made by Runtime::CreateObject, GameObject::CreateChild, an ObjectTemplate or a scene builder; owned by its
// parent, or by its scene when it is a root. Other code holds plain pointers that stay valid until the
// object is destroyed. Destroy() is deferred: the object is flagged at once (it gets no further lifecycle
// calls and Find skips it) and is taken apart at the end of the frame (OnDisable, then OnDestroy, then
// freed).
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace Engine {

class Runtime;
class Scene;

class GameObject {
  struct PassKey {
    explicit PassKey() = default;
  };

 public:
  GameObject(Runtime& runtime, std::string name, PassKey);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }

  // The object's own flag, whatever its parents are.
  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every parent active.
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  bool IsDestroyed() const { return destroyed_; }
  // Deferred to the end of the frame; the object and its subtree are flagged now. Repeated calls do nothing.
  void Destroy();
  // Taken apart now (OnDisable, then OnDestroy) and out of the hierarchy at once; the memory is freed at the
  // end of the frame, so a frame under way never holds a dangling component.
  void DestroyImmediate();
  // Moves this root object to the kept scene so that single-mode loads leave it alone. Only roots can be
  // kept; for any other object a warning is logged and nothing changes.
  void DontDestroyOnLoad();
  bool IsKeptAcrossLoads() const;

  Runtime& GetRuntime() const { return runtime_; }
  // The scene of the object's root.
  Scene* GetScene() const;
  Transform& GetTransform() const { return *static_cast<Transform*>(components_.front().get()); }
  // The rectangle transform, or nullptr for a plain object.
  RectTransform* GetRectTransform() const { return dynamic_cast<RectTransform*>(components_.front().get()); }

  // Hierarchy.
  GameObject* Parent() const { return parent_; }
  // nullptr makes it a root of its current scene. worldPositionStays false keeps the local values.
  // Throws std::invalid_argument when the parent is the object itself or one of its descendants.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  std::vector<GameObject*> GetChildren() const;
  int GetSiblingIndex() const;
  // Clamped into the sibling range.
  void SetSiblingIndex(int index);
  GameObject& CreateChild(std::string name);
  // A descendant by relative path "B/C" (one segment per level), or nullptr. Inactive ones included.
  GameObject* FindChild(const std::string& path) const;
  // The first descendant with the name, depth first: each child is compared before its own subtree, and a
  // child's whole subtree is searched before the next sibling; the object itself is not compared. Inactive
  // ones included; nullptr when none.
  GameObject* FindDescendant(const std::string& name) const;
  // Names from the root down, joined by '/'.
  std::string Path() const;

  // Components. The transform is always the first component.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then children depth first in sibling order; objects inactive in the hierarchy are skipped
  // unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self, then each parent up to the root; inactive objects skipped unless includeInactive.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Runtime;
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  friend class ObjectRef;
  friend class Transform;

  Component* AttachComponent_(std::unique_ptr<Component> component);
  RectTransform& UseRectTransform_();
  // Brings every component of the subtree in line with the active state (Awake, OnEnable, OnDisable).
  void SyncSubtree_();
  void SyncComponents_();
  void SyncComponent_(Component& component);
  void CollectSubtree_(std::vector<GameObject*>& out, bool includeInactive) const;
  // Pre-order walk; children switched off themselves (and their subtrees) are left out unless
  // includeInactive.
  static void Walk_(const GameObject* from, std::vector<GameObject*>& out, bool includeInactive);
  void MarkDestroyed_();
  std::unique_ptr<GameObject> Detach_();
  void AttachTo_(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);

  Runtime& runtime_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::shared_ptr<GameObject*> self_;  // what ObjectRef watches
};

// A weak reference to a scene object, for holders that may outlive it (tweens, subscriptions).
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(const GameObject& object) : ref_(object.self_) {}
  // nullptr once the object is destroyed (flagged or freed).
  GameObject* Get() const {
    auto p = ref_.lock();
    return p != nullptr && !(*p)->IsDestroyed() ? *p : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::weak_ptr<GameObject*> ref_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
  static_assert(!std::is_same_v<T, Transform>, "every object already has a transform");
  if constexpr (std::is_same_v<T, RectTransform>) {
    return &UseRectTransform_();
  } else {
    return static_cast<T*>(AttachComponent_(std::make_unique<T>(std::forward<Args>(args)...)));
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<GameObject*> objects;
  CollectSubtree_(objects, includeInactive);
  std::vector<T*> out;
  for (auto* o : objects) {
    for (const auto& c : o->components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace Engine
