#pragma once
// The pet room's builders and touch switch as the scene build and the settings window use them, until
// the pet room lands: the builders configure their canvases and place the views built so far.
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"
#include "framework/bases/views.h"
#include "network/records/pet_records.h"
#include "ui/canvases/canvas_tags.h"

namespace GameUI {
class GameCamera;
class GameCanvas;
class ISettingUIView;
class PetRoomCamera;
}  // namespace GameUI

namespace GameLogic::PetRoomSystem {

// The pet room's root object.
class PetRoomRoot : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate PetRoomRootTemplate();

class PetRoomBuilder {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomRoot, Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomCanvasTag>,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomEffectCanvasTag>,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::ApparelRoomCanvasTag>,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::ApparelRoomBackgroundCanvasTag>,
                       GameUI::PetRoomCamera>;
  PetRoomBuilder(std::shared_ptr<PetRoomRoot> root, std::shared_ptr<GameUI::GameCanvas> petRoomCanvas,
                 std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas,
                 std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas,
                 std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas,
                 std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera);
  // Sets the root up, then adds under it and sets up the canvases and the pet-room camera.
  void Build();

 private:
  void AddAndSetUp_(GameFramework::SceneObjectViewBase& view);
  std::shared_ptr<PetRoomRoot> root_;
  std::shared_ptr<GameUI::GameCanvas> petRoomCanvas_;
  std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas_;
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
};
ENGINE_DI_FACTORY_DECL(PetRoomBuilder)

class FunctionUIView;

class PetRoomCanvasBuilder {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomCanvasTag>,
                                  GameUI::GameCamera, FunctionUIView, GameUI::ISettingUIView>;
  PetRoomCanvasBuilder(std::shared_ptr<GameUI::GameCanvas> petRoomCanvas,
                       std::shared_ptr<GameUI::GameCamera> uiCamera,
                       std::shared_ptr<FunctionUIView> functionUIView,
                       std::shared_ptr<GameUI::ISettingUIView> settingUIView);
  // "PetRoomCanvas" on the UI camera, distance 1, order 1, then its views built so far: the function bar
  // and the settings window.
  void BuildPetRoomCanvas();

 private:
  std::shared_ptr<GameUI::GameCanvas> petRoomCanvas_;
  std::shared_ptr<GameUI::GameCamera> uiCamera_;
  std::shared_ptr<FunctionUIView> functionUIView_;
  std::shared_ptr<GameUI::ISettingUIView> settingUIView_;
};
ENGINE_DI_FACTORY_DECL(PetRoomCanvasBuilder)

class PetRoomEffectCanvasBuilder {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomEffectCanvasTag>,
                                  GameUI::PetRoomCamera>;
  PetRoomEffectCanvasBuilder(std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas,
                             std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera);
  // "PetRoomEffectCanvas" on the pet-room camera, distance 3.5, order 0.
  void Build();

 private:
  std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas_;
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
};
ENGINE_DI_FACTORY_DECL(PetRoomEffectCanvasBuilder)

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

// Touches on the room's cats and objects; stand-in until it lands.
class TouchRayCast : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TouchRayCast(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TouchRayCast", std::move(recorder)) {}
  void OnUpdate() { Record_("OnUpdate"); }
};
ENGINE_DI_FACTORY_DECL(TouchRayCast)

// A camera rig of the room made from its template; stand-in until it lands: records its set-up once it
// is given the call log.
class RecordingCameraView : public GameFramework::SceneObjectViewBase {
 public:
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder, std::string name) {
    recorder_ = std::move(recorder);
    name_ = std::move(name);
  }

 protected:
  void SetUpHook_() override {
    if (recorder_) recorder_->Record(name_ + ".SetUp");
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  std::string name_;
};
class IntroVirtualCamera : public RecordingCameraView {};
class RoundaboutCamera : public RecordingCameraView {};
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
