#pragma once
// The pet room's parts of other owners as the room's procedure, builders and loading end call them, until
// they land: each records its calls.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/recording_services.h"
#include "framework/bases/views.h"
#include "network/records/pet_records.h"

namespace GameLogic::PetRoomSystem {

// The room's presenter as the room's procedure and loading end call it; stand-in until it lands.
class PetRoomPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetRoomPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetRoomPresenter", std::move(recorder)) {}
  void SetUp(int petAmount) { Record_(fmt::format("SetUp({})", petAmount)); }
  void SetPetRoomLevelWithoutView(int level) {
    Record_(fmt::format("SetPetRoomLevelWithoutView({})", level));
  }
  void DisplayPetByPetState(const std::vector<GameNetwork::PetState>& states) {
    Record_(fmt::format("DisplayPetByPetState({})", states.size()));
  }
};
ENGINE_DI_FACTORY_DECL(PetRoomPresenter)

STAND_IN_RECORDING_SERVICE(PetRoomLevelUpPerformanceEventSetter, GameFramework::RecordingSetUpService)
STAND_IN_RECORDING_SERVICE(SpecialAwardCardSetter, GameFramework::RecordingUpdateService)

// A part of the room made from its template; stand-in until it lands: records its calls once it is given
// the call log.
class RecordingRoomPartView : public GameFramework::SceneObjectViewBase {
 public:
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder, std::string name) {
    recorder_ = std::move(recorder);
    name_ = std::move(name);
  }

 protected:
  void SetUpHook_() override { Record_("SetUp"); }
  void Record_(const std::string& operation) const {
    if (recorder_) recorder_->Record(name_ + "." + operation);
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  std::string name_;
};
class IntroVirtualCamera : public RecordingRoomPartView {};
// Touches on the room's cats and objects; stand-in until it lands.
class TouchRayCast : public RecordingRoomPartView {
 public:
  void OnUpdate() { Record_("OnUpdate"); }
};
Engine::ObjectTemplate TouchRayCastTemplate();
class RoundaboutCamera : public RecordingRoomPartView {};
Engine::ObjectTemplate IntroVirtualCameraTemplate();
Engine::ObjectTemplate RoundaboutCameraTemplate();

// Whether the pet room answers touches; records its calls.
class TouchScreenSwitcher : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TouchScreenSwitcher(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TouchScreenSwitcher", std::move(recorder)) {}
  void OpenTouch() { Record_("OpenTouch"); }
  void CloseTouch() { Record_("CloseTouch"); }
};
ENGINE_DI_FACTORY_DECL(TouchScreenSwitcher)

}  // namespace GameLogic::PetRoomSystem
