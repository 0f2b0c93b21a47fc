#pragma once
// The room's fixed play objects: the passages between areas and the run-to spots at the back of the room.
// Both work like a facility; a cat walking into one of their dock triggers goes to the room's dock handler.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class PetDockTriggerHandler;
class PetDockTriggerSetter;
class PetDockTriggerView;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::FacilitySystem {

struct AreaSize;
class AreaGroupSlot;
class FacilityTemplateView;
class FacilityView;

// One passage object: its template is made under its pivot at set-up.
class SwitchAreaStatusSettingView : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data; the template's root carries a FacilityTemplateView.
  void SetParts(Engine::Transform* areaPivot, FacilityView* facilityView,
                PetRoomSystem::PetDockTriggerView* petDockTriggerView,
                Engine::ObjectTemplate facilityTemplate);
  FacilityView* GetFacilityView() const { return facilityView_; }
  PetRoomSystem::PetDockTriggerView* GetTriggerView() const { return petDockTriggerView_; }
  Engine::Transform* GetPivotTransform() const { return areaPivot_; }
  FacilityTemplateView* GetFacilityTemplateView() const { return instance_; }

 protected:
  void SetUpHook_() override;

 private:
  Engine::Transform* areaPivot_ = nullptr;
  FacilityView* facilityView_ = nullptr;
  PetRoomSystem::PetDockTriggerView* petDockTriggerView_ = nullptr;
  Engine::ObjectTemplate template_;
  FacilityTemplateView* instance_ = nullptr;
};

// Every run-to spot of the room, in parallel lists by spot.
class RunToBgAreaSlotView : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data.
  void SetParts(std::vector<FacilityView*> facilityViews, std::vector<Engine::ObjectTemplate> templates,
                std::vector<PetRoomSystem::PetDockTriggerView*> triggerViews,
                std::vector<Engine::Transform*> pivots);
  const std::vector<FacilityView*>& GetRunToAreaViews() const { return runToBgAreaViews_; }
  const std::vector<PetRoomSystem::PetDockTriggerView*>& GetTriggerViews() const {
    return runToBgTriggerViews_;
  }
  const std::vector<Engine::Transform*>& GetPivotTransforms() const { return runToBgTriggerPivots_; }
  const std::vector<FacilityTemplateView*>& GetFacilityTemplateViews() const { return instances_; }

 protected:
  void SetUpHook_() override;

 private:
  std::vector<FacilityView*> runToBgAreaViews_;
  std::vector<Engine::ObjectTemplate> templates_;
  std::vector<FacilityTemplateView*> instances_;
  std::vector<PetRoomSystem::PetDockTriggerView*> runToBgTriggerViews_;
  std::vector<Engine::Transform*> runToBgTriggerPivots_;
};

class SwitchAreaSetter {
 public:
  using Inject = Engine::DI::Deps<AreaGroupSlot, PetRoomSystem::CompositePetViewContainer,
                                  PetRoomSystem::PetDockTriggerHandler>;
  SwitchAreaSetter(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                   std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats,
                   std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> dockTriggerHandler);
  virtual ~SwitchAreaSetter();
  // The area group and its passages set up; each passage's view takes its instance; cats entering a
  // passage's trigger go to the dock handler.
  virtual void SetUp();

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats_;
  std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> dockTriggerHandler_;
  std::unique_ptr<PetRoomSystem::PetDockTriggerSetter> triggerSetter_;
};
ENGINE_DI_FACTORY_DECL(SwitchAreaSetter)

class RunToBgAreaSetter {
 public:
  using Inject = Engine::DI::Deps<RunToBgAreaSlotView, PetRoomSystem::CompositePetViewContainer,
                                  PetRoomSystem::PetDockTriggerHandler>;
  RunToBgAreaSetter(std::shared_ptr<RunToBgAreaSlotView> runToBgAreaSlotView,
                    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats,
                    std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> dockTriggerHandler);
  virtual ~RunToBgAreaSetter();
  // ArgumentException when the spots' views and instances differ in number.
  virtual void SetUp();

 private:
  std::shared_ptr<RunToBgAreaSlotView> runToBgAreaSlotView_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats_;
  std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> dockTriggerHandler_;
  std::unique_ptr<PetRoomSystem::PetDockTriggerSetter> triggerSetter_;
};
ENGINE_DI_FACTORY_DECL(RunToBgAreaSetter)

// The shipped room's passages, two at each border of neighbouring areas (one into each), made under the
// parent.
std::vector<SwitchAreaStatusSettingView*> BuildShippedPassages(Engine::GameObject& parent,
                                                               const std::vector<AreaSize>& areas);
// The shipped room's run-to spots at the back of the first areas, made on the parent.
RunToBgAreaSlotView* BuildShippedRunToSpots(Engine::GameObject& parent);

}  // namespace GameLogic::FacilitySystem
