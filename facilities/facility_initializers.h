#pragma once
// The facilities' parts of the main scene's loading end: the owned facilities into the bag, each area's
// facility built from the stored slots, the new-area marks, the new-facility dot and the facility store;
// the background store is a stand-in that records its calls.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/areas/new_area_hints.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_hints.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_store.h"
#include "framework/call_recorder.h"

namespace GameLogic::FacilitySystem {

class AreaFacilityInstaller;
class GetPlayerAreaSlotInfoProtocolHolder;

// Builds each area's facility from the stored slots, in their order; empty and background slots are
// skipped.
class GetPlayerAreaSlotInfoInitializer {
 public:
  using Inject = Engine::DI::Deps<GetPlayerAreaSlotInfoProtocolHolder, AreaFacilityInstaller>;
  GetPlayerAreaSlotInfoInitializer(std::shared_ptr<GetPlayerAreaSlotInfoProtocolHolder> holder,
                                   std::shared_ptr<AreaFacilityInstaller> installer)
      : holder_(std::move(holder)), installer_(std::move(installer)) {}
  virtual ~GetPlayerAreaSlotInfoInitializer() = default;
  virtual void InitializeGetPlayerAreaSlotInfoReceiverData();

 private:
  std::shared_ptr<GetPlayerAreaSlotInfoProtocolHolder> holder_;
  std::shared_ptr<AreaFacilityInstaller> installer_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerAreaSlotInfoInitializer)

class BackgroundStoreSetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit BackgroundStoreSetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("BackgroundStoreSetter", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
};
ENGINE_DI_FACTORY_DECL(BackgroundStoreSetter)

}  // namespace GameLogic::FacilitySystem
