#include "facilities/views/facility_template_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "facilities/views/facility_view.h"

namespace GameLogic::FacilitySystem {

Engine::ObjectTemplate FacilityTemplateViewTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& root) {
    auto* view = root.AddComponent<FacilityTemplateView>();
    auto* animEvent = root.CreateChild("Path").AddComponent<FacilityAnimEvent>();
    auto& dock = root.CreateChild("Dock0");
    view->SetParts(animEvent, {&dock.GetTransform()});
  });
}

}  // namespace GameLogic::FacilitySystem
