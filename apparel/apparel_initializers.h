#pragma once
// The apparel's parts of the main scene's loading end: the worn sets, the new-apparel marks and badges; the
// apparel room's camera closing is a stand-in that records its call.
#include <memory>
#include <string>

#include "apparel/hints/new_apparel_hints.h"
#include "apparel/pet_apparel_initializers.h"
#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::ApparelSystem {

class ApparelUIFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ApparelUIFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ApparelUIFacade", std::move(recorder)) {}
  virtual void ClosePetCustomizeCamera() { Record_("ClosePetCustomizeCamera"); }
};
ENGINE_DI_FACTORY_DECL(ApparelUIFacade)

}  // namespace GameLogic::ApparelSystem
