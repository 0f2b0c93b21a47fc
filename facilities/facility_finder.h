#pragma once
// Finds the facility a cat is playing at: the areas' facilities, then the run-to spots, then the passages.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class PetPresenter;
}

namespace GameLogic::FacilitySystem {

class AreaGroupSlot;
class FacilityView;
class RunToBgAreaSlotView;

class FacilityFinder {
 public:
  using Inject = Engine::DI::Deps<AreaGroupSlot, RunToBgAreaSlotView>;
  FacilityFinder(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                 std::shared_ptr<RunToBgAreaSlotView> runToBgAreaSlotView)
      : areaGroupSlot_(std::move(areaGroupSlot)), runToBgAreaSlotView_(std::move(runToBgAreaSlotView)) {}
  virtual ~FacilityFinder() = default;
  // None when the cat plays at no facility.
  virtual FacilityView* GetFacilityViewByPet(const PetRoomSystem::PetPresenter& pet) const;

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<RunToBgAreaSlotView> runToBgAreaSlotView_;
};
ENGINE_DI_FACTORY_DECL(FacilityFinder)

// The facility views of the areas, then of the run-to spots, then of the passages.
std::vector<FacilityView*> EveryFacilityView(const AreaGroupSlot& areas, const RunToBgAreaSlotView& spots);

}  // namespace GameLogic::FacilitySystem
