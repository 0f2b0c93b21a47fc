#pragma once
// The apparel and photo features the pet room sets up and ticks: the bag set-up, the dress-up panel and the
// apparel room; the outfit page and photo mode are stand-ins that record their calls.
#include <fmt/format.h>

#include <memory>

#include "apparel/panel/apparel_panel.h"
#include "apparel/room/apparel_room.h"
#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PetRoomSystem {
class PetExternalSettingTable;
}

namespace GameLogic::ApparelSystem {

class PetApparelBagProtocolHolder;

STAND_IN_RECORDING_SERVICE(OutfitUISetter, GameFramework::RecordingLoopService)

STAND_IN_RECORDING_SERVICE(ScreenShotSetter, GameFramework::RecordingLoopService)

// Every cat the game defines gets an empty bag at the pet room's set-up, before anything is fetched.
class PetApparelBagSetter {
 public:
  using Inject = Engine::DI::Deps<PetApparelBagProtocolHolder, PetRoomSystem::PetExternalSettingTable>;
  PetApparelBagSetter(std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder,
                      std::shared_ptr<const PetRoomSystem::PetExternalSettingTable> petExternalSettingTable)
      : petApparelBagProtocolHolder_(std::move(petApparelBagProtocolHolder)),
        petExternalSettingTable_(std::move(petExternalSettingTable)) {}
  virtual ~PetApparelBagSetter() = default;
  virtual void SetUp();

 private:
  std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
  std::shared_ptr<const PetRoomSystem::PetExternalSettingTable> petExternalSettingTable_;
};
ENGINE_DI_FACTORY_DECL(PetApparelBagSetter)

class ScreenShotFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ScreenShotFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ScreenShotFacade", std::move(recorder)) {}
  virtual void Show() { Record_("Show"); }
};
ENGINE_DI_FACTORY_DECL(ScreenShotFacade)

}  // namespace GameLogic::ApparelSystem
