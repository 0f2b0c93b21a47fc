#pragma once
// The round-based items as the slot game's states and leave flow call them. Stand-ins: each records its
// calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::LittlePirrinGame {

// Every round-based item in effect.
class ItemPresentersHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ItemPresentersHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ItemPresentersHandler", std::move(recorder)) {}
  void ReduceItemByOneRound() { Record_("ReduceItemByOneRound"); }
  void Close() { Record_("Close"); }
};
ENGINE_DI_FACTORY_DECL(ItemPresentersHandler)

}  // namespace GameLogic::LittlePirrinGame
