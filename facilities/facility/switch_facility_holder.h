#pragma once
// Connects an area's facility view with the facility built there. Stand-in: it marks the view as having a
// facility or not and records its calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::FacilitySystem {

class AreaGroupSlot;
class BuildFacilityFactoryPresenter;

class SwitchFacilityHolder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, AreaGroupSlot, BuildFacilityFactoryPresenter>;
  SwitchFacilityHolder(std::shared_ptr<GameFramework::CallRecorder> recorder,
                       std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                       std::shared_ptr<BuildFacilityFactoryPresenter> builder)
      : RecordingService("SwitchFacilityHolder", std::move(recorder)),
        areaGroupSlot_(std::move(areaGroupSlot)),
        builder_(std::move(builder)) {}
  // The area's facility view has a facility while a template stands in the area.
  virtual void SetFacilityTemplateStatusByArea(int areaId);
  virtual void ReleaseFacility(int areaId);

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<BuildFacilityFactoryPresenter> builder_;
};
ENGINE_DI_FACTORY_DECL(SwitchFacilityHolder)

}  // namespace GameLogic::FacilitySystem
