#pragma once
// The facility features the pet room sets up and ticks: the facility builder's set-up, the facility mode and
// its bag panel, the area unlocking, the drag rotation and the passages and run-to spots; the background
// ones and the release of every facility's cats are stand-ins that record their calls.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "facilities/areas/area_passages.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_placement.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::FacilitySystem {

class AreaGroupSlot;
class BuildFacilityFactoryPresenter;
class PetDockTriggerController;
class PetMutualTriggerController;

// Prepares the facility builder for the room's areas, then the cats' dock and mutual triggers of the areas.
class FacilitySetter {
 public:
  using Inject = Engine::DI::Deps<BuildFacilityFactoryPresenter, PetDockTriggerController,
                                  PetMutualTriggerController, AreaGroupSlot>;
  FacilitySetter(std::shared_ptr<BuildFacilityFactoryPresenter> builder,
                 std::shared_ptr<PetDockTriggerController> dockTriggerController,
                 std::shared_ptr<PetMutualTriggerController> mutualTriggerController,
                 std::shared_ptr<AreaGroupSlot> areaGroupSlot);
  virtual ~FacilitySetter() = default;
  virtual void SetUp(int facilityAreaAmount);

 private:
  std::shared_ptr<BuildFacilityFactoryPresenter> builder_;
  std::shared_ptr<PetDockTriggerController> dockTriggerController_;
  std::shared_ptr<PetMutualTriggerController> mutualTriggerController_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
};
ENGINE_DI_FACTORY_DECL(FacilitySetter)

STAND_IN_RECORDING_SERVICE(BackgroundBagSetter, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(BuildBgFactory, GameFramework::RecordingSetUpService)

STAND_IN_RECORDING_SERVICE(BackgroundPanelHandler, GameFramework::RecordingUpdateService)

class FacilityStatusInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FacilityStatusInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FacilityStatusInitializer", std::move(recorder)) {}
  virtual void InitializeAllFacilityStatus() { Record_("InitializeAllFacilityStatus"); }
};
ENGINE_DI_FACTORY_DECL(FacilityStatusInitializer)

}  // namespace GameLogic::FacilitySystem
