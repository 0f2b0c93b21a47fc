#pragma once
// The extra-lamp chance item's setter as the drawer set-up calls it. Stand-in: records its calls.
#include <fmt/format.h>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::IAPSystem {

class AdditionalDrawerSetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AdditionalDrawerSetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AdditionalDrawerSetter", std::move(recorder)) {}
  // Keeps the table's trigger pair to put back later.
  virtual void SetOriginalPercentage(float triggered, float notTriggered) {
    Record_(fmt::format("SetOriginalPercentage({}, {})", triggered, notTriggered));
  }
  virtual void SetMagnification(float magnification) {
    Record_(fmt::format("SetMagnification({})", magnification));
  }
  // Raises the extra lamps' trigger chance by the factor.
  virtual void ApplyNewPercentage() { Record_("ApplyNewPercentage"); }
  // Back to the chance from before.
  virtual void Revert() { Record_("Revert"); }
};
ENGINE_DI_FACTORY_DECL(AdditionalDrawerSetter)

}  // namespace GameLogic::IAPSystem
