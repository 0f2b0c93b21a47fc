#pragma once
// Base of everything attached to a scene object; the engine calls its lifecycle in a fixed order.
//
// Per component: Awake once, when its object is first active in the hierarchy (at once when added to an
// active object, after the whole subtree is built for templates and scenes); OnEnable / OnDisable each time
// the component becomes live or stops being live (object active in hierarchy and component enabled);
// Start once, in the first frame's start phase while live, before its first Update; Update and LateUpdate
// every frame while live; OnApplicationPause / OnApplicationFocus / OnApplicationQuit when the runtime
// reports them (live components only); at destruction OnDisable (when live) and then OnDestroy (when it was
// awoken). The base Update and LateUpdate do nothing but tell the frame driver that the class has none of its
// own, so that it stops calling them: an override does not call them.
#include <memory>

namespace Engine {

class GameObject;
class Transform;
class Runtime;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  Runtime& GetRuntime() const;

  // The component's own switch; lifecycle follows it together with the object's active state.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy (and not destroyed).
  bool IsActiveAndEnabled() const;
  // Expires when this component is freed: what a ComponentHandle checks before each use.
  std::weak_ptr<const void> LivenessToken() const {
    if (!liveness_) liveness_ = std::make_shared<char>();
    return liveness_;
  }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { ownUpdate_ = false; }
  virtual void LateUpdate() { ownLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable was called and OnDisable not yet
  bool started_ = false;
  bool ownUpdate_ = true;  // until the base Update runs: then the class has none of its own
  bool ownLateUpdate_ = true;
  mutable std::shared_ptr<char> liveness_;  // made on first request
};

}  // namespace Engine
