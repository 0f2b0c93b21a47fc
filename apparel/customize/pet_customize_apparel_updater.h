#pragma once
// Dresses a cat model with the apparel stored for a room slot. Stand-in: it records the slot it was asked
// for.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::ApparelSystem {

class PetCustomize;

class PetCustomizeApparelUpdater : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetCustomizeApparelUpdater(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetCustomizeApparelUpdater", std::move(recorder)) {}
  virtual void InitializePetCustomizeFromClient(PetCustomize* /*customize*/, int roomSlot) {
    Record_(fmt::format("InitializePetCustomizeFromClient({})", roomSlot));
  }
};
ENGINE_DI_FACTORY_DECL(PetCustomizeApparelUpdater)

}  // namespace GameLogic::ApparelSystem
