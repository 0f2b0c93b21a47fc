#pragma once
// The drag panel that turns the selected object: pointer down on it, drags while held, and the drag's end.
#include <functional>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/ui/pointer_events.h"
#include "framework/bases/views.h"

namespace GameLogic::FacilitySystem {

enum class EventTriggerType { PointerDown, Drag, EndDrag };

class IRotateFacilityView {
 public:
  virtual ~IRotateFacilityView() = default;
  // Appends an action run on that pointer event of the panel.
  virtual void AddEventTriggerListener(EventTriggerType type, std::function<void()> action) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class RotateFacilityView : public GameFramework::ScreenViewBase,
                           public IRotateFacilityView,
                           public Engine::UI::IPointerDownHandler {
 public:
  void AddEventTriggerListener(EventTriggerType type, std::function<void()> action) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  // While a pointer that went down on the panel is held, each frame it moves is a drag; its release ends it.
  void Update() override;

 protected:
  // The panel's rectangle is set; the panel starts hidden.
  void SetUpHook_() override;

 private:
  void Fire_(EventTriggerType type);

  struct Entry {
    EventTriggerType type;
    std::function<void()> action;
  };
  std::vector<Entry> eventTrigger_;
  bool pressed_ = false;
  Engine::Vector3 lastMouse_;
};
Engine::ObjectTemplate RotateFacilityViewTemplate();

}  // namespace GameLogic::FacilitySystem
