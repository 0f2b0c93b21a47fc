#pragma once
// The facility features the pet room sets up and ticks: the facility builder's set-up, the facility mode and
// its bag panel, the area unlocking, the drag rotation, the passages and run-to spots, and the background
// bag, panel and factory.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "facilities/areas/area_passages.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/backgrounds/background_panel.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_placement.h"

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

// Lets every cat go from every facility, run-to spot and passage: each time the room shows.
class FacilityStatusInitializer {
 public:
  using Inject = Engine::DI::Deps<AreaGroupSlot, RunToBgAreaSlotView>;
  FacilityStatusInitializer(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                            std::shared_ptr<RunToBgAreaSlotView> runToBgAreaSlotView)
      : areaGroupSlot_(std::move(areaGroupSlot)), runToBgAreaSlotView_(std::move(runToBgAreaSlotView)) {}
  virtual ~FacilityStatusInitializer() = default;
  virtual void InitializeAllFacilityStatus();

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<RunToBgAreaSlotView> runToBgAreaSlotView_;
};
ENGINE_DI_FACTORY_DECL(FacilityStatusInitializer)

}  // namespace GameLogic::FacilitySystem
