#pragma once
// The four currency displays of the pet room.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::LittlePirrinGame {

// Stand-in until its feature lands: records its calls.
class GameCurrencyDisplayer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit GameCurrencyDisplayer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("GameCurrencyDisplayer", std::move(recorder)) {}
  void EnterPetRoom() { Record_("EnterPetRoom"); }
};
ENGINE_DI_FACTORY_DECL(GameCurrencyDisplayer)

}  // namespace GameLogic::LittlePirrinGame
