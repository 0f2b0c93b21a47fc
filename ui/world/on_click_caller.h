#pragma once
// Turns a touch or mouse button into press, slide and release calls on clickable world objects found by a
// ray from the UI camera.
#include <optional>

#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"

namespace Engine {
class Camera;
class Runtime;
}  // namespace Engine

namespace GameUI {

class IClickable {
 public:
  virtual ~IClickable() = default;
  // Pressed.
  virtual void OnClick() = 0;
  // Released, or slid off.
  virtual void OffClick() = 0;
  virtual bool IsEanble() const = 0;
};

// Stands wherever no clickable object is under the finger.
class NullClickObject : public IClickable {
 public:
  void OnClick() override {}
  void OffClick() override {}
  bool IsEanble() const override { return false; }
};

class OnClickCaller {
 public:
  OnClickCaller(Engine::Runtime& runtime, Engine::Camera& camera) : runtime_(runtime), camera_(camera) {}
  virtual ~OnClickCaller() = default;
  OnClickCaller(const OnClickCaller&) = delete;
  OnClickCaller& operator=(const OnClickCaller&) = delete;

  void SetUp() {}
  // Once per frame: press, then slide, then release.
  void UpdateClickedObject();
  bool IsPressDown() const { return isPressDown_; }

 protected:
  virtual bool GetClickDown() const = 0;
  virtual bool GetClickUp() const = 0;
  virtual Engine::Vector3 GetPosition() const = 0;
  Engine::Runtime& Runtime_() const { return runtime_; }

 private:
  bool CastRay_();
  // The clickable of the last hit, or the null object.
  IClickable* HitClickable_();
  void CheckPress_();
  void CheckSlide_();
  void CheckRelease_();

  Engine::Runtime& runtime_;
  Engine::Camera& camera_;
  std::optional<Engine::RaycastHit> hit_;
  Engine::Ray ray_;
  NullClickObject nullClickObject_;
  IClickable* clickedObject_ = &nullClickObject_;
  bool isPressDown_ = false;
};

// Touch 0 drives the press.
class PanelTouchCaller : public OnClickCaller {
 public:
  using OnClickCaller::OnClickCaller;

 protected:
  bool GetClickDown() const override;
  bool GetClickUp() const override;
  Engine::Vector3 GetPosition() const override;
};

// Mouse button 0 drives the press.
class MouseClickCaller : public OnClickCaller {
 public:
  using OnClickCaller::OnClickCaller;

 protected:
  bool GetClickDown() const override;
  bool GetClickUp() const override;
  Engine::Vector3 GetPosition() const override;
};

}  // namespace GameUI
