#pragma once
// The cats' bubbles in the room.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetBubbleSystem {

// Stand-in until the bubbles land: records its calls.
class PetBubblePresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetBubblePresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetBubblePresenter", std::move(recorder)) {}
  void Show() { Record_("Show"); }
  void Hide() { Record_("Hide"); }
};
ENGINE_DI_FACTORY_DECL(PetBubblePresenter)

}  // namespace GameLogic::PetBubbleSystem
