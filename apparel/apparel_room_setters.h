#pragma once
// The apparel and photo features the pet room sets up and ticks: the bag set-up, the dress-up panel and the
// apparel room with its outfit page, and photo mode.
#include <fmt/format.h>

#include <memory>

#include "apparel/outfits/outfit_page.h"
#include "apparel/panel/apparel_panel.h"
#include "apparel/photos/photo_mode.h"
#include "apparel/room/apparel_room.h"
#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class PetExternalSettingTable;
}

namespace GameLogic::ApparelSystem {

class PetApparelBagProtocolHolder;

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

}  // namespace GameLogic::ApparelSystem
