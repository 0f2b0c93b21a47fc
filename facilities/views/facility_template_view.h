#pragma once
// The root view of a facility's scene template: its dock points and animation-event receiver. Stand-in: it
// keeps what the template sets and records its set-up.
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class Transform;
}

namespace GameLogic::FacilitySystem {

class FacilityAnimEvent;

class FacilityTemplateView : public GameUI::ObjectView {
 public:
  // Editor data.
  void SetParts(FacilityAnimEvent* animEvent, std::vector<Engine::Transform*> dockTransforms) {
    animEvent_ = animEvent;
    dockTransforms_ = std::move(dockTransforms);
  }
  void SetUp() override { ++setUpCount_; }
  FacilityAnimEvent* GetFacilityAnimEvent() const { return animEvent_; }
  const std::vector<Engine::Transform*>& GetPetDockTransforms() const { return dockTransforms_; }
  int SetUpCount() const { return setUpCount_; }

 private:
  FacilityAnimEvent* animEvent_ = nullptr;
  std::vector<Engine::Transform*> dockTransforms_;
  int setUpCount_ = 0;
};

// A facility's template named `name`: the view on the root, the event receiver on its "Path" child and one
// dock point.
Engine::ObjectTemplate FacilityTemplateViewTemplate(const std::string& name);

}  // namespace GameLogic::FacilitySystem
