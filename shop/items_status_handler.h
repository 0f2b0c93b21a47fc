#pragma once
// The slot game's item buttons as the game's button switch calls them. Stand-in: records its calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::IAPSystem {

class ItemsStatusHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ItemsStatusHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ItemsStatusHandler", std::move(recorder)) {}
  virtual void DisableAllBtnsAction() { Record_("DisableAllBtnsAction"); }
  virtual void EnableAllBtnsAction() { Record_("EnableAllBtnsAction"); }
};
ENGINE_DI_FACTORY_DECL(ItemsStatusHandler)

}  // namespace GameLogic::IAPSystem
