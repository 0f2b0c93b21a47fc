#pragma once
// The pet bubbles' entry for other features.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetBubbleSystem {

// Stand-in: records its calls.
class PetBubbleFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetBubbleFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetBubbleFacade", std::move(recorder)) {}
  virtual void SetUp() { Record_("SetUp"); }
  virtual void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  virtual void StartBubbleTimer() { Record_("StartBubbleTimer"); }
  virtual void ResetBubbleOpenEventWithApplicationFocus() {
    Record_("ResetBubbleOpenEventWithApplicationFocus");
  }
  virtual void RegulateConversationBubbleEvent() { Record_("RegulateConversationBubbleEvent"); }
};
ENGINE_DI_FACTORY_DECL(PetBubbleFacade)

}  // namespace GameLogic::PetBubbleSystem
