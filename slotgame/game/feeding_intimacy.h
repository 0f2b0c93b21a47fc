#pragma once
// The feed room's full-screen input block as the candy effect uses it, until the slot game's feeding
// lands: it records its calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::LittlePirrinGame {

class FeedRoomFrontBlockPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FeedRoomFrontBlockPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FeedRoomFrontBlockPresenter", std::move(recorder)) {}
  void Open() { Record_("Open"); }
  void Close() { Record_("Close"); }
};
ENGINE_DI_FACTORY_DECL(FeedRoomFrontBlockPresenter)

}  // namespace GameLogic::LittlePirrinGame
