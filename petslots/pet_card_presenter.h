#pragma once
// The pet card, until it lands: records its calls, and its level credit is never given a value, so the
// lucky coin reads 0.
#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetSlotSystem {

class PetCardPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetCardPresenter(
      std::shared_ptr<GameFramework::CallRecorder> recorder = std::make_shared<GameFramework::CallRecorder>())
      : RecordingService("PetCardPresenter", std::move(recorder)) {}
  void Close() { Record_("Close"); }
  int GetLevelCredit() const { return maxCredit_; }
  void SetLevelCredit(int credit) { maxCredit_ = credit; }

 private:
  int maxCredit_ = 0;
};
ENGINE_DI_FACTORY_DECL(PetCardPresenter)

}  // namespace GameLogic::PetSlotSystem
