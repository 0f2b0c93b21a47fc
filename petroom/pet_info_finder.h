#pragma once
// The cats' presentation settings; a placeholder that records its calls until the cat data lands (no
// settings yet).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PetRoomSystem {

struct PetExternalSetting {
  int petId = 0;
  std::string Name;  // localization key of the cat's name
  Engine::Sprite petFaceIcon;
};

class PetInfoFinder : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetInfoFinder(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetInfoFinder", std::move(recorder)) {}
  const std::vector<PetExternalSetting>& FindAllPetSettings() const {
    Record_("FindAllPetSettings");
    return settings_;
  }

 private:
  std::vector<PetExternalSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(PetInfoFinder)

}  // namespace GameLogic::PetRoomSystem
