#pragma once
// The facilities' parts of the main scene's loading end: the owned facilities into the bag, each area's
// facility built from the stored slots (and the background slots' objects), the new-area marks, the
// new-facility dot and both stores.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/areas/new_area_hints.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/backgrounds/background_store.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_hints.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_store.h"

namespace GameLogic::FacilitySystem {

class AreaFacilityInstaller;
class GetPlayerAreaSlotInfoProtocolHolder;

// Builds each area's facility from the stored slots, in their order (empty slots are skipped), and
// records what stands in each background slot, so that the background bag knows it.
class GetPlayerAreaSlotInfoInitializer {
 public:
  using Inject =
      Engine::DI::Deps<GetPlayerAreaSlotInfoProtocolHolder, AreaFacilityInstaller, SlotBackgroundPresenter>;
  GetPlayerAreaSlotInfoInitializer(std::shared_ptr<GetPlayerAreaSlotInfoProtocolHolder> holder,
                                   std::shared_ptr<AreaFacilityInstaller> installer,
                                   std::shared_ptr<SlotBackgroundPresenter> slotBackgroundPresenter)
      : holder_(std::move(holder)),
        installer_(std::move(installer)),
        slotBackgroundPresenter_(std::move(slotBackgroundPresenter)) {}
  virtual ~GetPlayerAreaSlotInfoInitializer() = default;
  virtual void InitializeGetPlayerAreaSlotInfoReceiverData();

 private:
  std::shared_ptr<GetPlayerAreaSlotInfoProtocolHolder> holder_;
  std::shared_ptr<AreaFacilityInstaller> installer_;
  std::shared_ptr<SlotBackgroundPresenter> slotBackgroundPresenter_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerAreaSlotInfoInitializer)

}  // namespace GameLogic::FacilitySystem
