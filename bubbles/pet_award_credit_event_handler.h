#pragma once
// The cats' coin bubbles and the collect button's grant.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetBubbleSystem {

// Stand-in: records its calls.
class PetAwardCreditEventHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetAwardCreditEventHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetAwardCreditEventHandler", std::move(recorder)) {}
  virtual void IncreaseImmediatelyCredit(int amount) {
    Record_("IncreaseImmediatelyCredit(" + std::to_string(amount) + ")");
  }
  virtual void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  virtual void StartInvokeOpenBubbleEvent() { Record_("StartInvokeOpenBubbleEvent"); }
  virtual void ShowPetAwardCreditRemainTime() { Record_("ShowPetAwardCreditRemainTime"); }
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditEventHandler)

}  // namespace GameLogic::PetBubbleSystem
