#pragma once
// The row of nine cups and its rearrangement. Stand-in: the row changes at once and never blocks a shot.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PinBall {

class CupGroupPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit CupGroupPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("CupGroupPresenter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void Initialize() { Record_("Initialize"); }
  void Rearrange() { Record_("Rearrange"); }
  void BuildRainbowMode() { Record_("BuildRainbowMode"); }
  void OnUpdate(float) {}
  bool IsCupRearranging() const { return false; }
};
ENGINE_DI_FACTORY_DECL(CupGroupPresenter)

}  // namespace GameLogic::PinBall
